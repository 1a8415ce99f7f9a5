/*
 * Lets Qt paint an enabled button and paints a disabled one in two passes: the style draws the
 * button without its text, then DrawDisabledCaption adds the caption.
 */
#include "platform/ui/PushButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <utility>

#include "platform/ui/DisabledCaption.h"

namespace kolvar {

// Qt's own default-button logic belongs to dialogs; the window's Enter key
// is InstallDefaultButton's.
TPushButton::TPushButton(QWidget* parent) : TClickButton<QPushButton>(parent) { setAutoDefault(false); }

void TPushButton::paintEvent(QPaintEvent* event) {
    if (isEnabled()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Takes the text out of the option, or the style would draw it as well, beneath the caption
    // added below.
    const QString caption = std::exchange(option.text, QString());
    painter.drawControl(QStyle::CE_PushButton, option);
    DrawDisabledCaption(painter, style()->subElementRect(QStyle::SE_PushButtonContents, &option, this), caption);
}

}  // namespace kolvar
