// What the market window's opening does to the record.
#pragma once

#include "core/gamestate.h"
#include "core/random.h"

namespace torvel {

// The market opens: the generator is reseeded and, when a new game or a season end has left
// the price list due, its nineteen prices are drawn. Otherwise no value is drawn and the prices
// stay as they are; the list is due no longer either way.
void openMarket(GameState& g, Random& rng);

}  // namespace torvel
