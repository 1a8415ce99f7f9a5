#include "platform/ui/TransientParent.h"

#include <QWidget>
#include <QWindow>

namespace kolvar {
namespace {

// The platform window of a top-level widget, made now if it is not there yet.
QWindow* PlatformWindow(QWidget& window) {
    window.winId();
    return window.windowHandle();
}

}  // namespace

void SetTransientParent(QWidget& window, QWidget* owner) {
    PlatformWindow(window)->setTransientParent(owner ? PlatformWindow(*owner->window()) : nullptr);
}

}  // namespace kolvar
