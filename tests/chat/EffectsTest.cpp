// The start effect's jumps, gate and end at the desktop centre; the leave
// effect's creeping, shrinking, closing sound and exit at its 80th tick.
#include <gmock/gmock.h>

#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <functional>

#include "ChatWindowTest.h"
#include "platform/Cp1251.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowGeometry.h"

namespace kolvar::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Calls `seen` with the window at every event of `type` it gets.
class TWatch : public QObject {
public:
    // Holds the window by reference and takes the filter off again in the destructor, so the
    // window must outlive the watch. The tests give each watch a block of its own, which ends the
    // watching before their later checks.
    TWatch(QWidget& window, QEvent::Type type, std::function<void()> seen)
        : window_(window), type_(type), seen_(std::move(seen)) {
        // Qt hands an event to the filters before the window's own handler sees it, so at a Close
        // event `seen` still finds the window as it stood before closing.
        window_.installEventFilter(this);
    }
    ~TWatch() override { window_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) seen_();
        // False passes the event on to the window. With true the Close event would end here and
        // the window would stay open.
        return false;
    }

private:
    QWidget& window_;
    QEvent::Type type_;
    std::function<void()> seen_;
};

// Counts exact matches of the file name. The cast is there because std::count returns a signed
// difference type, while the tests compare with int.
int Plays(const std::vector<std::string>& played, const std::string& file) {
    return static_cast<int>(std::count(played.begin(), played.end(), file));
}

class StartEffect : public TChatWindowTest {
protected:
    // Leaves exactly one line in the pane and T10 off, so a run can be told by its traces: the
    // line count falls from 1 to 0 and T10 is on.
    TForm1& ShownForm() {
        TForm1& form = Form();
        form.show();
        form.RE1->Clear();
        form.RE1->AppendLine(Utf8ToCp1251("Добрый день!"));
        form.T10->SetEnabled(false);
        return form;
    }

    // Taken from the available geometry, so space the desktop reserves for its own bars does not
    // count. The window is compared by the centre of its frame, not of its client area.
    static QPoint DesktopCentre(TForm1& form) { return form.screen()->availableGeometry().center(); }
};

// The value is compared without regard to case but with its blanks: "no" keeps the effect off,
// while " No", "No " and an empty value let it run.
TEST_F(StartEffect, RunsOrStaysOffByLine3AsItReads) {
    const struct {
        const char* line3;
        bool runs;
    } cases[] = {{"No", false}, {"no", false}, {"NO", false}, {" No", true}, {"No ", true}, {"Yes", true}, {"", true}};
    for (const auto& c : cases) {
        std::vector<std::string> config = ConfigLines();
        config[2] = std::string("Sound effect=") + c.line3;
        WriteConfig(config);
        TForm1& form = ShownForm();
        form.ConfigFile.Load();  // the copy the window reads line 3 from
        // The draws are scripted even for the rounds that stay off. There they must be left over,
        // which the check of the script below relies on.
        ScriptStartEffect(125, 100, 100);
        sound_.played.clear();
        for (int tick = 0; tick < 3; ++tick)
            if (form.T7->Enabled()) form.T7->Fire();  // as its ticks come
        // A run switches its own timer off, so the loop above fires it once. With "No" the timer
        // stays on and all three ticks find the effect off.
        EXPECT_EQ(form.T7->Enabled(), !c.runs) << c.line3;
        EXPECT_EQ(form.T10->Enabled(), c.runs) << c.line3;
        EXPECT_EQ(form.RE1->LineCount(), c.runs ? 0 : 1) << c.line3;
        EXPECT_EQ(Plays(sound_.played, "Button1.wav"), c.runs ? 1 : 0) << c.line3;
        EXPECT_EQ(random_.script.empty(), c.runs) << c.line3;
        // Drops the draws a round without a run left behind, so that the next round does not begin
        // with them.
        random_.script.clear();
        // The rounds share one window, and a run has switched the timer off.
        form.T7->SetEnabled(true);
    }
}

// One tick performs the whole run. The jump count is drawn from 1 to 250 until it is at least 125;
// each jump then draws its left and its top from 1 to 105, each until it is at least 95.
TEST_F(StartEffect, JumpsAsOftenAndWhereTheDrawsSayThenReturnsToTheCentre) {
    TForm1& form = ShownForm();
    form.move(300, 7);  // dragged elsewhere by the user
    // Draws below the least are thrown back: 124 jumps are too few.
    random_.Script({1, 124, 126});
    for (int jump = 0; jump < 126; ++jump) {
        // In the first jump 94 is thrown back and 95 taken as the left, then 1 is thrown back and
        // 105 taken as the top. The second jump, 105 and 95, has the limits the other way round.
        if (jump == 0)
            random_.Script({94, 95, 1, 105});  // left 95, top 105
        else if (jump == 1)
            random_.Script({105, 95});
        else
            random_.Script({100, 100});
    }
    // What the window looked like at one move event. The checks need it from the middle of the
    // run, since input and menus are released again before Fire() returns.
    struct TJump {
        QPoint at;
        bool inputReadOnly;
        bool menusEnabled;
    };
    std::vector<TJump> jumps;
    {
        TWatch watch(form, QEvent::Move, [&] {
            // The four menus are joined with "or", so a false menusEnabled means that every one of
            // them was disabled.
            jumps.push_back(
                {form.pos(), form.Input->isReadOnly(),
                 form.N1->isEnabled() || form.N5->isEnabled() || form.N11->isEnabled() || form.N25->isEnabled()});
        });
        form.T7->Fire();
    }
    // An empty script proves the number of draws: had 124 been accepted as the count, the draws of
    // the later jumps would be left.
    EXPECT_TRUE(random_.script.empty());
    EXPECT_EQ(random_.calls.front(), "Reseed");
    const std::vector<std::string> draws = random_.Draws();
    EXPECT_THAT(std::vector<std::string>(draws.begin(), draws.begin() + 3),
                ElementsAre("Draw(1,250)=1", "Draw(1,250)=124", "Draw(1,250)=126"));
    EXPECT_EQ(draws[3], "Draw(1,105)=94");
    // A move event for every place the window took: the top, then the left of each jump.
    ASSERT_GE(jumps.size(), 4u);
    // The top is set before the left, each with its own move event. From (300, 7) the first jump
    // gives (300, 105) and then (95, 105); the second gives (95, 95) and then (105, 95).
    EXPECT_EQ(jumps[0].at, QPoint(300, 105));
    EXPECT_EQ(jumps[1].at, QPoint(95, 105));
    EXPECT_EQ(jumps[2].at, QPoint(95, 95));
    EXPECT_EQ(jumps[3].at, QPoint(105, 95));
    // The first move takes the first top alone; the last one is to the centre.
    const std::vector<TJump> during(jumps.begin() + 1, jumps.end() - 1);
    for (const TJump& jump : during) {
        EXPECT_TRUE(jump.at.x() >= 95 && jump.at.x() <= 105 && jump.at.y() >= 95 && jump.at.y() <= 105)
            << jump.at.x() << "," << jump.at.y();
        EXPECT_TRUE(jump.inputReadOnly);
        EXPECT_FALSE(jump.menusEnabled);
    }
    EXPECT_EQ(form.frameGeometry().center(), DesktopCentre(form));
    EXPECT_FALSE(form.Input->isReadOnly());
    for (TMenuItem* menu : {form.N1, form.N5, form.N11, form.N25}) EXPECT_TRUE(menu->isEnabled());
}

// Both ends of the accepted range and a value between. The positions 95 and 105 are the limits as
// well and are accepted at the first draw, so no draw is repeated.
TEST_F(StartEffect, TakesEveryJumpCountFrom125To250) {
    TForm1& form = ShownForm();
    for (int jumps : {125, 187, 250}) {
        random_.calls.clear();
        ScriptStartEffect(jumps, 95, 105);
        form.T7->SetEnabled(true);
        form.T7->Fire();
        const std::vector<std::string> draws = random_.Draws();
        // One draw for the count and two for each jump: 125 jumps make 251 draws, 250 jumps make
        // 501.
        EXPECT_EQ(draws.size(), 1u + 2u * jumps) << jumps;
        EXPECT_TRUE(std::all_of(draws.begin() + 1, draws.end(),
                                [](const std::string& draw) { return draw.starts_with("Draw(1,105)="); }));
    }
}

TEST_F(StartEffect, ALine3ThatCannotBeReadIsReportedOnceAndSwitchesTheEffectOff) {
    WriteConfig({"[kolvar]", "Visual effect=Yes"});
    TForm1& form = Form();
    errors_->CloseMessage();  // the settings' own failure
    // The settings' failure stays in the list after its message is closed, so the new messages are
    // counted from here.
    const std::size_t before = errors_->Shown().size();
    for (int tick = 0; tick < 5; ++tick) form.T7->Fire();
    ASSERT_EQ(errors_->Shown().size(), before + 1);
    EXPECT_EQ(errors_->Shown().back(), "List index out of bounds (2)");
    EXPECT_TRUE(form.T7->Enabled());
    EXPECT_THAT(random_.calls, IsEmpty());
    EXPECT_THAT(sound_.played, IsEmpty());
}

class LeaveEffect : public TChatWindowTest {
protected:
    // From (400, 300) the 79 moves of a full effect end at (163, 142), since each goes 3 to the
    // left and 2 up. The window thus stays at positive coordinates.
    TForm1& ShownForm() {
        TForm1& form = Form();
        form.show();
        form.move(400, 300);
        form.ArmLeaveTimer(true);
        return form;
    }

    // Fires the timer by hand, so the tests count ticks and do not wait for real time.
    static void Tick(TForm1& form, int ticks) {
        for (int tick = 0; tick < ticks; ++tick) form.T4->Fire();
    }
};

// Each tick moves the window 3 left and 2 up and takes 10 off its width and 8 off its height, down
// to a smallest size. The sound starts with tick 10, and tick 80 exits in place of moving.
TEST_F(LeaveEffect, CreepsShrinksSoundsFromTick10AndExitsAtTick80BeforeItsMove) {
    TForm1& form = ShownForm();
    const QRect start = form.Geometry().Outer();
    EXPECT_EQ(start.size(), QSize(589, 405));  // the 587 x 361 client area in the frame it was laid out in
    Tick(form, 9);
    EXPECT_EQ(Plays(sound_.played, "Close.wav"), 0);
    EXPECT_EQ(form.Geometry().Outer(),
              QRect(start.left() - 27, start.top() - 18, start.width() - 90, start.height() - 72));
    // The size of a Qt main window includes its menu bar, the 587 x 361 client area does not, so
    // the bar's height is taken off first.
    EXPECT_EQ(form.size() - QSize(0, form.menuBar()->height()), QSize(587 - 90, 361 - 72));
    Tick(form, 1);
    EXPECT_EQ(Plays(sound_.played, "Close.wav"), 1);
    Tick(form, 69);
    // Ticks 10 to 79 make 70 sounds.
    EXPECT_EQ(Plays(sound_.played, "Close.wav"), 70);
    EXPECT_TRUE(form.isVisible());
    const QRect after79 = form.Geometry().Outer();
    EXPECT_EQ(after79.topLeft(), start.topLeft() - QPoint(3 * 79, 2 * 79));
    // The moves go on for all 79 ticks but the shrinking stops: 79 steps of 10 would be 790, more
    // than the starting width of 589.
    EXPECT_EQ(after79.size(), form.Geometry().SmallestSize());

    QRect atExit;
    {
        // The geometry is taken at the close event, while the window still stands where tick 79
        // left it.
        TWatch watch(form, QEvent::Close, [&] { atExit = form.Geometry().Outer(); });
        Tick(form, 1);
    }
    EXPECT_EQ(atExit, after79);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.T4->Enabled());
    // The tick count is kept in Tag and is not put back to 0 by the exit.
    EXPECT_EQ(form.Tag, 80);
    EXPECT_EQ(Plays(sound_.played, "Close.wav"), 71);
}

// Stopping the timer resets neither the count nor the window's place and size. After 30 ticks the
// second effect therefore needs 50 more, fired here as 1, 48 and 1.
TEST_F(LeaveEffect, ASecondEffectGoesOnFromTheCountOfAnInterruptedOne) {
    TForm1& form = ShownForm();
    Tick(form, 30);
    form.ArmLeaveTimer(false);
    const QRect stopped = form.Geometry().Outer();
    Say("привет");  // the program runs on where the effect left it
    EXPECT_EQ(form.Geometry().Outer(), stopped);

    form.ArmLeaveTimer(true);
    sound_.played.clear();
    Tick(form, 1);
    EXPECT_THAT(sound_.played, ElementsAre("Close.wav"));  // the count is past 9 already
    // 30 + 1 + 48 = 79 ticks, the last count at which the window is still there.
    Tick(form, 48);
    EXPECT_TRUE(form.isVisible());
    Tick(form, 1);  // 80 - 30 ticks
    EXPECT_FALSE(form.isVisible());
}

TEST_F(LeaveEffect, AnExitThatFailsIsReportedOnceAndStopsTheEffectUntilTheNextExit) {
    TForm1& form = ShownForm();
    const QPoint start = form.pos();
    // The exit needs the log file, so removing it lets the effect run normally for 79 ticks and
    // fail at tick 80.
    RemoveFile("Base/Log.dat");
    Tick(form, 80);
    EXPECT_THAT(errors_->Shown(), ElementsAre("Cannot open file \"Base\\Log.dat\""));
    // Were the timer left on, the next tick would try the exit again and report the same failure
    // anew.
    EXPECT_FALSE(form.T4->Enabled());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.pos(), start - QPoint(3 * 79, 2 * 79));  // the failing tick does not move it

    folder_.WriteLines("Base/Log.dat", {});
    form.ArmLeaveTimer(true);  // another answer that ends the conversation
    // One tick is enough, because the failed exit did not set the count back to 0.
    Tick(form, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(errors_->Shown().size(), 1u);
}

}  // namespace
}  // namespace kolvar::testing
