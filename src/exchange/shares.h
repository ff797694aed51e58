// The ten companies of the exchange, the seasonal move of their values and the derived prices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/gamestate.h"
#include "core/ids.h"
#include "core/random.h"
#include "screen/screen.h"

namespace torvel {

struct Company {
    CompanyId id;
    const char* label;  // the company's name: the exchange's row, the history's column
    int32_t start;
    int32_t riseSpan;  // A: the largest rise of a season
    int32_t newsStep;  // B: the fall per point of news severity
};

inline constexpr int32_t kBonus = 10000000;
// One percent of a company costs this many ten-thousandths of its value to buy, brings this many
// back when sold, and earns one ten-thousandth a season.
inline constexpr int kBuyPerMyriad = 25;
inline constexpr int kSellPerMyriad = 10;

std::span<const Company> companies();
Companies32 startValues();

// Moves the ten values once (21 draws: the bonus index, then two per company).
void moveShareValues(GameState& g, Random& rng);
// Derives buy price, sell price and stake income from the values and redraws the windows.
void deriveSharePrices(GameState& g, Screen& screen);
// The derivation alone, for a caller that redraws the windows itself once the rest of its change
// is made: the windows are drawn, and their texts told, once.
void deriveShares(GameState& g);
// The derivation alone, for one company.
void deriveShare(GameState& g, CompanyId c);

}  // namespace torvel
