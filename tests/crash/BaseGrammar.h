#pragma once
// The forms the program may write into the files under Base, checked from
// the outside, without the engine's own line functions.
#include <string_view>

namespace kolvar::testing {

// A line of "Base\Words.Dat": optional depth marks "_", a key holding no
// separator and no lower-case letter (empty only on a main line), "^", then
// nothing (a bare key) or one or more non-empty answers each ended by ";",
// then trailing text.
bool IsKnowledgeLine(std::string_view line);

// A line of a phrase list: no separator, no line break, no NUL.
bool IsPhraseListLine(std::string_view line);

}  // namespace kolvar::testing
