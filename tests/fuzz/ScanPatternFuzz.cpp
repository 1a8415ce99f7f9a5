// Any phrase and pattern through the pattern scan and the two key searches.
// The scan is held against its plain definition (one walk through the
// upper-cased phrase that never steps back); a pattern found really occurs in
// the upper-cased phrase, ending where the scan says; a line fits by its
// whole key or by its key words exactly when its key, or each key word in
// turn after the one before, is found that way.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/KnowledgeLine.h"
#include "platform/Cp1251.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace kolvar;
constexpr std::size_t npos = std::string_view::npos;

// The scan as defined: a character that breaks a partial match is not tried
// again as the start of a new one.
std::size_t PlainScan(std::string_view upper, std::string_view pattern, std::size_t from) {
    if (pattern.empty()) return npos;
    std::size_t matched = 0;
    for (std::size_t i = from; i < upper.size(); ++i) {
        if (upper[i] == pattern[matched]) {
            if (++matched == pattern.size()) return i + 1;
        } else {
            matched = 0;
        }
    }
    return npos;
}

// `upper` is the phrase upper-cased by the platform's tables.
void CheckScan(const TUpperPhrase& phrase, const std::string& upper, std::string_view pattern, std::size_t from) {
    const std::size_t end = phrase.ScanFrom(pattern, from);
    FUZZ_REQUIRE(end == PlainScan(upper, pattern, from));
    if (end != npos) {
        FUZZ_REQUIRE(end >= from + pattern.size() && end <= upper.size());
        FUZZ_REQUIRE(std::string_view(upper).substr(end - pattern.size(), pattern.size()) == pattern);
    }
    if (from == 0) FUZZ_REQUIRE(ScanPattern(phrase, pattern) == (end != npos));
    if (upper.starts_with(pattern) && from == 0 && !pattern.empty()) FUZZ_REQUIRE(end == pattern.size());
}

void CheckFits(const TUpperPhrase& phrase, const std::string& upper, std::string_view line) {
    const bool answerLine = IsAnswerLine(line);
    FUZZ_REQUIRE(FitsWholeKey(phrase, line) == (answerLine && PlainScan(upper, KeyWithDepthMarks(line), 0) != npos));
    bool wordsFound = answerLine;
    TKeyWords words(line);
    std::string_view word;
    for (std::size_t at = 0; wordsFound && words.Next(word);) {
        if (word == "^") break;  // found at once
        at = PlainScan(upper, word, at);
        wordsFound = at != npos;
    }
    FUZZ_REQUIRE(FitsKeyWords(phrase, line) == wordsFound);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string pattern = input.ConsumeRandomLengthString(64);
    const std::size_t from = input.ConsumeIntegralInRange<std::size_t>(0, 8);
    const std::string phrase = input.ConsumeRemainingBytesAsString();
    const TUpperPhrase scanned(phrase);
    const std::string upper = UpperCase(phrase);
    for (int byte = 0; byte < 256; ++byte)
        FUZZ_REQUIRE(scanned.HoldsByte(static_cast<char>(byte)) == (upper.find(static_cast<char>(byte)) != npos));
    CheckScan(scanned, upper, pattern, 0);
    CheckScan(scanned, upper, pattern, from);
    CheckFits(scanned, upper, pattern);
    return 0;
}
