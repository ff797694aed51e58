// Number, flag and text lines.
#include "persistence/lines.h"

#include <charconv>

#include "core/cp1251.h"

namespace torvel {

// The line holds a sign character ('-' or a space), the digits, a space and CR LF. So 42 becomes "
// 42 \r\n" and -7 becomes "-7 \r\n". Twenty-four bytes hold the twenty digits of the largest
// magnitude.
void appendNumberLine(std::string& out, int64_t v) {
    // The magnitude is taken unsigned, so that the smallest value has one too.
    char digits[24];
    const auto [end, ec] =
        std::to_chars(digits, digits + sizeof digits,
                      v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
    out += v < 0 ? '-' : ' ';
    out.append(digits, end);
    out += " \r\n";
}

// The trailing space stays, and joinLines adds the line end back.
std::string numberLine(int64_t v) {
    std::string line;
    appendNumberLine(line, v);
    line.resize(line.size() - 2);  // without its CR LF
    return line;
}

// A final line without '\n' still counts, and a trailing '\n' adds no empty line, so "1\r\n2"
// gives {"1", "2"}. A CR is stripped only before '\n': parseNumber and parseFlag strip a last
// line's CR themselves, and parseText rejects it.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

// A CR or LF inside the text would split it into two lines on reading, so such text is refused.
bool appendTextLine(std::string& out, std::string_view utf8) {
    if (utf8.find_first_of("\r\n") != std::string_view::npos || !appendCp1251(out, utf8))
        return false;
    out += "\r\n";
    return true;
}

std::optional<std::string> textLine(std::string_view utf8) {
    std::string line;
    if (!appendTextLine(line, utf8)) return std::nullopt;
    line.resize(line.size() - 2);  // without its CR LF
    return line;
}

// A CR surviving decoding would not round-trip through appendTextLine.
std::optional<std::string> parseText(std::string_view line) {
    auto v = fromCp1251(line);
    if (!v || v->find('\r') != std::string::npos) return std::nullopt;
    return v;
}

// Blanks and a single '+' or '-' are allowed, so " -12 " reads as -12. Stopping once past 2^40
// keeps the next v * 10 far inside int64. The range is checked after the sign is applied.
std::optional<int64_t> parseNumber(std::string_view line, int64_t lo, int64_t hi) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && (blank(line.back()) || line.back() == '\r')) line.remove_suffix(1);
    bool negative = false;
    if (!line.empty() && (line.front() == '-' || line.front() == '+')) {
        negative = line.front() == '-';
        line.remove_prefix(1);
    }
    if (line.empty()) return std::nullopt;
    int64_t v = 0;
    for (char c : line) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > int64_t{1} << 40) return std::nullopt;  // far past every field's limit
    }
    if (negative) v = -v;
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

// The match is exact and case-sensitive, as flagLine's lines are read back.
std::optional<bool> parseFlag(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == "True") return true;
    if (line == "False") return false;
    return std::nullopt;
}

}  // namespace torvel
