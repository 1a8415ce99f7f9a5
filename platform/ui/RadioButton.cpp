#include "platform/ui/RadioButton.h"

#include "platform/ui/ErrorGuard.h"

namespace kolvar {

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    TabStopWhenChosen();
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

void TRadioButton::focusInEvent(QFocusEvent* event) {
    // Qt makes the focused button of a group its tab stop, chosen or not.
    QRadioButton::focusInEvent(event);
    if (!parentWidget()) return;
    for (TRadioButton* button : parentWidget()->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly))
        button->TabStopWhenChosen();
}

void TRadioButton::Toggled(bool checked) {
    TabStopWhenChosen();
    if (checked && handler_) RunGuarded(objectName().toStdString(), handler_);
}

void TRadioButton::TabStopWhenChosen() { setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus); }

}  // namespace kolvar
