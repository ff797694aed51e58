// Trading one percent: the checks in their order, cash and income kept in step.
#include "exchange/trade.h"

#include <gtest/gtest.h>

#include "exchange/shares.h"
#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

struct Exchange {
    GameState g;
    Recorder screen;
    Exchange() {
        g.stoimost = startValues();
        g.nalichnie = 100000;
        poroverkabirza(g, screen);
    }
    void value(int i, int32_t v) {
        g.stoimost[static_cast<size_t>(i)] = v;
        poroverkabirza(g, screen);
    }
};

const Shown kBankrupt{"Банкрот", "Эта компания банкрот, у неё нельзя покупать акции"};
const Shown kFull{"У вас уже есть", "У вас 100% акций, больше их быть не может"};
const Shown kNoCash{"Нет денег", "Нет наличных"};
const Shown kNone{"У вас их нет", "У вас 0% акций, меньше их быть не может"};

}  // namespace

TEST(Trade, BuyAndSellCompanyOneAtTheStart) {
    Exchange e;
    buyShare(e.g, e.screen, 0);
    EXPECT_EQ(e.g.nalichnie, 100000 - 12500);
    EXPECT_EQ(e.g.procentakcii[0], 1);
    EXPECT_EQ(e.g.dahod[0], 500);
    EXPECT_EQ(e.g.dohod, 500);
    sellShare(e.g, e.screen, 0);
    EXPECT_EQ(e.g.nalichnie, 100000 - 12500 + 5000);
    EXPECT_EQ(e.g.procentakcii[0], 0);
    EXPECT_EQ(e.g.dohod, 0);
    EXPECT_TRUE(e.screen.messages.empty());
}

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
        Exchange e;
        e.g.procentakcii[0] = c.stake;
        e.value(0, c.value);
        e.g.nalichnie = c.cash;
        buyShare(e.g, e.screen, 0);
        EXPECT_EQ(e.screen.messages, std::vector<Shown>{c.message});
        EXPECT_EQ(e.g.procentakcii[0], c.stake);
        EXPECT_EQ(e.g.nalichnie, c.cash);
    }
}

TEST(Trade, EdgesOfBuying) {
    Exchange e;
    e.g.nalichnie = 12500;  // exactly the price
    buyShare(e.g, e.screen, 0);
    EXPECT_EQ(e.g.nalichnie, 0);
    e.g.procentakcii[1] = 99;
    e.g.nalichnie = 10000;
    buyShare(e.g, e.screen, 1);
    EXPECT_EQ(e.g.procentakcii[1], 100);
    e.value(2, 0);  // value 0 is no bankruptcy: bought for nothing
    buyShare(e.g, e.screen, 2);
    EXPECT_EQ(e.g.procentakcii[2], 1);
    EXPECT_TRUE(e.screen.messages.empty());
    EXPECT_EQ(e.g.dohod, 500 + 40000);
}

TEST(Trade, SellingABankruptStakeCostsMoney) {
    Exchange e;
    e.g.procentakcii[4] = 2;
    e.value(4, -1000000);
    e.g.dohod = e.g.dahod[4];  // -200
    e.g.nalichnie = 500;
    sellShare(e.g, e.screen, 4);
    EXPECT_EQ(e.g.nalichnie, -500);
    EXPECT_EQ(e.g.procentakcii[4], 1);
    EXPECT_EQ(e.g.dohod, -100);
    sellShare(e.g, e.screen, 4);
    sellShare(e.g, e.screen, 4);
    EXPECT_EQ(e.screen.messages, std::vector<Shown>{kNone});
    EXPECT_EQ(e.g.dohod, 0);
}

TEST(Trade, SellTakesOnePercentsShareOfTheIncomeRounded) {
    Exchange e;
    e.g.procentakcii[5] = 4;
    e.value(5, 750000);  // dahod = 75 × 4 = 300
    e.g.dohod = 1000 + 300;
    sellShare(e.g, e.screen, 5);
    EXPECT_EQ(e.g.dohod, 1000 + 225);
}
