// Random mishaps to the deposit, the businesses and the staff.
#pragma once

#include "core/gamestate.h"
#include "core/random.h"
#include "screen/screen.h"

namespace torvel {

// Clears the three waiting messages, then draws the three mishaps, one value each, and leaves
// a message waiting for each one that happened.
void drawMishaps(GameState& g, Screen& screen, Random& rng);

}  // namespace torvel
