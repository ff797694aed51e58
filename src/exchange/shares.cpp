// Share values: their seasonal move and the prices that follow from them.
#include "exchange/shares.h"

#include <array>

#include "core/numbers.h"

namespace torvel {

namespace {

// One row per company, placed at the index of its id. `start` is the value a new game begins with;
// `riseSpan` and `newsStep` are read only by the seasonal move.
constexpr std::array<Company, kCompanies> kCompaniesTable = {{
    {.id = CompanyId::Microsoft,
     .label = "MicroSoft",
     .start = 5000000,
     .riseSpan = 500000,
     .newsStep = 300000},
    {.id = CompanyId::Ibm,
     .label = "IBM",
     .start = 4000000,
     .riseSpan = 400000,
     .newsStep = 250000},
    {.id = CompanyId::CocaCola,
     .label = "CocaCola",
     .start = 5000000,
     .riseSpan = 540000,
     .newsStep = 250000},
    {.id = CompanyId::RussianOil,
     .label = "RussianOil",
     .start = 3000000,
     .riseSpan = 400000,
     .newsStep = 400000},
    {.id = CompanyId::Mmm,
     .label = "АО МММ",
     .start = 3500000,
     .riseSpan = 300000,
     .newsStep = 140000},
    {.id = CompanyId::Creative,
     .label = "Creative",
     .start = 750000,
     .riseSpan = 200000,
     .newsStep = 100000},
    {.id = CompanyId::Sony,
     .label = "Sony",
     .start = 2750000,
     .riseSpan = 360000,
     .newsStep = 200000},
    {.id = CompanyId::GeneralMotors,
     .label = "GeneralMotors",
     .start = 500000,
     .riseSpan = 260000,
     .newsStep = 60000},
    {.id = CompanyId::Mitsumi,
     .label = "Mitsumi",
     .start = 1000000,
     .riseSpan = 260000,
     .newsStep = 100000},
    {.id = CompanyId::Kodak,
     .label = "Kodak",
     .start = 2500000,
     .riseSpan = 320000,
     .newsStep = 190000},
}};

// This compile-time check makes row i hold the company whose index is i. `moveShareValues` relies
// on it, because it walks the table by position, matches the bonus roll against i + 1 and reaches
// `g.exchange` by id.
static_assert(
    [] {
        for (size_t i = 0; i < kCompaniesTable.size(); ++i)
            if (indexOf(kCompaniesTable[i].id) != i) return false;
        return true;
    }(),
    "every company sits at its own id");

}  // namespace

std::span<const Company> companies() { return kCompaniesTable; }

Companies32 startValues() {
    Companies32 v{};
    // Each start value is written at the index of its id, so the result follows the ids rather
    // than the row order.
    for (const Company& c : kCompaniesTable) v[indexOf(c.id)] = c.start;
    return v;
}

void moveShareValues(GameState& g, Random& rng) {
    rng.reseed();
    // Only a result equal to some i + 1 (1 up to the table's size) gives one company the bonus;
    // any other result gives none. The roll's second argument grows by 4 per point of difficulty.
    const int16_t j = roll(rng.next(), 4 * g.player.difficulty + 66);
    for (size_t i = 0; i < kCompaniesTable.size(); ++i) {
        const Company& c = kCompaniesTable[i];
        Stock& s = g.exchange[c.id];
        // There are two draws per company in row order, r1 before r2, which makes the 21 draws of
        // a move come in a fixed order.
        const double r1 = rng.next();
        const double r2 = rng.next();
        const double bonus = (static_cast<size_t>(j) == i + 1) ? kBonus : 0;
        // New value = r1·riseSpan + old value − news·newsStep − difficulty·r2·100000 + bonus, with
        // news times step formed in 64 bits. Example: old 5000000, riseSpan 500000, newsStep
        // 300000, news 1, difficulty 2, r1 = r2 = 0.5 gives 250000 + 5000000 − 300000 − 100000 =
        // 4850000.
        const double x = r1 * c.riseSpan + s.value -
                         static_cast<double>(int64_t{s.news} * c.newsStep) -
                         (g.player.difficulty * r2) * 100000 + bonus;
        // Nothing stops the value from going below zero; the trades and the advice panel read a
        // negative value as a company below zero.
        s.value = toLong(x);
    }
}

void deriveShare(GameState& g, CompanyId c) {
    Stock& s = g.exchange[c];
    const int64_t v = s.value;
    // All three figures come from the value in ten-thousandths. For v = 5000000 and a stake of 3:
    // the income is 5000000/10000·3 = 1500, the sell price is 5000000·10/10000 = 5000, and the buy
    // price is 5000000·25/10000 = 12500. A negative value makes all three negative.
    s.stakeIncome = toLong(static_cast<double>(v) / 100 / 100 * s.stake);
    s.sellPrice = toLong(static_cast<double>(v * kSellPerMyriad) / 100 / 100);
    s.buyPrice = toLong(static_cast<double>(v * kBuyPerMyriad) / 100 / 100);
}

void deriveShares(GameState& g) {
    for (CompanyId c : allIds<CompanyId>()) deriveShare(g, c);
}

void deriveSharePrices(GameState& g, Screen& screen) {
    deriveShares(g);
    // The derivation runs before the screen is marked changed, so the redraw sees the new prices.
    screen.changed();
}

}  // namespace torvel
