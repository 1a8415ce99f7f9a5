// A NUL byte in Config.ini, as a broken editor or disk leaves one: no load
// reads past it, and no command of the window loses a byte from it on.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ConfigWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/CheckBox.h"

namespace kolvar::testing {
namespace {

// Lines as a save stores them: cp1251, CR LF after each.
std::string Stored(const std::vector<std::string>& utf8Lines) {
    std::string bytes;
    for (const std::string& line : utf8Lines) bytes += Utf8ToCp1251(line) + "\r\n";
    return bytes;
}

class NulByte;

struct TNulCase {
    const char* name;
    void (*command)(NulByte& test);
    std::vector<std::string> written;  // the lines the command saves before the NUL
};

void PrintTo(const TNulCase& c, std::ostream* out) { *out << c.name; }

class NulByte : public TConfigWindowTest, public ::testing::WithParamInterface<TNulCase> {
public:
    using TConfigWindowTest::ClickButton;
    using TConfigWindowTest::Form;
    TScriptedDialogUser& Dialogs() { return dialogs_.User(); }

    // The lines before the NUL, which cuts line 5: the loads read "//Цвета"
    // and no further.
    static std::vector<std::string> ReadLines() {
        const std::vector<std::string> lines = ConfigLines();
        return {lines[0], lines[1], lines[2], lines[3], "//Цвета"};
    }
};

std::vector<std::string> WithLine(std::vector<std::string> lines, std::size_t index, const char* line) {
    if (index == lines.size()) lines.emplace_back();
    lines[index] = line;
    return lines;
}

const TNulCase kNulCases[] = {
    {"ColourAppendedAfterWhatWasRead",
     [](NulByte& test) {
         test.Dialogs().QueueColour(0x123456);
         test.ClickButton("SB1");
     },
     WithLine(NulByte::ReadLines(), 5, "Colour main background=1193046")},
    {"SwitchWrittenInPlace", [](NulByte& test) { test.Form().CheckBox2->SetChecked(false); },
     WithLine(NulByte::ReadLines(), 2, "Sound effect=No")},
};

TEST_P(NulByte, EveryByteFromItIsKeptAfterTheLinesTheCommandWrites) {
    const TNulCase& c = GetParam();
    const std::vector<std::string> lines = ConfigLines();
    const std::string fromNul = std::string(1, '\0') + Utf8ToCp1251(" окна и полей\r\n") +
                                Stored(std::vector<std::string>(lines.begin() + 5, lines.end()));
    std::string before = Stored(ReadLines());
    before.resize(before.size() - 2);  // line 5 goes on after the NUL
    folder_.WriteBytes("Config.ini", before + fromNul);
    c.command(*this);
    EXPECT_EQ(folder_.ReadBytes("Config.ini"), Stored(c.written) + fromNul);
    EXPECT_THAT(errors_->Shown(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Commands, NulByte, ::testing::ValuesIn(kNulCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolvar::testing
