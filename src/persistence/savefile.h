// The save-game file: 170 lines in a fixed order, written and read whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/gamestate.h"
#include "core/result.h"
#include "screen/screen.h"

namespace torvel {

inline constexpr int kSaveLines = 170;
// The extensions of a save file and of the history file beside it.
inline constexpr const char* kSaveExtension = ".zvk";
inline constexpr const char* kHistoryExtension = ".zvh";

// The file's bytes for a game; the reason instead when the game holds a text that the file cannot
// carry.
Result<std::string> writeSave(const GameState& g);
// What a save of the game would hold, as one number; the play clock, which runs on by itself,
// left out.
uint64_t gameFingerprint(const GameState& g);
// True when leaving the game would lose a change made since it was begun, loaded or saved.
inline bool unsavedChanges(const GameState& g) { return gameFingerprint(g) != g.savedAs; }

// Reads a whole file into `loaded`, which starts as a copy of the game in progress and ends as
// the loaded game alone: owned flags, wages and waiting messages rebuilt from the file. A failure,
// with the reason naming the line, when any line is not what it must be; `loaded` is then of
// no use and the game in progress was never touched.
Result<> readSave(std::string_view bytes, GameState& loaded);

// "dngloadgame": the game in progress becomes the file's game, whole, and every window shows it;
// a failure, with the reason, when the file is refused, and then nothing changed. The game's
// history is the one given, or begins at the load when there is none.
Result<> loadGame(GameState& g, Screen& screen, std::string_view bytes,
                  std::optional<History> history = std::nullopt);

}  // namespace torvel
