// The main window as the engine's shell: what each operation does to the
// window, with the window's own texts.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCursor>

#include "ChatWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"

namespace kolvar::testing {
namespace {

using ::testing::ElementsAre;

using Shell = TChatWindowTest;

// The panels hold cp1251 text; converting it here lets the tests compare with plain UTF-8
// literals.
std::string Panel(TForm1& form, int index) { return Cp1251ToUtf8(form.SB1->PanelText(index)); }

TEST_F(Shell, LoadingStateLocksTheInputAndTellsTheStatusBar) {
    TForm1& form = Form();
    // The input line turns read-only and the Speak button is disabled, so a phrase can be neither
    // typed nor sent. Passing false undoes both but puts a new text in panel 0, not the one from
    // before.
    form.ShowLoadingState(true);
    EXPECT_EQ(Panel(form, 0), "Идёт загрузка подождите...");
    EXPECT_TRUE(form.Input->isReadOnly());
    EXPECT_FALSE(form.Speak->isEnabled());

    form.ShowLoadingState(false);
    EXPECT_EQ(Panel(form, 0), "Загрузка окончена");
    EXPECT_FALSE(form.Input->isReadOnly());
    EXPECT_TRUE(form.Speak->isEnabled());
}

TEST_F(Shell, BaseCountsGoToStatusPanelOne) {
    // One call fills two panels: the counts go to panel 1 and the current mode to panel 2.
    Form().ShowBaseCounts(1234, 56);
    EXPECT_EQ(Panel(Form(), 1), "Программе известно:   [главные фразы - 1234   ветки - 56]");
    EXPECT_EQ(Panel(Form(), 2), "Режим Cpu\\User");
}

TEST_F(Shell, ExpressionCountsExtendTheirMenuCaptions) {
    TForm1& form = Form();
    form.ShowExpressionCounts(TExpressionItem::Incoming, 7);
    form.ShowExpressionCounts(TExpressionItem::Outgoing, 12);
    form.ShowExpressionCounts(TExpressionItem::Total, 19);
    // A count is appended to the caption as it stands and replaces nothing, so 19 and then 0 give
    // "[19] [0]". Zero is shown like any other number.
    form.ShowExpressionCounts(TExpressionItem::Total, 0);
    EXPECT_EQ(Cp1251ToUtf8(form.N18->Caption()), "&Входящие выражения: [7]");
    EXPECT_EQ(Cp1251ToUtf8(form.N19->Caption()), "&Исходящие выражения: [12]");
    EXPECT_EQ(Cp1251ToUtf8(form.N20->Caption()), "&Итого: [19] [0]");
}

TEST_F(Shell, TheArmingOperationsSwitchTheirTimers) {
    TForm1& form = Form();
    // Pairs each arming method with the one timer it must switch.
    const struct {
        void (TForm1::*arm)(bool);
        TTimer* timer;
    } cases[] = {
        {&TForm1::ArmLeaveTimer, form.T4}, {&TForm1::ArmRemarkTimer, form.T9}, {&TForm1::ArmFollowUpTimer, form.T13}};
    for (const auto& c : cases) {
        // On first, then off, so both directions are seen and the timer ends switched off.
        for (const bool on : {true, false}) {
            (form.*c.arm)(on);
            EXPECT_EQ(c.timer->Enabled(), on) << c.timer->objectName().toStdString();
        }
    }
    form.SetFollowUpInterval(734);
    EXPECT_EQ(form.T13->Interval(), 734);
}

TEST_F(Shell, SoundsComeFromTheirPlayers) {
    TForm1& form = Form();
    // Drops whatever was played before, so only the two sounds below are compared.
    sound_.played.clear();
    form.PlayUserSound();
    form.PlayCpuSound();
    EXPECT_THAT(sound_.played, ElementsAre("Button3.wav", "CpuSound.wav"));
}

TEST_F(Shell, BusyCursorIsTheWholeProgramsHourglass) {
    Form().SetBusyCursor(true);
    // An assertion, because the next line dereferences the cursor.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The override belongs to the whole application and would outlast this test. A null cursor
    // afterwards also shows that one call with true had pushed just one override.
    Form().SetBusyCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Shell, PaneAndInputLineAreEmptiedOnRequest) {
    TForm1& form = Form();
    // Both are filled first, or the checks for emptiness would pass without any clearing.
    form.ShowUserLine("a");
    form.Input->SetText("b");
    form.ClearDialoguePane();
    form.ClearInputLine();
    EXPECT_EQ(form.RE1->LineCount(), 0);
    EXPECT_EQ(form.InputText(), "");
}

TEST_F(Shell, DialogueModeFollowsTheCheckMarks) {
    TForm1& form = Form();
    EXPECT_EQ(form.DialogueMode(), TDialogueMode::CpuUser);
    // Both marks are set by hand, so exactly one is on when the mode is read again.
    form.CpuUser1->SetChecked(false);
    form.Cpu31->SetChecked(true);
    EXPECT_EQ(form.DialogueMode(), TDialogueMode::CpuCpu);
}

TEST_F(Shell, ExchangeLineZeroNeedsALoadedLine) {
    TForm1& form = Form();
    // With no line loaded, index 0 is out of range and throws; callers do not get an empty string.
    EXPECT_THROW(form.ExchangeLine0(), EListIndexError);
    form.LoadtxtCpuCpu = {"first", "second"};
    EXPECT_EQ(form.ExchangeLine0(), "first");
}

TEST_F(Shell, InputTextIsCp1251) {
    // Qt's own setText takes Unicode, while InputText returns one byte a letter: "Ёлка" is four
    // bytes in cp1251 and eight in UTF-8.
    Form().Input->setText(QString::fromUtf8("Ёлка"));
    EXPECT_EQ(Form().InputText(), Utf8ToCp1251("Ёлка"));
}

}  // namespace
}  // namespace kolvar::testing
