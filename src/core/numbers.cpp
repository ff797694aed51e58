// Parsing of typed whole numbers.
#include "core/numbers.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace torvel {

bool parseInt16(const std::string& text, int16_t& out) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return false;
    size_t i = b;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i == e) return false;
    for (size_t k = i; k < e; ++k)
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
    if (e - i > 6) return false;  // more digits than any 16-bit value has
    long v = std::strtol(text.substr(b, e - b).c_str(), nullptr, 10);
    if (v < INT16_MIN || v > INT16_MAX) return false;
    out = static_cast<int16_t>(v);
    return true;
}

}  // namespace torvel
