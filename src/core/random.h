// The game's one random generator, injectable so that tests script the draws.
#pragma once

#include <random>

namespace torvel {

class Random {
public:
    virtual ~Random() = default;
    // A uniform single-precision value in [0, 1).
    virtual float next() = 0;
    // A fresh seed from the clock.
    virtual void reseed() = 0;
};

class StdRandom final : public Random {
public:
    StdRandom();
    float next() override;
    void reseed() override;

private:
    std::mt19937 engine_;
    unsigned counter_ = 0;
};

}  // namespace torvel
