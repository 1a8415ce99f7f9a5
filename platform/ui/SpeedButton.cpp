/*
 * Draws the button through Qt while it is enabled, and by hand while it is disabled, so that only
 * the caption's look differs.
 */
#include "platform/ui/SpeedButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <utility>

#include "platform/ui/DisabledCaption.h"

namespace kolvar {

TSpeedButton::TSpeedButton(QWidget* parent) : TClickButton<QToolButton>(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::paintEvent(QPaintEvent* event) {
    if (isEnabled()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The caption is taken out of the option, so the style draws the button without text and the
    // caption is not painted twice.
    const QString caption = std::exchange(option.text, QString());
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect button = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this);
    DrawDisabledCaption(painter, button.adjusted(frame, frame, -frame, -frame), caption);
}

}  // namespace kolvar
