// Every ending of a game leads through the game-over window: a new game or the end of the program.
#pragma once

#include "core/gamestate.h"
#include "core/random.h"
#include "screen/screen.h"

namespace torvel {

// Shows the game-over window with the summary of the game that ended by `cause`, and carries out
// the player's choice: a new game, or the end of the program. After it the game that ended is
// over.
void gameOver(GameState& g, Screen& screen, Random& rng, Ending cause);
// A message box, then the game-over window.
void endWith(GameState& g, Screen& screen, Random& rng, Ending cause, const char* title,
             const char* text);
// "Выход из игры" of the main window.
void leaveGame(GameState& g, Screen& screen, Random& rng);

}  // namespace torvel
