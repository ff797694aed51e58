// The price list: each price a year term and a random term, drawn once a season.
#include "market/pricelist.h"

#include <array>

#include "core/numbers.h"

namespace torvel {

namespace {

using G = GameState;
using R = PriceRow;

constexpr std::array<PriceRow, kPriceCount> kPrices = {{
    {.field = &G::cenarabochego, .kind = R::Staff, .yearOffset = -1500, .span = 1000, .base = 1000},
    {.field = &G::cenavrach, .kind = R::Staff, .yearOffset = -1500, .span = 1000, .base = 15000},
    {.field = &G::cenaadvokat, .kind = R::Staff, .yearOffset = 0, .span = 3000, .base = 30000},
    {.field = &G::cenaohrana, .kind = R::Staff, .yearOffset = 1500, .span = 10000, .base = 50000},
    {.field = &G::cenabara, .kind = R::Business, .span = 1000, .base = 10000},
    {.field = &G::cenazabegalovki, .kind = R::Business, .span = 2000, .base = 20000},
    {.field = &G::cenadoma, .kind = R::Business, .span = 5000, .base = 40000},
    {.field = &G::cenahotel3, .kind = R::Business, .span = 20000, .base = 100000},
    {.field = &G::cenahotel4, .kind = R::Business, .span = 40000, .base = 330000},
    {.field = &G::cenahotel5, .kind = R::Business, .span = 100000, .base = 485000},
    {.field = &G::cenaairporta, .kind = R::Business, .span = 200000, .base = 700000},
    {.field = &G::cenafabriki, .kind = R::Business, .span = 300000, .base = 1000000},
    {.field = &G::cenazavoda, .kind = R::Business, .span = 1000000, .base = 2000000},
    {.field = &G::cenamotocikl, .kind = R::Motorcycle, .span = 500, .base = 500},
    {.field = &G::cenacar, .kind = R::Property, .span = 2000, .base = 2000},
    {.field = &G::cenahome, .kind = R::Property, .span = 3000, .base = 5000},
    {.field = &G::cenawilla, .kind = R::Property, .span = 20000, .base = 200000},
    {.field = &G::cenaair, .kind = R::Property, .span = 50000, .base = 500000},
    {.field = &G::cenacastle, .kind = R::Property, .span = 200000, .base = 1000000},
}};

}  // namespace

int64_t dividends(const GameState& g) {
    int64_t sum = 0;
    for (int32_t d : g.dahod) sum += d;
    return sum;
}

std::span<const PriceRow> priceList() { return kPrices; }

int32_t priceFor(const PriceRow& row, int16_t god, float r) {
    const double t = static_cast<double>(god) - 1998;
    const double rnd = r;
    double x = 0;
    switch (row.kind) {
        case R::Staff:
            x = t / 2 * (god + row.yearOffset) + (rnd * row.span + row.base);
            break;
        case R::Business:
            x = t / 3 * (rnd * row.span) + row.base;
            break;
        case R::Motorcycle:
            x = (rnd * row.span + row.base) * t / 2;
            break;
        case R::Property:
            x = t / 2 * (rnd * row.span) + row.base;
            break;
    }
    return toLong(x);
}

void cennik(GameState& g, Random& rng) {
    rng.reseed();
    if (g.novsezon)
        for (const PriceRow& row : kPrices) g.*row.field = priceFor(row, g.god, rng.next());
    g.novsezon = false;
}

void minusdohod(GameState& g) { g.dohod = addLong(g.dohod, -dividends(g)); }
void plusdohod(GameState& g) { g.dohod = addLong(g.dohod, dividends(g)); }

}  // namespace torvel
