// The creation handler: Config.ini's colours and fonts applied in their
// order, what a failing step leaves, and values the window does not take.
#include <gmock/gmock.h>

#include <QApplication>
#include <functional>
#include <map>
#include <optional>

#include "ChatWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SpeedButton.h"

namespace kolvar::testing {
namespace {

// Creates the main window against a prepared folder and compares what the window then holds with
// the settings file, setting by setting. A table ties each step to a line of the file, a reader
// and a design value. A test case edits or removes files and says how many steps succeed. The
// files must be changed before Form() is called, because the checks read what that call left
// behind. Values are compared as text, so one comparison serves colours, fonts, styles and sizes.
std::string Colour(const QWidget& control, QPalette::ColorRole role) {
    return std::to_string(NumberFromColour(control.palette().color(QPalette::Active, role)));
}

// Bold is written first, so the result has one spelling for each pair of flags. A file value in
// another order, such as "[fsItalic,fsBold]", can't equal it and needs an entry in the case's
// expected map.
std::string StyleText(bool bold, bool italic) {
    if (bold && italic) return "[fsBold,fsItalic]";
    if (bold) return "[fsBold]";
    return italic ? "[fsItalic]" : "[]";
}

// What one step sets, read back in the form of its Config.ini value.
struct TTarget {
    // Also the key into the expected map of a case, so both must be spelled alike.
    const char* step;
    // Counted from 1 as in the file; the test subtracts 1 to index the lines.
    int line;
    std::function<std::string(TForm1&)> read;
    // What the reader gives when the step was not reached, in the same text form as the file's
    // value.
    const char* design;
};

// The row order is the order in which the steps run. The test compares the row index with
// stepsDone, so moving or inserting a row shifts the counts written in the cases below. The line
// numbers have gaps (9 to 12, 17 to 19), so they can't be worked out from the index.
const TTarget kTargets[] = {
    {"6a", 7, [](TForm1& f) { return Colour(*f.centralWidget(), QPalette::Window); }, "12632256"},
    {"6b", 8, [](TForm1& f) { return Colour(*f.RE1, QPalette::Base); }, "12632256"},
    {"6c", 9, [](TForm1& f) { return Colour(*f.Input, QPalette::Base); }, "12632256"},
    {"6d", 12, [](TForm1& f) { return Colour(*f.Speak, QPalette::ButtonText); }, "0"},
    {"6e", 13, [](TForm1& f) { return Colour(*f.Cancel, QPalette::ButtonText); }, "0"},
    {"6f", 14, [](TForm1& f) { return Colour(*f.EnRus, QPalette::ButtonText); }, "0"},
    {"6g", 15, [](TForm1& f) { return std::to_string(f.UserLineStyle.colour); }, "0"},
    {"6h", 16, [](TForm1& f) { return std::to_string(f.CpuLineStyle.colour); }, "0"},
    {"6i", 17, [](TForm1& f) { return Colour(*f.Input, QPalette::Text); }, "0"},
    {"6j", 19, [](TForm1& f) { return Cp1251ToUtf8(f.UserLineStyle.fontName); }, "MS Sans Serif"},
    {"6k", 20, [](TForm1& f) { return StyleText(f.UserLineStyle.bold, f.UserLineStyle.italic); }, "[]"},
    {"6l", 21, [](TForm1& f) { return std::to_string(f.UserLineStyle.pointSize); }, "8"},
    {"6m", 23, [](TForm1& f) { return Cp1251ToUtf8(f.CpuLineStyle.fontName); }, "MS Sans Serif"},
    {"6n", 24, [](TForm1& f) { return StyleText(f.CpuLineStyle.bold, f.CpuLineStyle.italic); }, "[]"},
    {"6o", 25, [](TForm1& f) { return std::to_string(f.CpuLineStyle.pointSize); }, "8"},
    {"6p", 27, [](TForm1& f) { return Cp1251ToUtf8(f.InputFontPreset.name); }, "MS Sans Serif"},
    {"6q", 28, [](TForm1& f) { return StyleText(f.InputFontPreset.style.bold, f.InputFontPreset.style.italic); }, "[]"},
};
// 17 rows now. A case that expects success uses this constant, so a new row is covered by it
// without an edit.
constexpr int kAllSteps = std::size(kTargets);

struct TFormCreateCase {
    const char* name;
    // Applied before the cut by keptLines; a key must lie within the delivered file, since it is
    // used as an index unchecked.
    std::map<int, std::string> lines;      // replaced lines of the delivered Config.ini, from 1
    // Optional, because 0 is a real case, the empty file, and differs from leaving the length
    // alone.
    std::optional<std::size_t> keptLines;  // the file cut to this many lines
    const char* missingFile;
    const char* error;  // the one message shown, or none
    // How many steps from the front of the table took effect; the later ones must still show their
    // design values.
    int stepsDone;
    // Takes precedence over both the file's value and the design value.
    std::map<std::string, std::string> expected;  // a step's value where it is not the file's
};

// GoogleTest finds this by name next to the type and prints the case's name instead of its raw
// bytes.
void PrintTo(const TFormCreateCase& c, std::ostream* out) { *out << c.name; }

// Keeps everything after the first "=", blanks included: "x= 65280" gives " 65280". That is why a
// case with a leading blank lists its value in the expected map. Without a "=", npos + 1 wraps to
// 0 and the whole line is returned.
std::string ValueOf(const std::string& line) { return line.substr(line.find('=') + 1); }

class FormCreate : public TChatWindowTest, public ::testing::WithParamInterface<TFormCreateCase> {};

TEST_P(FormCreate, AppliesTheSettingsInOrderUntilAStepFails) {
    const TFormCreateCase& c = GetParam();
    std::vector<std::string> config = ConfigLines();
    for (const auto& [line, text] : c.lines) config[line - 1] = text;
    // Has to follow the replacements, which index into the full list of lines.
    if (c.keptLines) config.resize(*c.keptLines);
    WriteConfig(config);
    // Comes after WriteConfig, which would otherwise put Config.ini back in the case that removes
    // it.
    if (c.missingFile) RemoveFile(c.missingFile);

    TForm1& form = Form();
    if (c.error)
        EXPECT_THAT(errors_->Shown(), ::testing::ElementsAre(Utf8ToCp1251(c.error)));
    else
        EXPECT_THAT(errors_->Shown(), ::testing::IsEmpty());
    for (int step = 0; step < kAllSteps; ++step) {
        const TTarget& target = kTargets[step];
        const auto special = c.expected.find(target.step);
        const std::string expected = special != c.expected.end() ? special->second
                                     : step < c.stepsDone        ? ValueOf(config[target.line - 1])
                                                                 : target.design;
        EXPECT_EQ(target.read(form), expected) << "step " << target.step;
    }
}

// Forty characters, of which the window keeps the first 31; the case below expects "A font name of
// forty characters" without the comma.
const std::string kLongFontName = "A font name of forty characters, exactly";

INSTANTIATE_TEST_SUITE_P(
    Cases, FormCreate,
    ::testing::Values(
        TFormCreateCase{"Delivered", {}, {}, nullptr, nullptr, kAllSteps, {}},
        TFormCreateCase{"NoKnowledgeBase", {}, {}, "Base/Words.Dat", "Cannot open file \"Base\\Words.dat\"", 0, {}},
        TFormCreateCase{"NoConfigFile", {}, {}, "Config.ini", "Cannot open file \"Config.ini\"", 0, {}},
        TFormCreateCase{"EmptyConfigFile", {}, 0, nullptr, "'' is not a valid integer value", 0, {}},
        TFormCreateCase{"TwentyLines", {}, 20, nullptr, "List index out of bounds (20)", 11, {}},
        TFormCreateCase{"TwentyEightLines", {}, 28, nullptr, nullptr, kAllSteps, {}},
        TFormCreateCase{"NotANumber",
                        {{13, "Colour fonts push buttons on panels \"Cansel\"=12x"}},
                        {},
                        nullptr,
                        "'12x' is not a valid integer value",
                        4,
                        {}},
        TFormCreateCase{"TrailingBlank",
                        {{7, "Colour main background=255 "}},
                        {},
                        nullptr,
                        "'255 ' is not a valid integer value",
                        0,
                        {}},
        TFormCreateCase{"HexadecimalAndLeadingBlank",
                        {{7, "Colour main background=$FF"}, {8, "Colour background fields output Strings= 65280"}},
                        {},
                        nullptr,
                        nullptr,
                        kAllSteps,
                        {{"6a", "255"}, {"6b", "65280"}}},
        TFormCreateCase{"OutOfRange",
                        {{7, "Colour main background=16777216"},
                         {16, "Colour Strings \"Cpu\"=-1"},
                         {21, "Size 1=0"},
                         {25, "Size 2=-3"}},
                        {},
                        nullptr,
                        nullptr,
                        kAllSteps,
                        {{"6a", "12632256"}, {"6h", "0"}, {"6l", "8"}, {"6o", "8"}}},
        TFormCreateCase{"FontsAndStylesTheWindowDoesNotTake",
                        {{19, "Font 1="},
                         {20, "Style 1=[fsUnderLine]"},
                         {23, "Font 2=" + kLongFontName},
                         {24, "Style 2=[FSITALIC]"},
                         {28, "Style 3=[fsItalic,fsBold]"}},
                        {},
                        nullptr,
                        nullptr,
                        kAllSteps,
                        {{"6j", "MS Sans Serif"},
                         {"6k", "[]"},
                         {"6m", kLongFontName.substr(0, 31)},
                         {"6n", "[fsItalic]"},
                         {"6q", "[]"}}}),
    [](const ::testing::TestParamInfo<TFormCreateCase>& info) { return info.param.name; });

using FormCreateFailure = TChatWindowTest;

TEST_F(FormCreateFailure, StillLeavesAWorkingWindow) {
    RemoveFile("Config.ini");
    TForm1& form = Form();
    // One message only: a failed start must not set off further ones.
    ASSERT_EQ(errors_->Shown().size(), 1u);
    EXPECT_TRUE(form.ConfigFile.Lines().empty());
    // The dialogue still answers, so the knowledge base is usable although the settings were not
    // read.
    Say("привет");
    EXPECT_THAT(PaneLines(), ::testing::ElementsAre("Привет.", "Здравствуй!"));
}

// Config.ini gives the buttons caption colours of their own.
using DisabledButton = TChatWindowTest;

TEST_F(DisabledButton, ShowsItsCaptionGreyedWhateverItsColour) {
    TForm1& form = Form();
    // The casts give the braced list a single element type.
    for (const QWidget* button :
         {static_cast<QWidget*>(form.Speak), static_cast<QWidget*>(form.Cancel), static_cast<QWidget*>(form.EnRus)}) {
        ASSERT_FALSE(button->isEnabled());
        // Reads the Disabled group, while the table above checks the Active one. A caption colour
        // set for all groups would pass there and fail here, leaving a disabled button looking
        // usable.
        EXPECT_EQ(NumberFromColour(button->palette().color(QPalette::Disabled, QPalette::ButtonText)),
                  NumberFromColour(QApplication::palette(button).color(QPalette::Disabled, QPalette::ButtonText)))
            << button->objectName().toStdString();
    }
}

}  // namespace
}  // namespace kolvar::testing
