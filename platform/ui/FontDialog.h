#pragma once
// The font dialog: face, style and size, never effects (underline, strike-out,
// colour). Keeps the last font confirmed in it for the run and opens preset
// with it.
#include <optional>
#include <string>

class QWidget;

namespace kolvar {

struct TFontChoice {
    std::string name = "MS Sans Serif";  // cp1251
    int size = 8;                        // points
    bool bold = false;
    bool italic = false;
    bool operator==(const TFontChoice&) const = default;
};

class TFontDialog {
public:
    const TFontChoice& Font() const { return font_; }
    void SetFont(const TFontChoice& font) { font_ = font; }
    // Offers this one size only (the input line's dialog: 8).
    void LimitToSize(int points) { onlySize_ = points; }
    // Modal. Opens preset with Font(); OK takes the choice and returns true;
    // Cancel keeps it, false.
    bool Execute(QWidget* parent);

private:
    TFontChoice font_;
    std::optional<int> onlySize_;
};

}  // namespace kolvar
