/*
 * Serves draws from a queue filled by the test and logs them, so random choices become repeatable.
 */
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace kolvar::testing {

int TScriptedRandom::Draw(int lo, int hi) {
    // An empty range throws before a scripted value is used up or a call logged.
    if (lo > hi) throw EListIndexError(lo);
    int value = lo;
    if (!script.empty()) {
        value = script.front();
        script.pop_front();
    }
    // A value out of range fails the test but is still returned.
    EXPECT_TRUE(value >= lo && value <= hi) << "scripted " << value << " outside " << lo << ".." << hi;
    calls.push_back("Draw(" + std::to_string(lo) + "," + std::to_string(hi) + ")=" + std::to_string(value));
    return value;
}

std::vector<std::string> TScriptedRandom::Draws() const {
    std::vector<std::string> draws;
    for (const std::string& call : calls)
        if (call != "Reseed") draws.push_back(call);
    return draws;
}

}  // namespace kolvar::testing
