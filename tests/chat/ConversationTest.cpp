// A conversation in the main window: sending by Enter and by "Сказать", the
// lines in the user's and the program's colours and fonts, new dialogue and
// undo.
#include <gmock/gmock.h>

#include <QTest>

#include "ChatWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Timer.h"
#include "tests/support/qt/ActiveWindow.h"

namespace kolvar::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Conversation : public TChatWindowTest {
protected:
    // Shown and active, so keys go where a user's would.
    void ShowForm() {
        ASSERT_TRUE(ShowActive(Form()));
        Form().Input->setFocus();
    }

    std::size_t LogSize() { return Form().Engine().Log().size(); }
};

TEST_F(Conversation, EnterSendsOnlyWhenTheInputLineHoldsText) {
    ShowForm();
    TForm1& form = Form();
    form.T1Timer();
    QTest::keyClick(form.Input, Qt::Key_Return);
    EXPECT_THAT(PaneLines(), IsEmpty());

    QTest::keyClicks(form.Input, "hi");
    form.T1Timer();
    QTest::keyClick(form.Input, Qt::Key_Return);
    EXPECT_THAT(PaneLines(), ElementsAre("hi.", "Понятно."));
    EXPECT_EQ(form.Input->Text(), "");
}

TEST_F(Conversation, AnAnswerShowsEachLineInItsOwnStyleWithItsSound) {
    TForm1& form = Form();
    form.Input->SetText(Utf8ToCp1251("привет"));
    sound_.played.clear();
    form.Speak->Click();
    EXPECT_EQ(LineLook(0), "Привет. | 170 | Times New Roman | 12 | bold");
    EXPECT_EQ(LineLook(1), "Здравствуй! | 43520 | Courier New | 10 | italic");
    // The user's sound, the program's, and the key sound of the emptied line.
    EXPECT_THAT(sound_.played, ElementsAre("Button3.wav", "CpuSound.wav", "KeyBoard.wav"));
    EXPECT_EQ(form.Input->Text(), "");
    EXPECT_EQ(LogSize(), 2u);
}

TEST_F(Conversation, EveryChangeOfTheInputLinePlaysTheKeySound) {
    TForm1& form = Form();
    sound_.played.clear();
    form.Input->SetText("a");
    form.Input->SetText("a");
    form.ClearInputLine();
    form.ClearInputLine();
    EXPECT_THAT(sound_.played, ElementsAre("KeyBoard.wav", "KeyBoard.wav"));
}

TEST_F(Conversation, NewDialogueStartsAfreshAndKeepsThePendingTimers) {
    TForm1& form = Form();
    form.T12Timer();
    Say("привет");
    for (TTimer* timer : {form.T3, form.T7, form.T10}) timer->SetEnabled(false);
    form.T9->SetEnabled(true);
    form.Input->SetText(Utf8ToCp1251("как"));

    form.N2Click();
    EXPECT_THAT(PaneLines(), IsEmpty());
    EXPECT_EQ(form.Input->Text(), "");
    EXPECT_EQ(LogSize(), 0u);  // the header too
    for (TTimer* timer : {form.T3, form.T7, form.T10, form.T9})
        EXPECT_TRUE(timer->Enabled()) << timer->objectName().toStdString();

    // The same phrase again is no repeat in the new dialogue.
    Say("привет");
    EXPECT_THAT(PaneLines(), ElementsAre("Привет.", "Здравствуй!"));
}

TEST_F(Conversation, UndoTrimsThePaneAndTheLogEachOnItsOwn) {
    TForm1& form = Form();
    form.T12Timer();  // the log header: lines the pane never shows
    const std::size_t headerLines = LogSize();
    Say("привет");
    form.T7->SetEnabled(false);

    form.CancelClick();
    EXPECT_THAT(PaneLines(), ElementsAre("Привет."));
    EXPECT_EQ(LogSize(), headerLines + 1);
    EXPECT_TRUE(form.T7->Enabled());

    form.CancelClick();
    form.CancelClick();  // an empty pane loses nothing, the log its last line
    EXPECT_THAT(PaneLines(), IsEmpty());
    EXPECT_EQ(LogSize(), headerLines - 1);
}

TEST_F(Conversation, CtrlZUndoesWhileThePaneHoldsALine) {
    ShowForm();
    TForm1& form = Form();
    Say("привет");
    form.T1Timer();
    QTest::keyClick(form.Input, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_THAT(PaneLines(), ElementsAre("Привет."));
    EXPECT_EQ(LogSize(), 1u);

    form.RE1->Clear();
    form.T1Timer();
    QTest::keyClick(form.Input, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LogSize(), 1u);
}

}  // namespace
}  // namespace kolvar::testing
