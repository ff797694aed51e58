// The deposit's yearly interest and the wealth: rounding, and the 32-bit limits.
#include "core/wealth.h"

#include <gtest/gtest.h>

#include <climits>

using namespace torvel;

TEST(Wealth, YearlyInterestIsFivePercentRoundedHalfToEven) {
    struct Case {
        int32_t bank, interest;
    };
    for (Case c : {Case{0, 0},
                   {1000, 50},
                   {1010, 50},  // 50.5
                   {1030, 52},  // 51.5
                   {10, 0},     // 0.5
                   {30, 2},     // 1.5
                   {INT32_MAX, 107374182}}) {
        SCOPED_TRACE(c.bank);
        EXPECT_EQ(yearlyInterest(c.bank), c.interest);
    }
}

TEST(Wealth, CashRealEstateAndDepositSummedAndHeld) {
    struct Case {
        int32_t cash, realEstate, bank, wealth;
    };
    for (Case c : {Case{7, 11, 1000, 1018},
                   {-500, 200, 100, -200},
                   {INT32_MAX, INT32_MAX, 0, INT32_MAX},
                   {INT32_MAX, 10, -20, INT32_MAX - 10},  // summed whole, not held on the way
                   {INT32_MIN, -5, 0, INT32_MIN}}) {
        SCOPED_TRACE(testing::Message() << c.cash << " " << c.realEstate << " " << c.bank);
        GameState g;
        g.nalichnie = c.cash;
        g.nedvizimost = c.realEstate;
        g.bank = c.bank;
        EXPECT_EQ(wealthOf(g), c.wealth);
    }
}

TEST(Wealth, RecountSetsTheInterestAndTheWealth) {
    GameState g;
    g.nalichnie = 7;
    g.nedvizimost = 11;
    g.bank = 1030;
    g.procenti = -1;
    g.all = -1;
    recountWealth(g);
    EXPECT_EQ(g.procenti, 52);
    EXPECT_EQ(g.all, 1048);
    EXPECT_EQ(g.bank, 1030);
}
