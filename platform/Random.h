#pragma once
// Random draws, behind an interface so tests can script them.
#include <memory>

namespace kolvar {

class TRandom {
public:
    virtual ~TRandom() = default;
    // Reseeds from the time of day in milliseconds.
    virtual void Reseed() = 0;
    // A uniform draw from lo to hi, both included. lo > hi (an empty range)
    // throws EListIndexError.
    virtual int Draw(int lo, int hi) = 0;
};

std::unique_ptr<TRandom> MakeSystemRandom();

}  // namespace kolvar
