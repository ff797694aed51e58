// "Конец сезона": the one pipeline that moves time.
#pragma once

#include "core/gamestate.h"
#include "core/random.h"
#include "ui/screen.h"

namespace torvel {

// Runs the whole season end. It stops at a game over: the game that ended is over. A call made
// while a season end runs (from one of its windows) does nothing.
void endOfSeason(GameState& g, Screen& screen, Random& rng);

}  // namespace torvel
