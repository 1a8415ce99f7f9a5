// The base counts on a million-line base and the exit's log entry on a 50 MB
// log. Each figure stands beside the plain file operation it cannot do without
// ("plain_ms": loading the base; appending the entry), and "x_plain" is the
// operation's time over it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/GeneratedBase.h"
#include "engine/DialogueEngine.h"
#include "platform/Cp1251.h"
#include "platform/LineFile.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TempFolder.h"

namespace kolvar::bench {
namespace {

using TSeconds = std::chrono::duration<double>;

constexpr int kBaseLines = 1'000'000;
constexpr std::size_t kLogBytes = 50u << 20;
const std::string kLogFile = "Base\\Log.dat";

// Earlier conversations filling "Base\Log.dat", each line ended as the program ends it.
void WriteBigLog() {
    const std::string user = Utf8ToCp1251("[14:05:09] USER:     Как тебя зовут, скажи мне?\r\n");
    const std::string cpu = Utf8ToCp1251("[14:05:09] CPU:     Меня зовут Колвар. А тебя?\r\n");
    std::string bytes;
    bytes.reserve(kLogBytes + user.size() + cpu.size());
    while (bytes.size() < kLogBytes) bytes += user + cpu;
    std::ofstream("Base/Log.dat", std::ios::binary) << bytes;
}

// The generated folder, made once and entered at each call: other benchmarks
// of this program work in folders of their own.
void EnterGeneratedFolder() {
    static const testing::TTempFolder folder;  // enters it
    static const bool written = (WriteGeneratedBase(kBaseLines), WriteBigLog(), true);
    (void)written;
    std::filesystem::current_path(folder.Path());
}

// An engine whose log buffer holds the header and a short conversation.
struct TEngineBed {
    TEngineBed() {
        engine.WriteLogHeader();
        for (int i = 0; i < 10; ++i) {
            engine.OutputUserPhrase(Utf8ToCp1251("Как тебя зовут?"));
            engine.OutputCpuPhrase(Utf8ToCp1251("Меня зовут Колвар."));
        }
    }
    testing::TRecordingShell shell;
    testing::TScriptedRandom random;
    testing::TFixedClock clock;
    TDialogueEngine engine{shell, random, clock};
};

template <class TAction>
double SecondsOf(const TAction& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return TSeconds(std::chrono::steady_clock::now() - start).count();
}

// Times `operation` of the engine against the best of three runs of `plain`.
template <class TPlain>
void Measure(benchmark::State& state, void (TDialogueEngine::*operation)(), const TPlain& plain) {
    EnterGeneratedFolder();
    TEngineBed bed;
    double plainSeconds = 1e9;
    for (int i = 0; i < 3; ++i) plainSeconds = std::min(plainSeconds, SecondsOf(plain));
    double total = 0;
    for (auto _ : state) {
        const double seconds = SecondsOf([&] { (bed.engine.*operation)(); });
        state.SetIterationTime(seconds);
        total += seconds;
        bed.shell.calls.clear();
    }
    state.counters["plain_ms"] = plainSeconds * 1e3;
    state.counters["x_plain"] = total / static_cast<double>(state.iterations()) / plainSeconds;
}

void LoadBase() { benchmark::DoNotOptimize(TLineFile::Load("Base\\Words.Dat").Count()); }

void CountBaseOfAMillionLines(benchmark::State& state) { Measure(state, &TDialogueEngine::CountBase, LoadBase); }

void CountExpressionsOfAMillionLines(benchmark::State& state) {
    Measure(state, &TDialogueEngine::CountExpressions, LoadBase);
}

// The plain pass appends the lines of an exit's entry without looking at the old log.
void WriteLogTrailerOn50Megabytes(benchmark::State& state) {
    EnterGeneratedFolder();
    const TEngineBed bed;
    const std::string trailer = Utf8ToCp1251("Конец диалога: Дата - 19.12.2026   |   Время - 14:05:09");
    const std::string rule(53, '=');
    std::vector<std::string_view> entry = {""};
    entry.insert(entry.end(), bed.engine.Log().begin(), bed.engine.Log().end());
    entry.insert(entry.end(), {"", trailer, rule});
    Measure(state, &TDialogueEngine::WriteLogTrailer, [&] { AppendLines(kLogFile, entry); });
}

BENCHMARK(CountBaseOfAMillionLines)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(CountExpressionsOfAMillionLines)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(WriteLogTrailerOn50Megabytes)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace kolvar::bench
