// The appearance commands: full screen and back.
#include <gmock/gmock.h>

#include <QFrame>
#include <QScreen>

#include "ChatWindowTest.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WindowGeometry.h"

namespace kolvar::testing {
namespace {

using Appearance = TChatWindowTest;

// Every size and place full screen changes, in its table's order.
std::vector<int> PaneLayout(TForm1& form) {
    return {form.TabControl1->width(), form.TabControl1->height(), form.RE1->width(),  form.RE1->height(),
            form.TabControl2->width(), form.TabControl2->y(),      form.Speak->x(),    form.EnRus->x(),
            form.Cancel->x(),          form.Input->width()};
}

TEST_F(Appearance, FullScreenFollowsTheMaximisedWindowAndNormalRestoresEveryValue) {
    TForm1& form = Form();
    form.show();
    const QRect normal = form.Geometry().Outer();
    const QRect input = form.Input->geometry();

    form.N40->Click();
    EXPECT_TRUE(form.N40->Checked());
    EXPECT_EQ(form.N40->Caption(), "Normal");
    const QRect outer = form.Geometry().Outer();
    EXPECT_EQ(outer, form.screen()->availableGeometry());
    const int w = outer.width(), h = outer.height();
    EXPECT_EQ(PaneLayout(form), (std::vector<int>{w - 4, h - 92, w - 11, h - 101, w - 5, h - 93, w - 93, w - 136,
                                                  w - 163, w - 167}));
    EXPECT_EQ(form.centralWidget()->width(), form.width());  // the client grew with the window

    form.N40->Click();
    EXPECT_FALSE(form.N40->Checked());
    EXPECT_EQ(form.N40->Caption(), "Full Screen");
    EXPECT_EQ(form.Geometry().Outer(), normal);
    EXPECT_EQ(PaneLayout(form), (std::vector<int>{588, 313, 581, 305, 585, 312, 496, 453, 426, 422}));
    EXPECT_EQ(form.Input->pos(), input.topLeft());
    EXPECT_EQ(form.Speak->size(), QSize(86, 22));
}

}  // namespace
}  // namespace kolvar::testing
