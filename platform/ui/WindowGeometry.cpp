#include "platform/ui/WindowGeometry.h"

#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include "platform/ui/OriginalFrame.h"

namespace kolvar {

TWindowGeometry::TWindowGeometry(QWidget& window) : window_(window) {
    window_.setFixedSize(window_.testAttribute(Qt::WA_Resized) ? window_.size() : window_.sizeHint());
}

// The bar's one-row height, whatever the width: a window shrunk so far that
// its menu wraps is cut off, and its size still reads back as it was set.
int TWindowGeometry::MenuBarHeight() const {
    const auto* mainWindow = qobject_cast<const QMainWindow*>(&window_);
    const QWidget* bar = mainWindow ? mainWindow->menuWidget() : nullptr;
    return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

QSize TWindowGeometry::ClientSize() const { return window_.size() - QSize(0, MenuBarHeight()); }

QRect TWindowGeometry::Outer() const {
    return {window_.pos(), ClientSize() + TOriginalFrame::Size(MenuBarHeight() > 0)};
}

void TWindowGeometry::SetLeft(int left) { window_.move(left, window_.y()); }

void TWindowGeometry::SetTop(int top) { window_.move(window_.x(), top); }

void TWindowGeometry::SetWidth(int width) { SetOuterSize({width, Outer().height()}); }

void TWindowGeometry::SetHeight(int height) { SetOuterSize({Outer().width(), height}); }

QSize TWindowGeometry::SmallestSize() const { return QSize(1, 1) + TOriginalFrame::Size(MenuBarHeight() > 0); }

void TWindowGeometry::SetOuterSize(QSize size) {
    const QSize client = size.expandedTo(SmallestSize()) - TOriginalFrame::Size(MenuBarHeight() > 0);
    window_.setFixedSize(client + QSize(0, MenuBarHeight()));
}

// The desktop is filled by the real frame, so the client area is what the
// window manager at hand leaves of it.
void TWindowGeometry::Maximise() {
    if (!window_.isMaximized()) normal_ = Outer();
    const QRect desktop = window_.screen()->availableGeometry();
    window_.setFixedSize(desktop.size() - (window_.frameGeometry().size() - window_.size()));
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
