// The exchange's trades: one percent at a time, paid in cash at once.
#include "exchange/trade.h"

#include "core/display.h"
#include "core/money.h"
#include "core/numbers.h"
#include "exchange/shares.h"

namespace torvel {

void buyShare(GameState& g, Screen& screen, int i) {
    if (g.stoimost[i] < 0)
        return screen.message("Банкрот", "Эта компания банкрот, у неё нельзя покупать акции");
    if (g.procentakcii[i] > 99)
        return screen.message("У вас уже есть", "У вас 100% акций, больше их быть не может");
    if (g.nalichnie < g.stoimostakcii[i]) return screen.message("Нет денег", "Нет наличных");
    if (!moveWhole({{g.nalichnie, -int64_t{g.stoimostakcii[i]}}})) return;
    g.dohod = addLong(g.dohod, -int64_t{g.dahod[i]});
    g.procentakcii[i] += 1;
    poroverkabirza(g, screen);
    g.dohod = addLong(g.dohod, g.dahod[i]);
    proverka(g, screen);
}

void sellShare(GameState& g, Screen& screen, int i) {
    if (g.procentakcii[i] < 1)
        return screen.message("У вас их нет", "У вас 0% акций, меньше их быть не может");
    if (!moveWhole({{g.nalichnie, g.prodazaakcii[i]}})) return;
    g.dohod = toLong(g.dohod - static_cast<double>(g.dahod[i]) / g.procentakcii[i]);
    g.procentakcii[i] -= 1;
    poroverkabirza(g, screen);
    proverka(g, screen);
}

}  // namespace torvel
