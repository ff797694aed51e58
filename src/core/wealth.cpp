// The interest and wealth arithmetic.
#include "core/wealth.h"

#include "core/numbers.h"

namespace torvel {

int32_t yearlyInterest(int32_t bank) {
    return toLong(static_cast<double>(bank) * kDepositPercent / 100);
}

// Summed in 64 bits first, so fields near the limit give the limit instead of wrapping.
int32_t wealthOf(const GameState& g) {
    return toLong(static_cast<int64_t>(g.money.property) + g.money.cash + g.bank.deposit);
}

// Both figures are stored, so they are stale until this runs.
void recountWealth(GameState& g) {
    g.bank.yearlyInterest = yearlyInterest(g.bank.deposit);
    g.money.wealth = wealthOf(g);
}

}  // namespace torvel
