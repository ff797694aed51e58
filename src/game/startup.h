// Start-up of the program and of every new game.
#pragma once

#include "core/gamestate.h"
#include "core/random.h"
#include "screen/screen.h"

namespace torvel {

inline constexpr const char* kDefaultName = "Кузьма Заречный";
// The age offered at the first start, and taken when the answer is no number.
inline constexpr int16_t kDefaultAge = 18;

// The main window's load: questions at the first start, then the starting values of a game.
void setUpGame(GameState& g, Screen& screen, Random& rng);
// The two player-name codes that replace the starting cash.
void applyNameCodes(GameState& g);
// A new game with the same name, starting age and difficulty, without questions.
void newGame(GameState& g, Screen& screen, Random& rng);
// A new game after the start-up questions again: a name, an age and a difficulty of its own.
void newGameAsked(GameState& g, Screen& screen, Random& rng);
// A game read whole from a file, with no start-up questions behind it in this run, is taken up
// as the player's own: a new game later keeps the name and the difficulty from the file, and
// starts at the age the game began with.
void takeUpLoadedGame(GameState& g, Screen& screen);

}  // namespace torvel
