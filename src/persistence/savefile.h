// The save-game file: 170 lines in a fixed order, written and read whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/gamestate.h"
#include "screen/screen.h"

namespace torvel {

inline constexpr int kSaveLines = 170;
// The extensions of a save file and of the history file beside it.
inline constexpr const char* kSaveExtension = ".zvk";
inline constexpr const char* kHistoryExtension = ".zvh";

// The file's bytes for a game; false, with the reason, when the game holds a text that the
// file cannot carry.
bool writeSave(const GameState& g, std::string& bytes, std::string& why);

// Reads a whole file into `loaded`, which starts as a copy of the game in progress and ends as
// the loaded game alone: owned flags, wages and waiting messages rebuilt from the file. False,
// with the reason naming the line, when any line is not what it must be; `loaded` is then of
// no use and the game in progress was never touched.
bool readSave(std::string_view bytes, GameState& loaded, std::string& why);

// "dngloadgame": the game in progress becomes the file's game, whole, and every window shows it;
// false, with the reason, when the file is refused, and then nothing changed. The game's
// history is the one given, or begins at the load when there is none.
bool loadGame(GameState& g, Screen& screen, std::string_view bytes, std::string& why,
              std::optional<History> history = std::nullopt);

}  // namespace torvel
