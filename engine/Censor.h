#pragma once
// The censor and no-learning tests: two fixed tables of upper-case patterns
// scanned for in the phrase.
#include <string>
#include <string_view>
#include <vector>

#include "engine/KnowledgeLine.h"

namespace kolvar {

// Insults and obscenities, in test order (cp1251).
const std::vector<std::string>& Cenzura();
// Talk about the speaker's own person, and some obscenities, in test order.
const std::vector<std::string>& Filter_nr();

// A Cenzura pattern occurs in the phrase.
bool CheckCensor(const TUpperPhrase& phrase);
// A Filter_nr pattern occurs in the phrase: it is never added to the generic replies.
bool CheckNoLearning(const TUpperPhrase& phrase);
// Appends ">>> " + phrase to "Base\Collection.Dat".
void CollectCensored(std::string_view phrase);

}  // namespace kolvar
