// The history file beside a save: the seasons of the saved game, tied to that one save.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/history.h"

namespace torvel {

// A fingerprint of the save file's bytes (FNV-1a, 64 bits), kept in the history file so that
// a history never joins a save it was not written with.
uint64_t saveFingerprint(std::string_view saveBytes);

// The history file for a save with the given bytes; false, with the reason, when a journal line
// cannot be carried.
bool writeHistory(const History& h, std::string_view saveBytes, std::string& bytes,
                  std::string& why);
// The history, when the file is whole and belongs to this save; nothing otherwise.
std::optional<History> readHistory(std::string_view bytes, std::string_view saveBytes);

// The history as a table: a byte-order mark, so that spreadsheets read it as UTF-8, a header,
// then one row a season, the fields parted by `separator`.
std::string historyCsv(const History& h, char separator);

}  // namespace torvel
