#pragma once
// Colour numbers as the settings store them: red + 256 * green + 65536 * blue.
#include <QColor>

namespace kolvar {

// Only the three low bytes count.
QColor ColourFromNumber(int number);
int NumberFromColour(const QColor& colour);

}  // namespace kolvar
