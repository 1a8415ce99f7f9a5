#include "platform/ui/WindowGeometry.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kolvar {
namespace {

// The frame's share of the outer size. A window that was never shown has no
// frame yet: the frame of another shown window of the program stands in, as
// the same window manager draws both.
QSize FrameSize(const QWidget& window) {
    auto frameOf = [](const QWidget& shown) { return shown.frameGeometry().size() - shown.geometry().size(); };
    if (window.isVisible()) return frameOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && other->isWindow()) return frameOf(*other);
    return {0, 0};
}

}  // namespace

TWindowGeometry::TWindowGeometry(QWidget& window) : window_(window) {
    window_.setFixedSize(window_.testAttribute(Qt::WA_Resized) ? window_.size() : window_.sizeHint());
}

QRect TWindowGeometry::Outer() const { return {window_.pos(), window_.size() + FrameSize(window_)}; }

void TWindowGeometry::SetLeft(int left) { window_.move(left, window_.y()); }

void TWindowGeometry::SetTop(int top) { window_.move(window_.x(), top); }

void TWindowGeometry::SetWidth(int width) { SetOuterSize({width, Outer().height()}); }

void TWindowGeometry::SetHeight(int height) { SetOuterSize({Outer().width(), height}); }

QSize TWindowGeometry::SmallestSize() const { return QSize(1, 1) + FrameSize(window_); }

void TWindowGeometry::SetOuterSize(QSize size) {
    window_.setFixedSize(size.expandedTo(SmallestSize()) - FrameSize(window_));
}

void TWindowGeometry::Maximise() {
    if (!window_.isMaximized()) normal_ = Outer();
    const QRect desktop = window_.screen()->availableGeometry();
    window_.setFixedSize(desktop.size() - FrameSize(window_));
    window_.move(desktop.topLeft());
    window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
}

void TWindowGeometry::Restore() {
    if (!window_.isMaximized()) return;
    window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized);
    SetOuterSize(normal_.size());
    window_.move(normal_.topLeft());
}

}  // namespace kolvar
