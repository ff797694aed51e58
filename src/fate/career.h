// The career ladder: what each rank requires.
#pragma once

#include "core/gamestate.h"

namespace torvel {

// True when the player owns every item that rank `rank` (0..5) requires.
bool ownsRankItems(const GameState& g, int rank);
// The season end's rank check: without a lawyer the rank is lost, with one it falls to the
// highest rank whose items are owned.
void checkRank(GameState& g);

}  // namespace torvel
