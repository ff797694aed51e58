// The price list: each price a year term and a random term, drawn once a season.
#include "market/pricelist.h"

#include <array>

#include "core/numbers.h"

namespace torvel {

namespace {

using G = GameState;
using R = PriceRow;

const std::array<PriceRow, 19> kPrices = {{
    {&G::cenarabochego, R::Staff, -1500, 1000, 1000},
    {&G::cenavrach, R::Staff, -1500, 1000, 15000},
    {&G::cenaadvokat, R::Staff, 0, 3000, 30000},
    {&G::cenaohrana, R::Staff, 1500, 10000, 50000},
    {&G::cenabara, R::Business, 0, 1000, 10000},
    {&G::cenazabegalovki, R::Business, 0, 2000, 20000},
    {&G::cenadoma, R::Business, 0, 5000, 40000},
    {&G::cenahotel3, R::Business, 0, 20000, 100000},
    {&G::cenahotel4, R::Business, 0, 40000, 330000},
    {&G::cenahotel5, R::Business, 0, 100000, 485000},
    {&G::cenaairporta, R::Business, 0, 200000, 700000},
    {&G::cenafabriki, R::Business, 0, 300000, 1000000},
    {&G::cenazavoda, R::Business, 0, 1000000, 2000000},
    {&G::cenamotocikl, R::Motorcycle, 0, 500, 500},
    {&G::cenacar, R::Property, 0, 2000, 2000},
    {&G::cenahome, R::Property, 0, 3000, 5000},
    {&G::cenawilla, R::Property, 0, 20000, 200000},
    {&G::cenaair, R::Property, 0, 50000, 500000},
    {&G::cenacastle, R::Property, 0, 200000, 1000000},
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
