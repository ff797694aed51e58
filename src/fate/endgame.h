// The win check of every season end.
#pragma once

#include <string>
#include <vector>

#include "core/gamestate.h"
#include "persistence/highscores.h"
#include "screen/screen.h"

namespace torvel {

inline constexpr int32_t kWinningWealth = 10000000;

// True when the game was won: the winning messages have been shown and the player entered
// into `table`. The caller then ends the game.
bool endgame(GameState& g, Screen& screen, HighScores& table);

// The summary of a game that has ended by `cause`, from the record as the ending left it.
GameSummary summarizeGame(const GameState& g, Ending cause);
// The summary as the game-over window says it, one fact a line.
std::vector<std::string> summaryLines(const GameSummary& s);

}  // namespace torvel
