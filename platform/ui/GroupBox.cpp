#include "platform/ui/GroupBox.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "platform/ui/ColourNumber.h"

namespace kolvar {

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

}  // namespace kolvar
