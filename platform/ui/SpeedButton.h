#pragma once
// A flat button that never takes the keyboard focus.
#include <QToolButton>

#include "platform/ui/ClickButton.h"

namespace kolvar {

class TSpeedButton : public TClickButton<QToolButton> {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* parent = nullptr);
};

}  // namespace kolvar
