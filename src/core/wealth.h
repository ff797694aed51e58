// The figures that follow from the player's money: the deposit's yearly interest and the wealth.
#pragma once

#include <cstdint>

#include "core/gamestate.h"

namespace torvel {

// Five percent of the deposit, the interest it earns in a year: rounded to the nearest whole,
// an exact half to the even neighbour.
int32_t yearlyInterest(int32_t bank);
// Cash, real estate and deposit: the total wealth, summed in 64 bits and held at the 32-bit limit.
int32_t wealthOf(const GameState& g);
// Sets the yearly interest and the wealth from the money they follow from.
void recountWealth(GameState& g);

}  // namespace torvel
