#include <gtest/gtest.h>

#include <QMainWindow>

#include "platform/ui/AuxiliaryWindow.h"
#include "platform/ui/Timer.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

class AuxiliaryWindow : public testing::TGuardedTest {
protected:
    void SetUp() override {
        testing::TGuardedTest::SetUp();
        poll_.SetEnabled(false);  // as after a mode command that stopped it
        window_.setObjectName("Form2");
        window_.OnCloseCommand([this] {
            ++closeCommands_;
            CloseModalByHand(main_, poll_, window_);
        });
        main_.show();
    }

    QMainWindow main_;
    TTimer poll_;
    TAuxiliaryWindow window_{TAuxiliaryFrame::Dialog};
    int closeCommands_ = 0;
};

TEST_F(AuxiliaryWindow, OpensWithTheMainWindowDisabledAndItsPollStoppedWhileItStaysUsable) {
    poll_.SetEnabled(true);
    OpenModalByHand(main_, poll_, window_);
    EXPECT_FALSE(poll_.Enabled());
    EXPECT_FALSE(main_.isEnabled());
    EXPECT_TRUE(window_.isVisible());
    EXPECT_TRUE(window_.isEnabled());
    EXPECT_FALSE(window_.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window_.windowFlags() & Qt::WindowSystemMenuHint);
}

TEST_F(AuxiliaryWindow, ACloseRequestOfTheWindowManagerRunsTheCloseCommand) {
    OpenModalByHand(main_, poll_, window_);
    EXPECT_TRUE(window_.close() == false);  // refused: the command hides it
    EXPECT_EQ(closeCommands_, 1);
    EXPECT_TRUE(poll_.Enabled());  // on whatever it was before
    EXPECT_TRUE(main_.isEnabled());
    EXPECT_FALSE(window_.isVisible());
}

TEST_F(AuxiliaryWindow, OpensWhereItWasLast) {
    OpenModalByHand(main_, poll_, window_);
    window_.move(window_.pos() + QPoint(37, 21));
    const QPoint moved = window_.pos();
    CloseModalByHand(main_, poll_, window_);
    OpenModalByHand(main_, poll_, window_);
    EXPECT_EQ(window_.pos(), moved);
}

}  // namespace
}  // namespace kolvar
