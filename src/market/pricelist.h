// The season's nineteen prices and the dividends taken out of and back into the income.
#pragma once

#include <cstddef>
#include <span>

#include "core/gamestate.h"
#include "core/random.h"

namespace torvel {

// One line of the price list, in the order of the draws.
struct PriceRow {
    enum Kind {
        Staff,       // t/2 × (god + yearOffset) + (R × span + base)
        Business,    // t/3 × (R × span) + base
        Motorcycle,  // (R × span + base) × t/2
        Property,    // t/2 × (R × span) + base
    };
    int32_t GameState::*field;
    Kind kind;
    int yearOffset = 0;  // staff: the year term counts from god + yearOffset
    double span;
    double base;
};

// One draw per price, every time new prices are due.
inline constexpr size_t kPriceCount = 19;

std::span<const PriceRow> priceList();
// One price of the list for year `god` and draw `r`.
int32_t priceFor(const PriceRow& row, int16_t god, float r);

// What the market window's opening does to the record: the generator is reseeded and, when a new
// game or a season end has left the list due, its prices are drawn; otherwise nothing is drawn
// and the prices stay. The list is due no longer either way.
void cennik(GameState& g, Random& rng);
// The season income of all ten stakes together.
int64_t dividends(const GameState& g);
void minusdohod(GameState& g);
void plusdohod(GameState& g);

}  // namespace torvel
