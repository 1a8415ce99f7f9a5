#pragma once
// A button whose click can also come from code. Click() runs the handler as a
// user's click does, enabled or not: a disabled button refuses only the mouse
// (QAbstractButton::click() does nothing while disabled).
#include <QAbstractButton>
#include <functional>

#include "platform/ui/ErrorGuard.h"

namespace kolvar {

template <class QtButton>
class TClickButton : public QtButton {
public:
    explicit TClickButton(QWidget* parent = nullptr) : QtButton(parent) {
        QObject::connect(this, &QAbstractButton::clicked, this, &TClickButton::Click);
    }

    void OnClick(std::function<void()> handler) { handler_ = std::move(handler); }

    void Click() {
        if (handler_) RunGuarded(this->objectName().toStdString(), handler_);
    }

private:
    std::function<void()> handler_;
};

}  // namespace kolvar
