// The price list: year terms, random terms, one draw per season, dividends out and back.
#include "market/pricelist.h"

#include <gtest/gtest.h>

#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// Lowest and highest price of each row for a year, from draws 0 and just below 1.
std::pair<int32_t, int32_t> range(PriceOf of, int16_t god) {
    for (const PriceRow& row : priceList())
        if (row.of == of) return {priceFor(row, god, 0.0f), priceFor(row, god, 0.99999994f)};
    ADD_FAILURE() << "no such price";
    return {};
}

}  // namespace

TEST(PriceList, RangesOfTheFirstYearInDrawOrder) {
    struct Case {
        PriceOf of;
        int32_t lo, hi;
    };
    // Year 1999 (t = 1), from R = 0 and R just below 1, one row per draw in the order drawn.
    const Case cases[] = {
        {WorkerHire{}, 1250, 2249},          {ServiceId::Doctor, 15250, 16249},
        {ServiceId::Lawyer, 31000, 33999},   {ServiceId::Guards, 51750, 61749},
        {AssetId::Bar, 10000, 10333},        {AssetId::Diner, 20000, 20667},
        {AssetId::Tenement, 40000, 41667},   {AssetId::Hotel3, 100000, 106667},
        {AssetId::Hotel4, 330000, 343333},   {AssetId::Hotel5, 485000, 518333},
        {AssetId::Airport, 700000, 766667},  {AssetId::Factory, 1000000, 1100000},
        {AssetId::Plant, 2000000, 2333333},  {AssetId::Motorcycle, 250, 500},
        {AssetId::Car, 2000, 3000},          {AssetId::Flat, 5000, 6500},
        {AssetId::Villa, 200000, 210000},    {AssetId::Plane, 500000, 525000},
        {AssetId::Palace, 1000000, 1100000},
    };
    ASSERT_EQ(priceList().size(), std::size(cases));
    ASSERT_EQ(priceList().size(), kPriceDraws);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "draw " << i + 1);
        EXPECT_TRUE(priceList()[i].of == c.of);
        auto [lo, hi] = range(c.of, 1999);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
    }
}

TEST(PriceList, SecondYear) {
    EXPECT_EQ(range(WorkerHire{}, 2000), (std::pair{1500, 2500}));
    EXPECT_EQ(range(AssetId::Motorcycle, 2000), (std::pair{500, 1000}));
    // The business surcharge is two thirds of its random factor: a bar at R = 0.75.
    EXPECT_EQ(priceFor(priceList()[4], 2000, 0.75f), 10500);
}

TEST(PriceList, DrawsInTableOrderOncePerSeason) {
    GameState g;
    g.calendar.year = 1999;
    g.calendar.pricesDue = true;
    std::vector<float> draws;
    for (size_t i = 0; i < kPriceDraws; ++i)
        draws.push_back(static_cast<float>(i) / static_cast<float>(kPriceDraws));
    ScriptedRandom rng(draws);
    updatePrices(g, rng);
    EXPECT_FALSE(g.calendar.pricesDue);
    EXPECT_EQ(rng.reseeds, 1);
    const auto rows = priceList();
    ASSERT_EQ(rows.size(), kPriceDraws);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(priceField(g, rows[i]), priceFor(rows[i], 1999, draws[i]));
    }
    const GameState before = g;
    updatePrices(g, rng);  // no season end between: no draw, the same prices
    EXPECT_EQ(g.holdings[AssetId::Bar].price, before.holdings[AssetId::Bar].price);
    EXPECT_EQ(g.holdings[AssetId::Palace].price, before.holdings[AssetId::Palace].price);
    EXPECT_EQ(rng.reseeds, 2);
}

TEST(PriceList, DividendsOutAndBack) {
    GameState g;
    g.money.income = 1000;
    for (CompanyId c : allIds<CompanyId>())
        g.exchange[c].stakeIncome =
            c == CompanyId::Kodak ? -10 : static_cast<int32_t>(indexOf(c) + 1);
    takeOutDividends(g);
    EXPECT_EQ(g.money.income, 1000 - 35);
    putBackDividends(g);
    EXPECT_EQ(g.money.income, 1000);
    for (Stock& s : g.exchange.companies) s.stakeIncome = 0;
    takeOutDividends(g);
    EXPECT_EQ(g.money.income, 1000);
}
