#pragma once
// Random draws scripted by the test. Each Draw takes the next scripted value,
// which must lie in the asked range; with the script used up it gives lo.
// Every call is recorded ("Reseed", "Draw(1,3)=2").
#include <deque>
#include <string>
#include <vector>

#include "platform/Random.h"

namespace kolvar::testing {

class TScriptedRandom : public TRandom {
public:
    void Reseed() override { calls.push_back("Reseed"); }
    int Draw(int lo, int hi) override;

    void Script(std::initializer_list<int> values) { script.insert(script.end(), values); }

    std::deque<int> script;
    std::vector<std::string> calls;
    // Only the draws, "Draw(lo,hi)=value".
    std::vector<std::string> Draws() const;
};

}  // namespace kolvar::testing
