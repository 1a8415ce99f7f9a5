// kolvarset's handlers: every command writes at most one key and saves.
#include "config/Config.h"

#include <span>

#include "platform/Cp1251.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "settings/ConfigLayout.h"
#include "settings/StyleText.h"

namespace kolvar::config {
namespace {

// These are the spellings written to the file; reading accepts "Yes" in any letter case.
constexpr std::string_view kYes = "Yes";
constexpr std::string_view kNo = "No";

// A combo box item and the key it selects.
struct TItemKey {
    // Must match the text of a combo box item in ConfigDesign.cpp letter for letter, "Cansel"
    // included, or the choice finds no key.
    std::string_view item;
    std::string_view key;
};

using namespace config_line;

constexpr TItemKey kCaptionColourKeys[] = {
    {"To speak", kSpeakCaption.key},
    {"Cansel", kCancelCaption.key},
    {"En/Rus", kEnRusCaption.key},
};

constexpr TItemKey kLineColourKeys[] = {
    {"User", kUserLineColour.key},
    {"Cpu", kCpuLineColour.key},
    {"My String", kInputTextColour.key},
};

// The kinds of text of SB6, each with its three font lines.
struct TFontKind {
    std::string_view item;
    TConfigLine font, style, size;
};

constexpr TFontKind kFontKinds[] = {
    {"User", kUserFont, kUserStyle, kUserSize},
    {"Cpu", kCpuFont, kCpuStyle, kCpuSize},
    {"My String", kInputFont, kInputStyle, kInputSize},
};

struct TFontProperty {
    std::string_view item;
    // Says which of a kind's three lines the property is stored in, so that kinds and properties
    // combine without a table of all nine pairs.
    TConfigLine TFontKind::*line;
    std::string (*value)(const TFontChoice&);
};

constexpr TFontProperty kFontProperties[] = {
    {"Font", &TFontKind::font, [](const TFontChoice& font) { return font.name; }},
    {"Style", &TFontKind::style,
     [](const TFontChoice& font) {
         return std::string(StyleTextOf({font.bold, font.italic}));
     }},
    {"Size", &TFontKind::size, [](const TFontChoice& font) { return std::to_string(font.size); }},
};

// The row whose item equals the combo box's whole text, letters' case included.
template <class Row>
const Row* Matching(const TComboBox& combo, std::span<const Row> rows) {
    // An empty text or one outside the table gives null, which the callers treat as no key.
    const std::string text = combo.Text();
    for (const Row& row : rows)
        if (row.item == text) return &row;
    return nullptr;
}

std::optional<std::string> KeyOf(const TComboBox& combo, std::span<const TItemKey> keys) {
    if (const TItemKey* row = Matching<TItemKey>(combo, keys)) return std::string(row->key);
    return std::nullopt;
}

}  // namespace

// Load has to come first, as both tests read what it loaded. The boxes were built ticked, so "Yes"
// needs no action. Values are read by line number here but stored by key in the click handlers.
void TForm1::FormCreate() {
    Config.Load();
    // Anything but "Yes" in some letter case clears the box, whose click
    // stores "No".
    if (!EqualIgnoringCase(Config.ValueAtLine(kVisualEffect.number), kYes)) CheckBox1->SetChecked(false);
    if (!EqualIgnoringCase(Config.ValueAtLine(kSoundEffect.number), kYes)) CheckBox2->SetChecked(false);
}

void TForm1::CheckBox1Click() { Store(std::string(kVisualEffect.key), CheckBox1->Checked() ? kYes : kNo); }

void TForm1::CheckBox2Click() { Store(std::string(kSoundEffect.key), CheckBox2->Checked() ? kYes : kNo); }

void TForm1::SB1Click() { StoreChosenColour(std::string(kMainBackground.key)); }

void TForm1::SB2Click() { StoreChosenColour(std::string(kOutputBackground.key)); }

void TForm1::SB3Click() { StoreChosenColour(std::string(kInputBackground.key)); }

// The key is looked up before the colour dialog opens; an unmatched item still opens it.
void TForm1::SB4Click() { StoreChosenColour(KeyOf(*ComboBox1, kCaptionColourKeys)); }

void TForm1::SB5Click() { StoreChosenColour(KeyOf(*ComboBox2, kLineColourKeys)); }

void TForm1::SB6Click() {
    // Cancel leaves the file untouched, unlike OK with an unmatched item, which saves it unchanged
    // below.
    if (!FD.Execute(this)) return;
    const TFontKind* kind = Matching<TFontKind>(*ComboBox3, kFontKinds);
    const TFontProperty* property = Matching<TFontProperty>(*ComboBox4, kFontProperties);
    if (!kind || !property) return Store(std::nullopt, {});
    // The property's member pointer is applied to the kind: "Cpu" with "Size" and a 12 point font
    // stores "12" under kCpuSize's key. The value is a temporary, which lives until Store returns.
    Store(std::string((kind->*property->line).key), property->value(FD.Font()));
}

void TForm1::N2Click() { close(); }

void TForm1::StoreChosenColour(const std::optional<std::string>& key) {
    if (!CD.Execute(this)) return;
    Store(key, std::to_string(CD.Colour()));
}

// The handlers' single way to the file. No key means that nothing is changed, yet the file is
// written again.
void TForm1::Store(const std::optional<std::string>& key, std::string_view value) {
    if (key)
        Config.StoreValue(*key, value);
    else
        Config.Resave();
}

}  // namespace kolvar::config
