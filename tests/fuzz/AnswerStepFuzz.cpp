// The whole answer step on a small Base folder made from the input, a few
// phrases in a row, every random draw taken from the input. The engine raises
// nothing but the platform's errors, and after each step:
// - "Base\Words.Dat" lost at most the one line that learning extended and
//   gained only that line with the phrase as a new answer and the phrase's
//   bare key, each of the form the program writes (lines may move);
// - "Base\W1.Dat" and "Base\W2.Dat" together gained at most the phrase, a
//   line of a phrase list, and lost nothing;
// - "Base\Collection.Dat" gained at most ">>> " and the phrase;
// - every other file, and the names in Base, stayed as they were.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/DialogueEngine.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/LineFile.h"
#include "platform/Paths.h"
#include "tests/crash/BaseGrammar.h"
#include "tests/fuzz/FuzzBase.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace kolvar;
namespace fs = std::filesystem;

class TFuzzRandom : public TRandom {
public:
    explicit TFuzzRandom(FuzzedDataProvider& input) : input_(input) {}
    void Reseed() override {}
    int Draw(int lo, int hi) override {
        if (lo > hi) throw EListIndexError(lo);
        return input_.ConsumeIntegralInRange(lo, hi);
    }

private:
    FuzzedDataProvider& input_;
};

// Every file of Base by name, with its bytes when it exists.
using TSnapshot = std::map<std::string, std::optional<std::string>>;

TSnapshot TakeSnapshot(const testing::TTempFolder& folder) {
    TSnapshot files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path() / "Base"))
        files[entry.path().filename().string()] = std::nullopt;
    for (auto& [name, bytes] : files) bytes = folder.ReadBytes("Base/" + name);
    return files;
}

// The name under which a file of the engine's stands in Base.
std::string NameOf(std::string_view engineName) { return ResolvePath(engineName).filename().string(); }

std::vector<std::string> LinesOf(const std::optional<std::string>& bytes) {
    if (!bytes) return {};
    const TLineFile file = TLineFile::FromText(*bytes);
    return {file.Lines().begin(), file.Lines().end()};
}

// The lines one version holds more often than the other, in both directions.
struct TLineChange {
    std::vector<std::string> added;
    std::vector<std::string> removed;
};

TLineChange Compare(const std::optional<std::string>& before, const std::optional<std::string>& after) {
    std::map<std::string, int> counts;
    for (const std::string& line : LinesOf(after)) ++counts[line];
    for (const std::string& line : LinesOf(before)) --counts[line];
    TLineChange change;
    for (const auto& [line, count] : counts) {
        for (int i = 0; i < count; ++i) change.added.push_back(line);
        for (int i = 0; i < -count; ++i) change.removed.push_back(line);
    }
    return change;
}

// `extended` is `line` with `answer` + ";" put in somewhere after its key.
bool IsExtensionOf(const std::string& extended, const std::string& line, const std::string& answer) {
    const std::size_t keyEnd = line.find('^');
    if (keyEnd == std::string::npos || extended.size() != line.size() + answer.size() + 1) return false;
    for (std::size_t at = keyEnd + 1; at <= line.size(); ++at)
        if (extended.compare(at, answer.size() + 1, answer + ";") == 0 && extended.compare(0, at, line, 0, at) == 0 &&
            extended.compare(at + answer.size() + 1, std::string::npos, line, at) == 0)
            return true;
    return false;
}

std::string LearnedKeyLine(const std::string& phrase) {
    std::string key;
    for (const char c : phrase)
        if (c != ',' && c != '.' && c != '!' && c != '?') key += c;
    return UpperCase(key) + "^";
}

void CheckKnowledgeBase(const std::optional<std::string>& before, const std::optional<std::string>& after,
                        const std::string& phrase) {
    const TLineChange change = Compare(before, after);
    const std::string bareKey = LearnedKeyLine(phrase);
    // A key the base knew already is never learned again.
    const std::vector<std::string> old = LinesOf(before);
    const bool known =
        std::any_of(old.begin(), old.end(), [&](const std::string& l) { return l.starts_with(bareKey); });
    FUZZ_REQUIRE(change.removed.size() <= 1 && change.added.size() <= change.removed.size() + 1);
    std::size_t extensions = 0;
    for (const std::string& line : change.added) {
        if (line == bareKey || IsExtensionOf(line, bareKey, phrase)) {
            FUZZ_REQUIRE(!known && testing::IsKnowledgeLine(line));
            extensions += line == bareKey ? 0 : 1;
            continue;
        }
        // Only the line that learning took out may come back, extended.
        FUZZ_REQUIRE(change.removed.size() == 1 && IsExtensionOf(line, change.removed.front(), phrase));
        ++extensions;
        // The end mark stays the line's last character.
        FUZZ_REQUIRE(line.ends_with('@') == change.removed.front().ends_with('@'));
        if (testing::IsKnowledgeLine(change.removed.front())) FUZZ_REQUIRE(testing::IsKnowledgeLine(line));
    }
    FUZZ_REQUIRE(extensions <= 1 && extensions >= change.removed.size());
}

void CheckStep(const TSnapshot& before, const TSnapshot& after, const std::string& phrase) {
    FUZZ_REQUIRE(before.size() == after.size());
    for (const auto& [name, bytes] : before) FUZZ_REQUIRE(after.count(name) == 1);
    const std::string knowledgeBase = NameOf("Base\\Words.Dat");
    const std::string questions = NameOf("Base\\W1.Dat");
    const std::string statements = NameOf("Base\\W2.Dat");
    const std::string collection = NameOf("Base\\Collection.Dat");
    for (const auto& [name, bytes] : before) {
        if (name == knowledgeBase || name == questions || name == statements || name == collection) continue;
        FUZZ_REQUIRE(after.at(name) == bytes);
    }
    if (before.count(knowledgeBase)) CheckKnowledgeBase(before.at(knowledgeBase), after.at(knowledgeBase), phrase);

    std::vector<std::string> replies;
    for (const std::string& name : {questions, statements}) {
        if (!before.count(name)) continue;
        const TLineChange change = Compare(before.at(name), after.at(name));
        FUZZ_REQUIRE(change.removed.empty());
        replies.insert(replies.end(), change.added.begin(), change.added.end());
    }
    FUZZ_REQUIRE(replies.size() <= 1);
    for (const std::string& reply : replies) FUZZ_REQUIRE(reply == phrase && testing::IsPhraseListLine(reply));

    if (before.count(collection)) {
        const TLineChange change = Compare(before.at(collection), after.at(collection));
        FUZZ_REQUIRE(change.removed.empty() && change.added.size() <= 1);
        for (const std::string& line : change.added) FUZZ_REQUIRE(line == ">>> " + phrase);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static testing::TTempFolder folder;
    FuzzedDataProvider input(data, size);
    testing::WriteFuzzBase(input, folder);

    testing::TRecordingShell shell;
    TFuzzRandom random(input);
    testing::TFixedClock clock;
    TDialogueEngine engine(shell, random, clock);
    const int steps = input.ConsumeIntegralInRange(1, 4);
    std::string phrase;
    for (int step = 0; step < steps; ++step) {
        phrase = testing::ConsumePhrase(input, phrase);
        shell.mode = input.ConsumeBool() ? TDialogueMode::CpuCpu : TDialogueMode::CpuUser;
        shell.input = phrase;
        shell.exchangeFile = {phrase};
        const TSnapshot before = TakeSnapshot(folder);
        try {
            engine.AnswerPhrase();
        } catch (const EPlatformError&) {
            // A missing file or an empty list: the step ends, what it did stays.
        }
        CheckStep(before, TakeSnapshot(folder), engine.State().UserPhrase);
    }
    return 0;
}
