/*
 * Checks the two counting operations of the engine against small phrase bases written into a test
 * folder. CountBase splits the lines of Words.Dat into main lines and branches, a branch starting
 * with "_". CountExpressions adds the answer marks of Words.Dat to the line counts of nine phrase
 * lists. Results are read from the calls the recording shell collects, so their order is tested
 * together with their numbers.
 */
#include <filesystem>

#include "tests/engine/ticks_and_log/TickFixture.h"

namespace kolvar::testing {
namespace {

class TBaseStatistics : public TTickTest {
public:
    // The nine phrase lists, 50 lines together, spelled as a user's folder may spell them.
    void WritePhraseLists() const {
        const std::pair<const char*, int> lists[] = {
            {"Base/AI.dat", 1},        {"Base/Begin.dat", 2}, {"Base/CPUpvt.dat", 3},
            {"Base/BigString.Dat", 4}, {"Base/Pause.Dat", 5}, {"Base/Povtor.Dat", 6},
            {"Base/W1.Dat", 7},        {"Base/W2.Dat", 8},    {"Base/X.Dat", 14},
        };
        for (const auto& [file, lines] : lists) folder.WriteLines(file, std::vector<std::string>(lines, "Фраза."));
    }
};

TEST_F(TBaseStatistics, CountsLinesAndThePhrasesTheProgramCanSay) {
    WritePhraseLists();
    struct Row {
        const char* name;
        std::vector<std::string> base;
        std::vector<std::string> countBase;
        std::vector<std::string> countExpressions;
    };
    const Row rows[] = {
        // The marks of line 0 are not counted; a bare key adds none.
        {"three lines",
         {"ПРИВЕТ^Привет!;Здравствуй!|Как дела?;", "_КАК ДЕЛА^Хорошо.;", "ПОКА^"},
         {"ShowLoadingState(on)", "ShowBaseCounts(2, 1)", "ShowLoadingState(off)"},
         {"ShowExpressionCounts(Incoming, 3)", "ShowExpressionCounts(Outgoing, 51)",
          "ShowExpressionCounts(Total, 54)"}},
        // An empty line is a main line without marks; every ";" and "|" counts wherever it stands.
        {"empty line, bare branch key, marks anywhere",
         {"A^b;|c;", "", "_B^x|y|;", "C^", "_E^", "D^e;f;g|h;"},
         {"ShowLoadingState(on)", "ShowBaseCounts(4, 2)", "ShowLoadingState(off)"},
         {"ShowExpressionCounts(Incoming, 6)", "ShowExpressionCounts(Outgoing, 57)",
          "ShowExpressionCounts(Total, 63)"}},
    };
    for (const Row& row : rows) {
        folder.WriteLines("Base/Words.Dat", row.base);
        shell.calls.clear();
        engine.CountBase();
        EXPECT_EQ(shell.calls, row.countBase) << row.name;
        shell.calls.clear();
        engine.CountExpressions();
        EXPECT_EQ(shell.calls, row.countExpressions) << row.name;
    }
}

TEST_F(TBaseStatistics, AMissingFileEndsTheCountWhereItIsRead) {
    struct Row {
        const char* missing;
        void (TDialogueEngine::*count)();
        const char* error;
        std::vector<std::string> calls;
    };
    // The incoming count is shown before the phrase lists are opened, the outgoing one not until
    // all nine are read.
    const Row rows[] = {
        // The input line stays read-only until a later count completes.
        {"Base/Words.Dat",
         &TDialogueEngine::CountBase,
         "Cannot open file \"Base\\Words.Dat\"",
         {"ShowLoadingState(on)"}},
        {"Base/Words.Dat", &TDialogueEngine::CountExpressions, "Cannot open file \"Base\\Words.Dat\"", {}},
        {"Base/AI.dat",
         &TDialogueEngine::CountExpressions,
         "Cannot open file \"Base\\AI.Dat\"",
         {"ShowExpressionCounts(Incoming, 1)"}},
        {"Base/X.Dat",
         &TDialogueEngine::CountExpressions,
         "Cannot open file \"Base\\X.Dat\"",
         {"ShowExpressionCounts(Incoming, 1)"}},
    };
    for (const Row& row : rows) {
        // Brings back the list that the row before removed, so that one file is missing at a time.
        WritePhraseLists();
        folder.WriteLines("Base/Words.Dat", {"ПРИВЕТ^Привет!;"});
        std::filesystem::remove(row.missing);
        shell.calls.clear();
        EXPECT_EQ(ErrorOf([&] { (engine.*row.count)(); }), row.error) << row.missing;
        EXPECT_EQ(shell.calls, row.calls) << row.missing;
    }
}

}  // namespace
}  // namespace kolvar::testing
