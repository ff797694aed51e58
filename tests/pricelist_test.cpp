// The price list: year terms, random terms, one draw per season, dividends out and back.
#include "market/pricelist.h"

#include <gtest/gtest.h>

#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// Lowest and highest price of each row for a year, from draws 0 and just below 1.
std::pair<int32_t, int32_t> range(int32_t GameState::*field, int16_t god) {
    for (const PriceRow& row : priceList())
        if (row.field == field) return {priceFor(row, god, 0.0f), priceFor(row, god, 0.99999994f)};
    ADD_FAILURE() << "no such price";
    return {};
}

}  // namespace

TEST(PriceList, RangesOfTheFirstYearInDrawOrder) {
    using G = GameState;
    struct Case {
        int32_t G::*field;
        int32_t lo, hi;
    };
    // Year 1999 (t = 1), from R = 0 and R just below 1, one row per draw in the order drawn.
    const Case cases[] = {
        {&G::cenarabochego, 1250, 2249},    {&G::cenavrach, 15250, 16249},
        {&G::cenaadvokat, 31000, 33999},    {&G::cenaohrana, 51750, 61749},
        {&G::cenabara, 10000, 10333},       {&G::cenazabegalovki, 20000, 20667},
        {&G::cenadoma, 40000, 41667},       {&G::cenahotel3, 100000, 106667},
        {&G::cenahotel4, 330000, 343333},   {&G::cenahotel5, 485000, 518333},
        {&G::cenaairporta, 700000, 766667}, {&G::cenafabriki, 1000000, 1100000},
        {&G::cenazavoda, 2000000, 2333333}, {&G::cenamotocikl, 250, 500},
        {&G::cenacar, 2000, 3000},          {&G::cenahome, 5000, 6500},
        {&G::cenawilla, 200000, 210000},    {&G::cenaair, 500000, 525000},
        {&G::cenacastle, 1000000, 1100000},
    };
    ASSERT_EQ(priceList().size(), std::size(cases));
    ASSERT_EQ(priceList().size(), kPriceDraws);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "draw " << i + 1);
        EXPECT_TRUE(priceList()[i].field == c.field);
        auto [lo, hi] = range(c.field, 1999);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
    }
}

TEST(PriceList, SecondYear) {
    EXPECT_EQ(range(&GameState::cenarabochego, 2000), (std::pair{1500, 2500}));
    EXPECT_EQ(range(&GameState::cenamotocikl, 2000), (std::pair{500, 1000}));
    // The business surcharge is two thirds of its random factor: a bar at R = 0.75.
    EXPECT_EQ(priceFor(priceList()[4], 2000, 0.75f), 10500);
}

TEST(PriceList, DrawsInTableOrderOncePerSeason) {
    GameState g;
    g.god = 1999;
    g.novsezon = true;
    std::vector<float> draws;
    for (size_t i = 0; i < kPriceDraws; ++i)
        draws.push_back(static_cast<float>(i) / static_cast<float>(kPriceDraws));
    ScriptedRandom rng(draws);
    cennik(g, rng);
    EXPECT_FALSE(g.novsezon);
    EXPECT_EQ(rng.reseeds, 1);
    const auto rows = priceList();
    ASSERT_EQ(rows.size(), kPriceDraws);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g.*rows[i].field, priceFor(rows[i], 1999, draws[i]));
    }
    const GameState before = g;
    cennik(g, rng);  // no season end between: no draw, the same prices
    EXPECT_EQ(g.cenabara, before.cenabara);
    EXPECT_EQ(g.cenacastle, before.cenacastle);
    EXPECT_EQ(rng.reseeds, 2);
}

TEST(PriceList, DividendsOutAndBack) {
    GameState g;
    g.dohod = 1000;
    g.dahod = {1, 2, 3, 4, 5, 6, 7, 8, 9, -10};
    minusdohod(g);
    EXPECT_EQ(g.dohod, 1000 - 35);
    plusdohod(g);
    EXPECT_EQ(g.dohod, 1000);
    g.dahod = {};
    minusdohod(g);
    EXPECT_EQ(g.dohod, 1000);
}
