/*
 * Tries a menu item first on its own, by calls from code, and then in a shown window where keys
 * are sent to a line edit. Both fixtures count handler runs in clicks_. The second also reads the
 * edit's text, so that a key press can be traced to whichever of the two took it.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include "platform/Cp1251.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "tests/support/qt/ActiveWindow.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

class MenuItem : public testing::TGuardedTest {
protected:
    MenuItem() {
        // This handler leaves the check mark alone, so a test can tell a mark moved by triggering
        // from one moved by the handler.
        item_.OnClick([this] { ++clicks_; });
    }

    TMenuItem item_;
    int clicks_ = 0;
};

TEST_F(MenuItem, ClickFromCodeRunsTheHandlerOnlyWhenEnabled) {
    item_.Click();
    item_.setEnabled(false);
    item_.Click();
    item_.trigger();
    EXPECT_EQ(clicks_, 1);
}

TEST_F(MenuItem, TheCheckMarkChangesOnlyWhereTheHandlerSetsIt) {
    for (const bool checked : {true, false}) {
        item_.SetChecked(checked);
        // Qt flips the mark of a checkable action when it is triggered. With checked == true a
        // plain QAction would end up unchecked here.
        item_.trigger();
        EXPECT_EQ(item_.Checked(), checked);
        EXPECT_EQ(item_.isChecked(), checked);
    }
    // The loop ended with the mark off, so one handler run turns it on and a second run would turn
    // it off again.
    item_.OnClick([this] { item_.SetChecked(!item_.Checked()); });
    item_.trigger();
    EXPECT_TRUE(item_.Checked());
    EXPECT_TRUE(item_.isChecked());
}

TEST_F(MenuItem, OnlyACheckedItemIsCheckable) {
    item_.SetChecked(true);
    EXPECT_TRUE(item_.isCheckable());
    item_.SetChecked(false);
    EXPECT_FALSE(item_.isCheckable());
}

TEST_F(MenuItem, CaptionKeepsItsBytesAndADashMakesASeparator) {
    item_.SetCaption(Utf8ToCp1251("В&ыход"));
    EXPECT_EQ(item_.Caption(), Utf8ToCp1251("В&ыход"));
    EXPECT_EQ(item_.text(), QString::fromUtf8("В&ыход"));
    EXPECT_FALSE(item_.isSeparator());

    item_.SetCaption("-");
    EXPECT_TRUE(item_.isSeparator());
    // An ordinary caption after the dash has to take the separator state back.
    item_.SetCaption(Utf8ToCp1251("&Итого: [5]"));
    EXPECT_FALSE(item_.isSeparator());
}

// A main window with one menu and the input line holding the focus.
class MenuShortCut : public testing::TGuardedTest {
protected:
    void SetUp() override {
        testing::TGuardedTest::SetUp();
        item_ = new TMenuItem(&window_);
        item_->OnClick([this] { ++clicks_; });
        window_.menuBar()->addMenu("&Menu")->addAction(item_);
        input_ = new TEdit(&window_);
        window_.setCentralWidget(input_);
        // Qt matches a window's shortcuts while that window is active, so the keys sent later
        // depend on this.
        ASSERT_TRUE(testing::ShowActive(window_));
        input_->setFocus();
        QTest::keyClicks(input_, "abc");  // gives the line edit something to undo
    }

    QMainWindow window_;
    TMenuItem* item_ = nullptr;
    TEdit* input_ = nullptr;
    int clicks_ = 0;
};

struct TShortCutCase {
    const char* caption;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(MenuShortCut, AnEnabledItemAnswersItsShortCutBeforeTheLineEdit) {
    // Ctrl+Z is also the line edit's own undo, so those rows are contested; F5 shows that a
    // separator answers a key the edit has no use for.
    const TShortCutCase cases[] = {
        {"-", Qt::Key_Z, Qt::ControlModifier},
        {"-", Qt::Key_F5, Qt::NoModifier},
        {"&Undo", Qt::Key_Z, Qt::ControlModifier},
    };
    for (const TShortCutCase& c : cases) {
        clicks_ = 0;
        item_->SetCaption(c.caption);
        item_->setShortcut(QKeySequence(c.modifiers | c.key));
        QTest::keyClick(input_, c.key, c.modifiers);
        EXPECT_EQ(clicks_, 1) << c.caption << " " << item_->shortcut().toString().toStdString();
        // An undo in the edit would have changed "abc", so the unchanged text shows that the key
        // did not get there as well.
        EXPECT_EQ(input_->Text(), "abc");
    }
}

TEST_F(MenuShortCut, ADisabledItemLeavesTheKeyToTheLineEdit) {
    item_->SetCaption("-");
    item_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    item_->setEnabled(false);
    QTest::keyClick(input_, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(clicks_, 0);
    EXPECT_NE(input_->Text(), "abc");  // undone

    // Enabling is enough to win the key back: the shortcut stayed set while the item was disabled.
    item_->setEnabled(true);
    QTest::keyClick(input_, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(MenuShortCut, OtherKeysStillReachTheLineEdit) {
    item_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QTest::keyClick(input_, Qt::Key_Backspace);
    EXPECT_EQ(input_->Text(), "ab");
    EXPECT_EQ(clicks_, 0);
}

}  // namespace
}  // namespace kolvar
