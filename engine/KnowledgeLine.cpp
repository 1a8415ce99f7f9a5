/*
 * Takes knowledge-base lines apart and decides whether they answer a phrase. The two Fits tests go
 * from cheap to costly: the phrase's byte and pair sets, then the line grammar, then the scan. For
 * a line that fits, PickAnswer draws a number within AnswerCount and AnswerOf cuts out that
 * answer, while learning finds its line with HasLineKey and extends it with WithNewAnswer. The
 * views handed out point into the line passed in, so its text must outlive them.
 */
#include "engine/KnowledgeLine.h"

#include <algorithm>

#include "platform/Cp1251.h"

namespace kolvar {
namespace {

constexpr char kKeyEnd = '^';
constexpr char kDepthMark = '_';
constexpr char kAnswerEnd = ';';
constexpr char kFollowUpMark = '|';
constexpr char kEndMark = '@';
constexpr std::size_t npos = std::string_view::npos;

// Rejects at once most lines that cannot fit: the key and the first key word
// both begin with the line's first character, and with its second as well
// unless that one ends the first key word.
bool MayFit(const TUpperPhrase& phrase, std::string_view line) {
    // "Я ЗНАЮ^" is tested by "Я" alone, because its first key word ends there; "ПРИВЕТ^" is tested
    // by the pair "ПР".
    const bool twoShared = line.size() >= 2 && line[1] != ' ' && line[1] != kKeyEnd;
    return !line.empty() && phrase.MayHold(line.substr(0, twoShared ? 2 : 1));
}

}  // namespace

bool HoldsSeparator(std::string_view phrase) {
    // The length is given because a view made from the bare literal would stop at the NUL and
    // leave it out.
    constexpr std::string_view kLineBreaks("\r\n\0", 3);
    return phrase.find_first_of(kReservedChars) != npos || phrase.find_first_of(kLineBreaks) != npos;
}

int LineDepth(std::string_view line) {
    const std::size_t depth = line.find_first_not_of(kDepthMark);
    // A line of nothing but marks has no other character to find, so "___" has depth 3.
    return static_cast<int>(depth == npos ? line.size() : depth);
}

bool IsMainLine(std::string_view line) { return line.empty() || line.front() != kDepthMark; }

std::string_view KeyWithDepthMarks(std::string_view line) { return line.substr(0, line.find(kKeyEnd)); }

std::string_view KeyWithoutDepthMarks(std::string_view line) {
    std::string_view key = KeyWithDepthMarks(line);
    key.remove_prefix(std::min<std::size_t>(static_cast<std::size_t>(LineDepth(key)), key.size()));
    return key;
}

bool IsAnswerLine(std::string_view line) {
    const std::size_t keyEnd = line.find(kKeyEnd);
    // "__^Да;" has depth 2 and its "^" at 2, so no key is left and the line is refused.
    if (keyEnd == npos || static_cast<std::size_t>(LineDepth(line)) >= keyEnd) return false;
    // This makes AnswerCount at least 1 for an answer line, which PickAnswer needs for a range
    // that is not empty.
    return line.find(kAnswerEnd, keyEnd + 1) != npos;
}

int AnswerCount(std::string_view line) {
    const std::size_t keyEnd = line.find(kKeyEnd);
    if (keyEnd == npos) return 0;
    return static_cast<int>(std::count(line.begin() + static_cast<std::ptrdiff_t>(keyEnd) + 1, line.end(), kAnswerEnd));
}

bool HasEndMark(std::string_view line) { return !line.empty() && line.back() == kEndMark; }

// The key must be followed directly by "^": "ДА" is the key of "ДА^Нет;" but not of "ДАЧА^Нет;".
// The length is tested first, so the index stays inside the line.
bool HasLineKey(std::string_view line, std::string_view key) {
    // A key holding "^" can be no line's key: a line's key ends at its first "^".
    return line.size() > key.size() && line[key.size()] == kKeyEnd && line.starts_with(key) &&
           key.find(kKeyEnd) == npos;
}

// The line must hold a "^", as those accepted by HasLineKey do; without one, npos + 1 wraps to 0
// and the answer would land in front of the text. Adding "Пока." to "ДА^Привет;@" gives
// "ДА^Привет;Пока.;@", and to the bare key "ДА^" gives "ДА^Пока.;".
std::string WithNewAnswer(std::string_view line, std::string_view answer) {
    const std::size_t keyEnd = line.find(kKeyEnd);
    const std::size_t lastAnswerEnd = line.rfind(kAnswerEnd);
    const std::size_t at =
        (lastAnswerEnd != npos && keyEnd != npos && lastAnswerEnd > keyEnd ? lastAnswerEnd : keyEnd) + 1;
    std::string extended(line.substr(0, at));
    extended.append(answer);
    extended += kAnswerEnd;
    extended.append(line.substr(at));
    return extended;
}

TAnswer AnswerOf(std::string_view line, int number) {
    std::size_t start = line.find(kKeyEnd);
    // Answer 1 starts at the "^" without a turn of the loop; a number past the last answer ends in
    // an empty TAnswer.
    for (int k = 1; k < number && start != npos; ++k) start = line.find(kAnswerEnd, start + 1);
    if (start == npos) return {};
    const std::size_t end = line.find(kAnswerEnd, start + 1);
    if (end == npos) return {};
    const std::string_view text = line.substr(start + 1, end - start - 1);
    const std::size_t split = text.find(kFollowUpMark);
    if (split == npos) return {text, {}, false};
    // In "ДА^Привет|Как дела?;" the follow-up is "Как дела?"; any further "|" stays in its text.
    return {text.substr(0, split), text.substr(split + 1), true};
}

bool TKeyWords::Next(std::string_view& word) {
    if (done_ || start_ >= line_.size()) return false;
    // The first character is taken whatever it is, so each word has at least one character and the
    // second of two blanks begins the next word.
    std::size_t end = start_ + 1;
    while (end < line_.size() && line_[end] != ' ' && line_[end] != kKeyEnd) ++end;
    word = line_.substr(start_, end - start_);
    // The word a "^" ends is the last, and so is one that begins with the "^".
    done_ = end == line_.size() || line_[end] == kKeyEnd || line_[start_] == kKeyEnd;
    // This may step past the end of the line, which the test at the top catches.
    start_ = end + 1;
    return true;
}

TUpperPhrase::TUpperPhrase(std::string_view phrase) : text_(UpperCase(phrase)) {
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // Cp1251 letters lie above 0x7F and would give a negative index where char is signed.
        bytes_.set(static_cast<unsigned char>(text_[i]));
        if (i + 1 < text_.size()) pairs_.set(PairIndex(text_[i], text_[i + 1]));
    }
}

bool TUpperPhrase::MayHold(std::string_view pattern) const {
    if (pattern.size() >= 2) return pairs_.test(PairIndex(pattern[0], pattern[1]));
    return !pattern.empty() && HoldsByte(pattern.front());
}

std::size_t TUpperPhrase::ScanFrom(std::string_view pattern, std::size_t from) const {
    // Also turns away an empty pattern, which the loop below could not index.
    if (!MayHold(pattern)) return npos;
    std::size_t matched = 0;
    for (std::size_t i = from; i < text_.size(); ++i) {
        if (text_[i] != pattern[matched]) {
            // The current character is dropped along with the partial match: "ААБ" is not found in
            // "АААБ", since the third "А" breaks the match and only "Б" is left.
            matched = 0;
        } else if (++matched == pattern.size()) {
            return i + 1;
        }
    }
    return npos;
}

bool ScanPattern(const TUpperPhrase& phrase, std::string_view pattern) { return phrase.ScanFrom(pattern, 0) != npos; }

// Builds the sets anew at each call; to test many patterns on one phrase, prepare a TUpperPhrase
// once.
bool ScanPattern(std::string_view phrase, std::string_view pattern) {
    return ScanPattern(TUpperPhrase(phrase), pattern);
}

// The marks are part of the pattern, so "_ДА^Нет;" fits only a phrase that itself holds "_ДА";
// SearchBranch compares without them.
bool FitsWholeKey(const TUpperPhrase& phrase, std::string_view line) {
    return MayFit(phrase, line) && IsAnswerLine(line) && ScanPattern(phrase, KeyWithDepthMarks(line));
}

bool FitsKeyWords(const TUpperPhrase& phrase, std::string_view line) {
    if (!MayFit(phrase, line) || !IsAnswerLine(line)) return false;
    TKeyWords words(line);
    std::string_view word;
    std::size_t at = 0;
    while (words.Next(word)) {
        // Such a word comes from a line like "КАК ^ Да;", where blanks stand on both sides of the
        // "^".
        if (word.size() == 1 && word.front() == kKeyEnd) break;  // found at once
        // Each word is sought from where the last one ended: "КАК ДЕЛА^" fits "НУ КАК ТВОИ ДЕЛА",
        // but in "ДЕЛА КАК" nothing is left after "КАК". Word borders are not checked, so "КАКОЙ"
        // holds "КАК" too.
        at = phrase.ScanFrom(word, at);
        if (at == npos) return false;
    }
    return true;
}

}  // namespace kolvar
