#pragma once
// Colour and font of one line of the dialogue pane.
#include <string>

namespace kolvar {

struct TLineStyle {
    int colour = 0;  // colour number
    std::string fontName = "MS Sans Serif";  // cp1251
    int pointSize = 8;  // below 1 keeps the size at the pane's insertion point
    bool bold = false;
    bool italic = false;
};

}  // namespace kolvar
