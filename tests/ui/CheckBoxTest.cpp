/*
 * Checks when a check box runs its click handler and where an exception from that handler goes.
 * The box is checked before the handler is attached, so states_ starts empty and holds just the
 * changes a test makes.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/Errors.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ErrorGuard.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

class CheckBox : public testing::TGuardedTest {
protected:
    void SetUp() override {
        testing::TGuardedTest::SetUp();
        box_.setChecked(true);  // as designed, before the handler
        box_.OnClick([this] { states_.push_back(box_.Checked()); });
        box_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box_));
    }

    TCheckBox box_;
    std::vector<bool> states_;
};

TEST_F(CheckBox, TheHandlerRunsOnEveryChangeOfStateFromCodeOrMouse) {
    box_.SetChecked(true);  // no change
    box_.SetChecked(false);
    box_.SetChecked(false);
    QTest::mouseClick(&box_, Qt::LeftButton);
    QTest::keyClick(&box_, Qt::Key_Space);
    // Five actions make three changes: code turns the box off, the mouse on, the space bar off.
    EXPECT_EQ(states_, (std::vector<bool>{false, true, false}));
}

TEST_F(CheckBox, AFailureFromCodeEndsTheCallersHandlerAndAUsersClickIsShown) {
    box_.OnClick([] { throw EFileCreateError("Config.ini"); });
    bool callerWentOn = false;
    RunGuarded("Form1", [&] {
        box_.SetChecked(false);
        callerWentOn = true;
    });
    // The exception left SetChecked and skipped the line after it, though the box had already
    // changed state.
    EXPECT_FALSE(callerWentOn);
    EXPECT_FALSE(box_.Checked());
    QTest::mouseClick(&box_, Qt::LeftButton);
    EXPECT_TRUE(box_.Checked());
    // The handler throws on both changes, yet one message is expected; nothing has closed it in
    // between.
    EXPECT_EQ(errors_->Shown(), (std::vector<std::string>{"Cannot create file \"Config.ini\""}));
}

}  // namespace
}  // namespace kolvar
