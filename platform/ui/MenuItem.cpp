#include "platform/ui/MenuItem.h"

#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MenuShortcutPriority.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {

TMenuItem::TMenuItem(QObject* parent) : QAction(parent) {
    GiveMenuShortcutsPriority();
    connect(this, &QAction::triggered, this, &TMenuItem::Triggered);
}

void TMenuItem::SetCaption(std::string_view cp1251) {
    caption_ = cp1251;
    setText(ToQString(cp1251));
    setSeparator(caption_ == "-");
}

void TMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    // Only a checked item is checkable, so an unchecked one shows no empty box.
    if (checked) setCheckable(true);
    setChecked(checked);
    if (!checked) setCheckable(false);
}

void TMenuItem::OnClick(std::function<void()> handler) { handler_ = std::move(handler); }

void TMenuItem::Click() {
    if (isEnabled() && handler_) RunGuarded(objectName().toStdString(), handler_);
}

void TMenuItem::Triggered() {
    setChecked(checked_);  // undo Qt's own toggle before the handler sees the item
    Click();
}

}  // namespace kolvar
