// The history file beside a save: the seasons of the saved game, tied to that one save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/gamestate.h"
#include "core/history.h"
#include "core/result.h"
#include "exchange/shares.h"

namespace torvel {

// A figure of a season entry: the values its line of the history file may hold, and the header
// of its column in the CSV table and in the history window's table, where the season and the
// year share the first column as the season's label.
struct SeasonFigure {
    enum Kind { Season, Year, Money, CompanyValue };
    Kind kind;
    const char* header;
    int64_t lo;
    int64_t hi;
};

// The companies' labels head their values one for one.

// A season entry's figures in the order of the history file: the one list of them, which the
// writer walks over a const entry, the reader over the entry it fills, and the CSV and the
// history window over what they show. `figure` is called as figure(value, SeasonFigure). A
// figure moved here moves in every one of them, and old files are then misread: the golden
// files of the tests hold the order.
template <class Entry, class Visit>
void walkSeason(Entry& e, Visit&& figure) {
    constexpr int64_t kIntegerLo = std::numeric_limits<int16_t>::min();
    constexpr int64_t kIntegerHi = std::numeric_limits<int16_t>::max();
    constexpr int64_t kLongLo = std::numeric_limits<int32_t>::min();
    constexpr int64_t kLongHi = std::numeric_limits<int32_t>::max();
    figure(e.season, SeasonFigure{SeasonFigure::Season, "Сезон", 1, 4});
    figure(e.year, SeasonFigure{SeasonFigure::Year, "Год", kIntegerLo, kIntegerHi});
    figure(e.cash, SeasonFigure{SeasonFigure::Money, "Наличные", kLongLo, kLongHi});
    figure(e.wealth, SeasonFigure{SeasonFigure::Money, "Состояние", kLongLo, kLongHi});
    figure(e.deposit, SeasonFigure{SeasonFigure::Money, "В банке", kLongLo, kLongHi});
    figure(e.credit, SeasonFigure{SeasonFigure::Money, "Кредит", kLongLo, kLongHi});
    for (size_t k = 0; k < e.companyValues.size(); ++k)
        figure(e.companyValues[k],
               SeasonFigure{SeasonFigure::CompanyValue, companies()[k].label, kLongLo, kLongHi});
}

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
