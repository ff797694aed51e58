// Money moves whole at the 32-bit limits: nothing is created and nothing is lost on the way.
#include "core/money.h"

#include <gtest/gtest.h>

#include "bank/bank.h"
#include "exchange/shares.h"
#include "exchange/trade.h"
#include "market/assets.h"
#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

constexpr int32_t kMax = INT32_MAX;

}  // namespace

// Each case puts one bank operation just inside or just past INT32_MAX on the growing side. A
// refused operation changes nothing, and an accepted one moves exactly its amount.
TEST(Money, BankMovesAtTheLimits) {
    struct Case {
        BankOp op;
        int32_t amount;
        int32_t cash, deposit, credit;
        bool moves;
    };
    // Withdrawing 1000 into cash kMax-100 would pass the limit and is refused. At kMax-1000 it
    // lands exactly on kMax.
    for (const Case& c : std::vector<Case>{
             {BankOp::Withdraw, 1000, kMax - 100, 1000000, 0, false},
             {BankOp::Withdraw, 1000, kMax - 1000, 1000000, 0, true},
             {BankOp::Deposit, 10000000, 10000000, kMax - 5, 0, false},
             {BankOp::Deposit, 10000000, 10000000, kMax - 10000000, 0, true},
             {BankOp::TakeCredit, 1000000, kMax - 10, 0, 0, false},
             {BankOp::TakeCredit, 1000000, kMax - 1000000, 0, 0, true},
             {BankOp::Repay, 1000000, INT32_MIN + 5, 0, 2000000, false},  // no cash: refused
             {BankOp::Repay, 1000000, kMax, 0, kMax, true},
         }) {
        GameState g;
        Recorder screen;
        g.money.cash = c.cash;
        g.bank.deposit = c.deposit;
        g.bank.credit = c.credit;
        g.bank.creditLimit = kMax;
        bankOperation(g, screen, c.op, c.amount);
        // The amount expected to move: all of it or none.
        const int64_t n = c.moves ? c.amount : 0;
        switch (c.op) {
            case BankOp::Deposit:
            case BankOp::Withdraw:
                // Cash plus deposit is compared in 64 bits, so the check itself cannot overflow.
                EXPECT_EQ(int64_t{g.money.cash} + g.bank.deposit, int64_t{c.cash} + c.deposit)
                    << "nothing created, nothing lost";
                EXPECT_EQ(g.bank.deposit, c.deposit + (c.op == BankOp::Deposit ? n : -n));
                break;
            case BankOp::TakeCredit:
            case BankOp::Repay:
                // Credit moves with cash, so cash minus credit stays fixed.
                EXPECT_EQ(int64_t{g.money.cash} - g.bank.credit, int64_t{c.cash} - c.credit);
                EXPECT_EQ(g.bank.credit, c.credit + (c.op == BankOp::TakeCredit ? n : -n));
                break;
        }
    }
}

// A sale gives half the price paid in cash and takes the full price off the estate; a purchase
// moves the price from cash to estate. Each case sits at the limit of whichever sum grows.
TEST(Money, BuyingAndSellingAtTheLimits) {
    struct Case {
        bool buying;
        int32_t cash, estate, price;
        bool moves;
        int64_t cashIn;
    };
    // At price 1000001, cash kMax-500000 is odd, so the even result needs +500001, which reaches
    // 2^31 and is refused. Cash kMax-500001 is even and takes +500000, ending at kMax-1.
    for (const Case& c : std::vector<Case>{
             {false, kMax - 100, 1000000, 1000000, false, 0},
             {false, kMax - 500000, 1000000, 1000000, true, 500000},
             // Half of an odd price, 500000.5, goes the way that leaves the cash even; here
             // that way would pass the limit.
             {false, kMax - 500000, 1000001, 1000001, false, 0},
             {false, kMax - 500001, 1000001, 1000001, true, 500000},
             {true, 2000000, kMax - 10, 1000000, false, 0},
             {true, 2000000, kMax - 1000000, 1000000, true, -1000000},
         }) {
        SCOPED_TRACE(testing::Message() << c.cash << ' ' << c.estate);
        GameState g;
        Recorder screen;
        const Asset& bar = asset(AssetId::Bar);
        g.money.cash = c.cash;
        g.money.property = c.estate;
        g.workers.count = 1;
        if (c.buying) {
            g.holdings[AssetId::Bar].price = c.price;
            buyAsset(g, screen, bar);
        } else {
            g.holdings[AssetId::Bar].owned = true;
            g.holdings[AssetId::Bar].count = 1;
            g.holdings[AssetId::Bar].paid = c.price;
            // sellAsset reports whether the sale happened.
            EXPECT_EQ(sellAsset(g, screen, bar), c.moves);
        }
        // Owned afterwards only if a purchase went through or a sale was refused.
        EXPECT_EQ(g.holdings[AssetId::Bar].owned, c.buying == c.moves);
        // A purchase moves the price from cash to estate; a sale takes the price paid off the
        // estate and gives half of it in cash.
        const int64_t estateIn = c.moves ? (c.buying ? c.price : -int64_t{c.price}) : 0;
        EXPECT_EQ(g.money.cash, c.cash + c.cashIn);
        EXPECT_EQ(g.money.property, c.estate + estateIn);
    }
}

// A share sale must fit whole into cash. At kMax-10 it is refused; at exactly kMax minus the sell
// price it lands on kMax.
TEST(Money, SharesAtTheCashLimit) {
    GameState g;
    Recorder screen;
    // Prices are derived from the start values first, so sellPrice is set before use.
    g.exchange.setValues(startValues());
    deriveSharePrices(g, screen);
    g.exchange[CompanyId::Microsoft].stake = 1;
    g.money.cash = kMax - 10;
    sellShare(g, screen, CompanyId::Microsoft);
    EXPECT_EQ(g.exchange[CompanyId::Microsoft].stake, 1)
        << "the sale cannot be paid whole: no sale";
    EXPECT_EQ(g.money.cash, kMax - 10);
    g.money.cash = kMax - g.exchange[CompanyId::Microsoft].sellPrice;
    sellShare(g, screen, CompanyId::Microsoft);
    EXPECT_EQ(g.exchange[CompanyId::Microsoft].stake, 0);
    EXPECT_EQ(g.money.cash, kMax);
}

// moveWhole takes target and 64-bit change pairs and returns false, changing nothing, if any
// result would leave the int32 range.
TEST(Money, MoveWholeChangesAllOrNothing) {
    int32_t a = 10, b = kMax - 5;
    EXPECT_FALSE(moveWhole({{a, -10}, {b, 10}}));
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, kMax - 5);
    EXPECT_TRUE(moveWhole({{a, -5}, {b, 5}}));
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, kMax);
    // a is 5 here, and 5 + (INT32_MIN - 6) is INT32_MIN - 1, just below the range.
    EXPECT_FALSE(moveWhole({{a, INT64_C(-6) + INT32_MIN}}));
}
