#pragma once
// Colour numbers as the settings store them: red + 256 * green + 65536 * blue.
#include <QColor>
#include <QPalette>

class QWidget;

namespace kolvar {

// Only the three low bytes count.
QColor ColourFromNumber(int number);
int NumberFromColour(const QColor& colour);

// Gives `control` the colour in `role`. A caption colour (ButtonText) leaves
// the disabled look alone: a disabled button shows its caption greyed,
// whatever its colour.
void SetControlColour(QWidget& control, QPalette::ColorRole role, int colourNumber);

}  // namespace kolvar
