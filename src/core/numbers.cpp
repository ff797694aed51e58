// Parsing of typed whole numbers, and sums written in groups.
#include "core/numbers.h"

#include <algorithm>
#include <cctype>

namespace torvel {

// The separators go in from the right, and the sign is kept out of the count: -1234567 becomes "-1
// 234 567".
std::string grouped(int64_t v, char sep) {
    std::string digits = num(v);
    const size_t first = v < 0 ? 1 : 0;
    for (size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, 1, sep);
    return digits;
}

// Relies on grouped's default space separator; each space becomes the two UTF-8 bytes of U+00A0.
std::string unbrokenSum(int64_t v) {
    std::string kept;
    for (char c : grouped(v)) kept += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    return kept;
}

std::optional<int64_t> parseWhole(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return std::nullopt;
    const bool negative = text[b] == '-';
    if (text[b] == '+' || text[b] == '-') ++b;
    if (b == e) return std::nullopt;
    // The clamp at each digit keeps v times 10 from overflowing, however many digits there are.
    // Blanks alone or a lone sign give nothing, and " -007 " gives -7.
    constexpr int64_t kHeld = 1'000'000'000'000'000;
    int64_t v = 0;
    for (size_t k = b; k < e; ++k) {
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
        v = std::min(kHeld, v * 10 + (text[k] - '0'));
    }
    return negative ? -v : v;
}

}  // namespace torvel
