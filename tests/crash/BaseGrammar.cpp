/*
 * Checks single lines, passed without their line break, against the two forms that the files may
 * hold. Both functions only look at the caller's bytes and keep no state. The knowledge check
 * moves from left to right, past the depth marks and the key, and then cuts off one answer after
 * another.
 */
#include "tests/crash/BaseGrammar.h"

#include <algorithm>

#include "platform/Cp1251.h"

namespace kolvar::testing {
namespace {

constexpr std::string_view kSeparators = "^_;@|";
// The length is given because a view made from the bare literal would end at the NUL and miss it.
constexpr std::string_view kLineBreaks("\r\n\0", 3);

}  // namespace

bool IsKnowledgeLine(std::string_view line) {
    // A line of nothing but "_", or an empty one, gives npos here; the line's size takes its
    // place, and the missing "^" then rejects it.
    const std::size_t depth = std::min(line.find_first_not_of('_'), line.size());
    const std::size_t keyEnd = line.find('^', depth);
    if (keyEnd == std::string_view::npos || line.find_first_of(kLineBreaks) != std::string_view::npos) return false;
    const std::string_view key = line.substr(depth, keyEnd - depth);
    if (key.find_first_of(kSeparators) != std::string_view::npos || UpperCase(key) != key) return false;
    if (key.empty() && depth > 0) return false;
    std::string_view answers = line.substr(keyEnd + 1);
    if (answers.empty()) return true;
    if (answers.find(';') == std::string_view::npos) return false;
    // "А^Б;В;г" leaves "Б;В;г", then "В;г", then "г", which has no ";" and passes as trailing
    // text. "А^Б;;" fails, as its second answer is empty.
    for (std::size_t end = answers.find(';'); end != std::string_view::npos; end = answers.find(';')) {
        if (end == 0) return false;
        answers.remove_prefix(end + 1);
    }
    return true;
}

bool IsPhraseListLine(std::string_view line) {
    return line.find_first_of(kSeparators) == std::string_view::npos &&
           line.find_first_of(kLineBreaks) == std::string_view::npos;
}

}  // namespace kolvar::testing
