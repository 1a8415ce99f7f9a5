// The window's start: lines 2 and 3 set the check boxes, and anything but
// "Yes" stores "No" at once. Config.ini missing, empty, short, read-only or
// unreadable, and a save after the chat program changed it on disk.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "ConfigWindowTest.h"
#include "platform/ui/CheckBox.h"
#include "settings/ConfigFile.h"

namespace kolvar::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// line2 and line3 are whole lines of the file, not just values, so a row can also leave the key
// out.
struct TSwitchCase {
    const char* name;
    const char* line2;
    const char* line3;
    bool visual;
    bool sound;
    std::map<int, std::string> stored;  // lines as saved, from 1; none: the file stays as it was
};

void PrintTo(const TSwitchCase& c, std::ostream* out) { *out << c.name; }

class Switches : public TConfigWindowTest, public ::testing::WithParamInterface<TSwitchCase> {};

TEST_P(Switches, AnythingButYesClearsTheBoxAndStoresNo) {
    const TSwitchCase& c = GetParam();
    std::vector<std::string> lines = ConfigLines();
    lines[1] = c.line2;
    lines[2] = c.line3;
    WriteConfigWithLfEnds(lines);
    const std::string before = folder_.ReadBytes("Config.ini");

    // Builds the window, which reads the file as it starts, so the file must be complete by now.
    Form();
    EXPECT_EQ(Form().CheckBox1->Checked(), c.visual);
    EXPECT_EQ(Form().CheckBox2->Checked(), c.sound);
    EXPECT_THAT(errors_->Shown(), IsEmpty());
    // With LF ends on disk, equal bytes show that the start saved nothing, not merely that it
    // stored the same text.
    if (c.stored.empty()) {
        EXPECT_EQ(folder_.ReadBytes("Config.ini"), before);
        return;
    }
    for (const auto& [line, text] : c.stored) {
        if (line > static_cast<int>(lines.size())) lines.resize(line);
        lines[line - 1] = text;
    }
    EXPECT_EQ(folder_.ReadLines("Config.ini"), lines);
}

// Case is ignored but blanks are not: "yEs" leaves the box checked and the file alone, while "
// Yes" clears the box. A lower-case "no" is stored again as "No", so its line changes too.
INSTANTIATE_TEST_SUITE_P(
    Start, Switches,
    ::testing::Values(TSwitchCase{"Yes", "Visual effect=Yes", "Sound effect=Yes", true, true, {}},
                      TSwitchCase{"YesInAnyCase", "Visual effect=YES", "Sound effect=yEs", true, true, {}},
                      TSwitchCase{"No", "Visual effect=no", "Sound effect=Yes", false, true, {{2, "Visual effect=No"}}},
                      TSwitchCase{"Empty", "Visual effect=Yes", "Sound effect=", true, false, {{3, "Sound effect=No"}}},
                      TSwitchCase{"YesWithABlank",
                                  "Visual effect= Yes",
                                  "Sound effect=Yes ",
                                  false,
                                  false,
                                  {{2, "Visual effect=No"}, {3, "Sound effect=No"}}},
                      // A line without the key is read by its number, and the key, missing, is appended.
                      TSwitchCase{"KeylessLine", "no", "Sound effect=Yes", false, true, {{32, "Visual effect=No"}}}),
    [](const ::testing::TestParamInfo<TSwitchCase>& info) { return info.param.name; });

using ConfigFileAtStart = TConfigWindowTest;

TEST_F(ConfigFileAtStart, MissingTheFirstChangesCreateItWithOnlyTheirKeys) {
    fs::remove("Config.ini");
    Form();
    // Only the message tells of the missing file: the boxes stay checked as designed and the start
    // creates nothing.
    EXPECT_THAT(errors_->Shown(), ElementsAre("Cannot open file \"Config.ini\""));
    EXPECT_TRUE(Form().CheckBox1->Checked());
    EXPECT_TRUE(Form().CheckBox2->Checked());
    EXPECT_FALSE(fs::exists("Config.ini"));

    dialogs_.User().QueueColour(255);
    ClickButton("SB1");
    Form().CheckBox2->SetChecked(false);
    // The copy started empty, so each key is appended in the order of the changes and the file has
    // none of the other settings.
    EXPECT_EQ(folder_.ReadLines("Config.ini"),
              (std::vector<std::string>{"Colour main background=255", "Sound effect=No"}));
}

TEST_F(ConfigFileAtStart, EmptyTheFirstBoxStoresNoAndLineThreeIsThenMissing) {
    folder_.WriteBytes("Config.ini", "");
    Form();
    EXPECT_FALSE(Form().CheckBox1->Checked());
    EXPECT_TRUE(Form().CheckBox2->Checked());
    EXPECT_EQ(folder_.ReadBytes("Config.ini"), "Visual effect=No\r\n");
    EXPECT_THAT(errors_->Shown(), ElementsAre("List index out of bounds (2)"));
}

TEST_F(ConfigFileAtStart, TwoLinesLineTwoIsReadAndLineThreeFails) {
    folder_.WriteLines("Config.ini", {"[Настройки]", "Visual effect=No"});
    const std::string before = folder_.ReadBytes("Config.ini");
    Form();
    EXPECT_FALSE(Form().CheckBox1->Checked());
    EXPECT_TRUE(Form().CheckBox2->Checked());
    EXPECT_EQ(folder_.ReadBytes("Config.ini"), before);  // "No" stored again, in its place
    EXPECT_THAT(errors_->Shown(), ElementsAre("List index out of bounds (2)"));
}

TEST_F(ConfigFileAtStart, ReadOnlyTheFileStaysAsItWasAndTheCopyKeepsTheChanges) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes every file";
    std::vector<std::string> lines = ConfigLines();
    lines[1] = "Visual effect=nO";
    lines[2] = "Sound effect=no";
    folder_.WriteLines("Config.ini", lines);
    const std::string before = folder_.ReadBytes("Config.ini");
    fs::permissions("Config.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    Form();  // the failed save of CheckBox1 ends the start before line 3
    EXPECT_THAT(errors_->Shown(), ElementsAre("Cannot create file \"Config.ini\""));
    EXPECT_FALSE(Form().CheckBox1->Checked());
    EXPECT_TRUE(Form().CheckBox2->Checked());
    errors_->CloseMessage();
    dialogs_.User().QueueColour(255);
    ClickButton("SB1");
    EXPECT_THAT(errors_->Shown(),
                ElementsAre("Cannot create file \"Config.ini\"", "Cannot create file \"Config.ini\""));
    // A command changes the window's copy even when its save fails, so the two now differ: the
    // file has its old bytes, the copy has No and 255.
    EXPECT_EQ(folder_.ReadBytes("Config.ini"), before);
    EXPECT_EQ(Form().Config.ValueAtLine(2), "No");
    EXPECT_EQ(Form().Config.ValueAtLine(7), "255");

    // Writable again: the next save carries every key of the run, the failed ones too.
    fs::permissions("Config.ini", fs::perms::owner_read | fs::perms::owner_write);
    dialogs_.User().QueueColour(65280);
    ClickButton("SB2");
    lines[1] = "Visual effect=No";
    lines[6] = "Colour main background=255";
    lines[7] = "Colour background fields output Strings=65280";
    EXPECT_EQ(folder_.ReadLines("Config.ini"), lines);
}

TEST_F(ConfigFileAtStart, UnreadableItIsNeverOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string before = folder_.ReadBytes("Config.ini");
    // Writable but not readable, so the permissions alone would allow an overwrite. The save has
    // to stop because it cannot read the file first, which is why the message says open and not
    // create.
    fs::permissions("Config.ini", fs::perms::owner_write);
    Form();
    EXPECT_THAT(errors_->Shown(), ElementsAre("Cannot open file \"Config.ini\""));
    errors_->CloseMessage();
    dialogs_.User().QueueColour(255);
    ClickButton("SB1");
    EXPECT_THAT(errors_->Shown(), ElementsAre("Cannot open file \"Config.ini\"", "Cannot open file \"Config.ini\""));
    fs::permissions("Config.ini", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(folder_.ReadBytes("Config.ini"), before);
}

// The chat program's exchange-file dialog stores Adres the way it does.
TEST_F(ConfigFileAtStart, ASaveKeepsTheAdresTheChatProgramStoredMeanwhile) {
    // The window has to load its copy before the other program stores Adres; built later, it would
    // read the new value and the last check would fail.
    Form();
    // A second TConfigFile on the same file plays the other program.
    TConfigFile chatProgram;
    chatProgram.Load();
    chatProgram.StoreValue("Adres", "E:\\Talk.txt");

    dialogs_.User().QueueColour(255);
    ClickButton("SB1");
    dialogs_.User().QueueColour(255);
    SetCombos("to speak", nullptr, nullptr, nullptr);  // matches nothing: saves the file as it is
    ClickButton("SB4");
    Form().CheckBox1->SetChecked(false);

    // Three saves follow the foreign change: a colour, one without a key, and a check box. Each
    // must keep the lines found on disk and replace only the keys the window changed; writing the
    // whole copy would bring back D:\Txt.Dat.
    std::vector<std::string> expected = ConfigLines();
    expected[1] = "Visual effect=No";
    expected[6] = "Colour main background=255";
    expected[30] = "Adres=E:\\Talk.txt";
    EXPECT_EQ(folder_.ReadLines("Config.ini"), expected);
    EXPECT_EQ(Form().Config.ValueAtLine(31), "D:\\Txt.Dat");  // the window's copy never reads it
}

}  // namespace
}  // namespace kolvar::testing
