/*
 * Filters the ShortcutOverride events of the whole application: when the keys match an enabled
 * menu item of the control's window, the control does not get the event and so cannot claim them.
 */
#include "platform/ui/MenuShortcutPriority.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include "platform/ui/MenuItem.h"

namespace kolvar {
namespace {

class TMenuShortcutPriority : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // The search goes through all levels, so items parented to a menu are found too. An item
        // without a short cut has an empty sequence, which matches no key press.
        for (const TMenuItem* item : static_cast<QWidget*>(watched)->window()->findChildren<TMenuItem*>()) {
            if (item->isEnabled() && item->shortcut() == pressed) {
                // Unclaimed, the key goes on to the short cut map.
                event->ignore();
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void GiveMenuShortcutsPriority() {
    static QPointer<TMenuShortcutPriority> filter;
    if (filter) return;
    filter = new TMenuShortcutPriority(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace kolvar
