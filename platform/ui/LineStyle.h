#pragma once
// Colour and font of one line of the dialogue pane.
#include <cstddef>
#include <string>

namespace kolvar {

// A face name longer than this is cut: the desktop the program was made for
// kept no more.
inline constexpr std::size_t kLongestFontName = 31;

struct TLineStyle {
    int colour = 0;                          // colour number
    std::string fontName = "MS Sans Serif";  // cp1251
    int pointSize = 8;                       // below 1 keeps the size at the pane's insertion point
    bool bold = false;
    bool italic = false;
};

}  // namespace kolvar
