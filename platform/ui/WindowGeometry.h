#pragma once
// A top-level window's place and size as the programs see them. The place is
// the corner of the frame the window manager at hand draws; the size is the
// outer size on the desktop the windows were laid out on: the client area
// with the original frame and menu bar around it (OriginalFrame.h), so a
// size set here gives every desktop the same client area, and reads back as
// it was set. The user cannot resize a window held here (no border to drag,
// no maximising), code moves, resizes, maximises and restores it. The calls
// work alike under a window manager, under X without one and under
// offscreen: where nothing else maximises a window, Maximise gives it the
// desktop itself.
#include <QRect>
#include <QSize>

class QWidget;

namespace kolvar {

class TWindowGeometry {
public:
    // Fixes `window` at its present size (its size hint while it was never
    // sized).
    explicit TWindowGeometry(QWidget& window);

    QRect Outer() const;
    void SetLeft(int left);
    void SetTop(int top);
    // Never below SmallestSize().
    void SetWidth(int width);
    void SetHeight(int height);

    // The smallest outer size the platform gives a window: the frame and menu
    // bar around a single pixel. The controls are cut off, not squeezed.
    QSize SmallestSize() const;

    // Fills the available desktop of its screen, frame included, in the
    // maximised state.
    void Maximise();
    // Back to the normal state, at the place and size it had before Maximise.
    void Restore();

private:
    // The window's own area below its menu bar.
    QSize ClientSize() const;
    int MenuBarHeight() const;
    void SetOuterSize(QSize size);

    QWidget& window_;
    QRect normal_;
};

}  // namespace kolvar
