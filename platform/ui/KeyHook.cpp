#include "platform/ui/KeyHook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MenuShortcutPriority.h"

namespace kolvar {
namespace {

// Before a key press reaches the short cut map or any widget, Qt offers it to
// its window as a ShortcutOverride, which the window hands on to its focused
// widget; a key that matches a short cut then never arrives as a KeyPress.
// So the override is where a key-down is seen, and only at the window: the
// widgets pass an override (and a press) they ignore on to their parents, a
// QLineEdit's Up and Down among them.
class TKeyHook : public QObject {
public:
    TKeyHook(QObject& owner, std::string source, std::function<void(int)> handler)
        : QObject(&owner), source_(std::move(source)), handler_(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && qobject_cast<QWindow*>(watched)) {
            const auto& key = *static_cast<const QKeyEvent*>(event);
            if (IsKeyDown(key) && !OwnLoopHasTheKeyboard())
                RunGuarded(source_, [this, code = key.key()] { handler_(code); });
        }
        return false;
    }

private:
    static bool IsKeyDown(const QKeyEvent& key) {
        return !(key.modifiers() & Qt::AltModifier) && key.key() != Qt::Key_Alt && key.key() != Qt::Key_F10;
    }

    static bool OwnLoopHasTheKeyboard() {
        return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr;
    }

    std::string source_;
    std::function<void(int)> handler_;
};

}  // namespace

void InstallKeyHook(QObject& owner, std::string source, std::function<void(int key)> handler) {
    // Application filters run newest first: the short cuts' filter, which
    // swallows the overrides of menu short cuts, must come before the hook.
    GiveMenuShortcutsPriority();
    qApp->installEventFilter(new TKeyHook(owner, std::move(source), std::move(handler)));
}

}  // namespace kolvar
