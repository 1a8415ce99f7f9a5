// Bad input of every kind that hand-edited files, another program's phrase
// or a full disk can bring, one answer step each: the step ends with the
// platform's error where the system says so, or gives a sound answer; it
// never crashes, and it changes no file but those it means to change.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "tests/crash/StepInChild.h"
#include "tests/support/EngineTestBed.h"

namespace kolvar::testing {
namespace {
namespace fs = std::filesystem;

// The literals here are UTF-8, while the files and phrases hold cp1251, where each Cyrillic letter
// is one byte; sizes and comparisons below count on that.
std::string Cp(const std::string& utf8) { return Utf8ToCp1251(utf8); }

// Lines as a save stores them.
std::string Stored(const std::vector<std::string>& utf8Lines) {
    std::string bytes;
    // The last line gets its CR LF too, so two results can be joined with + and still form whole
    // lines.
    for (const std::string& line : utf8Lines) bytes += Cp(line) + "\r\n";
    return bytes;
}

// Neither key occurs in "Новая фраза", the phrase the fixture sets, so a case that leaves both
// alone gets a statement reply and has the phrase learned.
const std::string kWords = Stored({"ПРИВЕТ^Здравствуй!;", "КАК ДЕЛА^Хорошо.;"});
const std::string kStatements = Stored({"Понятно.", "Ясно."});
const std::string kMegabyte(1 << 20, '\xE0');    // а, a million times
const std::string kLongPhrase(100'000, '\xE0');  // а, a hundred thousand times
// What follows a NUL: no load reads it, no save may lose it.
const std::string kFromNul = std::string(1, '\0') + Cp("КАК ДЕЛА^Хорошо.;\r\n") + std::string("\n\r\0\xFF", 4);

// The cases fill this by position, so a new field belongs at the end with a default, or every case
// must change.
struct TBadInputCase {
    const char* name;
    std::function<void(TEngineTestBed&)> arrange;  // the bad input, on top of a sound base
    TStepOutcome outcome;
    std::string text;                            // the answer or the error message, cp1251
    // A file not named here must keep its bytes. Only names present after arrange are looked up,
    // so an entry for any other file would go unnoticed.
    std::map<std::string, std::string> changed;  // name in Base -> its bytes afterwards
    // Counted in bytes for a single file. The replies take 17 bytes and 31 with the new phrase,
    // the base 40 and 54 with the new key: a limit of 20 stops the first write, and 31 lets the
    // replies through but stops the base.
    rlim_t fileSizeLimit = RLIM_INFINITY;
    bool stoppedByFileMode = false;  // root writes whatever a file's mode says
};

// The name also becomes the test's name through PrintToStringParamName, so it must be unique and
// made of letters, digits and underscores.
void PrintTo(const TBadInputCase& c, std::ostream* out) { *out << c.name; }

// Removing a file that does not exist is no error, so a misspelt name would leave the base whole
// without a word.
void Remove(TEngineTestBed& bed, const char* name) { fs::remove(bed.folder.Path() / "Base" / name); }

// The bytes go in as given, with no line ends added, which lets a case write lone breaks, a NUL or
// nothing at all.
void Write(TEngineTestBed& bed, const char* name, const std::string& bytes) {
    bed.folder.WriteBytes(std::string("Base/") + name, bytes);
}

std::vector<TBadInputCase> BadInputCases() {
    // The phrase "Новая фраза" is stored in two forms: with a full stop among the replies, and in
    // upper case without one, followed by a bare "^", as a key.
    const std::string newPhraseLearned = kStatements + Stored({"Новая фраза."});
    const std::string newKeyLearned = kWords + Stored({"НОВАЯ ФРАЗА^"});
    return {
        {"MissingKnowledgeBase",
         [](TEngineTestBed& b) { Remove(b, "Words.Dat"); },
         TStepOutcome::FileOpenError,
         "Cannot open file \"Base\\Words.Dat\"",
         {}},
        {"MissingStatementReplies",
         [](TEngineTestBed& b) { Remove(b, "W2.Dat"); },
         TStepOutcome::FileOpenError,
         "Cannot open file \"Base\\W2.Dat\"",
         {}},
        {"MissingCollectionForACensoredPhrase",
         [](TEngineTestBed& b) {
             // The files are listed after this removal, so the step must fail without creating the
             // collection anew.
             Remove(b, "Collection.Dat");
             b.shell.input = Cp("Ты хам");
         },
         TStepOutcome::FileOpenError,
         "Cannot open file \"Base\\Collection.Dat\"",
         {}},
        {"EmptyStatementReplies",
         [](TEngineTestBed& b) { Write(b, "W2.Dat", ""); },
         TStepOutcome::ListIndexError,
         "List index out of bounds (0)",
         {}},
        {"EmptyCensorRepliesCollectNothing",
         [](TEngineTestBed& b) {
             // With no line to draw, index 0 is already out of bounds. The empty change list also
             // requires Collection.Dat to stay empty, so the phrase must not be collected before
             // the error.
             Write(b, "X.Dat", "");
             b.shell.input = Cp("Ты хам");
         },
         TStepOutcome::ListIndexError,
         "List index out of bounds (0)",
         {}},
        {"EmptyRepeatReplies",
         [](TEngineTestBed& b) {
             Write(b, "Povtor.Dat", "");
             // The last phrase is kept with its full stop, so the input "Новая фраза" counts as a
             // repeat of it and the reply is sought in the empty file.
             b.state.LastUserPhrase = Cp("Новая фраза.");
         },
         TStepOutcome::ListIndexError,
         "List index out of bounds (0)",
         {}},
        {"EmptyKnowledgeBaseLearnsItsFirstKey",
         [](TEngineTestBed& b) { Write(b, "Words.Dat", ""); },
         TStepOutcome::Completed,
         Cp("Понятно."),
         {{"Words.Dat", Stored({"НОВАЯ ФРАЗА^"})}, {"W2.Dat", newPhraseLearned}}},
        {"AnswerOfOneMegabyte",
         [](TEngineTestBed& b) {
             // The key matches one word of the phrase regardless of case, and the answer comes
             // back without its ";", exactly 1,048,576 bytes long.
             Write(b, "Words.Dat", Cp("ДЛИННЫЙ^") + kMegabyte + ";\r\n");
             b.shell.input = Cp("Длинный ответ");
         },
         TStepOutcome::Completed,
         kMegabyte,
         {}},
        {"LineOfOneMegabyteWithoutKeyIsPassedOver",
         [](TEngineTestBed& b) {
             // The huge line has no "^" and so offers no key; the search must go on to the line
             // after it.
             Write(b, "Words.Dat", kMegabyte + "\r\n" + kWords);
             b.shell.input = Cp("Привет");
         },
         TStepOutcome::Completed,
         Cp("Здравствуй!"),
         {}},
        {"ReplyOfOneMegabyte",
         [](TEngineTestBed& b) { Write(b, "W2.Dat", kMegabyte + "\r\n" + kStatements); },
         TStepOutcome::Completed,
         kMegabyte,
         {{"Words.Dat", newKeyLearned}, {"W2.Dat", kMegabyte + "\r\n" + newPhraseLearned}}},
        {"PhraseOfAHundredThousandCharactersGetsALongPhraseReply",
         [](TEngineTestBed& b) {
             b.shell.input = kLongPhrase;
             // The second draw alone separates this case from the next: 1 gives the long-phrase
             // reply and writes nothing, 2 leads to a search and to learning.
             b.random.Script({1, 1});  // LearnDie, then a throw for the long-phrase reply
         },
         TStepOutcome::Completed,
         Cp("Слишком длинно."),
         {}},
        {"PhraseOfAHundredThousandCharactersIsLearned",
         [](TEngineTestBed& b) {
             // The key becomes 100,000 capital letters, one "А" and 99,999 bytes C0. The stored
             // reply has only its first letter raised and gains a full stop.
             b.shell.input = kLongPhrase;
             b.random.Script({1, 2});  // LearnDie, then a throw that searches it
         },
         TStepOutcome::Completed,
         Cp("Понятно."),
         {{"Words.Dat", kWords + Cp("А") + std::string(kLongPhrase.size() - 1, '\xC0') + "^\r\n"},
          {"W2.Dat", kStatements + Cp("А") + kLongPhrase.substr(1) + ".\r\n"}}},
        {"KnowledgeBaseWithLoneCarriageReturns",
         [](TEngineTestBed& b) {
             // A lone CR ends a line as well, so the second key is found. Nothing is learned, and
             // the file keeps its odd line ends.
             Write(b, "Words.Dat", Cp("ПРИВЕТ^Здравствуй!;\rКАК ДЕЛА^Хорошо.;\r"));
             b.shell.input = Cp("Как дела");
         },
         TStepOutcome::Completed,
         Cp("Хорошо."),
         {}},
        {"RepliesWithLoneLineFeedsAreRewrittenWithCrLf",
         [](TEngineTestBed& b) { Write(b, "W2.Dat", Cp("Понятно.\nЯсно.\n")); },
         TStepOutcome::Completed,
         Cp("Понятно."),
         {{"Words.Dat", newKeyLearned}, {"W2.Dat", newPhraseLearned}}},
        {"NulEndsTheTextAndARewriteKeepsEveryByteFromItAfterTheLines",
         [](TEngineTestBed& b) {
             // The same key stands after the NUL, yet the answer there is not given: the phrase
             // counts as new. Its key line goes in between the last line read and the NUL, and the
             // tail follows unchanged.
             Write(b, "Words.Dat", Stored({"ПРИВЕТ^Здравствуй!;"}) + kFromNul);
             b.shell.input = Cp("Как дела");
         },
         TStepOutcome::Completed,
         Cp("Понятно."),
         {{"Words.Dat", Stored({"ПРИВЕТ^Здравствуй!;", "КАК ДЕЛА^"}) + kFromNul},
          {"W2.Dat", kStatements + Stored({"Как дела."})}}},
        {"KeyOfBytesThatAreNoLetters",
         [](TEngineTestBed& b) {
             Write(b, "Words.Dat", "\x85\xAB\xB9\x98^" + Cp("Многоточие.;\r\n"));
             // These bytes stay the same in upper case, so the phrase equals the key byte for
             // byte.
             b.shell.input = "\x85\xAB\xB9\x98";
         },
         TStepOutcome::Completed,
         Cp("Многоточие."),
         {}},
        {"PhraseOfBytesThatAreNoLettersIsLearnedAsItIs",
         [](TEngineTestBed& b) { b.shell.input = "\x85\x98\xB9 \xA9\xAE\xBB"; },
         TStepOutcome::Completed,
         Cp("Понятно."),
         {{"Words.Dat", kWords + "\x85\x98\xB9 \xA9\xAE\xBB^\r\n"},
          {"W2.Dat", kStatements + "\x85\x98\xB9 \xA9\xAE\xBB.\r\n"}}},
        {"PhraseWithSeparatorsFromTheExchangeFileIsNeverLearned",
         [](TEngineTestBed& b) {
             b.shell.mode = TDialogueMode::CpuCpu;
             // In this mode the phrase comes from the exchange file, not from the input. Stored as
             // a key, its separators would be taken for the marks that divide a base line.
             b.shell.exchangeFile = {Cp("Новая^фраза|;@_")};
         },
         TStepOutcome::Completed,
         Cp("Понятно."),
         {}},
        {"EmptyExchangeLineIsNotAnswered",
         [](TEngineTestBed& b) {
             b.shell.mode = TDialogueMode::CpuCpu;
             b.shell.exchangeFile = {""};
         },
         TStepOutcome::Completed,
         "",
         {}},
        {"ExchangeFileWithoutALine",
         [](TEngineTestBed& b) { b.shell.mode = TDialogueMode::CpuCpu; },
         TStepOutcome::ListIndexError,
         "List index out of bounds (0)",
         {}},
        {"ReadOnlyKnowledgeBase",
         [](TEngineTestBed& b) { fs::permissions(b.folder.Path() / "Base/Words.Dat", fs::perms::owner_read); },
         TStepOutcome::FileCreateError,
         "Cannot create file \"Base\\Words.Dat\"",
         {{"W2.Dat", newPhraseLearned}},
         RLIM_INFINITY,
         true},
        {"DiskFullWhileAddingAReplyLeavesTheRepliesAsTheyWere",
         [](TEngineTestBed&) {},
         TStepOutcome::FileCreateError,
         "Cannot create file \"Base\\W2.Dat\"",
         {},
         kStatements.size() + 3},
        {"DiskFullWhileAddingAKeyKeepsTheReplyAdded",
         [](TEngineTestBed&) {},
         TStepOutcome::FileCreateError,
         "Cannot create file \"Base\\Words.Dat\"",
         {{"W2.Dat", newPhraseLearned}},
         newPhraseLearned.size()},
    };
}

// Every file in Base with its bytes.
std::map<std::string, std::string> BaseFiles(const TTempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path() / "Base")) {
        const std::string name = entry.path().filename().string();
        // Every entry is read whole, whatever its name, so a temporary file left behind by a save
        // would show up too.
        files[name] = folder.ReadBytes("Base/" + name);
    }
    return files;
}

class TBadInput : public ::testing::TestWithParam<TBadInputCase>, protected TEngineTestBed {
protected:
    // Each case gets a fresh base before arrange spoils it. The reply files hold different texts,
    // so the answer shows which of them the step drew from.
    TBadInput() {
        folder.WriteBytes("Base/Words.Dat", kWords);
        folder.WriteLines("Base/W1.Dat", {"Что?", "Почему?"});
        folder.WriteBytes("Base/W2.Dat", kStatements);
        folder.WriteLines("Base/Povtor.Dat", {"Ты повторяешься."});
        folder.WriteLines("Base/X.Dat", {"Не ругайся."});
        folder.WriteLines("Base/BigString.Dat", {"Слишком длинно."});
        folder.WriteLines("Base/CPUpvt.dat", {"Опять то же."});
        folder.WriteBytes("Base/Collection.Dat", "");
        shell.input = Cp("Новая фраза");
    }
};

TEST_P(TBadInput, EndsWithThePlatformErrorOrASoundAnswerAndChangesOnlyWhatItMeans) {
    const TBadInputCase& c = GetParam();
    // The skip comes before anything is arranged, as root could write the read-only file and the
    // expected error would not occur.
    if (c.stoppedByFileMode && ::geteuid() == 0)
        GTEST_SKIP() << "root writes a file whatever its mode says; the full-disk cases show a refused write";
    c.arrange(*this);
    // Taken after arrange, so the bad input itself is the state that the step must preserve.
    const std::map<std::string, std::string> before = BaseFiles(folder);

    const TStepResult result = AnswerInChild(engine, c.fileSizeLimit);

    EXPECT_EQ(static_cast<int>(result.outcome), static_cast<int>(c.outcome))
        << Cp1251ToUtf8(result.text.substr(0, 200));
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts in full, up to a
    // megabyte each; the message shows the first 200 bytes.
    EXPECT_TRUE(result.text == c.text) << "got " << result.text.size()
                                       << " bytes: " << Cp1251ToUtf8(result.text.substr(0, 200));
    const std::map<std::string, std::string> after = BaseFiles(folder);
    // Equal counts, together with finding each earlier name in the loop below, prove that the set
    // of files is the same.
    EXPECT_EQ(after.size(), before.size()) << "a file appeared or went away in Base";
    for (const auto& [name, bytes] : before) {
        const auto expected = c.changed.find(name);
        const std::string& wanted = expected == c.changed.end() ? bytes : expected->second;
        EXPECT_TRUE(after.count(name) && after.at(name) == wanted)
            << name << (expected == c.changed.end() ? " changed" : " is not as the step should leave it");
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, TBadInput, ::testing::ValuesIn(BadInputCases()),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace kolvar::testing
