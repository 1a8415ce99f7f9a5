// The virtual keyboard's commands: opening it from the main window and
// closing it again in either dialogue mode, [Enter], the F5 completion, the
// poll of its Bcksp and [Enter] keys and of the main window's F5 item, and
// Caps Lock across closing and opening.
#include <gmock/gmock.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ChatWindowTest.h"
#include "chat/ChatProgram.h"
#include "platform/Cp1251.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"
#include "tests/support/qt/ActiveWindow.h"

namespace kolvar::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using KeyboardCommands = TChatWindowTest;

// Drives the keyboard window and the main window as a pair. Opening the keyboard disables the main
// window and stops its poll, while the keyboard's own poll runs; closing reverses this. The input
// line, the completion and the status panel belong to the main window, and the keyboard's commands
// work on them there. Most tests click items and call timer ticks by hand, so no waiting is
// involved; the last one runs the whole program with its event loop.
TEST_F(KeyboardCommands, TheCloseCommandGivesTheMainWindowBackInEitherDialogueMode) {
    const struct {
        const char* mode;
        bool cpuCpu;
    } modes[] = {{"Cpu\\User", false}, {"Cpu\\Cpu", true}};
    const struct {
        const char* by;
        std::function<void(TForm4&)> close;
    } closers[] = {{"the menu", [](TForm4& keyboard) { keyboard.N2->Click(); }},
                   {"the window manager", [](TForm4& keyboard) { EXPECT_FALSE(keyboard.close()); }}};
    TForm1& form = Form();
    TForm4& keyboard = Keyboard();
    form.show();
    for (const auto& mode : modes) {
        for (const auto& closer : closers) {
            SCOPED_TRACE(std::string(mode.mode) + " closed by " + closer.by);
            form.CpuUser1->SetChecked(!mode.cpuCpu);
            form.Cpu31->SetChecked(mode.cpuCpu);
            form.T1->SetEnabled(!mode.cpuCpu);  // the Cpu\Cpu mode keeps the main poll stopped
            keyboard.T1->SetEnabled(false);
            form.N22->Click();
            EXPECT_FALSE(form.T1->Enabled());
            EXPECT_FALSE(form.isEnabled());
            EXPECT_TRUE(keyboard.isVisible());
            EXPECT_TRUE(keyboard.isEnabled());
            EXPECT_TRUE(keyboard.T1->Enabled());
            closer.close(keyboard);
            EXPECT_TRUE(form.T1->Enabled());
            EXPECT_TRUE(form.isEnabled());
            EXPECT_FALSE(keyboard.isVisible());
            EXPECT_FALSE(keyboard.T1->Enabled());
        }
    }
}

// A click on SB63 flips the state, so the two clicks here take it from 0 to 1 and back. The letter
// key is tried after reopening to show that the kept state still governs typing, not just the
// caption.
TEST_F(KeyboardCommands, CapsLockKeepsItsStateAcrossClosingAndOpening) {
    TForm1& form = Form();
    TForm4& keyboard = Keyboard();
    EXPECT_EQ(keyboard.CapsLockState, 0);
    form.N22->Click();
    keyboard.SB63->Click();
    keyboard.N2->Click();
    form.N22->Click();
    EXPECT_EQ(keyboard.CapsLockState, 1);
    EXPECT_EQ(keyboard.SB63->text().toStdString(), "Caps Lock [нажат]");
    keyboard.findChild<TSpeedButton*>("SB45")->Click();
    EXPECT_EQ(Cp1251ToUtf8(form.Input->Text()), "П");
    keyboard.SB63->Click();
    EXPECT_EQ(keyboard.CapsLockState, 0);
    EXPECT_EQ(keyboard.SB63->text().toStdString(), "Caps Lock [не нажат]");
}

TEST_F(KeyboardCommands, EnterSendsWhileTheSendButtonIsDisabledAndTheMainWindowToo) {
    TForm1& form = Form();
    // One tick with an empty line disables the send button. Opening the keyboard then stops this
    // poll, so the button stays disabled while the letters are entered.
    form.T1Timer();
    ASSERT_FALSE(form.Speak->isEnabled());  // opened with an empty input line
    form.N22->Click();
    // The letter keys run through the alphabet from SB29, so SB45 is the 17th letter, "П"; the six
    // keys spell "привет".
    for (const char* key : {"SB45", "SB46", "SB38", "SB31", "SB34", "SB48"})
        Keyboard().findChild<TSpeedButton*>(key)->Click();
    Keyboard().SB66->Click();
    EXPECT_THAT(PaneLines(), ElementsAre("Привет.", "Здравствуй!"));
    EXPECT_EQ(form.Input->Text(), "");
    EXPECT_FALSE(form.Speak->isEnabled());
    EXPECT_FALSE(form.isEnabled());
}

TEST_F(KeyboardCommands, EnterOnAPhraseWhoseAnswerCarriesTheEndMarkLeavesTheProgram) {
    // Must be written before Form() is called, so that the window starts with this knowledge base.
    // The "@" after the answer is the end mark.
    folder_.WriteLines("Base/Words.Dat", {"ПОКА^До встречи.;@"});
    TForm1& form = Form();
    form.N22->Click();
    form.Input->SetText(Utf8ToCp1251("пока"));
    Keyboard().SB66->Click();
    EXPECT_THAT(PaneLines(), Contains("До встречи."));
    EXPECT_TRUE(form.T4->Enabled());
    EXPECT_TRUE(Keyboard().isVisible());

    // Without this the window might never have been visible, and the check after the ticks would
    // prove nothing.
    form.show();
    // Fires the leave timer by hand for its full count, so the test does not depend on real time.
    for (int tick = 0; tick < TForm1::kLeaveTicks; ++tick) form.T4->Fire();
    EXPECT_FALSE(form.isVisible());  // the leave effect ends the program beneath the open keyboard
    EXPECT_NE(folder_.ReadBytes("Base/Log.dat").find(Utf8ToCp1251("До встречи.")), std::string::npos);
}

TEST_F(KeyboardCommands, F5AppendsTheCompletionInLowerCaseAndRestartsTheLookup) {
    // The expected text is the input plus the completion in lower case: "Как дела, пр" and "иВет"
    // give "Как дела, привет", whatever Caps Lock or Speed Word say. An empty completion changes
    // nothing and so makes no key sound, yet the lookup timer is still restarted.
    const struct {
        const char* name;
        bool capsLock;
        bool speedWord;
        const char* input;
        const char* completion;
        const char* after;
        std::size_t keySounds;
    } cases[] = {
        {"Caps Lock on", true, true, "пр", "ИВЕТ", "привет", 1},
        {"an empty completion", false, true, "при", "", "при", 0},
        {"Speed Word off", false, false, "Как дела, пр", "иВет", "Как дела, привет", 1},
    };
    TForm1& form = Form();
    TForm4& keyboard = Keyboard();
    for (const auto& c : cases) {
        // The key toggles, so it is clicked only when the state left by the previous case differs
        // from the wanted one.
        if ((keyboard.CapsLockState == 1) != c.capsLock) keyboard.SB63->Click();
        form.N24->SetChecked(c.speedWord);
        form.SB1->SetPanelText(0, "");  // no candidate shown: the main window's F5 would be disabled
        form.Input->SetText(Utf8ToCp1251(c.input));
        form.WordCompletion = Utf8ToCp1251(c.completion);
        // Stopped first, so that finding it enabled afterwards can only come from the command.
        form.T11->SetEnabled(false);
        // Cleared after the input line is set, so that only sounds of the command itself are
        // counted.
        sound_.played.clear();
        keyboard.N3->Click();
        EXPECT_EQ(Cp1251ToUtf8(form.Input->Text()), c.after) << c.name;
        EXPECT_EQ(sound_.played.size(), c.keySounds) << c.name;
        EXPECT_TRUE(form.T11->Enabled()) << c.name;
    }
}

TEST_F(KeyboardCommands, TheF5KeyInTheKeyboardRunsItsCompletion) {
    TForm1& form = Form();
    form.show();
    form.N22->Click();
    // Qt delivers a shortcut only to the active window, so the key press below would be lost
    // without this.
    ASSERT_TRUE(ShowActive(Keyboard()));
    form.Input->SetText(Utf8ToCp1251("пр"));
    form.WordCompletion = Utf8ToCp1251("ивет");
    QTest::keyClick(&Keyboard(), Qt::Key_F5);
    EXPECT_EQ(Cp1251ToUtf8(form.Input->Text()), "привет");
}

TEST_F(KeyboardCommands, ThePollFollowsTheInputLineAndStatusPanel0) {
    // Two independent rules. The Bcksp and [Enter] keys follow the input line alone: any text
    // enables them. The F5 item follows panel 0 alone: an empty panel, "[NONE]" and "Загрузка
    // окончена" disable it. The match is case-sensitive, as "[none]" counts as a candidate.
    const struct {
        const char* input;
        const char* panel0;
        bool keysEnabled;
        bool completionEnabled;
    } cases[] = {
        {"", "", false, false},        {"пр", "Привет", true, true},
        {"пр", "[NONE]", true, false}, {"", "Загрузка окончена", false, false},
        {"", "[none]", false, true},
    };
    TForm1& form = Form();
    TForm4& keyboard = Keyboard();
    form.N22->Click();  // the main window's poll is stopped
    for (const auto& c : cases) {
        form.Input->SetText(Utf8ToCp1251(c.input));
        form.SB1->SetPanelText(0, Utf8ToCp1251(c.panel0));
        keyboard.T1Timer();
        SCOPED_TRACE(std::string(c.input) + " / " + c.panel0);
        EXPECT_EQ(keyboard.SB62->isEnabled(), c.keysEnabled);
        EXPECT_EQ(keyboard.SB66->isEnabled(), c.keysEnabled);
        EXPECT_EQ(form.N23->isEnabled(), c.completionEnabled);
    }
}

TEST_F(KeyboardCommands, TheProgramMakesTheKeyboardHiddenWithItsPollRunningFromTheStart) {
    bool sawHiddenPoll = false;
    QTimer watcher;
    // Runs inside the program's own event loop, the only place from which its windows can be
    // reached while RunChatProgram has not returned.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        TForm1* form = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<TForm1*>(window); main && main->isVisible()) form = main;
        // The main window can be visible before the keyboard exists, so wait for a later tick.
        if (!form || !form->Form4) return;
        EXPECT_FALSE(form->Form4->isVisible());
        form->Input->SetText("x");
        // The key becomes enabled when the keyboard's poll sees the "x", which proves that the
        // poll runs although the keyboard was never opened.
        if (!form->Form4->SB62->isEnabled()) return;  // until a tick of the keyboard's poll
        sawHiddenPoll = true;
        form->close();
    });
    watcher.start(1);
    // Ends the loop after ten seconds if the poll never runs, so the test fails instead of
    // hanging.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(RunChatProgram(sound_, random_, clock_), 0);
    EXPECT_TRUE(sawHiddenPoll);
}

}  // namespace
}  // namespace kolvar::testing
