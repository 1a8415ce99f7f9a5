#include "platform/ui/GroupBox.h"

#include <QChildEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "platform/ui/ColourNumber.h"

namespace kolvar {
namespace {

// Only the weight is set, so the rest of the font is still inherited.
QFont WeightOnly(bool bold) {
    QFont font;
    font.setBold(bold);
    return font;
}

}  // namespace

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

void TGroupBox::SetCaptionColour(int colourNumber) {
    captionColour_ = colourNumber;
    update();
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (captionColour_) {
        // Some styles draw the caption in the option's text colour, others in
        // its palette's window-text colour. A disabled box keeps its greyed caption.
        const QColor colour = ColourFromNumber(*captionColour_);
        option.palette.setColor(QPalette::Active, QPalette::WindowText, colour);
        option.palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
        if (isEnabled()) option.textColor = colour;
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

void TGroupBox::SetCaptionBold() {
    captionBold_ = true;
    setFont(WeightOnly(true));
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->setFont(WeightOnly(false));
}

void TGroupBox::childEvent(QChildEvent* event) {
    QGroupBox::childEvent(event);
    if (captionBold_ && event->added() && event->child()->isWidgetType())
        static_cast<QWidget*>(event->child())->setFont(WeightOnly(false));
}

}  // namespace kolvar
