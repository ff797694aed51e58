// The win check of every season end.
#pragma once

#include "core/gamestate.h"
#include "persistence/highscores.h"
#include "screen/screen.h"

namespace torvel {

inline constexpr int32_t kWinningWealth = 10000000;

// True when the game was won: the winning messages have been shown and the player entered
// into `table`. The caller then ends the game.
bool endgame(GameState& g, Screen& screen, HighScores& table);

}  // namespace torvel
