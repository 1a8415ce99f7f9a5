// Sizes given as the original desktop's outer sizes give the same inside
// under openbox and without a window manager: the About box at 179 shows its
// upper part, at 327 both parts, and "Full Screen" puts the input row on the
// status bar.
#include <QFrame>
#include <QScreen>
#include <cstdlib>

#include "chat/Unit3.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/StatusBar.h"
#include "tests/x11/DesktopTest.h"
#include "tests/x11/WaitFor.h"
#include "tests/x11/XServer.h"

namespace kolvar::testing {
namespace {

constexpr int kUpperPartHeight = 153;
constexpr int kBothPartsHeight = 301;

// The height of the window's inside comes to lie within two pixels of `expected`.
::testing::AssertionResult InsideHeightNear(const QWidget& window, int expected) {
    int height = 0;
    if (WaitFor([&] {
            height = XGeometry(XWindowOf(window)).height();
            return std::abs(height - expected) <= 2;
        }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the inside is " << height << " high, not " << expected;
}

using OriginalFrame = TOnEachDesktop;

TEST_P(OriginalFrame, TheAboutBoxShowsItsUpperPartAt179AndBothPartsAt327) {
    RunChat([&](TForm1& form) {
        TForm3& box = *form.Form3;
        form.N12->Click();
        ASSERT_TRUE(WaitUntilShown(box));
        EXPECT_EQ(box.Height(), TForm3::kShortHeight);
        EXPECT_TRUE(InsideHeightNear(box, kUpperPartHeight));
        Screenshot("short");

        ClickAt(ScreenPoint(*box.Button1));  // "История"
        ASSERT_TRUE(WaitFor([&] { return box.Height() == TForm3::kTallHeight; })) << box.Height();
        EXPECT_TRUE(InsideHeightNear(box, kBothPartsHeight));
        Screenshot("tall");
    });
}

TEST_P(OriginalFrame, FullScreenPutsTheInputRowOnTheStatusBar) {
    RunChat([&](TForm1& form) {
        form.N40->Click();
        const QRect desktop = form.screen()->geometry();
        QRect outer;
        const bool fills = WaitFor([&] {
            outer = XGeometry(TopLevelOf(XWindowOf(form)));
            return outer == desktop && XGeometry(XWindowOf(form)).size() == form.size();
        });
        Screenshot("full-screen");
        ASSERT_TRUE(fills) << "the window stands at " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                           << outer.height();
        const int rowBottom = form.TabControl2->mapTo(&form, QPoint(0, form.TabControl2->height())).y();
        EXPECT_NEAR(rowBottom, form.SB1->mapTo(&form, QPoint(0, 0)).y(), 1);
    });
}

INSTANTIATE_TEST_SUITE_P(, OriginalFrame, kEachWindowManager, DesktopName);

}  // namespace
}  // namespace kolvar::testing
