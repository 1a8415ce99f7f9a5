// The answer step on generated bases of 10 thousand to 1 million lines. Each
// figure stands beside two baselines over the same knowledge base: one plain
// read-and-split into fresh memory ("plain_ms", "x_plain" the step's time over
// it) and a minimal re-read, read() into a buffer kept from the last time plus
// a memchr pass for the line ends ("reread_ms", "x_reread").
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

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

// What no way of reading the base can go below: the bytes copied from the
// page cache into memory already in place, and every line end found once.
double MinimalRereadSeconds() {
    static std::vector<char> kept;
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open("Base/Words.Dat", O_RDONLY | O_CLOEXEC);
    struct stat info {};
    ::fstat(fd, &info);
    if (kept.size() < static_cast<std::size_t>(info.st_size) + 1)
        kept.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t used = 0;
    for (ssize_t got; (got = ::read(fd, kept.data() + used, kept.size() - used)) > 0;)
        used += static_cast<std::size_t>(got);
    ::close(fd);
    std::size_t lines = 0;
    for (const char* p = kept.data(); (p = static_cast<const char*>(std::memchr(p, '\n', kept.data() + used - p))); ++p)
        ++lines;
    benchmark::DoNotOptimize(lines);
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
    for (std::size_t blank = phrase.find(' '); blank != std::string::npos;
         blank = phrase.find(' ', blank + between.size()))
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

// Times one answer step after one pass of each baseline over the same base,
// so that all three meet the same state of the machine; reports the step's time.
class TPairedTimes {
public:
    template <typename TStep>
    void Measure(benchmark::State& state, TStep step) {
        plain_ += PlainPassSeconds();
        reread_ += MinimalRereadSeconds();
        const double seconds = step();
        steps_ += seconds;
        state.SetIterationTime(seconds);
    }
    void Report(benchmark::State& state) const {
        const double iterations = static_cast<double>(state.iterations());
        state.counters["plain_ms"] = plain_ * 1e3 / iterations;
        state.counters["x_plain"] = steps_ / plain_;
        state.counters["reread_ms"] = reread_ * 1e3 / iterations;
        state.counters["x_reread"] = steps_ / reread_;
    }

private:
    double plain_ = 0;
    double reread_ = 0;
    double steps_ = 0;
};

void PlainReadAndSplit(benchmark::State& state) {
    EnterBase(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TLineFile::Load(kWordsFile).Count());
}

// What a step pays when the base changed: TLineFile::Reload into the memory
// of the last reading.
void ReloadIntoKeptMemory(benchmark::State& state) {
    EnterBase(static_cast<int>(state.range(0)));
    TLineFile kept = TLineFile::Load(kWordsFile);
    for (auto _ : state) {
        kept.Reload(kWordsFile);
        benchmark::DoNotOptimize(kept.Count());
    }
}

void MinimalReread(benchmark::State& state) {
    EnterBase(static_cast<int>(state.range(0)));
    for (auto _ : state) state.SetIterationTime(MinimalRereadSeconds());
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

// A new phrase each time, on the base as it was before: it joins the generic
// replies and becomes a bare key; after `lastAnswer`, the key of a line in
// the middle of the base, it also becomes an answer there and that line moves
// to the end, a rewrite of the whole base.
void LearnFromTheMiddle(benchmark::State& state, bool afterAnAnswer) {
    const int lines = static_cast<int>(state.range(0));
    EnterBase(lines);
    const int keyLine = AnswerLineAtOrBefore(lines / 2);
    const std::string lastAnswer = afterAnAnswer ? LowerCase(GeneratedKey(keyLine)) + "." : "";
    TAnswerRig rig;
    TPairedTimes times;
    int number = 0;
    for (auto _ : state) {
        RestoreBase();
        const std::string phrase = Utf8ToCp1251("новая мысль номер ") + std::to_string(++number);
        times.Measure(state, [&] { return rig.Answer(phrase, lastAnswer); });
        if (rig.engine.State().LineIndex != (afterAnAnswer ? keyLine : -1)) state.SkipWithError("learned otherwise");
    }
    times.Report(state);
}

void UnmatchedPhraseLearns(benchmark::State& state) { LearnFromTheMiddle(state, true); }
void UnmatchedPhraseLearnsByAppending(benchmark::State& state) { LearnFromTheMiddle(state, false); }

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(PlainReadAndSplit)->Apply(Sizes);
BENCHMARK(MinimalReread)->Apply(Sizes)->UseManualTime();
BENCHMARK(ReloadIntoKeptMemory)->Apply(Sizes);
BENCHMARK(WholeKeyNearTheEnd)->Apply(Sizes)->UseManualTime();
BENCHMARK(KeyWordsNearTheEnd)->Apply(Sizes)->UseManualTime();
BENCHMARK(UnmatchedPhraseLearns)->Apply(Sizes)->UseManualTime();
BENCHMARK(UnmatchedPhraseLearnsByAppending)->Apply(Sizes)->UseManualTime();

}  // namespace
}  // namespace kolvar::bench
