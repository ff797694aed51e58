// The game's one random generator, injectable so that tests script the draws.
#pragma once

#include <cstdint>

namespace torvel {

class Random {
public:
    virtual ~Random() = default;
    // A uniform single-precision value in [0, 1).
    virtual float next() = 0;
    // A fresh seed from the clock.
    virtual void reseed() = 0;
};

// xoshiro128+ seeded through splitmix64: fast to draw and, since the game reseeds from the
// clock twice a season, fast to reseed.
class StdRandom final : public Random {
public:
    StdRandom();
    float next() override;
    void reseed() override;
    void seed(uint64_t value);

private:
    uint32_t s_[4];
    uint64_t counter_ = 0;
};

}  // namespace torvel
