/*
 * Supplies uniform integer draws from a Mersenne Twister seeded by the clock at construction and
 * again at each Reseed.
 */
#include "platform/Random.h"

#include <chrono>
#include <random>

#include "platform/Errors.h"

namespace kolvar {
namespace {

class TSystemRandom : public TRandom {
public:
    TSystemRandom() { Reseed(); }

    void Reseed() override {
        using namespace std::chrono;
        const auto now = system_clock::now().time_since_epoch();
        // The remainder is 0 to 86399999, counted from midnight UTC: 01:00:00.005 gives 3600005.
        // Equal seeds repeat the same draws.
        const auto millisecondsOfDay = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
        generator_.seed(static_cast<std::mt19937::result_type>(millisecondsOfDay));
    }

    int Draw(int lo, int hi) override {
        // The distribution requires lo <= hi, so an empty range must throw first.
        if (lo > hi) throw EListIndexError(lo);
        return std::uniform_int_distribution<int>(lo, hi)(generator_);
    }

private:
    std::mt19937 generator_;
};

}  // namespace

std::unique_ptr<TRandom> MakeSystemRandom() { return std::make_unique<TSystemRandom>(); }

}  // namespace kolvar
