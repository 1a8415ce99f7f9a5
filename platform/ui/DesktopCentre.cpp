#include "platform/ui/DesktopCentre.h"

#include <QScreen>

namespace kolvar {

void MoveToDesktopCentre(QWidget& window) {
    window.adjustSize();
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace kolvar
