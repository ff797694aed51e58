// The program's generator: a Mersenne twister reseeded from the clock.
#include "core/random.h"

#include <chrono>

namespace torvel {

StdRandom::StdRandom() { reseed(); }

float StdRandom::next() {
    // 24 random bits give every single-precision value of [0, 1) on a 2^-24 grid.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

void StdRandom::reseed() {
    auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Two reseeds within one clock tick must still differ.
    std::seed_seq seq{static_cast<unsigned>(t), static_cast<unsigned>(t >> 32), ++counter_};
    engine_.seed(seq);
}

}  // namespace torvel
