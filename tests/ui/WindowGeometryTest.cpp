// Outer place and size of a window the user cannot resize but code moves,
// resizes, maximises and restores. The place is where the window manager at
// hand draws the frame; the size counts the original desktop's frame and
// menu bar (2 across, 26 down, 18 more for a menu bar), whatever frame the
// platform draws: offscreen draws 2 pixels all round, so the two differ.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <optional>

#include "platform/ui/DesktopCentre.h"
#include "platform/ui/WindowGeometry.h"

namespace kolvar {
namespace {

constexpr QSize kFrameWithMenuBar(2, 44);
constexpr QSize kFrame(2, 26);

class WindowGeometry : public ::testing::Test {
protected:
    WindowGeometry() {
        window_.menuBar()->addMenu("Menu");
        window_.setCentralWidget(new QWidget);
        window_.setStatusBar(new QStatusBar);
        window_.resize(400, 300);
        geometry_.emplace(window_);
        window_.show();
        window_.move(50, 60);
    }

    // What the window shows below its menu bar, as laid out.
    QSize Client() const { return window_.size() - QSize(0, window_.menuBar()->height()); }
    // Only code changes the size: the limits the window manager gets allow no other.
    void ExpectFixed() const {
        EXPECT_EQ(window_.minimumSize(), window_.size());
        EXPECT_EQ(window_.maximumSize(), window_.size());
    }

    QMainWindow window_;
    std::optional<TWindowGeometry> geometry_;
};

TEST_F(WindowGeometry, PlacesTheRealFrameAndSizesTheClientAreaWithinTheOriginalFrameAndMenuBar) {
    ExpectFixed();
    ASSERT_NE(window_.frameGeometry().size() - window_.size(), QSize(0, 0)) << "the platform draws no frame";
    EXPECT_EQ(geometry_->Outer(), QRect(QPoint(50, 60), Client() + kFrameWithMenuBar));
    EXPECT_EQ(window_.frameGeometry().topLeft(), QPoint(50, 60));

    geometry_->SetTop(20);
    geometry_->SetLeft(-30);  // off the screen's edge, as a creeping window goes
    geometry_->SetWidth(333);
    geometry_->SetHeight(222);
    EXPECT_EQ(geometry_->Outer(), QRect(-30, 20, 333, 222));  // reads back as set
    EXPECT_EQ(window_.frameGeometry().topLeft(), QPoint(-30, 20));
    EXPECT_EQ(Client(), QSize(333, 222) - kFrameWithMenuBar);
    ExpectFixed();
}

TEST_F(WindowGeometry, ShrinksNoFurtherThanTheFrameAroundOnePixel) {
    const QSize smallest = geometry_->SmallestSize();
    EXPECT_EQ(smallest, QSize(1, 1) + kFrameWithMenuBar);
    geometry_->SetWidth(smallest.width() + 1);
    geometry_->SetHeight(-5);
    EXPECT_EQ(geometry_->Outer().size(), QSize(smallest.width() + 1, smallest.height()));
    geometry_->SetWidth(0);
    EXPECT_EQ(geometry_->Outer().size(), smallest);
}

TEST_F(WindowGeometry, MaximisesTheRealFrameToTheDesktopAndRestoresWhereItWas) {
    geometry_->SetWidth(350);
    const QRect normal = geometry_->Outer();
    geometry_->Maximise();
    EXPECT_TRUE(window_.isMaximized());
    const QRect desktop = window_.screen()->availableGeometry();
    EXPECT_EQ(window_.frameGeometry(), desktop);
    EXPECT_EQ(geometry_->Outer(), QRect(desktop.topLeft(), Client() + kFrameWithMenuBar));
    geometry_->Maximise();  // again: it stays, and remembers the normal place still
    geometry_->Restore();
    EXPECT_FALSE(window_.isMaximized());
    EXPECT_EQ(geometry_->Outer(), normal);
    ExpectFixed();
    geometry_->Restore();  // not maximised: nothing moves
    EXPECT_EQ(geometry_->Outer(), normal);
}

// The About box's heights: the same client area before the window is shown
// and after, whatever frame the platform then draws.
TEST(WindowGeometryWithoutMenuBar, GivesTheClientAreaTheOuterHeightLessTheOriginalFrame) {
    for (const int height : {179, 327, 180}) {
        QWidget window;
        window.resize(377, 10);
        TWindowGeometry geometry(window);
        geometry.SetHeight(height);
        EXPECT_EQ(window.size(), QSize(377, height - kFrame.height()));
        window.show();
        EXPECT_EQ(window.size(), QSize(377, height - kFrame.height()));
        EXPECT_EQ(geometry.Outer().size(), QSize(377, height) + QSize(kFrame.width(), 0));
    }
}

// The centre of the real frame, the title bar included, stands at the
// desktop's centre.
TEST(DesktopCentre, CentresTheRealFrameOfAShownWindowAndOfOneNotShownYet) {
    QWidget shown;
    shown.setFixedSize(200, 100);
    shown.show();
    shown.move(0, 0);
    QWidget later;
    later.setFixedSize(300, 150);
    for (QWidget* window : {&shown, &later}) {
        MoveToDesktopCentre(*window);
        window->show();
        const QRect frame = window->frameGeometry();
        ASSERT_NE(frame.size(), window->size()) << "the platform draws no frame";
        EXPECT_EQ(frame.center(), window->screen()->availableGeometry().center()) << window->width();
    }
}

// The program's first window has no other frame to go by: it is centred once
// more when it is framed.
TEST(DesktopCentre, CentresTheRealFrameOfTheFirstWindowOnceItIsFramed) {
    QWidget window;
    window.setFixedSize(300, 150);
    MoveToDesktopCentre(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.frameGeometry().center(), window.screen()->availableGeometry().center());
    window.move(10, 10);  // and only then: later moves and paints leave it where it goes
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.pos(), QPoint(10, 10));
}

}  // namespace
}  // namespace kolvar
