/*
 * Checks the life of the conversation log: the header and the phrases gather in the engine's
 * buffer, and the exit command appends that buffer with a trailer to Base/Log.dat and then closes
 * the main window. The tests compare the file byte by byte, because line ends and the Cp1251
 * encoding are part of what is kept. The later ones make a step fail and check that the old file
 * and the buffer survive and that the window stays open.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/engine/ticks_and_log/TickFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace kolvar::testing {
namespace {

const std::string kRule(53, '=');
const std::string kStart = "Начало диалога: Дата - 19.12.2026   |   Время - 14:05:09";
const std::string kCount = "//Загружено фраз и выражений выученных программой: 3";
const std::string kEnd = "Конец диалога: Дата - 19.12.2026   |   Время - 14:05:09";
const std::string kUser = "[14:05:09] USER:     Привет.";
const std::string kCpu = "[14:05:09] CPU:     Здравствуй!";
const std::string kOldEntry = "Прежняя запись";

// The bytes of UTF-8 lines as the log file stores them.
std::string Stored(const std::vector<std::string>& utf8Lines) {
    std::string bytes;
    for (const std::string& line : utf8Lines) bytes += Cp(line) + "\r\n";
    return bytes;
}

class TLogTest : public TTickTest {
public:
    // The three lines of Words.Dat are the 3 in kCount. Log.dat has to exist beforehand, since the
    // engine appends to it but does not create it.
    void SetUp() override {
        folder.WriteLines("Base/Words.Dat", {"ПРИВЕТ^Привет!;Здравствуй!|Как дела?;", "_КАК ДЕЛА^Хорошо.;", "ПОКА^"});
        folder.WriteLines("Base/Log.dat", {kOldEntry});
    }
};

void Converse(TDialogueEngine& engine) {
    engine.OutputUserPhrase(Cp("Привет."));
    engine.OutputCpuPhrase(Cp("Здравствуй!"));
}

void Undo(TDialogueEngine& engine, int times) {
    for (int i = 0; i < times; ++i) engine.DropLastLogLine();
}

// An entry on disk is an empty line, the buffer, another empty line, the end line and the rule.
// The expected lines of a case therefore show what its run left in the buffer.
struct TExitCase {
    // Becomes part of the generated test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::function<void(TDialogueEngine&)> run;  // what happens before the exit command
    std::vector<std::string> entry;
};

// Names the case in test listings.
void PrintTo(const TExitCase& c, std::ostream* out) { *out << c.name; }

// The header puts four lines into the buffer: rule, start, count and an empty line. One phrase
// makes five, and three undos leave the rule and the start. Six undos on the bare header empty the
// buffer, and the two left over do nothing. NewDialogue empties it as well, header included, and
// writes no new header.
const TExitCase kExitCases[] = {
    {"NothingSaid", [](TDialogueEngine& e) { e.WriteLogHeader(); }, {"", kRule, kStart, kCount, "", "", kEnd, kRule}},
    {"ShortConversation",
     [](TDialogueEngine& e) {
         e.WriteLogHeader();
         Converse(e);
     },
     {"", kRule, kStart, kCount, "", kUser, kCpu, "", kEnd, kRule}},
    {"NewDialogueWithNothingSaidSince",
     [](TDialogueEngine& e) {
         e.WriteLogHeader();
         Converse(e);
         e.NewDialogue();
     },
     {"", "", kEnd, kRule}},
    {"NewDialogueThenAPhrase",
     [](TDialogueEngine& e) {
         e.WriteLogHeader();
         Converse(e);
         e.NewDialogue();
         Converse(e);
     },
     {"", kUser, kCpu, "", kEnd, kRule}},
    {"UndoOverTheHeader",
     [](TDialogueEngine& e) {
         e.WriteLogHeader();
         e.OutputUserPhrase(Cp("Привет."));
         Undo(e, 3);
     },
     {"", kRule, kStart, "", kEnd, kRule}},
    {"UndoPastEveryLine",
     [](TDialogueEngine& e) {
         e.WriteLogHeader();
         Undo(e, 6);
     },
     {"", "", kEnd, kRule}},
};

class TExitTest : public TLogTest, public ::testing::WithParamInterface<TExitCase> {};

TEST_P(TExitTest, AppendsTheEntryAndClosesTheWindow) {
    const TExitCase& c = GetParam();
    c.run(engine);
    const std::vector<std::string> buffer = engine.Log();
    // Drops what the run recorded, such as the pane being cleared by the header, so that the
    // exit's own call stands alone.
    shell.calls.clear();
    engine.WriteLogTrailer();
    std::vector<std::string> expected = {kOldEntry};
    expected.insert(expected.end(), c.entry.begin(), c.entry.end());
    EXPECT_EQ(folder.ReadBytes("Base/Log.dat"), Stored(expected));
    EXPECT_EQ(shell.calls, std::vector<std::string>{"CloseMainWindow"});
    EXPECT_EQ(engine.Log(), buffer) << "the exit leaves the buffer as it was";
}

INSTANTIATE_TEST_SUITE_P(EachConversation, TExitTest, ::testing::ValuesIn(kExitCases),
                         ::testing::PrintToStringParamName());

TEST_F(TLogTest, TwoRunsFollowOneAnotherInOneFile) {
    folder.WriteBytes("Base/Log.dat", "");
    engine.WriteLogHeader();
    Converse(engine);
    engine.WriteLogTrailer();
    // A second engine stands for the next start of the program: it shares the shell, generator and
    // clock but begins with an empty buffer, so the first run's phrases must not come again.
    TDialogueEngine secondRun(shell, random, clock);
    secondRun.WriteLogHeader();
    secondRun.WriteLogTrailer();
    EXPECT_EQ(folder.ReadBytes("Base/Log.dat"), Stored({"", kRule, kStart, kCount, "", kUser, kCpu, "", kEnd, kRule,  //
                                                        "", kRule, kStart, kCount, "", "", kEnd, kRule}));
}

TEST_F(TLogTest, EndsEveryOldLineWithCrLf) {
    struct Row {
        const char* name;
        std::string old;
        std::string kept;
        std::string fromNul;  // no part of any line: it stays after the entry
    };
    // The old text is brought to CR LF before the entry follows. A NUL ends that text: the entry
    // goes in front of it and the bytes from the NUL on stay as they were. Those strings are given
    // with their lengths, 10 and 7, because a plain literal would stop at the NUL.
    const Row rows[] = {
        {"cr lf", "a\r\nb\r\n", "a\r\nb\r\n", ""},
        {"empty file", "", "", ""},
        {"lone lf", "a\nb\n", "a\r\nb\r\n", ""},
        {"last line without an end", "a\r\nb", "a\r\nb\r\n", ""},
        {"lone cr", "a\rb\r\n", "a\r\nb\r\n", ""},
        {"nul", std::string("a\r\n\0rest\r\n", 10), "a\r\n", std::string("\0rest\r\n", 7)},
    };
    for (const Row& row : rows) {
        folder.WriteBytes("Base/Log.dat", row.old);
        // No header was written, so the buffer is empty and the entry is the same four lines in
        // each row.
        engine.WriteLogTrailer();
        EXPECT_EQ(folder.ReadBytes("Base/Log.dat"), row.kept + Stored({"", "", kEnd, kRule}) + row.fromNul) << row.name;
    }
}

TEST_F(TLogTest, AMissingLogKeepsTheWindowOpenAndTheBuffer) {
    std::filesystem::remove("Base/Log.dat");
    engine.WriteLogHeader();
    Converse(engine);
    const std::vector<std::string> buffer = engine.Log();
    EXPECT_EQ(ErrorOf([&] { engine.WriteLogTrailer(); }), "Cannot open file \"Base\\Log.dat\"");
    EXPECT_TRUE(shell.CallsStartingWith("CloseMainWindow").empty());
    EXPECT_FALSE(std::filesystem::exists("Base/Log.dat")) << "the log is never created";
    EXPECT_EQ(engine.Log(), buffer);
}

// The old log as it stood, both where the entry is appended and where the
// whole file is rewritten.
const std::string kOldLogs[] = {Stored({kOldEntry, "", kRule}), Cp(kOldEntry) + "\n\n" + kRule + "\n"};

TEST_F(TLogTest, AReadOnlyLogKeepsTheWindowOpenAndTheFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
    for (const std::string& old : kOldLogs) {
        // The mode is set back at the end of each round, as the next one has to write the file
        // again.
        folder.WriteBytes("Base/Log.dat", old);
        ::chmod("Base/Log.dat", 0444);
        EXPECT_EQ(ErrorOf([&] { engine.WriteLogTrailer(); }), "Cannot create file \"Base\\Log.dat\"");
        EXPECT_EQ(folder.ReadBytes("Base/Log.dat"), old);
        ::chmod("Base/Log.dat", 0644);
    }
    EXPECT_TRUE(shell.CallsStartingWith("CloseMainWindow").empty());
}

TEST_F(TLogTest, AWriteThatFailsPartWayLeavesTheOldLogWhole) {
    engine.WriteLogHeader();
    Converse(engine);
    for (const std::string& old : kOldLogs) {
        folder.WriteBytes("Base/Log.dat", old);
        std::string error;
        {
            // The first old log has 73 bytes, so the limit of 83 leaves 10 for the entry. The
            // second has 70, which grow to 73 with CR LF ends, so its limit of 80 leaves 7. The
            // inner block destroys the limit before the file is checked and before the next round
            // writes its own.
            const TFileSizeLimit diskFull(old.size() + 10);  // room for a piece of the entry only
            error = ErrorOf([&] { engine.WriteLogTrailer(); });
        }
        EXPECT_EQ(error, "Cannot create file \"Base\\Log.dat\"");
        EXPECT_EQ(folder.ReadBytes("Base/Log.dat"), old);
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("Base")) ++files;
        EXPECT_EQ(files, 2) << "Words.Dat and Log.dat, no temporary file";
    }
    EXPECT_TRUE(shell.CallsStartingWith("CloseMainWindow").empty());
}

TEST_F(TLogTest, AHeaderThatFailsLeavesNothingForItsRetry) {
    std::filesystem::remove("Base/Words.Dat");
    // The pane is cleared before the base is read, hence one ClearDialoguePane for each attempt.
    // The rule and start lines must not stay in the buffer, or the retry would log them twice.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(ErrorOf([&] { engine.WriteLogHeader(); }), "Cannot open file \"Base\\Words.dat\"");
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"ClearDialoguePane", "ClearDialoguePane"}));
    EXPECT_TRUE(engine.Log().empty());
    // The empty line counts too, so the header again reports 3.
    folder.WriteLines("Base/Words.Dat", {"ПРИВЕТ^Привет!;", "", "ПОКА^"});
    engine.WriteLogHeader();
    EXPECT_EQ(LogLines(), (std::vector<std::string>{kRule, kStart, kCount, ""}));
}

// 23:59:59 on 19.12.2026 at the first reading, midnight of the next day after it.
class TMidnightClock : public TFixedClock {
public:
    std::tm Now() const override {
        // Must come first, since the base class counts the reading that is tested below.
        std::tm now = TFixedClock::Now();
        if (readings == 1) {
            now.tm_hour = 23;
            now.tm_min = 59;
            now.tm_sec = 59;
        } else {
            now.tm_mday = 20;
            now.tm_hour = now.tm_min = now.tm_sec = 0;
        }
        return now;
    }
};

TEST_F(TLogTest, ALineAtMidnightTakesDateAndTimeFromOneReading) {
    // Each engine gets a clock of its own, so that its line falls on the first reading. Taking
    // date and time from two readings would mix the two days, for example 19.12 with 00:00:00.
    TMidnightClock headerClock;
    TDialogueEngine headerRun(shell, random, headerClock);
    headerRun.WriteLogHeader();
    EXPECT_EQ(Cp1251ToUtf8(headerRun.Log().at(1)), "Начало диалога: Дата - 19.12.2026   |   Время - 23:59:59");

    TMidnightClock trailerClock;
    TDialogueEngine trailerRun(shell, random, trailerClock);
    trailerRun.WriteLogTrailer();
    EXPECT_EQ(folder.ReadLines("Base/Log.dat").at(3), "Конец диалога: Дата - 19.12.2026   |   Время - 23:59:59");
}

}  // namespace
}  // namespace kolvar::testing
