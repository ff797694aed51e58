// The high-score records: six lines each, one file a won game, and the count file beside them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace torvel {

// What the high-score table keeps of a won game.
struct Winner {
    std::string name;
    int16_t topAge = 0;  // age at which the top rank was reached
    int16_t age = 0;     // age at the end of the game
    int32_t cash = 0;
    int16_t difficulty = 0;
};

// The high-score table as the rules see it. The program enters a won game in the files on disk,
// tests record it.
class HighScores {
public:
    virtual ~HighScores() = default;
    // "newtablica": enters a won game; a failure, with the reason, when it could not.
    virtual Result<> enter(const Winner& w) = 0;
};

// A table that takes every won game and keeps none: for self-play and the benchmarks, whose wins
// are nobody's.
class UnkeptHighScores : public HighScores {
public:
    Result<> enter(const Winner&) override { return {}; }
};

struct ScoreRecord {
    int16_t score = 0;
    std::string name;
    int16_t topAge = 0;  // age at which the top rank was reached
    int16_t age = 0;     // age at the end of the game
    int32_t cash = 0;
    std::string difficulty;  // "Легко", "Средне" or "Трудно"
};

// (|cash / 1000000| + (kOldestAge - age) + (kOldestAge - top-rank age)) × difficulty, half to
// even.
int16_t scoreOf(const Winner& w);
ScoreRecord recordOf(const Winner& w);

// The record file's bytes; the reason instead when the name cannot be carried.
Result<std::string> writeRecord(const ScoreRecord& r);
// A whole, sound record; nothing for a damaged one.
std::optional<ScoreRecord> readRecord(std::string_view bytes);

// The count file "data.dng": the number of the last record.
std::string writeCount(int16_t last);
std::optional<int16_t> readCount(std::string_view bytes);

// The record number of a file name "data<N>.dng" (N without leading zeros); nothing for any
// other name, "data.dng" included.
std::optional<int> recordNumber(std::string_view fileName);

struct NumberedRecord {
    int number;
    ScoreRecord record;
};
// The ten best records, highest score first, equal scores in file order.
std::vector<ScoreRecord> bestTen(std::vector<NumberedRecord> records);

}  // namespace torvel
