// The deposit's yearly interest and the wealth: rounding, and the 32-bit limits.
#include "core/wealth.h"

#include <gtest/gtest.h>

#include <climits>

using namespace torvel;

// Bank 1010 gives 50.5, which rounds to 50; bank 1030 gives 51.5, which rounds to 52. INT32_MAX /
// 20 = 107374182.35 shows the interest is computed without overflowing.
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
    // The wealth is cash + property + deposit, clamped to the int32 range: 7 + 11 + 1000 = 1018,
    // and INT32_MIN - 5 stays at INT32_MIN.
    for (Case c : {Case{7, 11, 1000, 1018},
                   {-500, 200, 100, -200},
                   {INT32_MAX, INT32_MAX, 0, INT32_MAX},
                   {INT32_MAX, 10, -20, INT32_MAX - 10},  // summed whole, not held on the way
                   {INT32_MIN, -5, 0, INT32_MIN}}) {
        SCOPED_TRACE(testing::Message() << c.cash << " " << c.realEstate << " " << c.bank);
        GameState g;
        g.money.cash = c.cash;
        g.money.property = c.realEstate;
        g.bank.deposit = c.bank;
        EXPECT_EQ(wealthOf(g), c.wealth);
    }
}

// The -1 values prove recountWealth writes both outputs. The wealth 1048 = 7 + 11 + 1030 leaves
// out the interest of 52, and the deposit itself is unchanged.
TEST(Wealth, RecountSetsTheInterestAndTheWealth) {
    GameState g;
    g.money.cash = 7;
    g.money.property = 11;
    g.bank.deposit = 1030;
    g.bank.yearlyInterest = -1;
    g.money.wealth = -1;
    recountWealth(g);
    EXPECT_EQ(g.bank.yearlyInterest, 52);
    EXPECT_EQ(g.money.wealth, 1048);
    EXPECT_EQ(g.bank.deposit, 1030);
}
