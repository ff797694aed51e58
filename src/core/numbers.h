// Rounding and the conversions into the record's 16- and 32-bit fields.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace torvel {

// Nearest whole number, an exact half going to the even neighbour. NaN gives 0.
inline double roundEven(double x) {
    if (std::isnan(x)) return 0.0;
    double r = std::nearbyint(x);  // the default rounding mode is to-nearest-even
    return r;
}

template <typename T>
inline T saturate(double x) {
    x = roundEven(x);
    constexpr double lo = std::numeric_limits<T>::min();
    constexpr double hi = std::numeric_limits<T>::max();
    if (x <= lo) return std::numeric_limits<T>::min();
    if (x >= hi) return std::numeric_limits<T>::max();
    return static_cast<T>(x);
}

template <typename T>
inline T saturate(int64_t x) {
    if (x < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    if (x > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    return static_cast<T>(x);
}

// A money or price field: 32 bits, rounded and held at the limits instead of wrapping.
inline int32_t toLong(double x) { return saturate<int32_t>(x); }
inline int32_t toLong(int64_t x) { return saturate<int32_t>(x); }
// A counter, age or year field: 16 bits.
inline int16_t toInt(double x) { return saturate<int16_t>(x); }
inline int16_t toInt(int64_t x) { return saturate<int16_t>(x); }

// A money sum done in 64 bits and stored back into a 32-bit field.
inline int32_t addLong(int32_t a, int64_t b) { return toLong(static_cast<int64_t>(a) + b); }

// A roll "Rnd × n, rounded": 0..n, the end values half as often as the others.
inline int16_t roll(float u, int n) { return toInt(static_cast<double>(u) * n); }

// Plain decimal digits, a minus sign when negative, no grouping.
inline std::string num(int64_t v) { return std::to_string(v); }
// The digits in groups of three parted by `sep`, as the game's texts write sums: 10 000 000 (the
// rules' own text parts them with dots: 10.000.000).
std::string grouped(int64_t v, char sep = ' ');
// The same groups parted by no-break spaces (UTF-8), so that a sum in running text is never
// broken across two lines.
std::string unbrokenSum(int64_t v);

// Reads typed text as a whole number: blanks around it, a sign and any number of digits, leading
// zeros included. Values past a million billion are held there. Nothing for any other text.
std::optional<int64_t> parseWhole(const std::string& text);

}  // namespace torvel
