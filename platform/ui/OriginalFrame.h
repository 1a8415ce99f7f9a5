#pragma once
// The frame of the desktop the windows were laid out on. The outer sizes the
// programs set and read (the About box's 179 and 327, the full-screen layout,
// the leave effect's steps) count this frame and menu bar, not the ones the
// window manager at hand draws, so every window shows the same client layout
// under any window manager and without one.
//
// The figures follow from the layouts themselves: the About box at its
// outer height 179 shows exactly its 153-pixel upper part, 26 pixels of
// frame; the main window's full-screen layout gives back the normal heights
// and the normal places of the input row at an outer size of 589 x 405
// around its 587 x 361 client area, 2 pixels across and 44 down, 18 of them
// the menu bar. The bottom border is as thick as the side ones.
#include <QSize>

namespace kolvar {

struct TOriginalFrame {
    static constexpr int kSideBorder = 1;  // left, and right alike
    static constexpr int kTitleBar = 25;   // title bar and top border
    static constexpr int kBottomBorder = 1;
    static constexpr int kMenuBar = 18;

    // The frame's share of a window's outer size, the menu bar's included
    // where the window has one.
    static constexpr QSize Size(bool withMenuBar) {
        return {2 * kSideBorder, kTitleBar + kBottomBorder + (withMenuBar ? kMenuBar : 0)};
    }
};

}  // namespace kolvar
