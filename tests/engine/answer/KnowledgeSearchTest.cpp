// The knowledge-base search: branch lines of the open topic, whole keys, key
// words; the answer pick and the end mark.
#include "tests/engine/answer/AnswerFixture.h"

namespace kolvar::testing {
namespace {

// The returned text has the recorded form, such as "ShowCpuLine(Пока!)".
class TSearch : public TAnswerTest {
protected:
    // Says the phrase as a new one, with the first answer of a found line.
    std::string Answer(const std::string& phrase) {
        // Clears the last phrases, so neither the repeat reply nor the repeat remark can get in
        // the way. The open topic is kept, which lets a test walk through it with several calls.
        engine.NewDialogue();
        Say(phrase);
        return LastCpuLine();
    }
};

TEST_F(TSearch, TakesTheFirstLineInFileOrderAndAWholeKeyOverKeyWords) {
    folder.WriteLines("Base/Words.Dat", {"КАК ДЕЛА^По словам.;", "КАК ТВОИ ДЕЛА^Целиком.;", "ДЕЛА^Дела.;"});
    EXPECT_EQ(Answer("Как твои дела?"), "ShowCpuLine(Целиком.)");
    EXPECT_EQ(state.LineIndex, 1);
    state.BranchDepth = 0;
    EXPECT_EQ(Answer("Как же дела?"), "ShowCpuLine(Дела.)");
    // The last answer came from the final line. With its topic left open, the step would run to
    // the end of the file and give a generic reply without searching, and this check would prove
    // nothing.
    state.BranchDepth = 0;
    EXPECT_EQ(Answer("Как же твои делишки?"), "ShowCpuLine(Зачем тебе?)");
}

TEST_F(TSearch, FindsKeyWordsOnlyInTheirOrder) {
    folder.WriteLines("Base/Words.Dat", {"ДЕЛА КАК^Не по порядку.;", "КАК ДЕЛА^По порядку.;"});
    EXPECT_EQ(Answer("Как же твои дела?"), "ShowCpuLine(По порядку.)");
}

// The phrase ends in "_" so that the key "_" of the line "_^Ветка.;" would be found in it if a key
// made of marks alone were allowed.
TEST_F(TSearch, PassesOverBareKeysAndLinesThatBreakTheGrammar) {
    folder.WriteLines("Base/Words.Dat",
                      {"", "ПРИВЕТ", "ПРИВЕТ^Без конца", "ПРИВЕТ^", "^Всем.;", "_^Ветка.;", "ПРИВЕТ^Ответ.;"});
    EXPECT_EQ(Answer("Привет_"), "ShowCpuLine(Ответ.)");
    EXPECT_EQ(state.LineIndex, 6);
    folder.WriteLines("Base/Words.Dat", {"КАК ДЕЛА^"});
    state.BranchDepth = 0;
    // The bare key equals the phrase but has nothing to say, so the question gets a generic reply.
    EXPECT_EQ(Answer("Как дела?"), "ShowCpuLine(Зачем тебе?)");
}

TEST_F(TSearch, DrawsOneOfTheLinesAnswersWithItsFollowUp) {
    folder.WriteLines("Base/Words.Dat", {"ПОКА^До встречи.;Пока!|Заходи ещё.;@"});
    random.Script({1, 1, 1, 2});
    Say("Пока");
    // The pick counts from 0, so a draw of 1 is the second answer, and AnswerNo below is 2.
    EXPECT_EQ(random.Draws(), (std::vector<std::string>{"Draw(1,3)=1", "Draw(1,6)=1", "Draw(0,1)=1", "Draw(1,2)=2"}));
    EXPECT_EQ(state.AnswerNo, 2);
    EXPECT_EQ(Utf8(state.FollowUpPhrase), "Заходи ещё.");
    // The search switches the busy cursor on and off itself, inside the pair that belongs to the
    // step. The leave timer is armed for the "@" before the answer is shown. No follow-up timer
    // appears, because the last throw was 2.
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"SetBusyCursor(on)", "PlayUserSound", "ShowUserLine(Пока.)",
                                        "SetBusyCursor(on)", "SetBusyCursor(off)", "ArmLeaveTimer(on)", "PlayCpuSound",
                                        "ShowCpuLine(Пока!)", "SetBusyCursor(off)", "ClearInputLine"}));
}

// Topic: M, its branches B1 (depth 1) and B2 (depth 2), then the next main line.
const std::vector<std::string> kTopic = {"ПРИВЕТ^Привет!;", "_КАК ДЕЛА^Отлично.;", "__А ТЫ^И я хорошо.;",
                                         "ПОКА^Пока!;"};

// After each hit BranchDepth is the depth to look for next, and TopicLine is the line that
// answered, from which the next search goes on downwards.
TEST_F(TSearch, WalksDownTheOpenTopicDepthByDepth) {
    folder.WriteLines("Base/Words.Dat", kTopic);
    Answer("Привет");
    EXPECT_EQ(state.BranchDepth, 1);
    EXPECT_EQ(state.TopicLine, 0);
    EXPECT_EQ(Answer("Как дела?"), "ShowCpuLine(Отлично.)");
    EXPECT_EQ(state.BranchDepth, 2);
    EXPECT_EQ(state.TopicLine, 1);
    // The key is stored without its depth marks.
    EXPECT_EQ(Utf8(state.BranchKey), "КАК ДЕЛА");
    EXPECT_EQ(Answer("А ты?"), "ShowCpuLine(И я хорошо.)");
    EXPECT_EQ(state.BranchDepth, 3);
    EXPECT_EQ(state.TopicLine, 2);
    // The topic ends at the next main line, which the whole-key search then finds.
    EXPECT_EQ(Answer("Пока"), "ShowCpuLine(Пока!)");
    EXPECT_EQ(state.BranchDepth, 1);
    EXPECT_EQ(state.TopicLine, 3);
}

TEST_F(TSearch, PassesBranchesOfAnotherDepthAndEndsTheTopicAtTheNextMainLine) {
    folder.WriteLines("Base/Words.Dat", kTopic);
    Answer("Привет");
    EXPECT_EQ(Answer("А ты?"), "ShowCpuLine(Зачем тебе?)");
    EXPECT_EQ(state.BranchDepth, 0);
    EXPECT_EQ(state.TopicLine, 3);
}

// An empty line has depth 0 and so ends the topic like any main line; the branch below it is out
// of reach.
TEST_F(TSearch, EndsTheTopicAtAnEmptyLine) {
    folder.WriteLines("Base/Words.Dat", {"ПРИВЕТ^Привет!;", "", "_КАК ДЕЛА^Отлично.;"});
    Answer("Привет");
    EXPECT_EQ(Answer("Как дела?"), "ShowCpuLine(Зачем тебе?)");
    EXPECT_EQ(state.TopicLine, 1);
}

TEST_F(TSearch, AnswersAgainFromALineWhoseTopicEndedAtOnce) {
    folder.WriteLines("Base/Words.Dat", {"ПРИВЕТ^Привет!;", "ПОКА^Пока!;"});
    Answer("Привет");
    EXPECT_EQ(Answer("Привет!"), "ShowCpuLine(Привет!)");
    EXPECT_EQ(state.TopicLine, 0);
}

TEST_F(TSearch, GivesTheGenericReplyWhenTheTopicRunsToTheEndOfTheFile) {
    folder.WriteLines("Base/Words.Dat", {"ПРИВЕТ^Привет!;", "ПОКА^Пока!;"});
    Answer("Пока");
    EXPECT_EQ(Answer("Привет"), "ShowCpuLine(Понятно.)");  // no whole-key search this time
    EXPECT_EQ(state.BranchDepth, 0);
    // One past the last of the two lines, where the topic search ran out.
    EXPECT_EQ(state.TopicLine, 2);
    EXPECT_EQ(Answer("Привет!"), "ShowCpuLine(Привет!)");
}

// A main line sets the timer either way, by its "@" or the lack of one. A branch leaves it alone:
// in the two branch cases the single "off" comes from "Привет", although the branch line ends with
// "@".
TEST_F(TSearch, SwitchesTheLeaveTimerByTheEndMarkOfMainLinesOnly) {
    const struct {
        const char* name;
        std::vector<std::string> words;
        std::vector<std::string> phrases;
        std::vector<std::string> leaveTimer;
    } cases[] = {
        {"MainWithMark", {"ПОКА^Пока!;@"}, {"Пока"}, {"ArmLeaveTimer(on)"}},
        {"MainWithout", {"ПОКА^Пока!;"}, {"Пока"}, {"ArmLeaveTimer(off)"}},
        {"Branch", {"ПРИВЕТ^Привет!;", "_ПОКА^Пока!;@"}, {"Привет", "Пока"}, {"ArmLeaveTimer(off)"}},
        {"BranchWithFollowUp",
         {"ПРИВЕТ^Привет!;", "_ПОКА^Пока!|Заходи.;@"},
         {"Привет", "Пока"},
         {"ArmLeaveTimer(off)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.WriteLines("Base/Words.Dat", c.words);
        shell.calls.clear();
        // Closes the topic left by the case before, as all cases share one engine; otherwise the
        // next phrase would first be looked for among branches.
        state.BranchDepth = 0;
        for (const std::string& phrase : c.phrases) Answer(phrase);
        EXPECT_EQ(shell.CallsStartingWith("ArmLeaveTimer"), c.leaveTimer);
    }
}

}  // namespace
}  // namespace kolvar::testing
