// High-score records in the line format of the save-game file.
#include "persistence/highscores.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/difficulty.h"
#include "core/gamestate.h"
#include "core/numbers.h"
#include "persistence/lines.h"

namespace torvel {

// The size of the cash counts whatever its sign, and each age counts by how far it falls below
// kOldestAge. For example, 2,500,000 cash, an age 10 below kOldestAge, a top-rank age 20 below it
// and difficulty 2 give (2.5 + 10 + 20) × 2 = 65.
int16_t scoreOf(const Winner& w) {
    const double millions = std::fabs(static_cast<double>(w.cash) / 1000000.0);
    return toInt((millions + (kOldestAge - w.age) + (kOldestAge - w.topAge)) * w.difficulty);
}

ScoreRecord recordOf(const Winner& w) {
    ScoreRecord r;
    r.score = scoreOf(w);
    r.name = w.name;
    r.topAge = w.topAge;
    r.age = w.age;
    r.cash = w.cash;
    r.difficulty = difficultyRecordName(w.difficulty);
    return r;
}

// The six lines go in the order readRecord takes them back. The name is the only field whose
// refusal is reported here.
Result<std::string> writeRecord(const ScoreRecord& r) {
    auto name = textLine(r.name);
    if (!name) return Failure{"имя «" + r.name + "» нельзя записать в файл"};
    return joinLines({numberLine(r.score), *name, numberLine(r.topAge), numberLine(r.age),
                      numberLine(r.cash), *textLine(r.difficulty)});
}

// Exactly six lines are read. Any lines after the sixth must be empty, so trailing blank lines
// pass but a seventh line with text spoils the record.
std::optional<ScoreRecord> readRecord(std::string_view bytes) {
    const auto lines = splitLines(bytes);
    if (lines.size() < 6) return std::nullopt;
    for (size_t i = 6; i < lines.size(); ++i)
        if (!lines[i].empty()) return std::nullopt;
    // Each field's bounds match the width it is stored in, so the casts below never truncate.
    constexpr int64_t lo16 = INT16_MIN, hi16 = INT16_MAX;
    auto score = parseNumber(lines[0], lo16, hi16);
    auto name = parseText(lines[1]);
    auto topAge = parseNumber(lines[2], lo16, hi16);
    auto age = parseNumber(lines[3], lo16, hi16);
    auto cash = parseNumber(lines[4], INT32_MIN, INT32_MAX);
    auto difficulty = parseText(lines[5]);
    if (!score || !name || !topAge || !age || !cash || !difficulty) return std::nullopt;
    return ScoreRecord{static_cast<int16_t>(*score),  *name,
                       static_cast<int16_t>(*topAge), static_cast<int16_t>(*age),
                       static_cast<int32_t>(*cash),   *difficulty};
}

std::string writeCount(int16_t last) { return joinLines({numberLine(last)}); }

// The lowest accepted value, -1, is what enterHighScore's `last` holds before it finds any record.
std::optional<int16_t> readCount(std::string_view bytes) {
    const auto lines = splitLines(bytes);
    if (lines.empty()) return std::nullopt;
    for (size_t i = 1; i < lines.size(); ++i)
        if (!lines[i].empty()) return std::nullopt;
    auto n = parseNumber(lines[0], -1, INT16_MAX);
    if (!n) return std::nullopt;
    return static_cast<int16_t>(*n);
}

// The length test rejects "data.dng", which has no digits between head and tail.
std::optional<int> recordNumber(std::string_view fileName) {
    constexpr std::string_view head = "data", tail = ".dng";
    if (fileName.size() <= head.size() + tail.size() || !fileName.starts_with(head) ||
        !fileName.ends_with(tail))
        return std::nullopt;
    const std::string_view digits =
        fileName.substr(head.size(), fileName.size() - head.size() - tail.size());
    // Refusing leading zeros gives each number a single name: "data07.dng" is refused, while
    // "data0.dng" is record 0. At most five digits keep `n` within an int until the check below,
    // so "data40000.dng" reaches it and is refused.
    if (digits.size() > 5 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > INT16_MAX) return std::nullopt;
    return n;
}

std::vector<ScoreRecord> bestTen(std::vector<NumberedRecord> records) {
    // std::sort is not stable, so equal scores are ordered by record number. Scores 50 in file 3
    // and 50 in file 1 list file 1 first.
    std::sort(records.begin(), records.end(), [](const NumberedRecord& a, const NumberedRecord& b) {
        if (a.record.score != b.record.score) return a.record.score > b.record.score;
        return a.number < b.number;
    });
    std::vector<ScoreRecord> best;
    for (size_t i = 0; i < records.size() && i < 10; ++i) best.push_back(records[i].record);
    return best;
}

}  // namespace torvel
