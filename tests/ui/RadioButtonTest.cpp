#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/RadioButton.h"
#include "tests/support/qt/ActiveWindow.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

class RadioButton : public testing::TGuardedTest {
protected:
    void SetUp() override {
        testing::TGuardedTest::SetUp();
        auto* layout = new QVBoxLayout(&window_);
        for (auto [button, name] : {std::pair{&first_, "RB1"}, std::pair{&second_, "RB2"}}) {
            *button = new TRadioButton(&window_);
            (*button)->setObjectName(name);
            (*button)->setText(name);
            layout->addWidget(*button);
            (*button)->OnClick([this, name] { clicks_.push_back(name); });
        }
        first_->SetChecked(true);
        clicks_.clear();
        ASSERT_TRUE(testing::ShowActive(window_));
    }

    QWidget window_;
    TRadioButton* first_ = nullptr;
    TRadioButton* second_ = nullptr;
    std::vector<std::string> clicks_;
};

using Names = std::vector<std::string>;

TEST_F(RadioButton, TheClickHandlerRunsWhenTheButtonBecomesTheChosenOne) {
    QTest::mouseClick(second_, Qt::LeftButton);
    QTest::mouseClick(second_, Qt::LeftButton);  // chosen already
    EXPECT_FALSE(first_->Checked());
    first_->setFocus();
    QTest::keyClick(first_, Qt::Key_Space);
    second_->SetChecked(true);
    EXPECT_EQ(clicks_, (Names{"RB2", "RB1", "RB2"}));
}

TEST_F(RadioButton, TakingTheMarkOffTheChosenOneLeavesNoneChosen) {
    first_->SetChecked(false);
    EXPECT_FALSE(first_->Checked());
    EXPECT_FALSE(second_->Checked());
    EXPECT_TRUE(clicks_.empty());
    QTest::mouseClick(second_, Qt::LeftButton);
    QTest::mouseClick(first_, Qt::LeftButton);  // the group is still one
    EXPECT_FALSE(second_->Checked());
    EXPECT_EQ(clicks_, (Names{"RB2", "RB1"}));
}

}  // namespace
}  // namespace kolvar
