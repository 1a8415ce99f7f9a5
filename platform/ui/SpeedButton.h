#pragma once
// A flat button that never takes the keyboard focus.
#include <QToolButton>

#include "platform/ui/ClickButton.h"

namespace kolvar {

class TSpeedButton : public TClickButton<QToolButton> {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* parent = nullptr);

protected:
    // Disabled, the caption is drawn as DrawDisabledCaption draws it.
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kolvar
