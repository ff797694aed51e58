// The program's generator, reseeded from the clock.
#include "core/random.h"

#include <chrono>

namespace torvel {

namespace {

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

StdRandom::StdRandom() { reseed(); }

void StdRandom::seed(uint64_t value) {
    uint64_t x = value;
    const uint64_t a = splitmix64(x), b = splitmix64(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32) | 1u;  // never the all-zero state
}

void StdRandom::reseed() {
    const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    // Two reseeds within one clock tick must still differ.
    seed(static_cast<uint64_t>(t) ^ (++counter_ * 0xD1B54A32D192ED03ull));
}

float StdRandom::next() {
    const uint32_t result = s_[0] + s_[3];
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    // The top 24 bits give every single-precision value of [0, 1) on a 2^-24 grid.
    return static_cast<float>(result >> 8) * (1.0f / 16777216.0f);
}

}  // namespace torvel
