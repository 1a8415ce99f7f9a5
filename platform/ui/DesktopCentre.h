#pragma once
// Places a top-level window, frame included, at the centre of the desktop
// of its screen.
#include <QWidget>

namespace kolvar {

void MoveToDesktopCentre(QWidget& window);

}  // namespace kolvar
