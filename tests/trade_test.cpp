// Trading one percent: the checks in their order, cash and income kept in step.
#include "exchange/trade.h"

#include <gtest/gtest.h>

#include "exchange/shares.h"
#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// Fixture shared by every trade test: a game at the start values with 100000 cash, share prices
// derived once, and a Recorder that collects what would be shown to the player.
struct Trader {
    GameState g;
    Recorder screen;
    Trader() {
        g.exchange.setValues(startValues());
        g.money.cash = 100000;
        deriveSharePrices(g, screen);
    }
    // Set a company's value only through this, because prices and stake income are derived from
    // the value and would otherwise keep the old figures.
    void value(CompanyId c, int32_t v) {
        g.exchange[c].value = v;
        deriveSharePrices(g, screen);
    }
};

const Shown kBankrupt{"Банкрот", "Эта компания банкрот, у неё нельзя покупать акции"};
const Shown kFull{"У вас уже есть", "У вас 100% акций, больше их быть не может"};
const Shown kNoCash{"Нет денег", "Нет наличных"};
const Shown kNone{"У вас их нет", "У вас 0% акций, меньше их быть не может"};

}  // namespace

// At the start a Microsoft percent costs 12500 to buy but returns only 5000 when sold, and it adds
// 500 to the stake's income and to the total income.
TEST(Trade, BuyAndSellCompanyOneAtTheStart) {
    Trader e;
    buyShare(e.g, e.screen, CompanyId::Microsoft);
    EXPECT_EQ(e.g.money.cash, 100000 - 12500);
    EXPECT_EQ(e.g.exchange[CompanyId::Microsoft].stake, 1);
    EXPECT_EQ(e.g.exchange[CompanyId::Microsoft].stakeIncome, 500);
    EXPECT_EQ(e.g.money.income, 500);
    sellShare(e.g, e.screen, CompanyId::Microsoft);
    EXPECT_EQ(e.g.money.cash, 100000 - 12500 + 5000);
    EXPECT_EQ(e.g.exchange[CompanyId::Microsoft].stake, 0);
    EXPECT_EQ(e.g.money.income, 0);
    EXPECT_TRUE(e.screen.messages.empty());
}

// Each case fails for exactly one reason and leaves stake and cash untouched. A bankrupt company
// with a full stake reports bankruptcy, so that check comes before the full check. A full stake
// with no cash reports full, so that check comes before the cash check.
TEST(Trade, BuyChecksInOrder) {
    struct Case {
        int32_t value;
        int32_t stake;
        int32_t cash;
        Shown message;
    };
    for (const Case& c : {Case{-1, 0, 0, kBankrupt}, Case{-1, 100, 0, kBankrupt},
                          Case{5000000, 100, 0, kFull}, Case{5000000, 5, 12499, kNoCash}}) {
        SCOPED_TRACE(testing::Message() << c.value << ' ' << c.stake);
        Trader e;
        // The stake is set before value() so the rederived prices see it; cash is set last so
        // buyShare sees the case's cash.
        e.g.exchange[CompanyId::Microsoft].stake = c.stake;
        e.value(CompanyId::Microsoft, c.value);
        e.g.money.cash = c.cash;
        buyShare(e.g, e.screen, CompanyId::Microsoft);
        EXPECT_EQ(e.screen.messages, std::vector<Shown>{c.message});
        EXPECT_EQ(e.g.exchange[CompanyId::Microsoft].stake, c.stake);
        EXPECT_EQ(e.g.money.cash, c.cash);
    }
}

TEST(Trade, EdgesOfBuying) {
    Trader e;
    e.g.money.cash = 12500;  // exactly the price
    buyShare(e.g, e.screen, CompanyId::Microsoft);
    EXPECT_EQ(e.g.money.cash, 0);
    e.g.exchange[CompanyId::Ibm].stake = 99;
    e.g.money.cash = 10000;
    buyShare(e.g, e.screen, CompanyId::Ibm);
    EXPECT_EQ(e.g.exchange[CompanyId::Ibm].stake, 100);
    e.value(CompanyId::CocaCola, 0);  // value 0 is no bankruptcy: bought for nothing
    buyShare(e.g, e.screen, CompanyId::CocaCola);
    EXPECT_EQ(e.g.exchange[CompanyId::CocaCola].stake, 1);
    EXPECT_TRUE(e.screen.messages.empty());
    // The 500 is Microsoft's percent; 40000 covers the other two buys together.
    EXPECT_EQ(e.g.money.income, 500 + 40000);
}

// With a negative value, selling a percent takes 1000 from the cash (500 becomes -500). Income
// loses that percent's share, -200 / 2 = -100. The third sell finds no stake and is the only one
// that shows a message.
TEST(Trade, SellingABankruptStakeCostsMoney) {
    Trader e;
    e.g.exchange[CompanyId::Mmm].stake = 2;
    e.value(CompanyId::Mmm, -1000000);
    e.g.money.income = e.g.exchange[CompanyId::Mmm].stakeIncome;  // -200
    e.g.money.cash = 500;
    sellShare(e.g, e.screen, CompanyId::Mmm);
    EXPECT_EQ(e.g.money.cash, -500);
    EXPECT_EQ(e.g.exchange[CompanyId::Mmm].stake, 1);
    EXPECT_EQ(e.g.money.income, -100);
    sellShare(e.g, e.screen, CompanyId::Mmm);
    sellShare(e.g, e.screen, CompanyId::Mmm);
    EXPECT_EQ(e.screen.messages, std::vector<Shown>{kNone});
    EXPECT_EQ(e.g.money.income, 0);
}

TEST(Trade, SellTakesOnePercentsShareOfTheIncomeRounded) {
    Trader e;
    e.g.exchange[CompanyId::Creative].stake = 4;
    // Selling one of four percents removes 300 / 4 = 75 from the income.
    e.value(CompanyId::Creative, 750000);  // the stake brings 75 × 4 = 300
    e.g.money.income = 1000 + 300;
    sellShare(e.g, e.screen, CompanyId::Creative);
    EXPECT_EQ(e.g.money.income, 1000 + 225);
}
