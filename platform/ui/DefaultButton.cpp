/*
 * An event filter on the window sees the key presses that reach it and turns a plain Enter into a
 * Click() of the button.
 */
#include "platform/ui/DefaultButton.h"

#include <QKeyEvent>

#include "platform/ui/PushButton.h"

namespace kolvar {
namespace {

class TDefaultButtonKey : public QObject {
public:
    explicit TDefaultButtonKey(TPushButton& button) : QObject(&button), button_(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The type test comes first, as the cast holds only for key events.
        if (event->type() != QEvent::KeyPress || !IsPlainEnter(*static_cast<QKeyEvent*>(event)) || !button_.isEnabled())
            return QObject::eventFilter(watched, event);
        button_.Click();
        return true;
    }

private:
    static bool IsPlainEnter(const QKeyEvent& key) {
        // Keypad Enter carries KeypadModifier, so that bit is ignored; Shift+Enter still fails.
        return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
               (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }

    TPushButton& button_;
};

}  // namespace

void InstallDefaultButton(QWidget& window, TPushButton& button) {
    window.installEventFilter(new TDefaultButtonKey(button));
}

}  // namespace kolvar
