#pragma once
// A push button; InstallDefaultButton makes one the window's Enter key.
#include <QPushButton>

#include "platform/ui/ClickButton.h"

namespace kolvar {

class TPushButton : public TClickButton<QPushButton> {
    Q_OBJECT

public:
    explicit TPushButton(QWidget* parent = nullptr);

protected:
    // Disabled, the caption is drawn as DrawDisabledCaption draws it.
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kolvar
