// Learning from a phrase that nothing matched: generic replies, bare keys,
// answers under the key of the previous answer.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/Errors.h"
#include "tests/engine/answer/AnswerFixture.h"

namespace kolvar::testing {
namespace {

using TLines = std::vector<std::string>;

// Both reply lists before and after a phrase that nothing matched, and the base after it.
struct TOutcomeCase {
    const char* name;
    const char* phrase;
    TLines questionReplies;
    TLines statementReplies;
    TLines questionRepliesAfter;
    TLines statementRepliesAfter;
    TLines wordsAfter;
};

// Names the case in test listings.
void PrintTo(const TOutcomeCase& c, std::ostream* out) { *out << c.name; }

// The reply given decides which list grows: one with a "?" sends the phrase to W1, one without to
// W2, even if the phrase is a question. An empty reply stops all learning. A no-learning pattern
// keeps the phrase out of the replies but not its key out of the base. The search for duplicates
// skips a list's first line, so a phrase found just there is added again.
const TOutcomeCase kOutcomeCases[] = {
    {"ShortPhrase", "Нет?", {"Зачем тебе?"}, {"Понятно."}, {"Зачем тебе?"}, {"Понятно."}, {"ЗАГОЛОВОК^Да.;"}},
    {"NoLearningPattern",
     "Меня зовут Петя",
     {"Зачем тебе?"},
     {"Понятно."},
     {"Зачем тебе?"},
     {"Понятно."},
     {"ЗАГОЛОВОК^Да.;", "МЕНЯ ЗОВУТ ПЕТЯ^"}},
    {"AlreadyAReply",
     "Вот и я.",
     {},
     {"Понятно.", "Вот и я."},
     {},
     {"Понятно.", "Вот и я."},
     {"ЗАГОЛОВОК^Да.;", "ВОТ И Я^"}},
    {"OnlyTheHeadingHoldsIt",
     "Вот и я.",
     {},
     {"Вот и я.", "Понятно."},
     {},
     {"Вот и я.", "Понятно.", "Вот и я."},
     {"ЗАГОЛОВОК^Да.;", "ВОТ И Я^"}},
    {"EmptyReply", "Новая мысль", {}, {""}, {}, {""}, {"ЗАГОЛОВОК^Да.;"}},
    {"ReplyHoldsAQuestionMark",
     "Новая мысль",
     {"Зачем тебе?"},
     {"А ты? Ну-ну."},
     {"Зачем тебе?", "Новая мысль."},
     {"А ты? Ну-ну."},
     {"ЗАГОЛОВОК^Да.;", "НОВАЯ МЫСЛЬ^"}},
    {"QuestionWithAPlainReply",
     "Новая мысль?",
     {"Ясно."},
     {"Понятно."},
     {"Ясно."},
     {"Понятно.", "Новая мысль?"},
     {"ЗАГОЛОВОК^Да.;", "НОВАЯ МЫСЛЬ^"}},
};

class TLearningOutcome : public TAnswerTest, public ::testing::WithParamInterface<TOutcomeCase> {};

TEST_P(TLearningOutcome, ChangesTheRepliesAndTheBaseAsTheTableSays) {
    const TOutcomeCase& c = GetParam();
    folder.WriteLines("Base/W1.Dat", c.questionReplies);
    folder.WriteLines("Base/W2.Dat", c.statementReplies);
    // A line that none of the phrases fits, so each of them falls through to the generic replies.
    folder.WriteLines("Base/Words.Dat", {"ЗАГОЛОВОК^Да.;"});
    Say(c.phrase);
    EXPECT_EQ(Lines("Base/W1.Dat"), c.questionRepliesAfter);
    EXPECT_EQ(Lines("Base/W2.Dat"), c.statementRepliesAfter);
    EXPECT_EQ(Lines("Base/Words.Dat"), c.wordsAfter);
}

INSTANTIATE_TEST_SUITE_P(FallbackPath, TLearningOutcome, ::testing::ValuesIn(kOutcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys are stored upper-cased and without punctuation, so three spellings give one key. Replies
// are compared as written, so each spelling is new. No throw is scripted, and the lowest one, 1,
// keeps answers from being learned as well.
TEST_F(TAnswerTest, LearnsAKeyOnceButAReplyInEachSpelling) {
    folder.WriteLines("Base/Words.Dat", {});
    Say("Привет, как дела?");
    // Separates the two spellings; without it the next phrase would differ from the last one in
    // case alone and count as a repeat. It is too short to be learned itself.
    Say("Ну");
    Say("ПРИВЕТ, КАК ДЕЛА?");
    Say("Привет как дела!");
    EXPECT_EQ(Lines("Base/Words.Dat"), TLines{"ПРИВЕТ КАК ДЕЛА^"});
    EXPECT_EQ(Lines("Base/W1.Dat"), (TLines{"Зачем тебе?", "Привет, как дела?", "ПРИВЕТ, КАК ДЕЛА?"}));
    EXPECT_EQ(Lines("Base/W2.Dat"), (TLines{"Понятно.", "Привет как дела!"}));
}

// Nothing remains once the punctuation is removed, so the key is empty and its line is a lone "^".
// The second phrase yields the same key and adds no line.
TEST_F(TAnswerTest, LearnsTheKeyOfAPhraseMadeOfPunctuationAsTheEmptyKey) {
    Say("?!.,.");
    Say("!!!!!");
    EXPECT_EQ(Lines("Base/Words.Dat"), TLines{"^"});
}

// A base and a previous answer, and what the base looks like after the user's phrase has been
// taken as a reply to that answer.
struct TAnswerCase {
    const char* name;
    TLines words;
    const char* lastCpuPhrase;
    // Value of the first draw: 2 and 3 let the answer be learned, 1 lets just the key be learned.
    int learnDie;
    const char* phrase;
    TLines wordsAfter;
};

// Names the case in test listings.
void PrintTo(const TAnswerCase& c, std::ostream* out) { *out << c.name; }

// The key of the new phrase is appended first. Then the first line whose key is the previous
// answer gets the phrase as a further answer and moves to the end. With "Ты кто?" and "Я человек",
// "Я ЧЕЛОВЕК^" is added and "ТЫ КТО^Я бот.;Я человек.;" ends up below it. Because of this order, a
// key learned in the same step can already receive its answer. A phrase whose key was known before
// teaches no answer.
const TAnswerCase kAnswerCases[] = {
    {"MovesTheExtendedLineToTheEnd",
     {"ПЕРВАЯ^А.;", "ТЫ КТО^Я бот.;", "ДРУГАЯ^Б.;"},
     "Ты кто?",
     2,
     "Я человек",
     {"ПЕРВАЯ^А.;", "ДРУГАЯ^Б.;", "Я ЧЕЛОВЕК^", "ТЫ КТО^Я бот.;Я человек.;"}},
    {"LearnDie3",
     {"ПЕРВАЯ^А.;", "ТЫ КТО^Я бот.;"},
     "Ты кто?",
     3,
     "Я человек",
     {"ПЕРВАЯ^А.;", "Я ЧЕЛОВЕК^", "ТЫ КТО^Я бот.;Я человек.;"}},
    {"LearnDie1",
     {"ПЕРВАЯ^А.;", "ТЫ КТО^Я бот.;"},
     "Ты кто?",
     1,
     "Я человек",
     {"ПЕРВАЯ^А.;", "ТЫ КТО^Я бот.;", "Я ЧЕЛОВЕК^"}},
    {"NoPreviousAnswer",
     {"ПЕРВАЯ^А.;", "ТЫ КТО^Я бот.;"},
     "",
     2,
     "Я человек",
     {"ПЕРВАЯ^А.;", "ТЫ КТО^Я бот.;", "Я ЧЕЛОВЕК^"}},
    {"LineZeroIsNeverExtended", {"ТЫ КТО^Я бот.;"}, "Ты кто?", 2, "Я человек", {"ТЫ КТО^Я бот.;", "Я ЧЕЛОВЕК^"}},
    {"TheFirstLineWithTheKey",
     {"ЗАГОЛОВОК^Да.;", "ТЫ КТО^Раз.;", "ТЫ КТО^Два.;"},
     "Ты кто?",
     2,
     "Новая мысль",
     {"ЗАГОЛОВОК^Да.;", "ТЫ КТО^Два.;", "НОВАЯ МЫСЛЬ^", "ТЫ КТО^Раз.;Новая мысль.;"}},
    {"AKnownKeyLearnsNoAnswer",
     {"ЗАГОЛОВОК^Да.;", "ТЫ КТО^Я бот.;", "НОВАЯ МЫСЛЬ^"},
     "Ты кто?",
     2,
     "Новая мысль",
     {"ЗАГОЛОВОК^Да.;", "ТЫ КТО^Я бот.;", "НОВАЯ МЫСЛЬ^"}},
    {"TheKeyJustLearned", {"ЗАГОЛОВОК^Да.;"}, "Как дела?", 2, "Как дела!", {"ЗАГОЛОВОК^Да.;", "КАК ДЕЛА^Как дела!;"}},
    {"TheEmptyKey",
     {"ЗАГОЛОВОК^Да.;", "^"},
     "?!",
     2,
     "Новая мысль",
     {"ЗАГОЛОВОК^Да.;", "НОВАЯ МЫСЛЬ^", "^Новая мысль.;"}},
    // The new answer goes before the end mark, which stays last.
    {"KeepsTheEndMarkLast",
     {"ЗАГОЛОВОК^Да.;", "ПОКА^До встречи.;@", "ДРУГАЯ^Б.;"},
     "Пока!",
     2,
     "Счастливо",
     {"ЗАГОЛОВОК^Да.;", "ДРУГАЯ^Б.;", "СЧАСТЛИВО^", "ПОКА^До встречи.;Счастливо.;@"}},
    // A main line moves with its topic.
    {"TakesTheBranchLinesAlong",
     {"ЗАГОЛОВОК^Да.;", "ТЫ КТО^Я бот.;", "_А ТЫ^Я тоже.;", "__ПОЧЕМУ^Так.;", "ДРУГАЯ^Б.;"},
     "Ты кто?",
     2,
     "Новая мысль",
     {"ЗАГОЛОВОК^Да.;", "ДРУГАЯ^Б.;", "НОВАЯ МЫСЛЬ^", "ТЫ КТО^Я бот.;Новая мысль.;", "_А ТЫ^Я тоже.;",
      "__ПОЧЕМУ^Так.;"}},
    // A branch line stays in its topic.
    {"ExtendsABranchLineInPlace",
     {"ЗАГОЛОВОК^Да.;", "ТЫ КТО^Я бот.;", "_А ТЫ^Я тоже.;", "ДРУГАЯ^Б.;"},
     "_А ты?",
     2,
     "Новая мысль",
     {"ЗАГОЛОВОК^Да.;", "ТЫ КТО^Я бот.;", "_А ТЫ^Я тоже.;Новая мысль.;", "ДРУГАЯ^Б.;", "НОВАЯ МЫСЛЬ^"}},
};

class TLearnedAnswer : public TAnswerTest, public ::testing::WithParamInterface<TAnswerCase> {};

TEST_P(TLearnedAnswer, JoinsTheLineWhoseKeyIsThePreviousAnswer) {
    const TAnswerCase& c = GetParam();
    folder.WriteLines("Base/Words.Dat", c.words);
    // Set directly, so the phrase under test can be the first of the dialogue.
    state.LastCpuPhrase = Cp(c.lastCpuPhrase);
    random.Script({c.learnDie});
    Say(c.phrase);
    EXPECT_EQ(Lines("Base/Words.Dat"), c.wordsAfter);
    EXPECT_EQ(LastCpuLine(), "ShowCpuLine(Понятно.)");
}

INSTANTIATE_TEST_SUITE_P(FallbackPath, TLearnedAnswer, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The stored key loses its punctuation but keeps its case; the comparison with "ТЫ КТО" ignores
// case. LineIndex is the place where the line was found, before the move puts it at the end.
TEST_F(TAnswerTest, FormsThePreviousAnswersKeyWithoutPunctuation) {
    folder.WriteLines("Base/Words.Dat", {"ЗАГОЛОВОК^Да.;", "ТЫ КТО^Я бот.;"});
    state.LastCpuPhrase = Cp("Ты, кто?!");
    random.Script({2});
    Say("Я человек");
    EXPECT_EQ(Utf8(state.LastCpuKey), "Ты кто");
    EXPECT_EQ(state.LineIndex, 1);
}

// A phrase holding a separator would forge lines: "Привет^Пока;" learned as
// a key would be a line with an answer.
TEST_F(TAnswerTest, AnswersButNeverLearnsAPhraseHoldingASeparator) {
    const TLines words = {"ЗАГОЛОВОК^Да.;", "ТЫ КТО^Я бот.;"};
    for (const char* phrase :
         {"Привет^Пока;", "При_вет всем", "Раз;два;три", "Почта@мир", "Да|нет точно", "Раз\rдва три", "Раз\nдва три"}) {
        SCOPED_TRACE(phrase);
        // Written anew for each phrase, so a line learned from one could not hide behind the next.
        folder.WriteLines("Base/Words.Dat", words);
        // The exchange file hands over the phrase here, including those with a line break inside.
        shell.mode = TDialogueMode::CpuCpu;
        shell.exchangeFile = {Cp(phrase)};
        // Gives each phrase a line it could extend and, with the throw of 2 below, a draw that
        // allows it. The unchanged base is then due to the separator alone. It also replaces the
        // last "Понятно.", which would otherwise bring the repeat remark.
        state.LastCpuPhrase = Cp("Ты кто?");
        random.Script({2});
        engine.AnswerPhrase();
        EXPECT_EQ(shell.exchangeFile, TLines{Cp("Понятно.")});
        EXPECT_EQ(Lines("Base/Words.Dat"), words);
        EXPECT_EQ(Lines("Base/W2.Dat"), TLines{"Понятно."});
        EXPECT_EQ(Lines("Base/W1.Dat"), TLines{"Зачем тебе?"});
    }
}

// W2 lacks its last line end and Words.Dat has a bare LF. Adding at the end would run lines
// together, so both files are written anew with CR LF throughout.
TEST_F(TAnswerTest, RewritesAFileWhoseLinesDoNotEndWithCrLf) {
    folder.WriteBytes("Base/W2.Dat", Cp("Понятно."));
    folder.WriteBytes("Base/Words.Dat", Cp("ЗАГОЛОВОК^Да.;\nЕЩЁ^Да.;"));
    Say("Новая мысль");
    EXPECT_EQ(folder.ReadBytes("Base/W2.Dat"), Cp("Понятно.\r\nНовая мысль.\r\n"));
    EXPECT_EQ(folder.ReadBytes("Base/Words.Dat"), Cp("ЗАГОЛОВОК^Да.;\r\nЕЩЁ^Да.;\r\nНОВАЯ МЫСЛЬ^\r\n"));
}

// Lets this process write files of at most `bytes`, as a full disk would.
class TFileSizeLimit {
public:
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
    // limit fails with an error that the engine can report.
    explicit TFileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Lowers just the soft limit. The hard one is kept, because a process without privileges
        // could not raise it again afterwards.
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the handler does, so at no moment is the low limit in force
    // together with the old signal action.
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps in the middle of
    // another test.
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    // The limit found at the start, written back by the destructor.
    rlimit old_{};
    void (*oldHandler_)(int);
};

// Two writes to the base are involved: the key is appended, then the base is rewritten with the
// new answer. The first fits the limit and the second fails, so the file must hold the old lines
// and the new key, whole.
TEST_F(TAnswerTest, AFailedRewriteLeavesTheBaseWhole) {
    folder.WriteLines("Base/Words.Dat", {"ЗАГОЛОВОК^Да.;", "ТЫ КТО^Я бот.;", "ДРУГАЯ^Б.;"});
    const std::string withKey = folder.ReadBytes("Base/Words.Dat") + Cp("НОВАЯ МЫСЛЬ^\r\n");
    state.LastCpuPhrase = Cp("Ты кто?");
    random.Script({2});
    {
        // Room for the appended key, not for the base rewritten with the answer.
        const TFileSizeLimit limit(withKey.size());
        EXPECT_THROW(Say("Новая мысль"), EFileCreateError);
    }
    EXPECT_EQ(folder.ReadBytes("Base/Words.Dat"), withKey);
    EXPECT_TRUE(CpuLines().empty());
    // A failed rewrite must not leave a temporary file behind in Base either.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "Base"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace kolvar::testing
