/*
 * Routes user toggles through the toggled signal and code changes through a direct call, so each
 * change runs the handler once.
 */
#include "platform/ui/CheckBox.h"

#include <QScopedValueRollback>

#include "platform/ui/ErrorGuard.h"

namespace kolvar {

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QCheckBox::toggled, this, [this] {
        if (!settingFromCode_) RunHandler();
    });
}

void TCheckBox::SetChecked(bool checked) {
    if (checked == isChecked()) return;
    {
        // Mutes the signal during setChecked; the flag is restored before the handler runs, so
        // toggles made meanwhile still count.
        QScopedValueRollback fromCode(settingFromCode_, true);
        setChecked(checked);
    }
    RunHandler();
}

void TCheckBox::OnClick(std::function<void()> handler) { handler_ = std::move(handler); }

void TCheckBox::RunHandler() {
    if (handler_) RunGuarded(objectName().toStdString(), handler_);
}

}  // namespace kolvar
