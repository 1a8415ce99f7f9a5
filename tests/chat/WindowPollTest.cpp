// The window poll T1: send, undo and completion commands follow the input
// line, the dialogue pane and status panel 0; the focus goes back to the
// input line.
#include <gmock/gmock.h>

#include "ChatWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"

namespace kolvar::testing {
namespace {

using WindowPoll = TChatWindowTest;

struct TPollCase {
    const char* input;
    int paneLines;
    const char* panel0;
    bool sendEnabled;
    bool undoEnabled;
    bool completionEnabled;
};

TEST_F(WindowPoll, EnablesTheCommandsFromTheWindowsState) {
    const TPollCase cases[] = {
        {"", 0, "", false, false, false},
        {"привет", 1, "[NONE]", true, true, false},
        {"", 2, "Загрузка окончена", false, true, false},
        {"как", 0, "Как дела", true, false, true},
        // Exact comparisons: case counts, and the loading text is no exception.
        {"", 0, "[none]", false, false, true},
        {"", 0, "Идёт загрузка подождите...", false, false, true},
    };
    TForm1& form = Form();
    for (const TPollCase& c : cases) {
        form.Input->SetText(Utf8ToCp1251(c.input));
        form.RE1->Clear();
        for (int i = 0; i < c.paneLines; ++i) form.ShowCpuLine("line");
        form.SB1->SetPanelText(0, Utf8ToCp1251(c.panel0));
        form.T1Timer();
        SCOPED_TRACE(std::string(c.input) + " / " + std::to_string(c.paneLines) + " / " + c.panel0);
        EXPECT_EQ(form.Speak->isEnabled(), c.sendEnabled);
        EXPECT_EQ(form.EnRus->isEnabled(), c.sendEnabled);
        EXPECT_EQ(form.Talk->isEnabled(), c.sendEnabled);
        EXPECT_EQ(form.Cancel->isEnabled(), c.undoEnabled);
        EXPECT_EQ(form.N3->isEnabled(), c.undoEnabled);
        EXPECT_EQ(form.N23->isEnabled(), c.completionEnabled);
    }
}

TEST_F(WindowPoll, GivesTheFocusBackToTheInputLine) {
    TForm1& form = Form();
    form.RE1->setFocus();
    form.T1Timer();
    EXPECT_EQ(form.focusWidget(), form.Input);
}

TEST_F(WindowPoll, RestartsTheCompletionLookupOnlyForAnEmptyLineWithSpeedWordOn) {
    TForm1& form = Form();
    const struct {
        const char* input;
        bool speedWord;
        bool lookupOn;
    } cases[] = {{"", true, true}, {"как", true, false}, {"", false, false}};
    for (const auto& c : cases) {
        form.Input->SetText(Utf8ToCp1251(c.input));
        form.N24->SetChecked(c.speedWord);
        form.T11->SetEnabled(false);  // after the change of the line, which restarts it
        form.T1Timer();
        EXPECT_EQ(form.T11->Enabled(), c.lookupOn) << c.input << " " << c.speedWord;
    }
}

}  // namespace
}  // namespace kolvar::testing
