#include "platform/ui/DesktopCentre.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

namespace kolvar {
namespace {

QMargins FrameMarginsOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Until the window manager has framed a window (it was never shown, or only
// just), the frame of a shown window of the program stands in: the same
// window manager draws both.
QMargins ExpectedFrameOf(const QWidget& window) {
    const QMargins own = FrameMarginsOf(window);
    if (!own.isNull()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && !FrameMarginsOf(*other).isNull()) return FrameMarginsOf(*other);
    return {};
}

// By its first paint the window manager has framed the window, with a frame
// that need not be the one expected (the program's first window has none to
// go by): the window is centred once more, after the paint.
class TCentreAgainWhenFramed : public QObject {
public:
    static constexpr const char* kName = "CentreAgainWhenFramed";

    explicit TCentreAgainWhenFramed(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(kName);
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        window_.removeEventFilter(this);
        deleteLater();
        if (!FrameMarginsOf(window_).isNull())
            QMetaObject::invokeMethod(
                &window_, [window = &window_] { MoveToDesktopCentre(*window); }, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void MoveToDesktopCentre(QWidget& window) {
    window.adjustSize();
    const bool framed = !FrameMarginsOf(window).isNull();
    const QMargins frame = ExpectedFrameOf(window);
    QRect outer = QRect(QPoint(), window.size()).marginsAdded(frame);
    outer.moveCenter(window.screen()->availableGeometry().center());
    // Qt places the frame's corner, except for a window it has made but whose
    // frame it does not know yet: there it places the client area's.
    const bool placesClient = window.testAttribute(Qt::WA_WState_Created) && !framed;
    window.move(placesClient ? outer.topLeft() + QPoint(frame.left(), frame.top()) : outer.topLeft());
    if (!framed && !window.findChild<QObject*>(TCentreAgainWhenFramed::kName, Qt::FindDirectChildrenOnly))
        new TCentreAgainWhenFramed(window);
}

}  // namespace kolvar
