/*
 * Converts between packed colour numbers and QColor, and applies such numbers to a control's
 * palette.
 */
#include "platform/ui/ColourNumber.h"

#include <QWidget>

namespace kolvar {

// Red is the low byte: 33023 gives red 255, green 128, blue 0. Bits above the third byte are
// dropped.
QColor ColourFromNumber(int number) { return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF); }

int NumberFromColour(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}

void SetControlColour(QWidget& control, QPalette::ColorRole role, int colourNumber) {
    QPalette palette = control.palette();
    const QColor colour = ColourFromNumber(colourNumber);
    // The Disabled group is left alone, so a disabled button keeps its own text colour.
    if (role == QPalette::ButtonText) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    } else {
        palette.setColor(role, colour);
    }
    control.setPalette(palette);
}

}  // namespace kolvar
