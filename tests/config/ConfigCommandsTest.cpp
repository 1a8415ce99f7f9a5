// The commands: each writes at most one key, on the line that holds it, and
// saves; a cancelled dialog writes and saves nothing; a combo text that
// equals no item writes nothing and still saves.
#include <gmock/gmock.h>

#include <QTest>
#include <filesystem>
#include <optional>

#include "ConfigWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "settings/ConfigLayout.h"

namespace kolvar::testing {
namespace {

// The three bytes differ, so if red and blue changed places on the way to the file, the stored
// number would be 5649426 (0x563412) and the comparisons would fail.
constexpr int kChosenColour = 0x123456;  // 1193046
const TFontChoice kChosenFont{.name = "Times New Roman", .size = 12, .bold = true, .italic = true};

class Commands : public TConfigWindowTest {
protected:
    // OK in the dialog the button opens: SB6 the font dialog, the others the colour dialog.
    void QueueOkFor(std::string_view button) {
        if (button == "SB6")
            dialogs_.User().QueueFont(kChosenFont);
        else
            dialogs_.User().QueueColour(kChosenColour);
    }
};

// One command: the button, the combo texts that select the key, and the line as it must read
// afterwards. line.number counts from 1, and line.key is the text before the equals sign.
struct TKeyCase {
    const char* name;
    const char* button;
    // Rows may give fewer than four texts and the rest become nullptr: {nullptr, "User"} sets
    // ComboBox2 alone.
    const char* combos[4];  // nullptr: as designed
    TConfigLine line;
    const char* value;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of the bytes of the
// struct.
void PrintTo(const TKeyCase& c, std::ostream* out) { *out << c.name; }

class KeyWritten : public Commands, public ::testing::WithParamInterface<TKeyCase> {};

// Compares the whole file with ConfigLines() after replacing one entry, so a write to a second
// line, a lost line or an appended key fails as well.
TEST_P(KeyWritten, ByItsCommandOnItsLineAndNothingElseChanges) {
    const TKeyCase& c = GetParam();
    QueueOkFor(c.button);
    SetCombos(c.combos[0], c.combos[1], c.combos[2], c.combos[3]);
    ClickButton(c.button);

    std::vector<std::string> expected = ConfigLines();
    expected[static_cast<std::size_t>(c.line.number - 1)] = std::string(c.line.key) + "=" + c.value;
    EXPECT_EQ(folder_.ReadLines("Config.ini"), expected);
    EXPECT_EQ(Cp1251ToUtf8(Form().Config.ValueAtLine(c.line.number)), c.value);
    EXPECT_THAT(errors_->Shown(), ::testing::IsEmpty());
}

// The rows for SB1 to SB3 leave the combos as designed; SB4 picks its key by ComboBox1 and SB5 by
// ComboBox2. SB6 needs two texts, ComboBox3 for the group and ComboBox4 for the part of the font,
// so nine rows cover every pair: "User" with "Size" gives "Size 1=12". The row names become part
// of the test names and so must be unique.
INSTANTIATE_TEST_SUITE_P(
    Commands, KeyWritten,
    ::testing::Values(
        TKeyCase{"MainBackground", "SB1", {}, config_line::kMainBackground, "1193046"},
        TKeyCase{"PaneBackground", "SB2", {}, config_line::kOutputBackground, "1193046"},
        TKeyCase{"InputBackground", "SB3", {}, config_line::kInputBackground, "1193046"},
        TKeyCase{"SpeakCaption", "SB4", {"To speak"}, config_line::kSpeakCaption, "1193046"},
        TKeyCase{"CancelCaption", "SB4", {"Cansel"}, config_line::kCancelCaption, "1193046"},
        TKeyCase{"EnRusCaption", "SB4", {"En/Rus"}, config_line::kEnRusCaption, "1193046"},
        TKeyCase{"UserLines", "SB5", {nullptr, "User"}, config_line::kUserLineColour, "1193046"},
        TKeyCase{"CpuLines", "SB5", {nullptr, "Cpu"}, config_line::kCpuLineColour, "1193046"},
        TKeyCase{"InputText", "SB5", {nullptr, "My String"}, config_line::kInputTextColour, "1193046"},
        TKeyCase{"Font1", "SB6", {nullptr, nullptr, "User", "Font"}, config_line::kUserFont, "Times New Roman"},
        TKeyCase{"Style1", "SB6", {nullptr, nullptr, "User", "Style"}, config_line::kUserStyle, "[fsBold,fsItalic]"},
        TKeyCase{"Size1", "SB6", {nullptr, nullptr, "User", "Size"}, config_line::kUserSize, "12"},
        TKeyCase{"Font2", "SB6", {nullptr, nullptr, "Cpu", "Font"}, config_line::kCpuFont, "Times New Roman"},
        TKeyCase{"Style2", "SB6", {nullptr, nullptr, "Cpu", "Style"}, config_line::kCpuStyle, "[fsBold,fsItalic]"},
        TKeyCase{"Size2", "SB6", {nullptr, nullptr, "Cpu", "Size"}, config_line::kCpuSize, "12"},
        TKeyCase{"Font3", "SB6", {nullptr, nullptr, "My String", "Font"}, config_line::kInputFont, "Times New Roman"},
        TKeyCase{
            "Style3", "SB6", {nullptr, nullptr, "My String", "Style"}, config_line::kInputStyle, "[fsBold,fsItalic]"},
        TKeyCase{"Size3", "SB6", {nullptr, nullptr, "My String", "Size"}, config_line::kInputSize, "12"}),
    [](const ::testing::TestParamInfo<TKeyCase>& info) { return info.param.name; });

TEST_F(Commands, TheCheckBoxesStoreNoAndYesOnEveryChange) {
    QTest::mouseClick(Form().CheckBox1, Qt::LeftButton, {}, QPoint(5, 8));
    Form().CheckBox2->SetChecked(false);
    std::vector<std::string> expected = ConfigLines();
    expected[1] = "Visual effect=No";
    expected[2] = "Sound effect=No";
    EXPECT_EQ(folder_.ReadLines("Config.ini"), expected);
    Form().CheckBox1->SetChecked(true);
    expected[1] = "Visual effect=Yes";
    EXPECT_EQ(folder_.ReadLines("Config.ini"), expected);
}

TEST_F(Commands, ACancelledDialogLeavesTheFileByteForByte) {
    WriteConfigWithLfEnds(ConfigLines());  // any save would change the line ends
    // Taken as raw bytes, because comparing only the texts of the lines could miss a save that
    // changed nothing but the line ends.
    const std::string before = folder_.ReadBytes("Config.ini");
    for (const char* button : {"SB1", "SB2", "SB3", "SB4", "SB5"}) {
        dialogs_.User().QueueColour(std::nullopt);
        ClickButton(button);
    }
    dialogs_.User().QueueFont(std::nullopt);
    ClickButton("SB6");
    EXPECT_EQ(folder_.ReadBytes("Config.ini"), before);
    EXPECT_EQ(Form().Config.Lines().size(), ConfigLines().size());
    EXPECT_EQ(Form().Config.ValueAtLine(7), "12632256");
}

// Texts that equal no item, letters' case counting.
TEST_F(Commands, AComboTextThatMatchesNoItemWritesNothingAndStillSaves) {
    struct TCase {
        const char* button;
        const char* combos[4];
    };
    // Each row is a near miss: wrong case, a trailing blank or an empty text. For SB6 one mismatch
    // is enough, as "Cpu" with "size" shows.
    const TCase cases[] = {
        {"SB4", {"to speak"}},
        {"SB4", {"Cansel "}},
        {"SB5", {nullptr, "user"}},
        {"SB5", {nullptr, "My string"}},
        {"SB6", {nullptr, nullptr, "cpu", "Font"}},
        {"SB6", {nullptr, nullptr, "Cpu", "size"}},
        {"SB6", {nullptr, nullptr, "", "Style"}},
    };
    for (const TCase& c : cases) {
        // Rewritten in every round, because the previous round's save left CR LF ends and a round
        // that did not save could no longer be told apart.
        WriteConfigWithLfEnds(ConfigLines());
        // The dialog is accepted, so it is the combo text alone that keeps the key from being
        // written.
        QueueOkFor(c.button);
        SetCombos(c.combos[0], c.combos[1], c.combos[2], c.combos[3]);
        ClickButton(c.button);
        EXPECT_EQ(folder_.ReadLines("Config.ini"), ConfigLines()) << c.button;  // saved: CR LF ends, no change
    }
    EXPECT_EQ(Form().Config.Lines().size(), ConfigLines().size());
    EXPECT_THAT(errors_->Shown(), ::testing::IsEmpty());
}

TEST_F(Commands, TheStyleTextFollowsTheWholeStyleOfTheChosenFont) {
    struct TCase {
        bool bold;
        bool italic;
        const char* written;
    };
    const TCase cases[] = {
        {false, false, "Style 1=[]"},
        {true, false, "Style 1=[fsBold]"},
        {false, true, "Style 1=[fsItalic]"},
        {true, true, "Style 1=[fsBold,fsItalic]"},
    };
    SetCombos(nullptr, nullptr, "User", "Style");
    for (const TCase& c : cases) {
        dialogs_.User().QueueFont(TFontChoice{.name = "Arial", .size = 10, .bold = c.bold, .italic = c.italic});
        ClickButton("SB6");
        EXPECT_EQ(folder_.ReadLines("Config.ini")[19], c.written);
    }
}

TEST_F(Commands, EachDialogOpensOnWhatWasLastChosenInItWhicheverButtonAsked) {
    dialogs_.User().QueueColour(255);
    ClickButton("SB1");
    dialogs_.User().QueueColour(std::nullopt);
    ClickButton("SB2");
    dialogs_.User().QueueColour(65280);
    ClickButton("SB5");
    dialogs_.User().QueueColour(std::nullopt);
    ClickButton("SB4");
    // The buttons share one remembered colour. The dialog opens on 0 and gets 255, opens on 255
    // and is cancelled, opens on 255 again and gets 65280, then opens on 65280. A cancel thus
    // keeps the last choice.
    EXPECT_EQ(dialogs_.User().ColourPresets(), (std::vector<int>{0, 255, 255, 65280}));

    dialogs_.User().QueueFont(kChosenFont);
    ClickButton("SB6");
    dialogs_.User().QueueFont(std::nullopt);
    ClickButton("SB6");
    EXPECT_EQ(dialogs_.User().FontPresets(), (std::vector<TFontChoice>{TFontChoice{}, kChosenFont}));
    EXPECT_EQ(dialogs_.User().FontSizeLimits(), (std::vector<std::optional<int>>{std::nullopt, std::nullopt}));
}

TEST_F(Commands, AConfigIniDeletedMeanwhileIsWrittenWholeWithEveryChange) {
    QueueOkFor("SB1");
    ClickButton("SB1");
    std::filesystem::remove("Config.ini");
    QueueOkFor("SB2");
    ClickButton("SB2");
    // The second save finds no file to update, so all 31 lines come from the window's copy, which
    // already holds the colour chosen through SB1.
    std::vector<std::string> expected = ConfigLines();
    expected[6] = "Colour main background=1193046";
    expected[7] = "Colour background fields output Strings=1193046";
    EXPECT_EQ(folder_.ReadLines("Config.ini"), expected);
}

TEST_F(Commands, ExitClosesTheWindowAndSavesNothing) {
    WriteConfigWithLfEnds(ConfigLines());
    const std::string before = folder_.ReadBytes("Config.ini");
    // Shown first, since isVisible() is also false for a window that was never opened and the
    // check below would then prove nothing.
    Form().show();
    Form().N2->Click();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(folder_.ReadBytes("Config.ini"), before);
}

TEST_F(Commands, TheWindowIsBuiltAsDesigned) {
    config::TForm1& form = Form();
    EXPECT_EQ(form.windowTitle().toStdString(), "-=КОЛЬВАРИН=-   Конфигурация программы   [v1.00]");
    EXPECT_EQ(form.centralWidget()->size(), QSize(593, 154));
    EXPECT_EQ(Cp1251ToUtf8(form.N1->Caption()), "Система");
    EXPECT_EQ(Cp1251ToUtf8(form.N2->Caption()), "Выход");
    EXPECT_TRUE(form.CheckBox1->Checked());
    EXPECT_TRUE(form.CheckBox2->Checked());
    EXPECT_EQ(form.GroupBox2->title().toStdString(), "Настройки шрифта: ");
    EXPECT_TRUE(form.GroupBox1->font().bold());
    EXPECT_TRUE(form.GroupBox2->font().bold());
    // Qt hands a parent's font down to children that set none of their own, so the bold group
    // boxes would make the controls in them bold too.
    for (const QWidget* inside : {static_cast<QWidget*>(form.SB1), static_cast<QWidget*>(form.SB6),
                                  static_cast<QWidget*>(form.ComboBox4), static_cast<QWidget*>(form.CheckBox1)})
        EXPECT_FALSE(inside->font().bold()) << inside->objectName().toStdString();
    struct TCombo {
        const TComboBox* combo;
        std::vector<std::string> items;
    };
    const TCombo combos[] = {{form.ComboBox1, {"To speak", "Cansel", "En/Rus"}},
                             {form.ComboBox2, {"User", "Cpu", "My String"}},
                             {form.ComboBox3, {"User", "Cpu", "My String"}},
                             {form.ComboBox4, {"Font", "Style", "Size"}}};
    for (const TCombo& c : combos) {
        std::vector<std::string> items;
        for (int i = 0; i < c.combo->count(); ++i) items.push_back(c.combo->itemText(i).toStdString());
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(c.combo->Text(), c.items.front());
    }
    // The flat buttons take no focus; the rest in this order.
    std::vector<std::string> order;
    QWidget* widget = form.CheckBox1;
    // Qt's focus chain is a ring, so the walk ends on coming back to CheckBox1. The condition has
    // to stand at the end, or the loop would stop before its first step.
    do {
        const std::string name = widget->objectName().toStdString();
        // The chain also holds widgets that Tab skips and Qt's internal children, which have no
        // name or one starting with qt_.
        if ((widget->focusPolicy() & Qt::TabFocus) && !name.empty() && !name.starts_with("qt_")) order.push_back(name);
        widget = widget->nextInFocusChain();
    } while (widget != form.CheckBox1);
    EXPECT_EQ(order,
              (std::vector<std::string>{"CheckBox1", "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "CheckBox2"}));
}

}  // namespace
}  // namespace kolvar::testing
