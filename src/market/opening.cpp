// The market window's opening.
#include "market/opening.h"

#include "market/pricelist.h"

namespace torvel {

void openMarket(GameState& g, Random& rng) { cennik(g, rng); }

}  // namespace torvel
