// The Cpu\Cpu mode in the main window: the two mode commands, the exchange
// file's timer in both send modes, and where the exchange path leads.
#include <gmock/gmock.h>

#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "ChatWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"
#include "tests/support/ScopedEnvironment.h"

namespace kolvar::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// 128 * 65536 + 128 * 256: blue and green at 128 and red, in the lowest byte, at 0.
constexpr int kTeal = 8421376;

// The tests fire T6 by hand, and each tick works on the file named in the dialog's path field. The
// dialog can stay hidden for this: path and send mode are set straight on its controls.
class ExchangeMode : public TChatWindowTest {
protected:
    // Cpu\Cpu on the exchange file "Txt.Dat" of the run folder.
    TForm1& CpuCpu(const std::vector<std::string>& fileLines) {
        // The path is set without "Хорошо", since the mode reads the field itself. The click adds
        // a service line, so the pane of each test using this starts with one line, not empty.
        TForm1& form = Form();
        folder_.WriteLines("Txt.Dat", fileLines);
        form.Form2->Edit1->SetText("Txt.Dat");
        form.Cpu31->Click();
        return form;
    }

    void ByTimer() { Form().Form2->RB2->SetChecked(true); }

    // The panel holds cp1251, while the literals in the tests are UTF-8.
    std::string Panel2() { return Cp1251ToUtf8(Form().SB1->PanelText(2)); }
};

TEST_F(ExchangeMode, EachModeCommandShowsItsTealServiceLineInTheFontOfTheLineBeforeAndSetsMarksAndTimers) {
    TForm1& form = Form();
    // Gives the pane two lines, the phrase and its answer, so the first service line is at index
    // 2, counted from zero.
    Say("привет");  // the program's line: Courier New 10 italic
    form.Input->SetText("typed");

    form.Cpu31->Click();
    EXPECT_EQ(LineLook(2),
              "Сервис:   // Режим диалога Cpu\\Cpu. | " + std::to_string(kTeal) + " | Courier New | 10 | italic");
    EXPECT_EQ(form.RE1->LineCount(), 3);  // no empty line
    EXPECT_EQ(Panel2(), "Режим Cpu\\Cpu");
    EXPECT_FALSE(form.CpuUser1->Checked());
    EXPECT_TRUE(form.Cpu31->Checked());
    // The two timers change places: T6 runs in Cpu\Cpu and T1 in Cpu\User.
    EXPECT_FALSE(form.T1->Enabled());
    EXPECT_TRUE(form.T6->Enabled());
    EXPECT_EQ(form.Input->Text(), "typed");  // only Cpu\User empties it
    EXPECT_EQ(form.DialogueMode(), TDialogueMode::CpuCpu);

    form.Cpu31->Click();  // again: its line again
    EXPECT_EQ(form.RE1->LineCount(), 4);

    form.CpuUser1->Click();
    EXPECT_EQ(LineLook(4),
              "Сервис:   // Режим диалога Cpu\\User. | " + std::to_string(kTeal) + " | Courier New | 10 | italic");
    // Cpu\User adds an empty line after its service line and Cpu\Cpu does not, so the six lines
    // here become eight after one more click on Cpu\User.
    EXPECT_THAT(PaneLines(),
                ElementsAre("Привет.", "Здравствуй!", "Сервис:   // Режим диалога Cpu\\Cpu.",
                            "Сервис:   // Режим диалога Cpu\\Cpu.", "Сервис:   // Режим диалога Cpu\\User.", ""));
    EXPECT_EQ(Panel2(), "Режим Cpu\\User");
    EXPECT_TRUE(form.CpuUser1->Checked());
    EXPECT_FALSE(form.Cpu31->Checked());
    EXPECT_TRUE(form.T1->Enabled());
    EXPECT_FALSE(form.T6->Enabled());
    EXPECT_EQ(form.Input->Text(), "");
    EXPECT_EQ(form.DialogueMode(), TDialogueMode::CpuUser);

    form.CpuUser1->Click();
    EXPECT_EQ(form.RE1->LineCount(), 8);
    // Service lines are the pane's only.
    EXPECT_EQ(form.Engine().Log().size(), 2u);
}

TEST_F(ExchangeMode, OnEnterTheTickReadsTheFileAndEnablesEnterWhichAnswersItsFirstLine) {
    TForm1& form = CpuCpu({"Привет", "вторая строка"});
    // Disabled first, so that finding it enabled below can only come from the tick.
    form.Talk->setEnabled(false);
    form.T6->Fire();
    EXPECT_THAT(form.LoadtxtCpuCpu, ElementsAre(Utf8ToCp1251("Привет"), Utf8ToCp1251("вторая строка")));
    EXPECT_TRUE(form.Talk->isEnabled());
    // Nothing was sent, so the timer keeps the short interval. Sending by timer is what sets the
    // longer one.
    EXPECT_EQ(form.T6->Interval(), 1);
    EXPECT_EQ(form.RE1->LineCount(), 1);  // the service line alone: nothing sent

    form.Talk->Click();
    EXPECT_THAT(PaneLines(), ElementsAre("Сервис:   // Режим диалога Cpu\\Cpu.", "Привет.", "Здравствуй!"));
    // The answer replaces the whole file, so the second line, which was loaded but not answered,
    // is gone.
    EXPECT_THAT(folder_.ReadLines("Txt.Dat"), ElementsAre("Здравствуй!"));
    EXPECT_THAT(form.LoadtxtCpuCpu, ElementsAre(Utf8ToCp1251("Здравствуй!")));
}

// A tick in this mode reads the file, answers its first line and writes the answer back without
// Enter, which it disables. The interval is renewed at a tick, from the value of the last
// "Хорошо", or 1000 before the first one.
TEST_F(ExchangeMode, ByTimerEveryTickSendsAtTheIntervalTheLastOkSet) {
    TForm1& form = CpuCpu({"Привет"});
    ByTimer();
    form.Input->SetText("typed");  // not read in this mode, but emptied
    form.T6->Fire();
    EXPECT_EQ(form.T6->Interval(), 1000);  // before any "Хорошо"
    EXPECT_FALSE(form.Talk->isEnabled());
    EXPECT_THAT(PaneLines(), ElementsAre("Сервис:   // Режим диалога Cpu\\Cpu.", "Привет.", "Здравствуй!"));
    EXPECT_THAT(folder_.ReadLines("Txt.Dat"), ElementsAre("Здравствуй!"));
    EXPECT_EQ(form.Input->Text(), "");

    // The dialog opened: its field shows 1 second, the timer keeps its interval.
    form.N38->Click();
    // Opening has put the stored path into the field, so the file of the run folder has to be
    // named again.
    form.Form2->Edit1->SetText("Txt.Dat");
    form.T6->Fire();
    EXPECT_EQ(form.T6->Interval(), 1000);
    // 5 seconds become 5000, but the timer takes them over at its next tick, so one is fired
    // before the check.
    form.Form2->SpinEdit1->SetValue(5);
    form.Form2->Button1->Click();
    form.T6->Fire();
    EXPECT_EQ(form.T6->Interval(), 5000);

    // Enter mode and Cpu\User keep the interval for the reads.
    form.Form2->RB1->SetChecked(true);
    form.CpuUser1->Click();
    form.Cpu31->Click();
    form.T6->Fire();
    EXPECT_EQ(form.T6->Interval(), 5000);
    EXPECT_TRUE(form.Talk->isEnabled());
}

// The tick asks for the timer mode alone, and whatever is not that counts as Enter mode, even with
// both buttons cleared.
TEST_F(ExchangeMode, WithNeitherRadioMarkedTheTickEnablesEnter) {
    TForm1& form = CpuCpu({"Привет"});
    form.Form2->RB1->SetChecked(false);
    ASSERT_FALSE(form.Form2->RB2->Checked());
    form.Talk->setEnabled(false);
    form.T6->Fire();
    EXPECT_TRUE(form.Talk->isEnabled());
    EXPECT_EQ(form.RE1->LineCount(), 1);
}

TEST_F(ExchangeMode, AFileThatCannotBeReadIsReportedOnceAndTheModeResumesByItself) {
    TForm1& form = CpuCpu({"Привет"});
    ByTimer();
    RemoveFile("Txt.Dat");
    // A tick that sends by timer disables this button, so finding it still enabled shows that the
    // failing tick went no further than the read.
    form.Talk->setEnabled(true);
    for (int tick = 0; tick < 3; ++tick) form.T6->Fire();
    EXPECT_THAT(errors_->Shown(), ElementsAre("Cannot open file \"Txt.Dat\""));
    // Closing the message does not make the failure new. It takes a successful read before a
    // failure is reported again.
    errors_->CloseMessage();
    form.T6->Fire();
    EXPECT_EQ(errors_->Shown().size(), 1u);  // still failing: quiet
    EXPECT_TRUE(form.Talk->isEnabled());     // the rest of the tick skipped
    EXPECT_EQ(form.T6->Interval(), 1);
    EXPECT_TRUE(form.T6->Enabled());

    // An empty file can be opened but has no first line to answer. It counts as the same run of
    // failures, so it brings no message of its own here.
    folder_.WriteLines("Txt.Dat", {});  // a file without a line: also once
    form.T6->Fire();
    form.T6->Fire();
    EXPECT_EQ(errors_->Shown().size(), 1u);

    // A good read ends the run of failures, and the tick sends as usual. The timer was never
    // switched off, so nothing has to be restarted.
    folder_.WriteLines("Txt.Dat", {"Привет"});
    form.T6->Fire();
    EXPECT_THAT(folder_.ReadLines("Txt.Dat"), ElementsAre("Здравствуй!"));

    RemoveFile("Txt.Dat");  // failing anew after a success: shown again
    form.T6->Fire();
    EXPECT_EQ(errors_->Shown().size(), 2u);
}

// No path is kept between ticks: a new name in the field takes effect at the next tick, without
// "Хорошо".
TEST_F(ExchangeMode, EachTickReadsThePathTheDialogHoldsAtThatTick) {
    TForm1& form = CpuCpu({"first"});
    folder_.WriteLines("Other.Dat", {"second"});
    form.T6->Fire();
    EXPECT_THAT(form.LoadtxtCpuCpu, ElementsAre("first"));
    form.Form2->Edit1->SetText("Other.Dat");
    form.T6->Fire();
    EXPECT_THAT(form.LoadtxtCpuCpu, ElementsAre("second"));
}

TEST_F(ExchangeMode, WithoutTheDialogOpenedTheDesignPathStandsWhateverAdresHolds) {
    std::vector<std::string> lines = ConfigLines();
    lines[30] = "Adres=Stored.Dat";
    // Changed before the main window is created, so the loaded copy does hold "Stored.Dat". It
    // reaches the field only when the dialog is opened.
    WriteConfig(lines);
    EXPECT_EQ(Form().ExchangePath(), "D:\\Txt.Dat");
}

TEST_F(ExchangeMode, DriveLetterPathsLieInTheDriveFolderAndAbsolutePathsAreUsedAsTheyAre) {
    TScopedEnvironment environment;  // never the user's own data folder
    environment.Set("XDG_DATA_HOME", (folder_.Path() / "data").string());
    const std::string absolute = (folder_.Path() / "abs.dat").string();
    std::filesystem::create_directories(folder_.Path() / "Sub");
    // The first path needs its backslash turned and both names found regardless of case; the
    // second is used unchanged; the third has its drive letter turned into a folder below the data
    // directory.
    const struct {
        std::string typed;
        std::filesystem::path file;
    } cases[] = {
        {"sub\\ABS.DAT", folder_.Path() / "Sub" / "abs.dat"},
        {absolute, absolute},
        {"d:\\TXT.DAT", folder_.Path() / "data/kolvar/drives/d/TXT.DAT"},
    };
    TForm1& form = CpuCpu({});
    ByTimer();
    for (const auto& c : cases) {
        // The folder of the drive does not exist yet in the fresh data directory, and the file
        // could not be written without it.
        std::filesystem::create_directories(c.file.parent_path());
        folder_.WriteLines(c.file.string(), {"Привет"});
        form.Form2->Edit1->SetText(c.typed);
        form.T6->Fire();
        // The answer must land in the very file the phrase was read from. Comparing bytes also
        // fixes the cp1251 encoding and the CR LF line end.
        EXPECT_EQ(folder_.ReadBytes(c.file.string()), Utf8ToCp1251("Здравствуй!\r\n")) << c.typed;
        // The path is translated for the access alone; the field keeps what was typed.
        EXPECT_EQ(form.Form2->Edit1->Text(), c.typed);
        form.N2Click();  // a new dialogue: the next case repeats nothing
    }
    EXPECT_TRUE(errors_->Shown().empty());
}

// The phrase contains the characters ^ | ; @ and _, is unknown to the program and gets an answer
// all the same, with the phrase itself shown unchanged but for the full stop added.
TEST_F(ExchangeMode, APhraseWithSeparatorsWrittenByAnotherProcessIsAnsweredButNeverLearned) {
    TForm1& form = CpuCpu({});
    ByTimer();
    // Both files are kept as bytes, so even a rewrite with the same words but other line ends
    // would show in the comparison at the end.
    const std::string words = folder_.ReadBytes("Base/Words.Dat");
    const std::string replies = folder_.ReadBytes("Base/W2.Dat");
    // The partner: another process writes the phrase in cp1251.
    ASSERT_EQ(std::system("printf '\\315\\356\\342\\340\\377^\\364\\360\\340\\347\\340|;@_\\r\\n' > Txt.Dat"), 0);
    form.T6->Fire();
    EXPECT_THAT(PaneLines(), ElementsAre("Сервис:   // Режим диалога Cpu\\Cpu.", "Новая^фраза|;@_.", "Понятно."));
    EXPECT_THAT(folder_.ReadLines("Txt.Dat"), ElementsAre("Понятно."));
    EXPECT_EQ(folder_.ReadBytes("Base/Words.Dat"), words);
    EXPECT_EQ(folder_.ReadBytes("Base/W2.Dat"), replies);
}

}  // namespace
}  // namespace kolvar::testing
