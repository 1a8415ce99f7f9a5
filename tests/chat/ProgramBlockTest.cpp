// Start and end of the program: a wave file that cannot be opened stops the
// start with the error box before any window shows; timers tick only once the
// window is shown and stop when it closes; failing ticks open one error box,
// not one a tick.
#include <gmock/gmock.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>

#include "ChatWindowTest.h"
#include "chat/ChatProgram.h"
#include "platform/Cp1251.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"

namespace kolvar::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

using ProgramBlock = TChatWindowTest;

// RunChatProgram hands out no pointer to its window, so the tests look for it among Qt's top-level
// widgets. A form that exists but is hidden counts as none, and the result is then null.
TForm1* ShownMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm1*>(window); form && form->isVisible()) return form;
    return nullptr;
}

TEST_F(ProgramBlock, AWaveFileThatCannotBeOpenedEndsTheStartWithTheBoxBeforeAnyWindow) {
    const struct {
        const char* file;
        const char* bytes;  // null: the file is missing
    } cases[] = {{"Sound/Close.wav", nullptr}, {"Sound/KeyBoard.wav", "not a wave file"}};
    for (const auto& c : cases) {
        if (c.bytes)
            folder_.WriteBytes(c.file, c.bytes);
        else
            RemoveFile(c.file);
        // The list of shown messages grows over both cases, so each one compares with the count
        // before its own run.
        const std::size_t shownBefore = errors_->Shown().size();
        // Stays empty if the callback never ran, which tells a start that returned at once from
        // one that waited with the box open.
        std::optional<std::vector<std::string>> shownWhileOpen;
        // Begins as true, so a callback that never ran cannot pass for "no window".
        bool windowWhileOpen = true;
        // The user closes the box; until then the start waits.
        QTimer::singleShot(0, [&] {
            // The state is read before the box is closed, because closing it lets the start go on
            // and return.
            shownWhileOpen = errors_->Shown();
            windowWhileOpen = ShownMainWindow() != nullptr;
            errors_->CloseMessage();
        });
        CaptureStderr();
        EXPECT_NE(RunChatProgram(sound_, random_, clock_), 0) << c.file;
        std::string reported = GetCapturedStderr();
        ASSERT_TRUE(shownWhileOpen) << c.file << ": the start did not wait for the box";
        ASSERT_EQ(shownWhileOpen->size(), shownBefore + 1) << c.file;
        std::string shown = shownWhileOpen->back();
        // The messages name the file with backslashes and the cases with slashes; turning both
        // texts to slashes lets one expected message serve for the box and for stderr.
        for (std::string* text : {&reported, &shown}) std::replace(text->begin(), text->end(), '\\', '/');
        const std::string message = std::string("Cannot open file \"") + c.file + "\"";
        EXPECT_EQ(shown, message);
        EXPECT_THAT(reported, HasSubstr(message));  // for a start from a terminal
        EXPECT_FALSE(windowWhileOpen) << c.file;
        EXPECT_EQ(ShownMainWindow(), nullptr);
    }
}

TEST_F(ProgramBlock, AWindowThatIsNotShownRunsNoTicks) {
    TForm1& form = Form();
    // Runs the event loop for 50 ms, so that a timer left on would get the chance to tick.
    QTest::qWait(50);
    EXPECT_EQ(form.SB1->PanelText(1), "");     // T3 would have counted the base
    EXPECT_TRUE(form.Engine().Log().empty());  // T12 would have written the log header
}

TEST_F(ProgramBlock, RunsTheTimersOfTheShownMainWindowUntilItCloses) {
    std::vector<std::string> pane;
    std::vector<std::string> log;
    QTimer watcher;
    // Polls from inside the program's own event loop, as RunChatProgram does not return before the
    // window closes. Once closed, the window is no longer visible, so a further poll finds none
    // and adds nothing twice.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        TForm1* form = ShownMainWindow();
        // Until the base is counted and the greeting chance (a draw of 1: a greeting) has come.
        if (!form || form->SB1->PanelText(1).empty() || form->T10->Enabled()) return;
        // Pane and log are copied out before the close, since the form belongs to the run and
        // cannot be read after it.
        for (int i = 0; i < form->RE1->LineCount(); ++i) pane.push_back(Cp1251ToUtf8(form->RE1->LineText(i)));
        for (const std::string& line : form->Engine().Log()) log.push_back(Cp1251ToUtf8(line));
        form->close();
    });
    watcher.start(1);
    ScriptStartEffect(125, 100, 100);
    // Exit code 2 turns a run that never reaches the greeting into a failed comparison with 0
    // instead of a hang.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });  // the watcher never saw it
    EXPECT_EQ(RunChatProgram(sound_, random_, clock_), 0);
    // The log header's emptying of the pane came before the greeting.
    EXPECT_THAT(pane, ::testing::Contains("Добрый день!"));
    // Guards the access to log[4] below: the header takes the first four lines, and the greeting
    // is the fifth.
    ASSERT_GE(log.size(), 5u);
    EXPECT_THAT(log[0], ::testing::StartsWith("====="));
    EXPECT_EQ(log[4], "[14:05:09] CPU:     Добрый день!");
}

TEST_F(ProgramBlock, ClosingTheWindowStopsEveryTimer) {
    TForm1& form = Form();
    form.show();
    // These four are switched on by hand so that the close has them to stop as well; the loop
    // below then checks every timer the form owns, whatever its name.
    for (TTimer* timer : {form.T4, form.T6, form.T9, form.T13}) timer->SetEnabled(true);
    form.close();
    EXPECT_FALSE(form.isVisible());
    for (const TTimer* timer : form.findChildren<TTimer*>())
        EXPECT_FALSE(timer->Enabled()) << timer->objectName().toStdString();
}

// Counts the closing lines of saved dialogues by their first words, so what follows on the line
// does not matter.
int Trailers(const TTempFolder& folder) {
    const std::vector<std::string> log = folder.ReadLines("Base/Log.dat");
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [](const std::string& line) { return line.starts_with("Конец диалога"); }));
}

TEST_F(ProgramBlock, ExitWritesTheLogOnceAndStopsAPendingLeave) {
    const struct {
        const char* by;
        std::function<void(TForm1&)> exit;
    } cases[] = {{"the menu", [](TForm1& form) { form.N4->Click(); }},
                 {"the leave timer", [](TForm1& form) {
                      // Fires one tick fewer than kLeaveTicks, 79 for a limit of 80, so the window
                      // must still be open; the single Fire after the check reaches the limit.
                      for (int tick = 1; tick < TForm1::kLeaveTicks; ++tick) form.T4->Fire();
                      EXPECT_TRUE(form.isVisible()) << "the leave waits for its 80th tick";
                      form.T4->Fire();
                  }}};
    for (const auto& c : cases) {
        // The log is emptied for each case, or the second would also count the closing line of the
        // first.
        folder_.WriteLines("Base/Log.dat", {});
        TForm1& form = Form();
        form.show();
        // Armed for the menu case too, so that T4 being off afterwards shows that the exit itself
        // stopped it.
        form.ArmLeaveTimer(true);
        c.exit(form);
        EXPECT_FALSE(form.isVisible()) << c.by;
        EXPECT_FALSE(form.T4->Enabled()) << c.by;  // no late leave tick runs the exit again
        EXPECT_EQ(Trailers(folder_), 1) << c.by;
    }
}

TEST_F(ProgramBlock, ExitWithoutALogFileKeepsTheWindowOpen) {
    TForm1& form = Form();
    form.show();
    // Removed only after the window is up, so that the failure comes from the exit and not from
    // the start.
    RemoveFile("Base/Log.dat");
    form.N4->Click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_THAT(errors_->Shown(), ::testing::ElementsAre("Cannot open file \"Base\\Log.dat\""));
}

// The timer is a pointer to member because the cases are built before any form exists; the test
// applies it to its own form.
struct TFailingTickCase {
    const char* name;
    TTimer* TForm1::*timer;
    const char* missingFile;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const TFailingTickCase& c, std::ostream* out) { *out << c.name; }

class FailingTick : public TChatWindowTest, public ::testing::WithParamInterface<TFailingTickCase> {};

TEST_P(FailingTick, KeepsItsOneShotTimerOnAndOpensOneBox) {
    // The form is created while the file is still there, so only the ticks meet the missing file.
    TTimer& timer = *(Form().*GetParam().timer);
    RemoveFile(GetParam().missingFile);
    CaptureStderr();
    // The first failure opens a box that nobody closes here. The four failures after it add none,
    // and the timer stays on, so a later tick can try again.
    for (int tick = 0; tick < 5; ++tick) timer.Fire();
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("Cannot open file"));
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(errors_->Shown().size(), 1u);
}

// The last argument names each test after its case, which needs names of letters, digits and
// underscores that do not repeat.
INSTANTIATE_TEST_SUITE_P(Timers, FailingTick,
                         ::testing::Values(TFailingTickCase{"BaseCount", &TForm1::T3, "Base/Words.Dat"},
                                           TFailingTickCase{"ExpressionCount", &TForm1::T8, "Base/W1.Dat"},
                                           TFailingTickCase{"Greeting", &TForm1::T10, "Base/Begin.dat"},
                                           TFailingTickCase{"LogHeader", &TForm1::T12, "Base/Words.Dat"}),
                         [](const ::testing::TestParamInfo<TFailingTickCase>& info) { return info.param.name; });

TEST_F(ProgramBlock, TheProgramsOwnSoundDeviceNeverStopsTheWindow) {
    // Declared before the form, so it is destroyed after it: the form holds on to the device while
    // it lives.
    const std::unique_ptr<TSoundDevice> device = MakeSoundDevice();
    TForm1 form(*device, random_, clock_);
    EXPECT_TRUE(errors_->Shown().empty());
    form.ShowUserLine("a");
    form.PlayUserSound();
    form.PlayCpuSound();
    // The one line is still in the pane after both sounds, so neither call threw or disturbed the
    // window, whether or not the machine can play them.
    EXPECT_EQ(form.RE1->LineCount(), 1);
}

}  // namespace
}  // namespace kolvar::testing
