// The end of a game: the game-over window and the win check.
#pragma once

#include "core/gamestate.h"
#include "core/random.h"
#include "ui/screen.h"

namespace torvel {

inline constexpr int32_t kWinningWealth = 10000000;

// Shows the game-over window and carries out the player's choice: a new game, or the end of
// the program. After it the game that ended is over.
void gameOver(GameState& g, Screen& screen, Random& rng);
// A message box, then the game-over window.
void endWith(GameState& g, Screen& screen, Random& rng, const char* title, const char* text);

// The win check of every season end. True when the game was won (and so is over).
bool endgame(GameState& g, Screen& screen, Random& rng);
// "Выход из игры" of the main window.
void leaveGame(GameState& g, Screen& screen, Random& rng);

}  // namespace torvel
