#include <gtest/gtest.h>

#include <QTest>

#include "tests/support/qt/RecordingErrorSink.h"
#include "platform/Errors.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/SpeedButton.h"

namespace kolvar {
namespace {

template <class Button>
class ClickButton : public testing::TGuardedTest {
protected:
    ClickButton() {
        button_.OnClick([this] { ++clicks_; });
        button_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&button_));
    }

    Button button_;
    int clicks_ = 0;
};

using ButtonKinds = ::testing::Types<TSpeedButton, TPushButton>;
TYPED_TEST_SUITE(ClickButton, ButtonKinds);

TYPED_TEST(ClickButton, ClickFromCodeRunsTheHandlerEnabledOrNot) {
    this->button_.Click();
    this->button_.setEnabled(false);
    this->button_.Click();
    EXPECT_EQ(this->clicks_, 2);
}

TYPED_TEST(ClickButton, TheMouseClicksOnlyAnEnabledButton) {
    QTest::mouseClick(&this->button_, Qt::LeftButton);
    EXPECT_EQ(this->clicks_, 1);
    this->button_.setEnabled(false);
    QTest::mouseClick(&this->button_, Qt::LeftButton);
    EXPECT_EQ(this->clicks_, 1);
}

TYPED_TEST(ClickButton, AFailingClickIsShownAndGoesNoFurther) {
    this->button_.OnClick([] { throw EFileOpenError("Base\\X.Dat"); });
    this->button_.Click();
    EXPECT_EQ(this->errors_->Shown(), std::vector<std::string>{"Cannot open file \"Base\\X.Dat\""});
}

TEST(SpeedButton, IsFlatAndLeavesTheFocusWhereItIs) {
    TSpeedButton button;
    EXPECT_TRUE(button.autoRaise());
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace kolvar
