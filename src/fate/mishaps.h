// Random mishaps to the deposit, the businesses and the staff.
#pragma once

#include "core/gamestate.h"
#include "core/random.h"
#include "ui/screen.h"

namespace torvel {

// Clears the three waiting messages, then may apply one mishap and leave its message waiting.
void sluchai(GameState& g, Screen& screen, Random& rng);

}  // namespace torvel
