// What the exchange window's opening does to the record.
#pragma once

#include "core/gamestate.h"
#include "screen/screen.h"

namespace torvel {

// The exchange opens: each company's buy price, sell price and the player's stake income are
// derived from its value, then the deposit interest and the wealth are recounted and the windows
// redrawn. Nothing is drawn from the generator.
void openExchange(GameState& g, Screen& screen);

}  // namespace torvel
