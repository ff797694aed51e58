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
    // Sell is value / 1000, buy value × 25 / 10000 and income value × stake / 10000, each to the
    // nearest whole. 2000600 gives sell 2000.6 → 2001 and buy 5001.5 → 5002, and −1234567 with
    // stake 3 gives income −370.37 → −370.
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
        g.exchange[CompanyId::Microsoft].value = c.value;
        g.exchange[CompanyId::Microsoft].stake = c.stake;
        // Derives the one company's three figures from its value and stake.
        deriveShare(g, CompanyId::Microsoft);
        EXPECT_EQ(g.exchange[CompanyId::Microsoft].stakeIncome, c.income);
        EXPECT_EQ(g.exchange[CompanyId::Microsoft].sellPrice, c.sell);
        EXPECT_EQ(g.exchange[CompanyId::Microsoft].buyPrice, c.buy);
    }
}

TEST(Shares, StartValuesGiveTheFirstSeasonsPrices) {
    GameState g;
    Recorder screen;
    g.exchange.setValues(startValues());
    deriveSharePrices(g, screen);
    EXPECT_EQ(g.exchange.column(&Stock::buyPrice),
              (Companies32{12500, 10000, 12500, 7500, 8750, 1875, 6875, 1250, 2500, 6250}));
    EXPECT_EQ(g.exchange.column(&Stock::sellPrice),
              (Companies32{5000, 4000, 5000, 3000, 3500, 750, 2750, 500, 1000, 2500}));
    EXPECT_EQ(g.exchange.column(&Stock::stakeIncome), Companies32{});
    // One change notice for the whole list.
    EXPECT_EQ(screen.changes, 1);
}

TEST(Shares, MoveUsesTwentyOneDrawsAndOneBonus) {
    // With the index formula, 0.1 × 70 = 7 picks company 7, and 10.4 picks 10. Indexes 0, 11 and
    // 0.99 × 78 = 77.2 lie outside 1 to 10 and give no bonus.
    struct Case {
        float bonusDraw;
        int16_t difficulty;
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
        g.player.difficulty = c.difficulty;
        g.exchange.setValues(startValues());
        std::vector<float> draws{c.bonusDraw};
        // After the bonus draw each company takes two draws, 0.5 then 0.25, twenty in all.
        for (int i = 0; i < kCompanies; ++i) draws.insert(draws.end(), {0.5f, 0.25f});
        ScriptedRandom rng(draws);
        moveShareValues(g, rng);
        EXPECT_EQ(rng.left(), 0u);
        // The move reseeds the random source once.
        EXPECT_EQ(rng.reseeds, 1);
        const auto list = companies();
        for (int i = 0; i < kCompanies; ++i) {
            const auto k = static_cast<size_t>(i);
            const int32_t expected = list[k].start + list[k].riseSpan / 2 - c.difficulty * 25000 +
                                     (i + 1 == c.bonusCompany ? kBonus : 0);
            EXPECT_EQ(g.exchange[idAt<CompanyId>(k)].value, expected)
                << "company " << i + 1 << " draw " << c.bonusDraw;
        }
    }
}

TEST(Shares, NewsSeverityLowersTheValue) {
    GameState g;
    g.player.difficulty = 1;
    g.exchange.setValues(startValues());
    g.exchange[CompanyId::Microsoft].news = 5;
    g.exchange[CompanyId::GeneralMotors].news = 5;
    // All 21 draws are 0, so Ibm, without news, keeps its start value of 4000000. News of 5 takes
    // 1500000 from Microsoft and 300000 from General Motors.
    ScriptedRandom rng(std::vector<float>(21, 0.0f));
    moveShareValues(g, rng);
    EXPECT_EQ(g.exchange[CompanyId::Microsoft].value, 5000000 - 1500000);
    EXPECT_EQ(g.exchange[CompanyId::GeneralMotors].value, 500000 - 300000);
    EXPECT_EQ(g.exchange[CompanyId::Ibm].value, 4000000);
}

TEST(Shares, ValuesSaturateInsteadOfWrapping) {
    GameState g;
    g.player.difficulty = 1;
    for (Stock& s : g.exchange.companies) s.value = INT32_MAX - 5;
    std::vector<float> draws{0.1f};  // bonus for company 7
    draws.insert(draws.end(), 20, 0.9f);
    ScriptedRandom rng(draws);
    moveShareValues(g, rng);
    // Sony, company 7, also gets the bonus and stops at INT32_MAX. Microsoft has only to stay
    // above 2000000000 rather than wrap negative.
    EXPECT_EQ(g.exchange[CompanyId::Sony].value, INT32_MAX);
    EXPECT_GT(g.exchange[CompanyId::Microsoft].value, 2000000000);
}
