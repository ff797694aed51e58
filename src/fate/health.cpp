// Health drift; beatings and life expectancy arrive with the doctor's rules.
#include "fate/health.h"

#include <algorithm>

#include "core/numbers.h"

namespace torvel {

void healthDrift(GameState& g, Random& rng) {
    g.sluchainost = roll(rng.next(), 20);
    if (g.sluchainost != 2) return;
    if (g.vrach)
        g.zdorovie = static_cast<int16_t>(std::min(5, g.zdorovie + 1));
    else
        g.zdorovie = static_cast<int16_t>(std::max(-5, g.zdorovie - 1));
}

bool pizdelka(GameState&, Screen&, Random&) { return true; }

bool proverkanadolgojitie(GameState&, Screen&, Random&) { return true; }

}  // namespace torvel
