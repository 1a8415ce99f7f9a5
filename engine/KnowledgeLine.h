#pragma once
// The line grammar of "Base\Words.Dat" and the pattern scan.
//
//   ["_"...] key "^" answer ";" [answer ";"]... [trailing text] ["@"]
//
// The leading "_" are the depth marks (none: a main line); an answer may hold
// a follow-up after its first "|"; "@" as the last character is the end mark.
// Every function here reads only inside the line it is given, whatever the
// line holds; the searches pass over lines that break the grammar.
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

namespace kolvar {

// The separators of the grammar, which the window keeps out of typed phrases.
inline constexpr std::string_view kReservedChars = "^_;@|";

// True when learning the phrase would forge a line: it holds a separator, a
// line break or a NUL (which ends the text of a line file).
bool HoldsSeparator(std::string_view phrase);

// Number of leading "_".
int LineDepth(std::string_view line);
// A line whose first character is not "_"; an empty line is one.
bool IsMainLine(std::string_view line);
// The text before the first "^"; the whole line when it has none.
std::string_view KeyWithDepthMarks(std::string_view line);
std::string_view KeyWithoutDepthMarks(std::string_view line);
// A line the searches may answer from: a "^" after a key that is not empty
// once the depth marks are taken off, and a ";" after that "^". Bare keys
// and lines that break the grammar are not.
bool IsAnswerLine(std::string_view line);
// Number of ";" after the first "^".
int AnswerCount(std::string_view line);
bool HasEndMark(std::string_view line);
// True when the line's key, depth marks included, is `key`.
bool HasLineKey(std::string_view line, std::string_view key);

// The line with `answer` + ";" added as its last answer: right after the
// last ";" behind the first "^" (right after the "^" when there is none), so
// that trailing text and the end mark stay last.
std::string WithNewAnswer(std::string_view line, std::string_view answer);

struct TAnswer {
    std::string_view said;      // said now
    std::string_view followUp;  // said a moment later
    bool hasFollowUp = false;
};

// Answer `number` (from 1) of an answer line: from the first "^" or the
// (number - 1)-th ";" after it up to the next ";", split at its first "|".
TAnswer AnswerOf(std::string_view line, int number);

// The key words of a line: the text before its first "^", depth marks
// included, cut at every blank. Each word is its first character and what
// follows up to the next blank or "^"; the word a "^" ends is the last. A key
// that ends with a blank gives a last word that begins with the "^" itself.
class TKeyWords {
public:
    explicit TKeyWords(std::string_view line) : line_(line) {}
    // The next key word; false once the last one was given.
    bool Next(std::string_view& word);

private:
    std::string_view line_;
    std::size_t start_ = 0;
    bool done_ = false;
};

// A phrase prepared for the scan: upper-cased once, with the sets of its
// bytes and of its pairs of neighbouring bytes, so that most patterns are
// rejected without a scan.
class TUpperPhrase {
public:
    explicit TUpperPhrase(std::string_view phrase);

    bool HoldsByte(char c) const { return bytes_.test(static_cast<unsigned char>(c)); }
    // False when the pattern cannot occur: the phrase lacks its first byte
    // or, for a longer pattern, its first two bytes side by side.
    bool MayHold(std::string_view pattern) const;

    // Scans from position `from` and returns the position after the
    // character that completed `pattern`, or npos. The scan never steps
    // back: a character that breaks a partial match is not tried as the
    // start of a new one. An empty pattern is never found.
    std::size_t ScanFrom(std::string_view pattern, std::size_t from) const;

private:
    static std::size_t PairIndex(char first, char second) {
        return static_cast<std::size_t>(static_cast<unsigned char>(first)) << 8 | static_cast<unsigned char>(second);
    }

    std::string text_;
    std::bitset<256> bytes_;
    std::bitset<256 * 256> pairs_;
};

// True when `pattern`, as stored, occurs in the upper-cased phrase.
bool ScanPattern(const TUpperPhrase& phrase, std::string_view pattern);
bool ScanPattern(std::string_view phrase, std::string_view pattern);

// The line answers the phrase by its whole key (depth marks included) or by
// its key words, which must occur in the key's order, each after the end of
// the one before; a last key word that is the "^" alone counts as found at
// once. Only answer lines fit.
bool FitsWholeKey(const TUpperPhrase& phrase, std::string_view line);
bool FitsKeyWords(const TUpperPhrase& phrase, std::string_view line);

}  // namespace kolvar
