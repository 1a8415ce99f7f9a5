#pragma once
// Places a top-level window at the centre of the desktop of its screen, with
// the frame the window manager at hand draws around it, title bar included.
#include <QWidget>

namespace kolvar {

void MoveToDesktopCentre(QWidget& window);

}  // namespace kolvar
