// What happens to the player's body during a season end.
#pragma once

#include "core/gamestate.h"
#include "core/random.h"
#include "ui/screen.h"

namespace torvel {

// The slow drift of health: one chance in twenty, up with a doctor, down without one.
void healthDrift(GameState& g, Random& rng);

// Beatings and thefts, only without guards. False when the game ended.
bool pizdelka(GameState& g, Screen& screen, Random& rng);
// Life expectancy follows health. False when the game ended.
bool proverkanadolgojitie(GameState& g, Screen& screen, Random& rng);

}  // namespace torvel
