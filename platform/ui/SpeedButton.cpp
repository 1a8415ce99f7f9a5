#include "platform/ui/SpeedButton.h"

namespace kolvar {

TSpeedButton::TSpeedButton(QWidget* parent) : TClickButton<QToolButton>(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace kolvar
