#include "settings/StyleText.h"

#include "platform/Cp1251.h"

namespace kolvar {

std::optional<TFontStyle> ParseStyleText(std::string_view text) {
    struct Known {
        std::string_view text;
        TFontStyle style;
    };
    static constexpr Known kKnown[] = {
        {"[]", {false, false}},
        {"[fsItalic]", {false, true}},
        {"[fsBold]", {true, false}},
        {"[fsBold,fsItalic]", {true, true}},
    };
    for (const Known& known : kKnown)
        if (EqualIgnoringCase(text, known.text)) return known.style;
    return std::nullopt;
}

}  // namespace kolvar
