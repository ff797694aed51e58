// "Конец сезона": the one pipeline that moves time.
#pragma once

#include "core/gamestate.h"
#include "core/random.h"
#include "ui/screen.h"

namespace torvel {

// Runs the whole season end. It stops at a game over: the game that ended is over.
void endOfSeason(GameState& g, Screen& screen, Random& rng);

}  // namespace torvel
