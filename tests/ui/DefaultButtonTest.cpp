/*
 * Checks that Enter clicks a window's default button wherever the focus is. The fixture puts a
 * text field into the window and the button inside that field, out of sight, registers the button
 * and counts its clicks. Keys are then sent to the field or to the window itself.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include "platform/ui/DefaultButton.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PushButton.h"
#include "tests/support/qt/ActiveWindow.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

class DefaultButton : public testing::TGuardedTest {
protected:
    void SetUp() override {
        testing::TGuardedTest::SetUp();
        input_ = new TEdit(&window_);
        window_.setCentralWidget(input_);
        // The window owns the field and the field owns the button, so neither raw pointer is
        // deleted here.
        talk_ = new TPushButton(input_);
        talk_->move(-200, 0);  // off the visible area, as the window has it
        talk_->OnClick([this] { ++clicks_; });
        InstallDefaultButton(window_, *talk_);
        ASSERT_TRUE(testing::ShowActive(window_));
        input_->setFocus();
    }

    QMainWindow window_;
    TEdit* input_ = nullptr;
    TPushButton* talk_ = nullptr;
    int clicks_ = 0;
};

struct TKeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
};

TEST_F(DefaultButton, EnterInTheWindowClicksTheEnabledDefaultButton) {
    const TKeyCase cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 1},      {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_Return, Qt::ControlModifier, 0}, {Qt::Key_Return, Qt::ShiftModifier, 0},
        {Qt::Key_A, Qt::NoModifier, 0},
    };
    for (const TKeyCase& c : cases) {
        clicks_ = 0;
        QTest::keyClick(input_, c.key, c.modifiers);
        EXPECT_EQ(clicks_, c.clicks) << c.key << " " << c.modifiers;
    }
}

TEST_F(DefaultButton, EnterDoesNothingWhileTheButtonIsDisabled) {
    talk_->setEnabled(false);
    QTest::keyClick(input_, Qt::Key_Return);
    EXPECT_EQ(clicks_, 0);
    // Enabling is enough: the button need not be installed again for Enter to work.
    talk_->setEnabled(true);
    QTest::keyClick(input_, Qt::Key_Return);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(DefaultButton, EnterReachesItFromAnyControlOfTheWindow) {
    window_.setFocus();
    QTest::keyClick(&window_, Qt::Key_Return);
    EXPECT_EQ(clicks_, 1);
}

}  // namespace
}  // namespace kolvar
