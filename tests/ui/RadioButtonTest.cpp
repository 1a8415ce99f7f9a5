/*
 * Works a group of two radio buttons by mouse, keys and calls, and checks which one is chosen,
 * where the focus goes and when the click handlers run. The handlers append their button's name to
 * clicks_, so the tests see the order of the runs as well as their number. FocusAfterPresses()
 * likewise turns a walk by keys into a list of object names.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/RadioButton.h"
#include "tests/support/qt/ActiveWindow.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

using Names = std::vector<std::string>;

// A line, the group RB1 (chosen) and RB2, and a button, one below the other.
class RadioButton : public testing::TGuardedTest {
protected:
    void SetUp() override {
        testing::TGuardedTest::SetUp();
        auto* layout = new QVBoxLayout(&window_);
        before_ = new QLineEdit(&window_);
        before_->setObjectName("Before");
        layout->addWidget(before_);
        // Going through the addresses of the two members lets one loop body fill both. The handler
        // copies the name, since the loop's variable is gone when a click comes.
        for (auto [button, name] : {std::pair{&first_, "RB1"}, std::pair{&second_, "RB2"}}) {
            *button = new TRadioButton(&window_);
            (*button)->setObjectName(name);
            (*button)->setText(name);
            layout->addWidget(*button, 0, Qt::AlignLeft);  // a click in the middle hits its text
            (*button)->OnClick([this, name] { clicks_.push_back(name); });
        }
        after_ = new QPushButton("After", &window_);
        after_->setObjectName("After");
        layout->addWidget(after_);
        first_->SetChecked(true);
        // Choosing RB1 from code runs its handler too, so the list is emptied before a test
        // begins.
        clicks_.clear();
        ASSERT_TRUE(testing::ShowActive(window_));
    }

    // Where the focus is after each of `presses` presses of `key`.
    static Names FocusAfterPresses(Qt::Key key, int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Names focus;
        for (int press = 0; press < presses; ++press) {
            // The key goes to whatever has the focus at that press, so something must have it
            // before the first one.
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            focus.push_back(QApplication::focusWidget()->objectName().toStdString());
        }
        return focus;
    }

    QWidget window_;
    QLineEdit* before_ = nullptr;
    TRadioButton* first_ = nullptr;
    TRadioButton* second_ = nullptr;
    QPushButton* after_ = nullptr;
    Names clicks_;
};

TEST_F(RadioButton, TheClickHandlerRunsWhenTheButtonBecomesTheChosenOne) {
    QTest::mouseClick(second_, Qt::LeftButton);
    QTest::mouseClick(second_, Qt::LeftButton);  // chosen already
    EXPECT_FALSE(first_->Checked());
    first_->setFocus();
    QTest::keyClick(first_, Qt::Key_Space);
    second_->SetChecked(true);
    // The second click on RB2 adds nothing. Space on RB1 adds RB1, and choosing RB2 from code adds
    // the last entry.
    EXPECT_EQ(clicks_, (Names{"RB2", "RB1", "RB2"}));
}

TEST_F(RadioButton, TakingTheMarkOffTheChosenOneLeavesNoneChosen) {
    // Qt itself keeps one button of an exclusive group chosen and refuses a plain uncheck, so this
    // state needs its own support in the control.
    first_->SetChecked(false);
    EXPECT_FALSE(first_->Checked());
    EXPECT_FALSE(second_->Checked());
    EXPECT_TRUE(clicks_.empty());
    QTest::mouseClick(second_, Qt::LeftButton);
    QTest::mouseClick(first_, Qt::LeftButton);  // the group is still one
    EXPECT_FALSE(second_->Checked());
    EXPECT_EQ(clicks_, (Names{"RB2", "RB1"}));
}

TEST_F(RadioButton, TabStopsAtTheChosenButtonOfTheGroupOnly) {
    // With none chosen the group is skipped altogether. Each forward walk ends at "Before", which
    // is where the backward walk must start.
    const struct {
        const char* chosen;
        Names forward;
        Names backward;
    } cases[] = {
        {"RB1", {"RB1", "After", "Before"}, {"After", "RB1", "Before"}},
        {"RB2", {"RB2", "After", "Before"}, {"After", "RB2", "Before"}},
        {"", {"After", "Before"}, {"After", "Before"}},
    };
    for (const auto& c : cases) {
        first_->SetChecked(c.chosen == std::string("RB1"));
        second_->SetChecked(c.chosen == std::string("RB2"));
        before_->setFocus();
        // The length of the expected list is the number of presses: three when a button is chosen,
        // two when none is.
        EXPECT_EQ(FocusAfterPresses(Qt::Key_Tab, c.forward.size()), c.forward) << c.chosen;
        EXPECT_EQ(FocusAfterPresses(Qt::Key_Tab, c.backward.size(), Qt::ShiftModifier), c.backward) << c.chosen;
    }
}

TEST_F(RadioButton, TheArrowKeysMoveWithinTheGroupAndChooseAndTabFollowsTheChoice) {
    before_->setFocus();
    EXPECT_EQ(FocusAfterPresses(Qt::Key_Tab, 1), (Names{"RB1"}));
    EXPECT_EQ(FocusAfterPresses(Qt::Key_Down, 2), (Names{"RB2", "RB2"}));  // the last one: nowhere further
    EXPECT_TRUE(second_->Checked());
    // Backwards from RB2 the walk skips RB1, wraps round to the end and returns to RB2: the stop
    // has moved with the choice.
    EXPECT_EQ(FocusAfterPresses(Qt::Key_Tab, 3, Qt::ShiftModifier), (Names{"Before", "After", "RB2"}));
    EXPECT_EQ(FocusAfterPresses(Qt::Key_Up, 1), (Names{"RB1"}));
    EXPECT_TRUE(first_->Checked());
    EXPECT_EQ(clicks_, (Names{"RB2", "RB1"}));
}

TEST_F(RadioButton, FocusOnAButtonNotChosenLeavesTheTabStopAtTheChosenOne) {
    second_->setFocus();
    EXPECT_FALSE(second_->Checked());
    // Focus set by code did not choose RB2, so Shift+Tab goes first to RB1, the group's stop, and
    // then leaves the group.
    EXPECT_EQ(FocusAfterPresses(Qt::Key_Tab, 2, Qt::ShiftModifier), (Names{"RB1", "Before"}));
    QTest::mousePress(second_, Qt::LeftButton);  // a click focuses, whichever button
    EXPECT_EQ(QApplication::focusWidget(), second_);
    QTest::mouseRelease(second_, Qt::LeftButton);
    // Neither setting the focus nor walking with Tab ran a handler; the mouse click is the single
    // entry.
    EXPECT_EQ(clicks_, (Names{"RB2"}));
}

}  // namespace
}  // namespace kolvar
