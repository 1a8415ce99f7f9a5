// The main window's creation handler: hints, a first read of the knowledge
// base, the colours and fonts stored in Config.ini, and the key hook.
#include <functional>
#include <optional>

#include "platform/ui/HintTiming.h"
#include "chat/Unit1.h"
#include "platform/IntegerConversion.h"
#include "platform/LineFile.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/KeyHook.h"
#include "platform/ui/LineStyle.h"
#include "platform/ui/SpeedButton.h"

namespace kolvar {
namespace {

constexpr int kHintColour = 15780518;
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
    TLineFile::Load("Base\\Words.dat");
    ConfigFile.Load();
    ApplySettings();
    // Only when everything before has succeeded.
    InstallKeyHook(*this, "AppMessageHook", [this](int key) { AppMessageHook(key); });
}

void TForm1::ApplySettings() {
    struct TSettingLine {
        int line;
        TApplyValue apply;
    };
    // In this order: a line that fails ends the handler with the earlier ones applied.
    const TSettingLine lines[] = {
        {7, ControlColour(*centralWidget(), QPalette::Window)},
        {8, ControlColour(*RE1, QPalette::Base)},
        {9, ControlColour(*Input, QPalette::Base)},
        {12, ControlColour(*Speak, QPalette::ButtonText)},
        {13, ControlColour(*Cancel, QPalette::ButtonText)},
        {14, ControlColour(*EnRus, QPalette::ButtonText)},
        {15, Colour([this](int number) { UserLineStyle.colour = number; })},
        {16, Colour([this](int number) { CpuLineStyle.colour = number; })},
        {17, ControlColour(*Input, QPalette::Text)},
        {19, FontName(UserLineStyle.fontName)},
        {20, LineStyle(UserLineStyle)},
        {21, Size(UserLineStyle.pointSize)},
        {23, FontName(CpuLineStyle.fontName)},
        {24, LineStyle(CpuLineStyle)},
        {25, Size(CpuLineStyle.pointSize)},
        {27, FontName(InputFontPreset.name)},
        {28, Style([this](TFontStyle style) { InputFontPreset.style = style; })},
    };
    for (const TSettingLine& setting : lines) setting.apply(ConfigFile.ValueAtLine(setting.line));
}

}  // namespace kolvar
