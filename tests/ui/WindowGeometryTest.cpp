// Outer place and size of a window the user cannot resize but code moves,
// resizes, maximises and restores, read back as the desktop sees them.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <optional>

#include "platform/ui/WindowGeometry.h"

namespace kolvar {
namespace {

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

    static QRect OuterOf(const QWidget& window) { return window.frameGeometry(); }
    // Only code changes the size: the limits the window manager gets allow no other.
    void ExpectFixed() const {
        EXPECT_EQ(window_.minimumSize(), window_.size());
        EXPECT_EQ(window_.maximumSize(), window_.size());
    }

    QMainWindow window_;
    std::optional<TWindowGeometry> geometry_;
};

TEST_F(WindowGeometry, ReadsAndSetsTheOuterPlaceAndSizeFrameAndMenuIncluded) {
    ExpectFixed();
    EXPECT_EQ(geometry_->Outer(), OuterOf(window_));
    EXPECT_EQ(geometry_->Outer().topLeft(), QPoint(50, 60));
    EXPECT_EQ(geometry_->Outer().size(), QSize(400, 300) + (OuterOf(window_).size() - window_.size()));

    geometry_->SetTop(20);
    geometry_->SetLeft(-30);  // off the screen's edge, as a creeping window goes
    geometry_->SetWidth(333);
    geometry_->SetHeight(222);
    EXPECT_EQ(geometry_->Outer(), QRect(-30, 20, 333, 222));
    EXPECT_EQ(OuterOf(window_), QRect(-30, 20, 333, 222));
    ExpectFixed();
}

TEST_F(WindowGeometry, ShrinksNoFurtherThanThePlatformsSmallestWindow) {
    const QSize smallest = geometry_->SmallestSize();
    EXPECT_LT(smallest.width(), 20);
    EXPECT_LT(smallest.height(), 20);
    geometry_->SetWidth(smallest.width() + 1);
    geometry_->SetHeight(-5);
    EXPECT_EQ(geometry_->Outer().size(), QSize(smallest.width() + 1, smallest.height()));
    geometry_->SetWidth(0);
    EXPECT_EQ(geometry_->Outer().size(), smallest);
}

TEST_F(WindowGeometry, MaximisesToTheDesktopAndRestoresWhereItWas) {
    geometry_->SetWidth(350);
    const QRect normal = geometry_->Outer();
    geometry_->Maximise();
    EXPECT_TRUE(window_.isMaximized());
    EXPECT_EQ(geometry_->Outer(), window_.screen()->availableGeometry());
    geometry_->Maximise();  // again: it stays, and remembers the normal place still
    geometry_->Restore();
    EXPECT_FALSE(window_.isMaximized());
    EXPECT_EQ(geometry_->Outer(), normal);
    ExpectFixed();
    geometry_->Restore();  // not maximised: nothing moves
    EXPECT_EQ(geometry_->Outer(), normal);
}

TEST(WindowGeometryOfAHiddenWindow, TakesTheFrameOfAShownOneSoItOpensAtTheSizeAsked) {
    QWidget shown;
    shown.resize(100, 100);
    shown.show();
    const QSize frame = shown.frameGeometry().size() - shown.size();
    QWidget hidden;
    hidden.resize(200, 100);
    TWindowGeometry geometry(hidden);
    geometry.SetHeight(179);
    EXPECT_EQ(hidden.height(), 179 - frame.height());
    hidden.show();
    EXPECT_EQ(geometry.Outer().height(), 179);
}

}  // namespace
}  // namespace kolvar
