// Share values: derived prices, the seasonal move, its draws and bonus.
#include "exchange/shares.h"

#include <gtest/gtest.h>

#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

TEST(Shares, DerivedAmounts) {
    struct Case {
        int32_t value;
        int32_t stake;
        int32_t income, sell, buy;
    };
    for (Case c : {Case{5000000, 0, 0, 5000, 12500},
                   {2000200, 0, 0, 2000, 5000},
                   {2000600, 0, 0, 2001, 5002},
                   {5000000, 37, 18500, 5000, 12500},
                   {0, 10, 0, 0, 0},
                   {-1234567, 3, -370, -1235, -3086},
                   {-1, 1, 0, 0, 0},
                   {-1000000, 1, -100, -1000, -2500},
                   // Past the range where value × 25 fits in 32 bits, still exact.
                   {90000000, 1, 9000, 90000, 225000},
                   {INT32_MAX, 100, 21474836, 2147484, 5368709}}) {
        SCOPED_TRACE(c.value);
        GameState g;
        g.stoimost[0] = c.value;
        g.procentakcii[0] = c.stake;
        deriveShare(g, 0);
        EXPECT_EQ(g.dahod[0], c.income);
        EXPECT_EQ(g.prodazaakcii[0], c.sell);
        EXPECT_EQ(g.stoimostakcii[0], c.buy);
    }
}

TEST(Shares, StartValuesGiveTheFirstSeasonsPrices) {
    GameState g;
    Recorder screen;
    g.stoimost = startValues();
    poroverkabirza(g, screen);
    EXPECT_EQ(g.stoimostakcii,
              (Companies32{12500, 10000, 12500, 7500, 8750, 1875, 6875, 1250, 2500, 6250}));
    EXPECT_EQ(g.prodazaakcii,
              (Companies32{5000, 4000, 5000, 3000, 3500, 750, 2750, 500, 1000, 2500}));
    EXPECT_EQ(g.dahod, Companies32{});
    EXPECT_EQ(screen.changes, 1);
}

TEST(Shares, MoveUsesTwentyOneDrawsAndOneBonus) {
    struct Case {
        float bonusDraw;
        int16_t sloznost;
        int bonusCompany;
    };
    // Index = draw × (4 × difficulty + 66), rounded.
    for (Case c : {Case{0.0f, 1, 0},
                   {0.1f, 1, 7},
                   {10.4f / 70, 1, 10},
                   {11.0f / 70, 1, 0},
                   {0.99f, 3, 0},
                   {1.0f / 74, 2, 1}}) {
        GameState g;
        g.sloznost = c.sloznost;
        g.stoimost = startValues();
        std::vector<float> draws{c.bonusDraw};
        for (int i = 0; i < kCompanies; ++i) draws.insert(draws.end(), {0.5f, 0.25f});
        ScriptedRandom rng(draws);
        cennikbirza(g, rng);
        EXPECT_EQ(rng.left(), 0u);
        EXPECT_EQ(rng.reseeds, 1);
        const auto list = companies();
        for (int i = 0; i < kCompanies; ++i) {
            const auto k = static_cast<size_t>(i);
            const int32_t expected = list[k].start + list[k].riseSpan / 2 - c.sloznost * 25000 +
                                     (i + 1 == c.bonusCompany ? kBonus : 0);
            EXPECT_EQ(g.stoimost[k], expected) << "company " << i + 1 << " draw " << c.bonusDraw;
        }
    }
}

TEST(Shares, NewsSeverityLowersTheValue) {
    GameState g;
    g.sloznost = 1;
    g.stoimost = startValues();
    g.novosti[0] = 5;
    g.novosti[7] = 5;
    ScriptedRandom rng(std::vector<float>(21, 0.0f));
    cennikbirza(g, rng);
    EXPECT_EQ(g.stoimost[0], 5000000 - 1500000);
    EXPECT_EQ(g.stoimost[7], 500000 - 300000);
    EXPECT_EQ(g.stoimost[1], 4000000);
}

TEST(Shares, ValuesSaturateInsteadOfWrapping) {
    GameState g;
    g.sloznost = 1;
    g.stoimost.fill(INT32_MAX - 5);
    std::vector<float> draws{0.1f};  // bonus for company 7
    draws.insert(draws.end(), 20, 0.9f);
    ScriptedRandom rng(draws);
    cennikbirza(g, rng);
    EXPECT_EQ(g.stoimost[6], INT32_MAX);
    EXPECT_GT(g.stoimost[0], 2000000000);
}
