#pragma once
// Style texts of Config.ini: "[]", "[fsBold]", "[fsItalic]", "[fsUnderLine]",
// "[fsBold,fsItalic]".
#include <optional>
#include <string_view>

namespace kolvar {

struct TFontStyle {
    bool bold = false;
    bool italic = false;
    bool operator==(const TFontStyle&) const = default;
};

// The style the chat program recognises, without regard to case; nothing
// for any other text ("[fsUnderLine]" included), which leaves a style as it was.
std::optional<TFontStyle> ParseStyleText(std::string_view text);

// The text a writer stores for the style: "[]", "[fsBold]", "[fsItalic]" or
// "[fsBold,fsItalic]".
std::string_view StyleTextOf(TFontStyle style);

}  // namespace kolvar
