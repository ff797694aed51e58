// "Конец сезона": the one pipeline that moves time.
#pragma once

#include "core/gamestate.h"
#include "core/random.h"
#include "persistence/highscores.h"
#include "screen/screen.h"

namespace torvel {

// What became of a call of the season end.
enum class SeasonEnd {
    Ended,     // the season ended whole and the same game goes on
    GameOver,  // the game ended, whichever way the player left the game-over window
    Ignored,   // a season end was already under way
};

// Runs the whole season end. It stops at a game over: the game that ended is over. A call made
// while a season end runs (from one of its windows) does nothing. A won game is entered in `table`.
SeasonEnd endOfSeason(GameState& g, Screen& screen, Random& rng, HighScores& table);
// Whether a season end is running now (its windows are open).
bool seasonUnderWay();

}  // namespace torvel
