// The exchange's trades: one percent at a time, paid in cash at once.
#include "exchange/trade.h"

#include <cstddef>

#include "core/display.h"
#include "core/money.h"
#include "core/numbers.h"
#include "exchange/shares.h"

namespace torvel {

void buyShare(GameState& g, Screen& screen, int i) {
    const auto k = static_cast<size_t>(i);
    if (g.stoimost[k] < 0)
        return screen.message("Банкрот", "Эта компания банкрот, у неё нельзя покупать акции");
    if (g.procentakcii[k] > 99)
        return screen.message("У вас уже есть", "У вас 100% акций, больше их быть не может");
    if (g.nalichnie < g.stoimostakcii[k]) return screen.message("Нет денег", "Нет наличных");
    if (!moveWhole({{g.nalichnie, -int64_t{g.stoimostakcii[k]}}})) return;
    g.dohod = addLong(g.dohod, -int64_t{g.dahod[k]});
    g.procentakcii[k] += 1;
    poroverkabirza(g, screen);
    g.dohod = addLong(g.dohod, g.dahod[k]);
    proverka(g, screen);
}

void sellShare(GameState& g, Screen& screen, int i) {
    const auto k = static_cast<size_t>(i);
    if (g.procentakcii[k] < 1)
        return screen.message("У вас их нет", "У вас 0% акций, меньше их быть не может");
    if (!moveWhole({{g.nalichnie, g.prodazaakcii[k]}})) return;
    g.dohod = toLong(g.dohod - static_cast<double>(g.dahod[k]) / g.procentakcii[k]);
    g.procentakcii[k] -= 1;
    poroverkabirza(g, screen);
    proverka(g, screen);
}

}  // namespace torvel
