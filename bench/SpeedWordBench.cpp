// Speed Word's dictionary: loading it at a click, one lookup of a tick and
// the memory it holds, on the delivered dictionary (argument 0) and on a
// generated one of a million words (argument 1) that keeps the delivered
// one's spread of first letters. "plain_ms" is one TLineFile::Load of the
// file and "x_plain" the load over it; a lookup shows "scan_us", the
// file-order pass it replaces.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/Cp1251.h"
#include "platform/LineFile.h"
#include "platform/PrefixIndex.h"
#include "tests/support/PrefixScan.h"
#include "tests/support/TempFolder.h"

namespace kolvar::bench {
namespace {

using TSeconds = std::chrono::duration<double>;

constexpr std::size_t kGeneratedWords = 1'000'000;
const std::string kDelivered = KOLVAR_DATA_DIR "/Base/dictionary.dat";

// The delivered words again and again, each round with an ending of its own.
std::string WriteGeneratedDictionary() {
    static const testing::TTempFolder folder;
    const std::string path = (folder.Path() / "dictionary.dat").string();
    const TLineFile words = TLineFile::Load(kDelivered);
    const std::array<std::string, 6> endings = {
        "", Utf8ToCp1251("ами"), Utf8ToCp1251("ого"), Utf8ToCp1251("ость"), Utf8ToCp1251("ик"), Utf8ToCp1251("ище")};
    std::string text;
    for (std::size_t i = 0; i < kGeneratedWords; ++i)
        text.append(words.Lines()[i % words.Count()])
            .append(endings[i / words.Count() % endings.size()])
            .append("\r\n");
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

const std::string& Dictionary(const benchmark::State& state) {
    static const std::string generated = WriteGeneratedDictionary();
    return state.range(0) == 0 ? kDelivered : generated;
}

template <class TAction>
double SecondsOf(const TAction& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return TSeconds(std::chrono::steady_clock::now() - start).count();
}

template <class TAction>
double BestSecondsOf(const TAction& action) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) best = std::min(best, SecondsOf(action));
    return best;
}

// The two letters most lines begin with: a prefix of them that no line has
// passes the largest bucket whole.
std::string CommonestStart(const TPrefixIndex& lines, std::size_t letters) {
    std::map<std::string, std::size_t> counts;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(static_cast<std::ptrdiff_t>(i));
        if (line.size() >= letters) ++counts[UpperCase(line.substr(0, letters))];
    }
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

void Load(benchmark::State& state) {
    const std::string& path = Dictionary(state);
    const double plain = BestSecondsOf([&] { benchmark::DoNotOptimize(TLineFile::Load(path).Count()); });
    double total = 0;
    for (auto _ : state) {
        const double seconds = SecondsOf([&] { benchmark::DoNotOptimize(TPrefixIndex::Load(path).Count()); });
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["plain_ms"] = plain * 1e3;
    state.counters["x_plain"] = total / static_cast<double>(state.iterations()) / plain;
}

void Lookup(benchmark::State& state, const std::string& prefix, std::size_t start, const TPrefixIndex& lines) {
    const double scan = BestSecondsOf([&] { benchmark::DoNotOptimize(FindByScan(lines, prefix, start)); });
    for (auto _ : state) benchmark::DoNotOptimize(lines.Find(prefix, start));
    state.counters["scan_us"] = scan * 1e6;
    state.counters["lines"] = static_cast<double>(lines.Count());
}

void LookupOfAPrefixNoLineHas(benchmark::State& state) {
    const TPrefixIndex lines = TPrefixIndex::Load(Dictionary(state));
    Lookup(state, CommonestStart(lines, 2) + Utf8ToCp1251("ЪЪЪ"), 0, lines);
}

// From the middle: the candidates that most lines are lie on both sides.
void LookupOfOneLetterMostLinesShare(benchmark::State& state) {
    const TPrefixIndex lines = TPrefixIndex::Load(Dictionary(state));
    Lookup(state, CommonestStart(lines, 1), lines.Count() / 2, lines);
}

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void MemoryHeld(benchmark::State& state) {
    const std::string& path = Dictionary(state);
    double held = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        const TPrefixIndex lines = TPrefixIndex::Load(path);
        held = static_cast<double>(HeapInUse() - before);
        benchmark::DoNotOptimize(lines.Count());
    }
    state.counters["held_mb"] = held / 1e6;
    state.counters["x_file"] = held / static_cast<double>(std::filesystem::file_size(path));
}

BENCHMARK(Load)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(LookupOfAPrefixNoLineHas)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupOfOneLetterMostLinesShare)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemoryHeld)->Arg(0)->Arg(1)->Iterations(3);

}  // namespace
}  // namespace kolvar::bench
