/*
 * Checks the four ways the program speaks without being asked: after a long silence, as a remark,
 * as a greeting and as a follow-up to an answer. Tables run all four through the same checks of
 * shell calls, log and state, and single tests then pin down when each one comes. The silence has
 * a counter of its own, while remarks and follow-ups share DelayCounter, which a remark tick
 * raises by 500 and a follow-up tick by 15. The draws are scripted where a test needs a certain
 * value; without a script the generator gives the lowest one.
 */
#include <functional>
#include <optional>

#include "tests/engine/ticks_and_log/TickFixture.h"

namespace kolvar::testing {
namespace {

const std::string kHello = "[14:05:09] CPU:     Привет!";

// Each of the four operations, readied to say "Привет!" at this call.
struct TPhraseCase {
    const char* name;
    // Takes the fixture as an argument because the table is built before any test object exists.
    std::function<void(TTickTest&)> sayHello;
    // The full list of shell calls in order. The order differs between the operations: silence
    // shows its line before the sound, the other three play the sound first.
    std::vector<std::string> calls;
    bool guarded;  // lengthened when it repeats the last answer
    // A follow-up leaves CpuPhrase alone, the other three store what they said in it.
    bool setsCpuPhrase;
    bool resetsSilence;
};

// Names the case in test listings.
void PrintTo(const TPhraseCase& c, std::ostream* out) { *out << c.name; }

// The counters are set one tick short of the goal, so a single call speaks: 89 + 1 reaches the
// lowest silence limit of 90, 500 + 500 makes the 1000 of a remark, and 100 + 15 passes the lowest
// follow-up interval of 100. The greeting has no counter and needs a drawn 1 instead.
const TPhraseCase kPhraseCases[] = {
    {"Silence",
     [](TTickTest& t) {
         t.folder.WriteLines("Base/Pause.Dat", {"Привет!"});
         t.state.SilenceTicks = 89;  // the lowest limit is reached at this tick
         t.engine.SilenceTick();
     },
     {"ShowCpuLine(Привет!)", "PlayCpuSound"},
     true,
     true,
     true},
    {"Remark",
     [](TTickTest& t) {
         t.folder.WriteLines("Base/AI.dat", {"Тема", "Привет!"});
         t.state.DelayCounter = 500;
         t.engine.RemarkTick();
     },
     {"SetBusyCursor(on)", "PlayCpuSound", "ShowCpuLine(Привет!)", "SetBusyCursor(off)", "ArmRemarkTimer(off)"},
     true,
     true,
     false},
    {"Greeting",
     [](TTickTest& t) {
         t.folder.WriteLines("Base/Begin.dat", {"Привет!"});
         t.random.Script({1});
         t.engine.SayGreeting();
     },
     {"SetBusyCursor(on)", "SetBusyCursor(off)", "PlayCpuSound", "ShowCpuLine(Привет!)"},
     false,
     true,
     false},
    {"FollowUp",
     [](TTickTest& t) {
         t.state.FollowUpPhrase = Cp("Привет!");
         t.state.DelayCounter = 100;  // the lowest interval is reached at this tick
         t.engine.FollowUpTick();
     },
     {"SetFollowUpInterval(100)", "PlayCpuSound", "ShowCpuLine(Привет!)", "ArmFollowUpTimer(off)"},
     false,
     false,
     false},
};

class TUnpromptedPhrase : public TTickTest, public ::testing::WithParamInterface<TPhraseCase> {};

TEST_P(TUnpromptedPhrase, IsSaidAndLoggedButNeverHandedOnAsAnAnswer) {
    const TPhraseCase& c = GetParam();
    shell.mode = TDialogueMode::CpuCpu;
    // These values differ from "Привет!", so that an overwritten field shows and the repeat guard
    // stays out of this test.
    state.LastUserPhrase = Cp("Пока.");
    state.LastCpuPhrase = Cp("Пока!");
    state.CpuPhrase = Cp("Пока!");
    // The silence case replaces this with 89 before its tick. For the others the 50 shows that
    // speaking does not restart the silence count.
    state.SilenceTicks = 50;
    c.sayHello(*this);
    EXPECT_EQ(shell.calls, c.calls) << "no exchange file, and only these calls in this order";
    EXPECT_EQ(LogLines(), std::vector<std::string>{kHello});
    EXPECT_EQ(state.LastUserPhrase, Cp("Пока."));
    EXPECT_EQ(state.LastCpuPhrase, Cp("Пока!"));
    EXPECT_EQ(state.CpuPhrase, Cp(c.setsCpuPhrase ? "Привет!" : "Пока!"));
    EXPECT_EQ(state.SilenceTicks, c.resetsSilence ? 0 : 50);
    // Remark and follow-up set the shared counter back after speaking, while silence and greeting
    // never moved it from 0.
    EXPECT_EQ(state.DelayCounter, 0);
}

TEST_P(TUnpromptedPhrase, IsLengthenedOnlyWhereTheRepeatGuardApplies) {
    const TPhraseCase& c = GetParam();
    folder.WriteLines("Base/CPUpvt.dat", {"Опять?"});
    // Upper case on purpose: the guard ignores letter case when it compares the phrase with the
    // last answer. A repeat gets five spaces and a line of CPUpvt.dat added.
    state.LastCpuPhrase = Cp("ПРИВЕТ!");
    c.sayHello(*this);
    const std::string shown = c.guarded ? "Привет!     Опять?" : "Привет!";
    EXPECT_EQ(shell.CallsStartingWith("ShowCpuLine"), std::vector<std::string>{"ShowCpuLine(" + shown + ")"});
    EXPECT_EQ(LogLines(), std::vector<std::string>{"[14:05:09] CPU:     " + shown});
    // Where CpuPhrase is set, it takes the lengthened text, the same as the pane and the log.
    if (c.setsCpuPhrase) {
        EXPECT_EQ(state.CpuPhrase, Cp(shown));
    }
    EXPECT_EQ(state.LastCpuPhrase, Cp("ПРИВЕТ!"));
}

INSTANTIATE_TEST_SUITE_P(EachOperation, TUnpromptedPhrase, ::testing::ValuesIn(kPhraseCases),
                         ::testing::PrintToStringParamName());

using TSilenceTick = TTickTest;

// The limit is drawn anew at each tick, so the loop has to script a value for the silent ticks
// too. With a limit of 120 there are 119 silent ticks, and the next one speaks.
TEST_F(TSilenceTick, ComesWhenTheCountReachesTheLimitDrawnAtThatTick) {
    folder.WriteLines("Base/Pause.Dat", {"Тишина.", "Скучно."});
    struct Row {
        const char* name;
        std::optional<int> limit;  // every tick's draw; none: a generator that repeats its lowest value
        int pick;
        const char* phrase;
    };
    const Row rows[] = {
        {"lowest limit", 90, 1, "Скучно."},
        {"highest limit", 120, 0, "Тишина."},
        // A clock standing still reseeds to the same value at every draw; the
        // limit must still come from 90 to 120 at once.
        {"unscripted generator", std::nullopt, 0, "Тишина."},
    };
    for (const Row& row : rows) {
        const int ticks = row.limit.value_or(90);
        for (int tick = 1; tick < ticks; ++tick) {
            if (row.limit) random.Script({*row.limit});
            engine.SilenceTick();
        }
        EXPECT_TRUE(shell.calls.empty()) << row.name;
        EXPECT_EQ(state.SilenceTicks, ticks - 1) << row.name;
        random.calls.clear();
        // The speaking tick draws twice after one reseed: first the limit, then the index of the
        // line in Pause.Dat.
        if (row.limit) random.Script({*row.limit, row.pick});
        engine.SilenceTick();
        const std::string limitDraw = "Draw(90,120)=" + std::to_string(ticks);
        EXPECT_EQ(random.calls,
                  (std::vector<std::string>{"Reseed", limitDraw, "Draw(0,1)=" + std::to_string(row.pick)}))
            << row.name;
        EXPECT_EQ(shell.calls,
                  (std::vector<std::string>{std::string("ShowCpuLine(") + row.phrase + ")", "PlayCpuSound"}))
            << row.name;
        // The reset is also what lets the next row count from the start.
        EXPECT_EQ(state.SilenceTicks, 0) << row.name;
        shell.calls.clear();
    }
}

using TRemarkTick = TTickTest;

TEST_F(TRemarkTick, ComesAtTheSecondTickAndNeverFromLineZero) {
    struct Row {
        std::vector<std::string> remarks;
        int draw;
        std::string draws;
        std::string remark;
    };
    const Row rows[] = {
        {{"Ноль", "Один"}, 0, "Draw(0,0)=0", "Один"},
        {{"Ноль", "Один", "Два", "Три"}, 0, "Draw(0,2)=0", "Один"},
        {{"Ноль", "Один", "Два", "Три"}, 2, "Draw(0,2)=2", "Три"},
    };
    for (const Row& row : rows) {
        folder.WriteLines("Base/AI.dat", row.remarks);
        shell.calls.clear();
        random.calls.clear();
        engine.RemarkTick();
        EXPECT_TRUE(shell.calls.empty()) << row.remark;
        EXPECT_EQ(state.DelayCounter, 500);
        random.Script({row.draw});
        engine.RemarkTick();
        EXPECT_EQ(random.calls, std::vector<std::string>{row.draws}) << "no reseed";
        EXPECT_EQ(shell.CallsStartingWith("ShowCpuLine"), std::vector<std::string>{"ShowCpuLine(" + row.remark + ")"});
        EXPECT_EQ(state.DelayCounter, 0) << "so the next remark again comes at the second tick";
    }
}

using TSayGreeting = TTickTest;

TEST_F(TSayGreeting, GreetsOneTimeInThree) {
    folder.WriteLines("Base/Begin.dat", {"Здравствуй!", "Добрый день!"});
    for (int die = 1; die <= 3; ++die) {
        shell.calls.clear();
        random.calls.clear();
        random.Script({die});
        // Only a 1 leads to a second draw, the index of the greeting, and this value is queued
        // behind the first. For a 2 or 3 it would stay unused and spoil the next round.
        if (die == 1) random.Script({1});
        engine.SayGreeting();
        if (die == 1) {
            EXPECT_EQ(random.calls, (std::vector<std::string>{"Reseed", "Draw(1,3)=1", "Draw(0,1)=1"}));
            EXPECT_EQ(shell.CallsStartingWith("ShowCpuLine"), std::vector<std::string>{"ShowCpuLine(Добрый день!)"});
        } else {
            EXPECT_EQ(random.calls, (std::vector<std::string>{"Reseed", "Draw(1,3)=" + std::to_string(die)}));
            EXPECT_TRUE(shell.calls.empty()) << "nothing shown, played or switched on a " << die;
        }
    }
    // The log is not emptied between the rounds, so one line after three of them proves that the 2
    // and the 3 logged nothing.
    EXPECT_EQ(LogLines(), std::vector<std::string>{"[14:05:09] CPU:     Добрый день!"});
}

using TFollowUpTick = TTickTest;

// The interval is 100 plus the draw, and the counter must be at least that. With a draw of 0, six
// ticks give 90 and the seventh 105. With 999 the interval is 1099: 73 ticks give 1095 and the
// 74th 1110.
TEST_F(TFollowUpTick, ComesNotBeforeTheSeventhTickAndByTheSeventyFourth) {
    state.FollowUpPhrase = Cp("Как дела?");
    struct Row {
        int draw;  // at every tick
        int tick;  // the tick that says it
    };
    // The counter is not set back between the rows: the follow-up itself did that.
    for (const Row row : {Row{0, 7}, Row{999, 74}}) {
        shell.calls.clear();
        const std::string interval = "SetFollowUpInterval(" + std::to_string(100 + row.draw) + ")";
        for (int tick = 1; tick < row.tick; ++tick) {
            random.Script({row.draw});
            engine.FollowUpTick();
        }
        // A silent tick still sets a newly drawn interval on the timer, so there is one call for
        // each.
        EXPECT_EQ(shell.calls, std::vector<std::string>(row.tick - 1, interval));
        shell.calls.clear();
        random.Script({row.draw});
        engine.FollowUpTick();
        EXPECT_EQ(shell.calls, (std::vector<std::string>{interval, "PlayCpuSound", "ShowCpuLine(Как дела?)",
                                                         "ArmFollowUpTimer(off)"}));
        EXPECT_EQ(state.DelayCounter, 0);
    }
}

TEST_F(TFollowUpTick, SaysAnEmptiedFollowUpAsAnEmptyLine) {
    // A later answer without a follow-up emptied the phrase while the timer was armed.
    state.DelayCounter = 1095;
    // 1095 + 15 = 1110 passes even the longest interval of 1099, so this tick speaks whatever is
    // drawn. The empty phrase is shown and logged like any other.
    engine.FollowUpTick();
    EXPECT_EQ(shell.CallsStartingWith("ShowCpuLine"), std::vector<std::string>{"ShowCpuLine()"});
    EXPECT_EQ(LogLines(), std::vector<std::string>{"[14:05:09] CPU:     "});
}

using TDelayCounter = TTickTest;

// The counter belongs to both timers, and stopping one does not clear it. The 500 of a single
// remark tick thus brings the follow-up at its first tick, where a count from 0 would need 35
// ticks for an interval of 515.
TEST_F(TDelayCounter, ARemarkStoppedAfterOneTickLeavesHalfTheWay) {
    folder.WriteLines("Base/AI.dat", {"Тема", "Кстати."});
    state.FollowUpPhrase = Cp("Как дела?");
    engine.RemarkTick();  // then an answer switched the remark timer off
    ASSERT_EQ(state.DelayCounter, 500);
    random.Script({415});  // interval 515: reached by 500 + 15
    engine.FollowUpTick();
    EXPECT_EQ(shell.CallsStartingWith("ShowCpuLine"), std::vector<std::string>{"ShowCpuLine(Как дела?)"});

    shell.calls.clear();
    engine.RemarkTick();
    ASSERT_EQ(state.DelayCounter, 500);
    engine.RemarkTick();  // the first tick of the next arming
    EXPECT_EQ(shell.CallsStartingWith("ShowCpuLine"), std::vector<std::string>{"ShowCpuLine(Кстати.)"});
}

// A remark comes when the counter stands at exactly 1000, not when it is past it. One follow-up
// tick in between shifts the sum to 500 + 15 + 500 = 1015, and the remark has to wait until a
// follow-up sets the counter back to 0.
TEST_F(TDelayCounter, FollowUpTicksMakeAnArmedRemarkWaitForTheFollowUp) {
    folder.WriteLines("Base/AI.dat", {"Тема", "Кстати."});
    state.FollowUpPhrase = Cp("Как дела?");
    engine.RemarkTick();  // 500
    random.Script({999});
    engine.FollowUpTick();  // 515, below 1099
    engine.RemarkTick();    // 1015: the remark is missed
    EXPECT_TRUE(shell.CallsStartingWith("ShowCpuLine").empty());
    random.Script({0});
    engine.FollowUpTick();  // 1030, at least 100: the follow-up, back to 0
    engine.RemarkTick();    // 500
    EXPECT_EQ(shell.CallsStartingWith("ShowCpuLine"), std::vector<std::string>{"ShowCpuLine(Как дела?)"});
    engine.RemarkTick();  // 1000
    EXPECT_EQ(shell.CallsStartingWith("ShowCpuLine"),
              (std::vector<std::string>{"ShowCpuLine(Как дела?)", "ShowCpuLine(Кстати.)"}));
}

TEST_F(TDelayCounter, SurvivesARemarkThatKeptFailingForWeeks) {
    engine.RemarkTick();
    // The second tick reaches 1000 and fails on the missing list. The counter keeps its value, so
    // the ticks after it are past 1000 and no longer try to read the list.
    EXPECT_EQ(ErrorOf([&] { engine.RemarkTick(); }), "Cannot open file \"Base\\AI.dat\"");
    // More ticks of an armed remark timer than 500 fits into an int.
    for (int tick = 0; tick < 4'500'000; ++tick) engine.RemarkTick();
    EXPECT_GT(state.DelayCounter, 1099) << "still past every follow-up interval";

    folder.WriteLines("Base/AI.dat", {"Тема", "Кстати."});
    state.FollowUpPhrase = Cp("Как дела?");
    // Even the longest interval, 1099, is already passed, so the follow-up comes at once and sets
    // the counter to 0. The two remark ticks after it then make 500 and 1000 as usual.
    random.Script({999});
    engine.FollowUpTick();
    engine.RemarkTick();
    engine.RemarkTick();
    EXPECT_EQ(shell.CallsStartingWith("ShowCpuLine"),
              (std::vector<std::string>{"ShowCpuLine(Как дела?)", "ShowCpuLine(Кстати.)"}));
}

// A list that cannot be read, or leaves the pick no line to take.
struct TFailingPick {
    const char* name;
    const char* file;
    // An empty vector is a file without lines, which is a different failure: the list opens, but
    // the pick finds no index.
    std::optional<std::vector<std::string>> lines;  // none: missing
    std::function<void(TTickTest&)> tick;
    const char* error;
    // What the shell was told before the failure. A remark sets the busy cursor before it opens
    // its list; a greeting opens its list first and sets the cursor before it picks.
    std::vector<std::string> calls;
    int silenceTicksAfter;
    int delayCounterAfter;
};

// Names the case in test listings.
void PrintTo(const TFailingPick& c, std::ostream* out) { *out << c.name; }

const TFailingPick kFailingPicks[] = {
    {"SilenceListMissing",
     "Base/Pause.Dat",
     std::nullopt,
     [](TTickTest& t) {
         t.state.SilenceTicks = 89;
         t.engine.SilenceTick();
     },
     "Cannot open file \"Base\\Pause.Dat\"",
     {},
     90,
     0},
    {"SilenceListEmpty",
     "Base/Pause.Dat",
     std::vector<std::string>{},
     [](TTickTest& t) {
         t.state.SilenceTicks = 89;
         t.engine.SilenceTick();
     },
     "List index out of bounds (0)",
     {},
     90,
     0},
    {"RepeatRemarksMissing",
     "Base/CPUpvt.dat",
     std::nullopt,
     [](TTickTest& t) {
         t.folder.WriteLines("Base/Pause.Dat", {"Привет!"});
         t.state.LastCpuPhrase = Cp("Привет!");
         t.state.SilenceTicks = 89;
         t.engine.SilenceTick();
     },
     "Cannot open file \"Base\\CPUpvt.dat\"",
     {},
     90,
     0},
    {"RemarkListMissing",
     "Base/AI.dat",
     std::nullopt,
     [](TTickTest& t) {
         t.state.DelayCounter = 500;
         t.engine.RemarkTick();
     },
     "Cannot open file \"Base\\AI.dat\"",
     {"SetBusyCursor(on)"},
     0,
     1000},
    {"RemarkListWithOnlyLineZero",
     "Base/AI.dat",
     std::vector<std::string>{"Тема"},
     [](TTickTest& t) {
         t.state.DelayCounter = 500;
         t.engine.RemarkTick();
     },
     "List index out of bounds (1)",
     {"SetBusyCursor(on)"},
     0,
     1000},
    {"GreetingListMissing",
     "Base/Begin.dat",
     std::nullopt,
     [](TTickTest& t) {
         t.random.Script({1});
         t.engine.SayGreeting();
     },
     "Cannot open file \"Base\\Begin.dat\"",
     {},
     0,
     0},
    {"GreetingListEmpty",
     "Base/Begin.dat",
     std::vector<std::string>{},
     [](TTickTest& t) {
         t.random.Script({1});
         t.engine.SayGreeting();
     },
     "List index out of bounds (0)",
     {"SetBusyCursor(on)"},
     0,
     0},
};

class TFailingPickTest : public TTickTest, public ::testing::WithParamInterface<TFailingPick> {};

TEST_P(TFailingPickTest, RaisesThePlatformErrorAndSaysNothing) {
    const TFailingPick& c = GetParam();
    // A case without lines relies on the test folder not holding that list from the start.
    if (c.lines) folder.WriteLines(c.file, *c.lines);
    EXPECT_EQ(ErrorOf([&] { c.tick(*this); }), c.error);
    EXPECT_EQ(shell.calls, c.calls);
    // Picking and lengthening come before logging, so a failure in either leaves no line behind.
    EXPECT_TRUE(engine.Log().empty());
    EXPECT_EQ(state.SilenceTicks, c.silenceTicksAfter);
    EXPECT_EQ(state.DelayCounter, c.delayCounterAfter);
}

INSTANTIATE_TEST_SUITE_P(EachList, TFailingPickTest, ::testing::ValuesIn(kFailingPicks),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace kolvar::testing
