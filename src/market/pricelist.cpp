// The price list: each price a year term and a random term, drawn once a season.
#include "market/pricelist.h"

#include <array>

#include "core/numbers.h"

namespace torvel {

namespace {

using R = PriceRow;

// Rows are drawn in this order, each taking the next value from the generator, so moving a row
// changes every price drawn after it.
constexpr std::array<PriceRow, kPriceCount> kPrices = {{
    {.of = WorkerHire{}, .kind = R::Staff, .yearOffset = -1500, .span = 1000, .base = 1000},
    {.of = ServiceId::Doctor, .kind = R::Staff, .yearOffset = -1500, .span = 1000, .base = 15000},
    {.of = ServiceId::Lawyer, .kind = R::Staff, .yearOffset = 0, .span = 3000, .base = 30000},
    {.of = ServiceId::Guards, .kind = R::Staff, .yearOffset = 1500, .span = 10000, .base = 50000},
    {.of = AssetId::Bar, .kind = R::Business, .span = 1000, .base = 10000},
    {.of = AssetId::Diner, .kind = R::Business, .span = 2000, .base = 20000},
    {.of = AssetId::Tenement, .kind = R::Business, .span = 5000, .base = 40000},
    {.of = AssetId::Hotel3, .kind = R::Business, .span = 20000, .base = 100000},
    {.of = AssetId::Hotel4, .kind = R::Business, .span = 40000, .base = 330000},
    {.of = AssetId::Hotel5, .kind = R::Business, .span = 100000, .base = 485000},
    {.of = AssetId::Airport, .kind = R::Business, .span = 200000, .base = 700000},
    {.of = AssetId::Factory, .kind = R::Business, .span = 300000, .base = 1000000},
    {.of = AssetId::Plant, .kind = R::Business, .span = 1000000, .base = 2000000},
    {.of = AssetId::Motorcycle, .kind = R::Motorcycle, .span = 500, .base = 500},
    {.of = AssetId::Car, .kind = R::Property, .span = 2000, .base = 2000},
    {.of = AssetId::Flat, .kind = R::Property, .span = 3000, .base = 5000},
    {.of = AssetId::Villa, .kind = R::Property, .span = 20000, .base = 200000},
    {.of = AssetId::Plane, .kind = R::Property, .span = 50000, .base = 500000},
    {.of = AssetId::Palace, .kind = R::Property, .span = 200000, .base = 1000000},
}};

}  // namespace

int64_t dividends(const GameState& g) {
    int64_t sum = 0;
    // Sums the stake income over every company of the exchange in 64 bits, so an empty exchange
    // gives zero.
    for (const Stock& s : g.exchange.companies) sum += s.stakeIncome;
    return sum;
}

std::span<const PriceRow> priceList() { return kPrices; }

int32_t priceFor(const PriceRow& row, int16_t year, float r) {
    // t grows by one each year; the price's year term scales with it.
    const double t = static_cast<double>(year) - (kFirstYear - 1);  // 1 in the first year
    const double rnd = r;
    double x = 0;
    switch (row.kind) {
        case R::Staff:
            x = t / 2 * (year + row.yearOffset) + (rnd * row.span + row.base);
            break;
        case R::Business:
            // Example for the Bar in the first year with r = 0.5: t = 1, so x = 1/3 × (0.5 × 1000)
            // + 10000 ≈ 10166.7, which toLong then converts.
            x = t / 3 * (rnd * row.span) + row.base;
            break;
        case R::Motorcycle:
            x = (rnd * row.span + row.base) * t / 2;
            break;
        case R::Property:
            x = t / 2 * (rnd * row.span) + row.base;
            break;
    }
    // The double is computed in full before toLong turns it into the stored price.
    return toLong(x);
}

int32_t& priceField(GameState& g, const PriceRow& row) {
    // Services and assets have their own price fields; the worker-hire row, with no id, falls
    // through to the workers' price.
    if (const auto* s = std::get_if<ServiceId>(&row.of)) return g.staff[*s].price;
    if (const auto* a = std::get_if<AssetId>(&row.of)) return g.holdings[*a].price;
    return g.workers.price;
}

void updatePrices(GameState& g, Random& rng) {
    // Reseeded on every opening, whether or not prices are drawn.
    rng.reseed();
    if (g.calendar.pricesDue)
        for (const PriceRow& row : kPrices)
            priceField(g, row) = priceFor(row, g.calendar.year, rng.next());
    // Cleared even when nothing was drawn, so a second opening in the same season keeps the
    // prices.
    g.calendar.pricesDue = false;
}

// putBack adds the same sum that takeOut removes, so the pair restores the income only if stake
// incomes do not change in between.
void takeOutDividends(GameState& g) { g.money.income = addLong(g.money.income, -dividends(g)); }
void putBackDividends(GameState& g) { g.money.income = addLong(g.money.income, dividends(g)); }

}  // namespace torvel
