// The exchange's trades: one percent at a time, paid in cash at once.
#include "exchange/trade.h"

#include "core/display.h"
#include "core/ledger.h"
#include "core/money.h"
#include "core/numbers.h"
#include "exchange/shares.h"

namespace torvel {

void buyShare(GameState& g, Screen& screen, CompanyId c) {
    // The `CashFlow` object lives for the whole call, so every cash move made here is tagged
    // `Flow::Shares`.
    const CashFlow counted(g, Flow::Shares);
    Stock& s = g.exchange[c];
    // The refusals come in order: value below zero, full stake, too little cash. Each one returns
    // with its message before any money or stake changes.
    if (s.value < 0)
        return screen.message("Банкрот", "Эта компания банкрот, у неё нельзя покупать акции");
    if (s.stake > 99)
        return screen.message("У вас уже есть", "У вас 100% акций, больше их быть не может");
    if (g.money.cash < s.buyPrice) return screen.message(kNoMoneyTitle, kNoCashText);
    const int32_t paid = s.buyPrice;
    // If the cash move fails, the trade stops with the stake and income untouched.
    if (!moveWhole({{g.money.cash, -int64_t{paid}}})) return;
    // The income swaps the company's old stake income for the new one. Example: value 5000000 and
    // stake 2 takes off 1000, raises the stake to 3, re-derives, then adds 1500.
    g.money.income = addLong(g.money.income, -int64_t{s.stakeIncome});
    s.stake += 1;
    deriveShares(g);
    g.money.income = addLong(g.money.income, s.stakeIncome);
    refreshDisplay(g, screen);
    screen.tell(std::string("Куплен 1 % акций ") + companies()[indexOf(c)].label + " за " +
                grouped(paid) + ", у вас " + num(s.stake) + " %");
}

void sellShare(GameState& g, Screen& screen, CompanyId c) {
    const CashFlow counted(g, Flow::Shares);
    Stock& s = g.exchange[c];
    if (s.stake < 1)
        return screen.message("У вас их нет", "У вас 0% акций, меньше их быть не может");
    const int32_t got = s.sellPrice;
    // Below zero the sell price is negative, so this move takes cash away rather than paying it.
    if (!moveWhole({{g.money.cash, got}})) return;
    // One percent's share of the stake income, stakeIncome / stake, is taken off before the stake
    // drops. Example: 1500 / 3 = 500. The guard above keeps the stake at 1 or more, so the
    // division never divides by zero.
    g.money.income = toLong(g.money.income - static_cast<double>(s.stakeIncome) / s.stake);
    s.stake -= 1;
    deriveShares(g);
    refreshDisplay(g, screen);
    screen.tell(std::string("Продан 1 % акций ") + companies()[indexOf(c)].label + " за " +
                grouped(got) + ", у вас " + num(s.stake) + " %");
}

}  // namespace torvel
