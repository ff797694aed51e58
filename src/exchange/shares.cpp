// Share values: their seasonal move and the prices that follow from them.
#include "exchange/shares.h"

#include <array>

#include "core/numbers.h"

namespace torvel {

namespace {

const std::array<Company, kCompanies> kCompaniesTable = {{
    {"microsoft", "microsoft", "MicroSoft", "Microsoft", 5000000, 500000, 300000},
    {"ibm", "ibm", "IBM", "IBM", 4000000, 400000, 250000},
    {"mara", "mechta", "CocaCola", "Мечта", 5000000, 540000, 250000},
    {"oil", "oil", "RussianOil", "RussianOIL", 3000000, 400000, 400000},
    {"microsystem", "microsystem", "АО МММ", "Microsystem", 3500000, 300000, 140000},
    {"creative", "creative", "Creative", "Creative", 750000, 200000, 100000},
    {"ntt", "ntt", "Sony", "NTT", 2750000, 360000, 200000},
    {"gramada", "gramada", "GeneralMotors", "Gramada", 500000, 260000, 60000},
    {"misumi", "misumi", "Mitsumi", "Misumi", 1000000, 260000, 100000},
    {"kodak", "kodak", "Kodak", "Kodak", 2500000, 320000, 190000},
}};

}  // namespace

std::span<const Company> companies() { return kCompaniesTable; }

Companies32 startValues() {
    Companies32 v{};
    for (int i = 0; i < kCompanies; ++i) v[i] = kCompaniesTable[i].start;
    return v;
}

void cennikbirza(GameState& g, Random& rng) {
    rng.reseed();
    const int16_t j = roll(rng.next(), 4 * g.sloznost + 66);
    for (int i = 0; i < kCompanies; ++i) {
        const Company& c = kCompaniesTable[i];
        const double r1 = rng.next();
        const double r2 = rng.next();
        const double bonus = (j == i + 1) ? kBonus : 0;
        const double x = r1 * c.riseSpan + g.stoimost[i] -
                         static_cast<double>(int64_t{g.novosti[i]} * c.newsStep) -
                         (g.sloznost * r2) * 100000 + bonus;
        g.stoimost[i] = toLong(x);
    }
}

void deriveShare(GameState& g, int i) {
    const int64_t v = g.stoimost[i];
    g.dahod[i] = toLong(static_cast<double>(v) / 100 / 100 * g.procentakcii[i]);
    g.prodazaakcii[i] = toLong(static_cast<double>(v * 10) / 100 / 100);
    g.stoimostakcii[i] = toLong(static_cast<double>(v * 25) / 100 / 100);
}

void poroverkabirza(GameState& g, Screen& screen) {
    for (int i = 0; i < kCompanies; ++i) deriveShare(g, i);
    screen.changed();
}

}  // namespace torvel
