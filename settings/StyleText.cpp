#include "settings/StyleText.h"

#include "platform/Cp1251.h"

namespace kolvar {
namespace {

struct TKnownStyle {
    std::string_view text;
    TFontStyle style;
};

// In the order the chat program compares them.
constexpr TKnownStyle kKnown[] = {
    {"[]", {false, false}},
    {"[fsItalic]", {false, true}},
    {"[fsBold]", {true, false}},
    {"[fsBold,fsItalic]", {true, true}},
};

}  // namespace

std::optional<TFontStyle> ParseStyleText(std::string_view text) {
    for (const TKnownStyle& known : kKnown)
        if (EqualIgnoringCase(text, known.text)) return known.style;
    return std::nullopt;
}

std::string_view StyleTextOf(TFontStyle style) {
    for (const TKnownStyle& known : kKnown)
        if (known.style == style) return known.text;
    return {};  // every set of the two has its text
}

}  // namespace kolvar
