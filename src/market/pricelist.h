// The season's nineteen prices and the dividends taken out of and back into the income.
#pragma once

#include <cstddef>
#include <span>
#include <variant>

#include "core/gamestate.h"
#include "core/ids.h"
#include "core/random.h"

namespace torvel {

// The price of hiring a worker, which has no id of its own.
struct WorkerHire {
    friend constexpr bool operator==(WorkerHire, WorkerHire) { return true; }
};

using PriceOf = std::variant<WorkerHire, ServiceId, AssetId>;

// One line of the price list, in the order of the draws.
struct PriceRow {
    enum Kind {
        Staff,       // t/2 × (year + yearOffset) + (R × span + base)
        Business,    // t/3 × (R × span) + base
        Motorcycle,  // (R × span + base) × t/2
        Property,    // t/2 × (R × span) + base
    };
    // Whose price the row draws: a worker's, a service's or an asset's.
    PriceOf of;
    Kind kind;
    int yearOffset = 0;  // staff: the year term counts from year + yearOffset
    double span;
    double base;
};

// One draw per price, every time new prices are due.
inline constexpr size_t kPriceCount = 19;

std::span<const PriceRow> priceList();
// One price of the list for the year and draw `r`.
int32_t priceFor(const PriceRow& row, int16_t year, float r);
// The record's field that holds the row's price.
int32_t& priceField(GameState& g, const PriceRow& row);

// What the market window's opening does to the record: the generator is reseeded and, when a new
// game or a season end has left the list due, its prices are drawn; otherwise nothing is drawn
// and the prices stay. The list is due no longer either way.
void updatePrices(GameState& g, Random& rng);
// The season income of all ten stakes together.
int64_t dividends(const GameState& g);
void takeOutDividends(GameState& g);
void putBackDividends(GameState& g);

}  // namespace torvel
