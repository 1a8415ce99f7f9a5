// The answer step: its paths, the order of its calls and draws, its failures.
#include <filesystem>
#include <functional>

#include "platform/Errors.h"
#include "tests/engine/answer/AnswerFixture.h"

namespace kolvar::testing {
namespace {

namespace fs = std::filesystem;

// Normalising works on the two ends of the phrase. A closing "!" or "?" stays, a closing comma is
// replaced by a full stop, and otherwise a full stop is added, even after a blank: "Ну " becomes
// "Ну .". A Latin or digit start is left as it is.
TEST(NormalizePhrase, UpperCasesAFirstRussianLetterAndEndsThePhrase) {
    const struct {
        const char* taken;
        const char* stored;
    } cases[] = {
        {"привет, как дела,", "Привет, как дела."},
        {"hello", "hello."},
        {"Ёлка!", "Ёлка!"},
        {"ёлка", "Ёлка."},
        {"5 яблок", "5 яблок."},
        {"Ну ?", "Ну ?"},
        {"Ну ", "Ну ."},
        {"я", "Я."},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8(TDialogueEngine::NormalizePhrase(Cp(c.taken))), c.stored) << c.taken;
}

// 109 letters and the full stop make 110 characters, and since the phrase is already ended,
// normalising adds nothing. It must stay defined above the two case tables: objects of one source
// file are initialised in order of definition, and both tables read it while they are built.
const std::string k110Characters = std::string(109, 'a') + ".";

// One way through the answer step, told by its reply, its draws and what it does to the remark
// timer.
struct TPathCase {
    const char* name;
    // Written in normalised form, as the step itself stores it; "" stands for no earlier phrase.
    const char* lastUserPhrase;
    std::string phrase;
    // Values for the first draws in order. Draws beyond the list fall back to their lowest value,
    // so the reply pick, Draw(0,0), needs no entry.
    std::vector<int> script;
    const char* answer;
    std::vector<std::string> draws;
    // Empty means the timer is not touched at all, which differs from being switched off.
    std::vector<std::string> remarkTimer;
};

// Names the case in test listings.
void PrintTo(const TPathCase& c, std::ostream* out) { *out << c.name; }

// The first draw, 1 to 3, goes to the remark timer on the repeat, long-phrase and generic paths: 1
// switches it on, 2 and 3 switch it off. Draw(1,6) appears once the repeat and censor tests have
// let the phrase pass. The censored repeat gets the repeat reply, so the repeat test comes before
// the censor, and it ignores case.
const TPathCase kPathCases[] = {
    {"Repeat", "Привет.", "ПРИВЕТ.", {1}, "Ты повторяешься.", {"Draw(1,3)=1", "Draw(0,0)=0"}, {"ArmRemarkTimer(on)"}},
    {"RepeatOfACensoredPhrase",
     "Ты хам!",
     "ты хам!",
     {2},
     "Ты повторяешься.",
     {"Draw(1,3)=2", "Draw(0,0)=0"},
     {"ArmRemarkTimer(off)"}},
    {"Censor", "", "Ты хам!", {1}, "Не груби.", {"Draw(1,3)=1", "Draw(0,0)=0"}, {}},
    {"LongPhrase",
     "",
     k110Characters,
     {3, 5},
     "Слишком длинно.",
     {"Draw(1,3)=3", "Draw(1,6)=5", "Draw(0,0)=0"},
     {"ArmRemarkTimer(off)"}},
    {"KnowledgeBase", "", "Привет", {1}, "Здравствуй!", {"Draw(1,3)=1", "Draw(1,6)=1", "Draw(0,0)=0"}, {}},
    {"Statement", "", "Ну", {1}, "Понятно.", {"Draw(1,3)=1", "Draw(1,6)=1", "Draw(0,0)=0"}, {"ArmRemarkTimer(on)"}},
    {"Question", "", "Ну?", {2}, "Зачем тебе?", {"Draw(1,3)=2", "Draw(1,6)=1", "Draw(0,0)=0"}, {"ArmRemarkTimer(off)"}},
};

class TAnswerPath : public TAnswerTest, public ::testing::WithParamInterface<TPathCase> {};

TEST_P(TAnswerPath, AnswersFromItsListWithItsDrawsAndRemarkTimer) {
    const TPathCase& c = GetParam();
    // This line is there in each case, not just for KnowledgeBase. The Repeat phrase "ПРИВЕТ."
    // would fit it too, so its reply also proves that the repeat test comes before the search.
    folder.WriteLines("Base/Words.Dat", {"ПРИВЕТ^Здравствуй!;"});
    state.LastUserPhrase = Cp(c.lastUserPhrase);
    // Each call adds to the values already scripted: LongPhrase gets 3 and then 5 for its first
    // two draws.
    for (int value : c.script) random.Script({value});
    Say(c.phrase);
    EXPECT_EQ(CpuLines(), std::vector<std::string>{"ShowCpuLine(" + std::string(c.answer) + ")"});
    EXPECT_EQ(random.Draws(), c.draws);
    EXPECT_EQ(shell.CallsStartingWith("ArmRemarkTimer"), c.remarkTimer);
    // None of these replies holds a "|", so there is no follow-up to arm.
    EXPECT_TRUE(shell.CallsStartingWith("ArmFollowUpTimer").empty());
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(AllPaths, TAnswerPath, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A changed order of calls fails here even if the final result is the same, because the whole
// lists of calls are compared.
TEST_F(TAnswerTest, ShowsLogsAndHandsOnInThisOrder) {
    random.Script({2});
    Say("ну");
    // random.calls also holds the reseeding, which Draws() leaves out. The generator is reseeded
    // once, ahead of the first draw.
    EXPECT_EQ(random.calls, (std::vector<std::string>{"Reseed", "Draw(1,3)=2", "Draw(1,6)=1", "Draw(0,0)=0"}));
    // The user's line appears before any reply is looked for, and the input line is cleared last,
    // so an error in between leaves the typed text in place.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"SetBusyCursor(on)", "PlayUserSound", "ShowUserLine(Ну.)",
                                                     "PlayCpuSound", "ShowCpuLine(Понятно.)", "SetBusyCursor(off)",
                                                     "ArmRemarkTimer(off)", "ClearInputLine"}));
    std::vector<std::string> log;
    for (const std::string& line : engine.Log()) log.push_back(Utf8(line));
    EXPECT_EQ(log, (std::vector<std::string>{"[14:05:09] USER:     Ну.", "[14:05:09] CPU:     Понятно."}));
    EXPECT_EQ(Utf8(state.LastUserPhrase), "Ну.");
    EXPECT_EQ(Utf8(state.LastCpuPhrase), "Понятно.");
    // No line of the base was found. The value is -1 because 0 is a real line number.
    EXPECT_EQ(state.LineIndex, -1);
}

// Both phrases are typed with 109 characters. The first gains a full stop and reaches 110; the
// second already ends with "!" and stays at 109. The long reply therefore begins at 110, counted
// after normalising.
TEST_F(TAnswerTest, CountsALongPhraseByItsNormalisedLengthOnFourThrowsOfSix) {
    const std::string becomes110 = std::string(109, 'a');
    const std::string stays109 = std::string(108, 'a') + "!";
    for (int d = 1; d <= 6; ++d) {
        for (const std::string& phrase : {becomes110, stays109}) {
            SCOPED_TRACE("d=" + std::to_string(d) + ", length " + std::to_string(phrase.size()));
            // Forgets the last answer. Without this, a second "Понятно." in a row would be
            // lengthened with the repeat remark and the comparison would fail.
            engine.NewDialogue();
            // The 1 feeds the first draw and d the throw of six. The reply pick stays unscripted
            // and takes index 0, so lines the engine has learned into the list in earlier rounds
            // don't change the answer.
            random.Script({1, d});
            Say(phrase);
            // 1, 3, 4 and 5 give the long reply; on 2 and 6 even a long phrase goes on to the
            // ordinary search.
            const bool longReply = phrase == becomes110 && d != 2 && d != 6;
            EXPECT_EQ(LastCpuLine(), longReply ? "ShowCpuLine(Слишком длинно.)" : "ShowCpuLine(Понятно.)");
        }
    }
}

// The base says "пока!" and the last answer was "Пока!", so answers are compared without regard to
// case. The remark is joined on after five blanks.
TEST_F(TAnswerTest, LengthensAnAnswerThatRepeatsTheLastOneAndRemembersItSo) {
    folder.WriteLines("Base/Words.Dat", {"ПОКА^пока!|До завтра.;"});
    state.LastCpuPhrase = Cp("Пока!");
    // In order: the first throw, the throw of six, the answer pick, the remark pick and the
    // follow-up throw.
    random.Script({1, 1, 0, 0, 1});
    Say("Пока");
    EXPECT_EQ(LastCpuLine(), "ShowCpuLine(пока!     (опять я))");
    // The stored phrase is the text as shown, remark included.
    EXPECT_EQ(Utf8(state.LastCpuPhrase), "пока!     (опять я)");
    // The repeat remark is drawn before the follow-up.
    EXPECT_EQ(random.Draws(),
              (std::vector<std::string>{"Draw(1,3)=1", "Draw(1,6)=1", "Draw(0,0)=0", "Draw(0,0)=0", "Draw(1,2)=1"}));
}

// The follow-up text is stored whichever way the throw falls; the throw decides just whether its
// timer is armed, 1 for yes and 2 for no.
TEST_F(TAnswerTest, ArmsTheFollowUpOneTimeInTwo) {
    folder.WriteLines("Base/Words.Dat", {"ПОКА^Пока!|До завтра.;"});
    for (int draw : {1, 2}) {
        SCOPED_TRACE(draw);
        shell.calls.clear();
        engine.NewDialogue();
        state.BranchDepth = 0;
        random.Script({1, 1, 0, draw});
        Say("Пока");
        EXPECT_EQ(Utf8(state.FollowUpPhrase), "До завтра.");
        EXPECT_EQ(shell.CallsStartingWith("ArmFollowUpTimer"),
                  draw == 1 ? std::vector<std::string>{"ArmFollowUpTimer(on)"} : std::vector<std::string>{});
    }
}

// "Ну" gets a generic reply, which brings no follow-up of its own, so the field can only have been
// emptied by the step itself.
TEST_F(TAnswerTest, EmptiesTheLastFollowUpAtTheStartOfEveryStep) {
    state.FollowUpPhrase = Cp("До завтра.");
    Say("Ну");
    EXPECT_EQ(state.FollowUpPhrase, "");
}

// In this mode the first line of the exchange file is the phrase, and the input line is ignored
// though it gets cleared. The answer replaces the whole file: the second line is gone afterwards.
TEST_F(TAnswerTest, TakesThePhraseFromTheExchangeFileAndWritesTheAnswerBack) {
    shell.mode = TDialogueMode::CpuCpu;
    shell.exchangeFile = {Cp("ну"), Cp("Ещё строка")};
    shell.input = Cp("Не отсюда");
    engine.AnswerPhrase();
    EXPECT_EQ(shell.CallsStartingWith("ShowUserLine"), std::vector<std::string>{"ShowUserLine(Ну.)"});
    EXPECT_EQ(shell.exchangeFile, std::vector<std::string>{Cp("Понятно.")});
    const auto& calls = shell.calls;
    const auto written = std::find(calls.begin(), calls.end(), "WriteExchangeFile(Понятно.)");
    // Fatal on purpose, since the order check below means nothing without a recorded write.
    ASSERT_NE(written, calls.end());
    // If the answer had not been shown, the search would return end(), which is not before the
    // write, so that fails here as well.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "ShowCpuLine(Понятно.)"), written);
    EXPECT_EQ(calls.back(), "ClearInputLine");
    EXPECT_EQ(shell.input, "");
}

// The phrase is fetched before the cursor, the sound or the user's line, so a failed fetch leaves
// no trace in the window.
TEST_F(TAnswerTest, EndsBeforeAnythingIsShownWhenTheExchangeCopyHasNoLine) {
    shell.mode = TDialogueMode::CpuCpu;
    EXPECT_THROW(engine.AnswerPhrase(), EListIndexError);
    EXPECT_TRUE(shell.calls.empty());
}

// An empty phrase (an empty first line of the exchange file) ends the step
// at once, where the steps that look at its first and last character would
// otherwise read outside it.
TEST_F(TAnswerTest, LeavesAnEmptyPhraseUnansweredAndTouchesNothing) {
    shell.mode = TDialogueMode::CpuCpu;
    shell.exchangeFile = {""};
    // All the fields get values other than their defaults, so a step that reset one of them would
    // be noticed.
    state.UserPhrase = Cp("Прежняя.");
    state.LastUserPhrase = Cp("Прежняя.");
    state.LastCpuPhrase = Cp("Ответ.");
    state.FollowUpPhrase = Cp("Потом.");
    state.SilenceTicks = 7;
    state.LineIndex = 4;
    random.Script({2});
    engine.AnswerPhrase();
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_TRUE(engine.Log().empty());
    // Reseeding and the first throw come before the test for an empty phrase, so one scripted
    // value is used up even here.
    EXPECT_EQ(random.calls, (std::vector<std::string>{"Reseed", "Draw(1,3)=2"}));
    EXPECT_EQ(Utf8(state.UserPhrase), "Прежняя.");
    EXPECT_EQ(Utf8(state.LastUserPhrase), "Прежняя.");
    EXPECT_EQ(Utf8(state.LastCpuPhrase), "Ответ.");
    // An ordinary step empties this field, so the emptying must come after the test for an empty
    // phrase.
    EXPECT_EQ(Utf8(state.FollowUpPhrase), "Потом.");
    EXPECT_EQ(state.SilenceTicks, 7);
    EXPECT_EQ(state.LineIndex, 4);
    // No answer is written back: the file still holds its one empty line.
    EXPECT_EQ(shell.exchangeFile, std::vector<std::string>{""});
}

// One reply list or base file made unusable, with a phrase that leads the step to it.
struct TFailureCase {
    const char* name;
    // Runs in the test body, after the fixture's constructor has written a complete Base, so it
    // has one file to spoil and the others stay usable.
    std::function<void(TAnswerTest&)> breakBase;
    const char* phrase;
    // Compared in full. A missing file and an empty one are told apart by their texts.
    const char* message;
};

// Names the case in test listings.
void PrintTo(const TFailureCase& c, std::ostream* out) { *out << c.name; }

// A removed file fails when it is opened.
void Remove(TAnswerTest& t, const char* path) { fs::remove(t.folder.Path() / path); }
void Empty(TAnswerTest& t, const char* path) { t.folder.WriteLines(path, {}); }

// The phrases rely on the state set in the test. "Прежняя." equals the last user phrase and so
// reaches the repeat replies. In MissingRepeatRemarks the generic reply "Понятно." equals the last
// answer, which sends the step to the remarks. The long phrase needs no script, as the lowest
// throw, 1, already gives the long reply.
const TFailureCase kFailureCases[] = {
    {"EmptyRepeatReplies", [](TAnswerTest& t) { Empty(t, "Base/Povtor.Dat"); }, "Прежняя.",
     "List index out of bounds (0)"},
    {"MissingCensorReplies", [](TAnswerTest& t) { Remove(t, "Base/X.Dat"); }, "Ты хам!",
     "Cannot open file \"Base\\X.Dat\""},
    {"EmptyLongPhraseReplies", [](TAnswerTest& t) { Empty(t, "Base/BigString.Dat"); }, k110Characters.c_str(),
     "List index out of bounds (0)"},
    {"MissingKnowledgeBase", [](TAnswerTest& t) { Remove(t, "Base/Words.Dat"); }, "Ну",
     "Cannot open file \"Base\\Words.Dat\""},
    {"MissingQuestionReplies", [](TAnswerTest& t) { Remove(t, "Base/W1.Dat"); }, "Ну?",
     "Cannot open file \"Base\\W1.Dat\""},
    {"EmptyStatementReplies", [](TAnswerTest& t) { Empty(t, "Base/W2.Dat"); }, "Ну", "List index out of bounds (0)"},
    {"MissingRepeatRemarks", [](TAnswerTest& t) { Remove(t, "Base/CPUpvt.dat"); }, "Ну",
     "Cannot open file \"Base\\CPUpvt.dat\""},
};

class TFailedStep : public TAnswerTest, public ::testing::WithParamInterface<TFailureCase> {};

// The state is stored after an answer has been found and shown, so an error on the way there
// leaves the old phrases and the tick count standing.
TEST_P(TFailedStep, KeepsTheUserLineShownAndTheStateAsItWas) {
    const TFailureCase& c = GetParam();
    c.breakBase(*this);
    state.LastUserPhrase = Cp("Прежняя.");
    state.LastCpuPhrase = Cp("Понятно.");
    state.SilenceTicks = 7;
    shell.input = Cp(c.phrase);
    try {
        engine.AnswerPhrase();
        // Not fatal, so the checks on the window and the state still run.
        ADD_FAILURE() << "no error";
    } catch (const EPlatformError& error) {
        EXPECT_EQ(error.what(), std::string(c.message));
    }
    EXPECT_EQ(shell.CallsStartingWith("ShowUserLine").size(), 1u);
    // The user's line is logged before the reply is looked for; the answer's log line is never
    // reached.
    EXPECT_EQ(engine.Log().size(), 1u);
    EXPECT_TRUE(CpuLines().empty());
    EXPECT_EQ(shell.CallsStartingWith("SetBusyCursor"), std::vector<std::string>{"SetBusyCursor(on)"});
    // Clearing the input line is the step's last call, so after an error the phrase is still there
    // as typed.
    EXPECT_EQ(Utf8(shell.input), c.phrase);
    EXPECT_EQ(Utf8(state.LastUserPhrase), "Прежняя.");
    EXPECT_EQ(Utf8(state.LastCpuPhrase), "Понятно.");
    EXPECT_EQ(state.SilenceTicks, 7);
}

INSTANTIATE_TEST_SUITE_P(EachList, TFailedStep, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins the point of the write within the step. The answer's display, its log line and the remark
// timer come before it; storing the last phrases, resetting the tick count and clearing the input
// come after it.
TEST_F(TAnswerTest, AnExchangeFileThatCannotBeWrittenLeavesTheAnswerShownButNotCounted) {
    shell.mode = TDialogueMode::CpuCpu;
    shell.exchangeFile = {Cp("Ну")};
    shell.failingOperation = "WriteExchangeFile";
    state.SilenceTicks = 7;
    random.Script({1});
    EXPECT_THROW(engine.AnswerPhrase(), EFileCreateError);
    EXPECT_EQ(LastCpuLine(), "ShowCpuLine(Понятно.)");
    EXPECT_EQ(engine.Log().size(), 2u);
    EXPECT_EQ(shell.CallsStartingWith("ArmRemarkTimer"), std::vector<std::string>{"ArmRemarkTimer(on)"});
    // Still empty, so the same phrase sent again would not count as a repeat.
    EXPECT_EQ(state.LastUserPhrase, "");
    EXPECT_EQ(state.LastCpuPhrase, "");
    EXPECT_TRUE(shell.CallsStartingWith("ClearInputLine").empty());
    EXPECT_EQ(state.SilenceTicks, 7);
}

// The first attempt ends before the phrase is stored as the last one. The second therefore goes
// the ordinary way and gets "Понятно.", not "Ты повторяешься.".
TEST_F(TAnswerTest, AFailedPhraseIsNoRepeatForTheNextOne) {
    Empty(*this, "Base/W2.Dat");
    EXPECT_THROW(Say("Ну"), EListIndexError);
    folder.WriteLines("Base/W2.Dat", {"Понятно."});
    Say("Ну");
    EXPECT_EQ(LastCpuLine(), "ShowCpuLine(Понятно.)");
}

TEST_F(TAnswerTest, NewDialogueForgetsTheLastPhrasesButNotTheTopic) {
    folder.WriteLines("Base/Words.Dat", {"ПРИВЕТ^Здравствуй!;"});
    Say("Привет");
    engine.NewDialogue();
    EXPECT_EQ(state.LastUserPhrase, "");
    EXPECT_EQ(state.LastCpuPhrase, "");
    EXPECT_EQ(state.BranchDepth, 1);
    Say("Привет");
    EXPECT_EQ(LastCpuLine(), "ShowCpuLine(Понятно.)");  // the topic ends at the end of the file
}

}  // namespace
}  // namespace kolvar::testing
