// The answer step on generated bases of 10 thousand to 1 million lines. Each
// figure stands beside one plain read-and-split of the same knowledge base
// ("plain_ms"), and "x_plain" is the step's time over it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "bench/GeneratedBase.h"
#include "engine/DialogueEngine.h"
#include "platform/Cp1251.h"
#include "platform/LineFile.h"
#include "tests/support/FixedClock.h"
#include "tests/support/TempFolder.h"

namespace kolvar::bench {
namespace {

namespace fs = std::filesystem;
using TSeconds = std::chrono::duration<double>;

const std::string kWordsFile = "Base\\Words.Dat";

// A window that does nothing but hold the input line.
class TQuietShell : public TDialogueShell {
public:
    void ShowUserLine(const std::string&) override {}
    void ShowCpuLine(const std::string&) override {}
    void PlayUserSound() override {}
    void PlayCpuSound() override {}
    void ArmLeaveTimer(bool) override {}
    void ArmRemarkTimer(bool) override {}
    void ArmFollowUpTimer(bool) override {}
    void SetFollowUpInterval(int) override {}
    void SetBusyCursor(bool) override {}
    void ClearInputLine() override { input.clear(); }
    void WriteExchangeFile(const std::string&) override {}
    void ShowLoadingState(bool) override {}
    void ShowBaseCounts(int, int) override {}
    void ShowExpressionCounts(TExpressionItem, int) override {}
    void ClearDialoguePane() override {}
    void CloseMainWindow() override {}
    TDialogueMode DialogueMode() const override { return TDialogueMode::CpuUser; }
    std::string InputText() const override { return input; }
    std::string ExchangeLine0() const override { return {}; }

    std::string input;
};

// Every draw gives 2 where it can: LearnDie 2 lets an answer be learned, and
// the long-phrase draw 2 never looks at the length.
class TSteadyRandom : public TRandom {
public:
    void Reseed() override {}
    int Draw(int lo, int hi) override { return std::clamp(2, lo, hi); }
};

// Makes the folder of a generated base of `lines` lines the current
// directory; each size is generated once per run.
void EnterBase(int lines) {
    static const testing::TTempFolder root;
    const fs::path folder = root.Path() / std::to_string(lines);
    const bool fresh = fs::create_directories(folder);
    fs::current_path(folder);
    if (!fresh) return;
    WriteGeneratedBase(lines);
    for (const char* file : {"Words.Dat", "W1.Dat", "W2.Dat"}) fs::copy_file(fs::path("Base") / file, file);
}

// Puts back the files that learning changed, from the copies beside Base,
// and flushes them: the step's own flushes must not pay for this copy, as
// they never pay for a base that was saved long before.
void RestoreBase() {
    for (const char* file : {"Words.Dat", "W1.Dat", "W2.Dat"}) {
        const fs::path restored = fs::path("Base") / file;
        fs::copy_file(file, restored, fs::copy_options::overwrite_existing);
        const int fd = ::open(restored.c_str(), O_WRONLY | O_CLOEXEC);
        ::fsync(fd);
        ::close(fd);
    }
}

double PlainPassSeconds() {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(TLineFile::Load(kWordsFile).Count());
    return TSeconds(std::chrono::steady_clock::now() - start).count();
}

std::string LowerCase(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) c = kolvar::LowerCase(c);
    return lower;
}

// The key's words, lower case, with `between` between them.
std::string KeyPhrase(int line, const std::string& between) {
    std::string phrase = LowerCase(GeneratedKey(line));
    for (std::size_t blank = phrase.find(' '); blank != std::string::npos; blank = phrase.find(' ', blank + between.size()))
        phrase.replace(blank, 1, between);
    return phrase;
}

struct TAnswerRig {
    TQuietShell shell;
    TSteadyRandom random;
    testing::TFixedClock clock;
    TDialogueEngine engine{shell, random, clock};

    // One answer step with a fresh dialogue and no open topic; its time.
    double Answer(const std::string& phrase, const std::string& lastAnswer = "") {
        engine.NewDialogue();
        engine.State().BranchDepth = 0;
        engine.State().LastCpuPhrase = lastAnswer;
        shell.input = phrase;
        const auto start = std::chrono::steady_clock::now();
        engine.AnswerPhrase();
        return TSeconds(std::chrono::steady_clock::now() - start).count();
    }
};

// Times one answer step after one plain pass over the same base, so that
// both meet the same state of the machine; reports the step's time.
class TPairedTimes {
public:
    template <typename TStep>
    void Measure(benchmark::State& state, TStep step) {
        plain_ += PlainPassSeconds();
        const double seconds = step();
        steps_ += seconds;
        state.SetIterationTime(seconds);
    }
    void Report(benchmark::State& state) const {
        state.counters["plain_ms"] = plain_ * 1e3 / static_cast<double>(state.iterations());
        state.counters["x_plain"] = steps_ / plain_;
    }

private:
    double plain_ = 0;
    double steps_ = 0;
};

void PlainReadAndSplit(benchmark::State& state) {
    EnterBase(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TLineFile::Load(kWordsFile).Count());
}

// A phrase whose key stands `between` apart in it, answered from a line near
// the end of the base.
void AnswerFromTheEnd(benchmark::State& state, const std::string& between) {
    const int lines = static_cast<int>(state.range(0));
    EnterBase(lines);
    const int target = AnswerLineAtOrBefore(lines - 3);
    const std::string phrase = Utf8ToCp1251("скажи: ") + KeyPhrase(target, between);
    TAnswerRig rig;
    TPairedTimes times;
    for (auto _ : state) times.Measure(state, [&] { return rig.Answer(phrase); });
    if (rig.engine.State().TopicLine != target) state.SkipWithError("answered from another line");
    times.Report(state);
}

void WholeKeyNearTheEnd(benchmark::State& state) { AnswerFromTheEnd(state, " "); }
void KeyWordsNearTheEnd(benchmark::State& state) { AnswerFromTheEnd(state, " - "); }

// A new phrase each time: it joins the generic replies, becomes a bare key
// and an answer under the key of the previous answer, which stands in the
// middle of the base and moves to its end.
void UnmatchedPhraseLearns(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    EnterBase(lines);
    const int keyLine = AnswerLineAtOrBefore(lines / 2);
    const std::string lastAnswer = LowerCase(GeneratedKey(keyLine)) + ".";
    TAnswerRig rig;
    TPairedTimes times;
    int number = 0;
    for (auto _ : state) {
        RestoreBase();
        const std::string phrase = Utf8ToCp1251("новая мысль номер ") + std::to_string(++number);
        times.Measure(state, [&] { return rig.Answer(phrase, lastAnswer); });
        if (rig.engine.State().LineIndex != keyLine) state.SkipWithError("nothing learned");
    }
    times.Report(state);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(PlainReadAndSplit)->Apply(Sizes);
BENCHMARK(WholeKeyNearTheEnd)->Apply(Sizes)->UseManualTime();
BENCHMARK(KeyWordsNearTheEnd)->Apply(Sizes)->UseManualTime();
BENCHMARK(UnmatchedPhraseLearns)->Apply(Sizes)->UseManualTime();

}  // namespace
}  // namespace kolvar::bench
