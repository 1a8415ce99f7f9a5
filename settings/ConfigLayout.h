#pragma once
// The fixed layout of Config.ini. The chat program reads values by line
// number and the writers set them by key; the two meet only because every
// key stands on its line here, as in the delivered file.
#include <array>
#include <string_view>

namespace kolvar {

// The form a line's value takes, as its writer gives it.
enum class TConfigValueForm { Unused, Switch, Colour, FontName, Style, Size, Path };

struct TConfigLine {
    int number;            // from 1
    std::string_view key;  // empty: the line holds no setting
    TConfigValueForm form;
};

namespace config_line {

inline constexpr TConfigLine kVisualEffect{2, "Visual effect", TConfigValueForm::Switch};
inline constexpr TConfigLine kSoundEffect{3, "Sound effect", TConfigValueForm::Switch};
inline constexpr TConfigLine kMainBackground{7, "Colour main background", TConfigValueForm::Colour};
inline constexpr TConfigLine kOutputBackground{8, "Colour background fields output Strings", TConfigValueForm::Colour};
inline constexpr TConfigLine kInputBackground{9, "Colour background fields input Strings", TConfigValueForm::Colour};
inline constexpr TConfigLine kSpeakCaption{12, "Colour fonts push buttons on panels \"To speak\"",
                                           TConfigValueForm::Colour};
inline constexpr TConfigLine kCancelCaption{13, "Colour fonts push buttons on panels \"Cansel\"",
                                            TConfigValueForm::Colour};
inline constexpr TConfigLine kEnRusCaption{14, "Colour fonts push buttons on panels \"En/Rus\"",
                                           TConfigValueForm::Colour};
inline constexpr TConfigLine kUserLineColour{15, "Colour Strings \"User\"", TConfigValueForm::Colour};
inline constexpr TConfigLine kCpuLineColour{16, "Colour Strings \"Cpu\"", TConfigValueForm::Colour};
inline constexpr TConfigLine kInputTextColour{17, "Colour Strings \"My String\"", TConfigValueForm::Colour};
inline constexpr TConfigLine kUserFont{19, "Font 1", TConfigValueForm::FontName};
inline constexpr TConfigLine kUserStyle{20, "Style 1", TConfigValueForm::Style};
inline constexpr TConfigLine kUserSize{21, "Size 1", TConfigValueForm::Size};
inline constexpr TConfigLine kCpuFont{23, "Font 2", TConfigValueForm::FontName};
inline constexpr TConfigLine kCpuStyle{24, "Style 2", TConfigValueForm::Style};
inline constexpr TConfigLine kCpuSize{25, "Size 2", TConfigValueForm::Size};
inline constexpr TConfigLine kInputFont{27, "Font 3", TConfigValueForm::FontName};
inline constexpr TConfigLine kInputStyle{28, "Style 3", TConfigValueForm::Style};
inline constexpr TConfigLine kInputSize{29, "Size 3", TConfigValueForm::Size};
inline constexpr TConfigLine kAdres{31, "Adres", TConfigValueForm::Path};

}  // namespace config_line

inline constexpr int kConfigLineCount = 31;

// Every line of the layout in order, the ones without a setting included.
inline constexpr std::array<TConfigLine, kConfigLineCount> kConfigLayout = [] {
    using namespace config_line;
    std::array<TConfigLine, kConfigLineCount> layout{};
    for (int n = 1; n <= kConfigLineCount; ++n) layout[n - 1] = {n, {}, TConfigValueForm::Unused};
    for (const TConfigLine& line :
         {kVisualEffect,  kSoundEffect,  kMainBackground, kOutputBackground, kInputBackground, kSpeakCaption,
          kCancelCaption, kEnRusCaption, kUserLineColour, kCpuLineColour,    kInputTextColour, kUserFont,
          kUserStyle,     kUserSize,     kCpuFont,        kCpuStyle,         kCpuSize,         kInputFont,
          kInputStyle,    kInputSize,    kAdres})
        layout[line.number - 1] = line;
    return layout;
}();

}  // namespace kolvar
