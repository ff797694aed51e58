// The history file beside a save: the seasons of the saved game, tied to that one save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/gamestate.h"
#include "core/history.h"
#include "core/result.h"

namespace torvel {

// The longest game a save can hold: an age from the lowest a file can give to the accident at
// the oldest age, four season ends a year, and a year to spare.
inline constexpr int64_t kMostSeasons = (kOldestAge - int64_t{INT16_MIN} + 2) * 4;
// The history file of that game: a season's entry takes at most 220 bytes, and its journal at
// most nine lines of the game's own texts (three mishaps, two news for each of three draws),
// each under 100 bytes. With half again as margin, every history that the writer can produce
// for a game is read back; nothing larger is the game's.
inline constexpr int64_t kLargestHistoryFile = kMostSeasons * (220 + 9 * 100) * 3 / 2 + 4096;

// A fingerprint of the save file's bytes (FNV-1a, 64 bits), kept in the history file so that
// a history never joins a save it was not written with.
uint64_t saveFingerprint(std::string_view saveBytes);

// The history file for a save with the given bytes; the reason instead when a journal line cannot
// be carried.
Result<std::string> writeHistory(const History& h, std::string_view saveBytes);
// The history, when the file is whole and belongs to this save; nothing otherwise.
std::optional<History> readHistory(std::string_view bytes, std::string_view saveBytes);

// The history as a table: a byte-order mark, so that spreadsheets read it as UTF-8, a header,
// then one row a season, the fields parted by `separator`.
std::string historyCsv(const History& h, char separator);

}  // namespace torvel
