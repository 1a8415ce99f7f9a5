#include "platform/ui/RadioButton.h"

#include "platform/ui/ErrorGuard.h"

namespace kolvar {

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QRadioButton::toggled, this, &TRadioButton::Toggled);
}

void TRadioButton::SetChecked(bool checked) {
    if (checked || !isChecked()) {
        setChecked(checked);
        return;
    }
    // Qt refuses to uncheck the chosen button of an exclusive group.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void TRadioButton::OnClick(std::function<void()> handler) { handler_ = std::move(handler); }

void TRadioButton::Toggled(bool checked) {
    if (checked && handler_) RunGuarded(objectName().toStdString(), handler_);
}

}  // namespace kolvar
