// Any bytes as a line of the knowledge base, read through every line function
// of the engine: each stays inside the line and gives what its separators say
// (depth marks, key, bare key, answer count, answers and follow-ups, end
// mark, key words); a key is found exactly at its own line; a learned answer
// added to a line of the grammar gives a line of the grammar with one answer
// more and nothing else changed.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/KnowledgeLine.h"
#include "tests/crash/BaseGrammar.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace kolvar;
constexpr std::size_t npos = std::string_view::npos;

bool Inside(std::string_view part, std::string_view line) {
    return part.empty() || (part.data() >= line.data() && part.data() + part.size() <= line.data() + line.size());
}

void CheckParts(std::string_view line) {
    const std::size_t depth = std::min(line.find_first_not_of('_'), line.size());
    const std::size_t keyEnd = line.find('^');
    FUZZ_REQUIRE(LineDepth(line) == static_cast<int>(depth));
    FUZZ_REQUIRE(IsMainLine(line) == (depth == 0));
    const std::string_view key = KeyWithDepthMarks(line);
    FUZZ_REQUIRE(Inside(key, line) && key == line.substr(0, keyEnd));
    const std::string_view bareKey = KeyWithoutDepthMarks(line);
    FUZZ_REQUIRE(Inside(bareKey, line) && bareKey == key.substr(std::min(depth, key.size())));
    FUZZ_REQUIRE(HasEndMark(line) == line.ends_with('@'));
    const int answers =
        keyEnd == npos
            ? 0
            : static_cast<int>(std::count(line.begin() + static_cast<std::ptrdiff_t>(keyEnd), line.end(), ';'));
    FUZZ_REQUIRE(AnswerCount(line) == answers);
    FUZZ_REQUIRE(IsAnswerLine(line) == (keyEnd != npos && depth < keyEnd && answers > 0));
    if (keyEnd != npos) FUZZ_REQUIRE(HasLineKey(line, key));
    FUZZ_REQUIRE(!HasLineKey(line, std::string(key) + "^"));
}

void CheckAnswers(std::string_view line) {
    const int count = AnswerCount(line);
    std::size_t start = line.find('^');
    for (int number = -1; number <= count + 1; ++number) {
        const TAnswer answer = AnswerOf(line, number);
        FUZZ_REQUIRE(Inside(answer.said, line) && Inside(answer.followUp, line));
        if (number < 1 || number > count) continue;
        const std::size_t end = line.find(';', start + 1);
        const std::string_view text = line.substr(start + 1, end - start - 1);
        const std::string_view said = text.substr(0, text.find('|'));
        FUZZ_REQUIRE(answer.said == said);
        FUZZ_REQUIRE(answer.hasFollowUp == (said.size() < text.size()));
        if (answer.hasFollowUp) FUZZ_REQUIRE(answer.followUp == text.substr(said.size() + 1));
        start = end;
    }
}

void CheckKeyWords(std::string_view line) {
    TKeyWords words(line);
    std::string_view word;
    std::size_t next = 0;
    bool last = false;
    while (words.Next(word)) {
        FUZZ_REQUIRE(!last && !word.empty() && Inside(word, line));
        FUZZ_REQUIRE(static_cast<std::size_t>(word.data() - line.data()) == next);
        FUZZ_REQUIRE(word.find_first_of(" ^", 1) == npos);
        next += word.size() + 1;
        // The word a "^" ends is the last, and so is one that begins with it.
        last = word.front() == '^' || next > line.size() || line[next - 1] == '^';
    }
    FUZZ_REQUIRE(last || next >= line.size());
}

void CheckNewAnswer(std::string_view line, std::string_view answer) {
    if (!testing::IsKnowledgeLine(line) || answer.empty() || !testing::IsPhraseListLine(answer)) return;
    const std::string extended = WithNewAnswer(line, answer);
    FUZZ_REQUIRE(testing::IsKnowledgeLine(extended));
    FUZZ_REQUIRE(AnswerCount(extended) == AnswerCount(line) + 1);
    FUZZ_REQUIRE(KeyWithDepthMarks(extended) == KeyWithDepthMarks(line));
    FUZZ_REQUIRE(HasEndMark(extended) == HasEndMark(line));
    // Taking the new answer out again somewhere after the key gives the line.
    const std::string added = std::string(answer) + ";";
    bool restored = false;
    for (std::size_t at = extended.find(added, KeyWithDepthMarks(line).size()); at != npos && !restored;
         at = extended.find(added, at + 1))
        restored = extended.substr(0, at) + extended.substr(at + added.size()) == line;
    FUZZ_REQUIRE(restored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string line = input.ConsumeRandomLengthString(1000);
    const std::string answer = input.ConsumeRemainingBytesAsString();
    CheckParts(line);
    CheckAnswers(line);
    CheckKeyWords(line);
    CheckNewAnswer(line, answer);
    return 0;
}
