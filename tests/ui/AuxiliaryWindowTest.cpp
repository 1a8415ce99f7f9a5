#include <gtest/gtest.h>

#include <QMainWindow>
#include <QWindow>
#include <optional>
#include <utility>

#include "platform/ui/AuxiliaryWindow.h"
#include "platform/ui/Timer.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

// A main window whose platform window can be made anew, as a change of its
// window flags may do.
class TMainWindow : public QMainWindow {
public:
    void RemakePlatformWindow() {
        hide();
        destroy();
        show();
    }
};

// What the window stands over when it is shown: the platform hands its
// transient parent to the window manager when it maps the window, after this.
class TTransientParentAtShow : public QObject {
public:
    explicit TTransientParentAtShow(QWidget& window) : window_(window) { window.installEventFilter(this); }

    std::optional<QWindow*> Taken() { return std::exchange(transientParent_, std::nullopt); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) transientParent_ = window_.windowHandle()->transientParent();
        return false;
    }

private:
    QWidget& window_;
    std::optional<QWindow*> transientParent_;
};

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

    TMainWindow main_;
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

TEST_F(AuxiliaryWindow, StandsOverTheMainWindowAtEveryOpeningFromTheMomentItIsShown) {
    // On X11 only a dialog's transient parent reaches the window manager.
    EXPECT_EQ(window_.windowType(), Qt::Dialog);
    EXPECT_TRUE(window_.isWindow());
    TTransientParentAtShow shown(window_);
    OpenModalByHand(main_, poll_, window_);
    EXPECT_EQ(shown.Taken(), main_.windowHandle());

    CloseModalByHand(main_, poll_, window_);
    main_.RemakePlatformWindow();
    OpenModalByHand(main_, poll_, window_);
    ASSERT_NE(main_.windowHandle(), nullptr);
    EXPECT_EQ(shown.Taken(), main_.windowHandle());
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
