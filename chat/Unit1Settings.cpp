// The main window's creation handler: hints, a first read of the knowledge
// base, the colours and fonts stored in Config.ini, and the key hook.
#include <functional>
#include <optional>

#include "chat/Unit1.h"
#include "engine/BaseFiles.h"
#include "platform/IntegerConversion.h"
#include "platform/LineFile.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HintTiming.h"
#include "platform/ui/KeyHook.h"
#include "platform/ui/LineStyle.h"
#include "platform/ui/SpeedButton.h"
#include "settings/ConfigLayout.h"

namespace kolvar {
namespace {

constexpr int kHintColour = 0xF0CAA6;  // sky blue
constexpr int kHighestColour = 0xFFFFFF;

using TApplyValue = std::function<void(const std::string& value)>;

// A colour number outside the range the writers produce leaves the target
// as it was.
TApplyValue Colour(std::function<void(int)> apply) {
    return [apply = std::move(apply)](const std::string& value) {
        const int number = StrToInt(value);
        if (number >= 0 && number <= kHighestColour) apply(number);
    };
}

TApplyValue ControlColour(QWidget& control, QPalette::ColorRole role) {
    return Colour([&control, role](int number) { SetControlColour(control, role, number); });
}

// An empty name leaves the font as it was.
TApplyValue FontName(std::string& name) {
    return [&name](const std::string& value) {
        if (!value.empty()) name = value.substr(0, kLongestFontName);
    };
}

TApplyValue Style(std::function<void(TFontStyle)> apply) {
    return [apply = std::move(apply)](const std::string& value) {
        if (const std::optional<TFontStyle> style = ParseStyleText(value)) apply(*style);
    };
}

TApplyValue LineStyle(TLineStyle& line) {
    return Style([&line](TFontStyle style) {
        line.bold = style.bold;
        line.italic = style.italic;
    });
}

// A size below 1 leaves the font as it was.
TApplyValue Size(int& pointSize) {
    return [&pointSize](const std::string& value) {
        const int size = StrToInt(value);
        if (size >= 1) pointSize = size;
    };
}

}  // namespace

void TForm1::FormCreate() {
    KeepHintsUntilLeave();
    SetHintPause(1);
    SetHintColour(kHintColour);
    // No one reads this copy: a missing or unreadable base is reported here,
    // before the settings.
    TLineFile::Load(kKnowledgeBaseFileAtStart);
    ConfigFile.Load();
    ApplySettings();
    // Only when everything before has succeeded.
    InstallKeyHook(*this, "AppMessageHook", [this](int key) { AppMessageHook(key); });
}

void TForm1::ApplySettings() {
    using namespace config_line;
    struct TSettingLine {
        TConfigLine line;
        TApplyValue apply;
    };
    // In this order: a line that fails ends the handler with the earlier ones applied.
    const TSettingLine lines[] = {
        {kMainBackground, ControlColour(*centralWidget(), QPalette::Window)},
        {kOutputBackground, ControlColour(*RE1, QPalette::Base)},
        {kInputBackground, ControlColour(*Input, QPalette::Base)},
        {kSpeakCaption, ControlColour(*Speak, QPalette::ButtonText)},
        {kCancelCaption, ControlColour(*Cancel, QPalette::ButtonText)},
        {kEnRusCaption, ControlColour(*EnRus, QPalette::ButtonText)},
        {kUserLineColour, Colour([this](int number) { UserLineStyle.colour = number; })},
        {kCpuLineColour, Colour([this](int number) { CpuLineStyle.colour = number; })},
        {kInputTextColour, ControlColour(*Input, QPalette::Text)},
        {kUserFont, FontName(UserLineStyle.fontName)},
        {kUserStyle, LineStyle(UserLineStyle)},
        {kUserSize, Size(UserLineStyle.pointSize)},
        {kCpuFont, FontName(CpuLineStyle.fontName)},
        {kCpuStyle, LineStyle(CpuLineStyle)},
        {kCpuSize, Size(CpuLineStyle.pointSize)},
        {kInputFont, FontName(InputFontPreset.name)},
        {kInputStyle, Style([this](TFontStyle style) { InputFontPreset.style = style; })},
    };
    for (const TSettingLine& setting : lines) setting.apply(ConfigFile.ValueAtLine(setting.line.number));
}

}  // namespace kolvar
