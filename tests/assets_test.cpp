// Businesses, property, services and workers: one table, one buy, one sell.
#include "market/assets.h"

#include <gtest/gtest.h>

#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// Cash of ten million, a credit limit of 5000 and 50 workers, the most any business here needs, so
// only the condition a test sets up can refuse a purchase.
struct Market {
    GameState g;
    Recorder screen;
    Market() {
        g.money.cash = 10000000;
        g.bank.creditLimit = 5000;
        g.workers.count = 50;
    }
};

// What the game says of each business and item, row by row in market order: its upkeep and
// income in percent of the price paid, the workers it needs, its step of the credit limit and the
// words of its refusals.
struct Described {
    AssetId id;
    int upkeepPercent;
    int incomePercent;
    int16_t workers;
    // Added to the bank's credit limit when the asset is bought and taken back when it is sold,
    // whatever the price: a Bar bought at 10000 raises 5000 to 15000.
    int32_t creditStep;
    const char* ownedTitle;
    const char* ownedText;
    const char* cashText;
    // Empty for property, which needs no workers and so never shows this refusal.
    const char* workersText;
};

// Nine businesses, then six items of property, in the order allAssets() must hold them; every
// business takes 6 percent of its price as upkeep and brings 8 as income, and property brings
// nothing.
const Described kDescribed[] = {
    {AssetId::Bar, 6, 8, 1, 10000, "Уже есть", "У вас уже есть один бар", "Нет наличных",
     "Нужен 1 рабочий"},
    {AssetId::Diner, 6, 8, 3, 20000, "Уже есть", "У вас уже есть забегаловка", "Нет наличных",
     "Нужно иметь хотя бы 3 рабочих"},
    {AssetId::Tenement, 6, 8, 5, 40000, "Уже есть", "У вас уже есть дом", "Нет наличных",
     "Нужно 5 рабочих"},
    {AssetId::Hotel3, 6, 8, 10, 100000, "Уже есть", "У вас уже есть трёхзвёздночный отель",
     "Нет наличных", "Нужно 10 рабочих"},
    {AssetId::Hotel4, 6, 8, 15, 100000, "Уже есть", "У вас уже есть четырёхзвёздночный отель",
     "Нет наличных", "Нужно 15 рабочих"},
    {AssetId::Hotel5, 6, 8, 20, 100000, "Уже есть", "У вас уже есть пятизвёздночный отель",
     "Нет наличных", "Нужно 20 рабочих"},
    {AssetId::Airport, 6, 8, 30, 150000, "Уже есть", "У вас уже есть аэропорт", "Нет наличных",
     "Нужно 30 рабочих"},
    {AssetId::Factory, 6, 8, 40, 200000, "Уже есть", "У вас уже есть фабрика", "Нет наличных",
     "Нужно 40 рабочих"},
    {AssetId::Plant, 6, 8, 50, 200000, "Уже есть", "У вас уже есть завод", "Нет наличных",
     "Нужно 50 рабочих"},
    {AssetId::Motorcycle, 10, 0, 0, 5000, "Нельзя", "Больше одного мотоцикла иметь нельзя",
     "У вас денег просто кучами", ""},
    {AssetId::Car, 10, 0, 0, 10000, "Нельзя", "Больше одной мошины иметь вредно",
     "У вас денег просто кучами", ""},
    {AssetId::Flat, 10, 0, 0, 50000, "Нельзя", "У вас есть квартира", "У вас денег просто кучами",
     ""},
    {AssetId::Villa, 5, 0, 0, 300000, "Нельзя", "У вас есть квартира", "У вас денег просто кучами",
     ""},
    {AssetId::Plane, 2, 0, 0, 500000, "Нельзя", "У вас есть самолёт", "У вас денег просто кучами",
     ""},
    {AssetId::Palace, 2, 0, 0, 1500000, "Нельзя", "У вас есть замок", "У вас нет денег", ""},
};

}  // namespace

// Beyond the counts, the addresses show that asset(), allAssets(), businesses() and property()
// hand out references to the same rows: the first nine are businesses, the rest are property at
// index i - 9.
TEST(Assets, TheTableHoldsTheDescribedRowsInMarketOrder) {
    ASSERT_EQ(allAssets().size(), std::size(kDescribed));
    ASSERT_EQ(businesses().size(), 9u);
    ASSERT_EQ(property().size(), 6u);
    for (size_t i = 0; i < std::size(kDescribed); ++i) {
        const Described& c = kDescribed[i];
        SCOPED_TRACE(testing::Message() << "asset " << indexOf(c.id));
        const Asset& a = asset(c.id);
        EXPECT_EQ(&a, &allAssets()[i]);
        EXPECT_EQ(&a, i < 9 ? &businesses()[i] : &property()[i - 9]);
    }
}

// Each row is bought at 10000 with expenses and income of 100. Upkeep is price times percent over
// 100 (a Bar's 6 gives 600), upkeep and income are added to the totals, and the full price moves
// from cash to property.
TEST(Assets, EveryBusinessAndItemBuysAndSellsByItsRow) {
    for (const Described& c : kDescribed) {
        SCOPED_TRACE(testing::Message() << "asset " << indexOf(c.id));
        const Asset& a = asset(c.id);
        Market m;
        m.g.holdings[c.id].price = 10000;
        m.g.money.expenses = 100;
        m.g.money.income = 100;
        buyAsset(m.g, m.screen, a);
        EXPECT_TRUE(m.screen.messages.empty());
        EXPECT_TRUE(m.g.holdings[c.id].owned);
        EXPECT_EQ(m.g.holdings[c.id].count, 1);
        EXPECT_EQ(m.g.holdings[c.id].paid, 10000);
        EXPECT_EQ(m.g.holdings[c.id].upkeep, 100 * c.upkeepPercent);
        if (isBusiness(c.id)) {
            EXPECT_EQ(m.g.holdings[c.id].income, 100 * c.incomePercent);
        }
        EXPECT_EQ(m.g.money.expenses, 100 + 100 * c.upkeepPercent);
        EXPECT_EQ(m.g.money.income, 100 + 100 * c.incomePercent);
        EXPECT_EQ(m.g.money.cash, 10000000 - 10000);
        EXPECT_EQ(m.g.money.property, 10000);
        EXPECT_EQ(m.g.bank.creditLimit, 5000 + c.creditStep);
        EXPECT_EQ(m.screen.changes, 1);

        // Selling returns half the price, 5000, and undoes the totals, the property and the credit
        // step, but keeps paid; a second sale of an unowned asset changes nothing.
        sellAsset(m.g, m.screen, a);
        EXPECT_FALSE(m.g.holdings[c.id].owned);
        EXPECT_EQ(m.g.holdings[c.id].count, 0);
        EXPECT_EQ(m.g.money.cash, 10000000 - 5000);
        EXPECT_EQ(m.g.money.property, 0);
        EXPECT_EQ(m.g.money.expenses, 100);
        EXPECT_EQ(m.g.money.income, 100);
        EXPECT_EQ(m.g.bank.creditLimit, 5000);
        EXPECT_EQ(m.g.holdings[c.id].paid, 10000) << "kept after the sale";
        sellAsset(m.g, m.screen, a);  // not owned: ignored
        EXPECT_EQ(m.g.money.cash, 10000000 - 5000);
    }
}

// Two refused buys per row: first while it is owned, then unowned with cash 9999, one short of the
// price. Exactly these two messages are shown, and neither buy takes cash or adds a count.
TEST(Assets, EachRowRefusesInItsOwnWords) {
    for (const Described& c : kDescribed) {
        SCOPED_TRACE(testing::Message() << "asset " << indexOf(c.id));
        const Asset& a = asset(c.id);
        Market m;
        m.g.holdings[c.id].price = 10000;
        m.g.holdings[c.id].owned = true;
        buyAsset(m.g, m.screen, a);
        m.g.holdings[c.id].owned = false;
        m.g.money.cash = 9999;
        buyAsset(m.g, m.screen, a);
        EXPECT_EQ(m.screen.messages,
                  (std::vector<Shown>{{c.ownedTitle, c.ownedText}, {"Нет денег", c.cashText}}));
        EXPECT_EQ(m.g.money.cash, 9999);
        EXPECT_EQ(m.g.holdings[c.id].count, 0);
    }
}

// Palace at 1 000 000: 2 percent is 20000 upkeep, and the limit climbs by 1 500 000 to 1 515 000.
// Selling gives back 500000, and the limit falls to the Bar's 15000.
TEST(Assets, BarAndPalaceFigures) {
    Market m;
    m.g.holdings[AssetId::Bar].price = 10000;
    buyAsset(m.g, m.screen, asset(AssetId::Bar));
    EXPECT_EQ(m.g.holdings[AssetId::Bar].upkeep, 600);
    EXPECT_EQ(m.g.holdings[AssetId::Bar].income, 800);
    EXPECT_EQ(m.g.bank.creditLimit, 15000);

    m.g.holdings[AssetId::Palace].price = 1000000;
    buyAsset(m.g, m.screen, asset(AssetId::Palace));
    EXPECT_EQ(m.g.holdings[AssetId::Palace].upkeep, 20000);
    EXPECT_EQ(m.g.bank.creditLimit, 1515000);
    const int32_t cash = m.g.money.cash;
    sellAsset(m.g, m.screen, asset(AssetId::Palace));
    EXPECT_EQ(m.g.money.cash, cash + 500000);
    EXPECT_EQ(m.g.bank.creditLimit, 15000);
}

// Upkeep and the expenses total are rounded separately, halves to the even neighbour. Bar at
// 10025: 6 percent is 601.5, stored as 602; with expenses 1 the sum 602.5 also goes to 602.
// Motorcycle at 255: 25.5 becomes 26, 1 + 25.5 = 26.5 gives 26, and 2 + 25.5 = 27.5 gives 28.
TEST(Assets, HalfUnitsGoToTheEvenNeighbour) {
    struct Case {
        AssetId id;
        int32_t price;
        int32_t expensesBefore;
        int32_t upkeep;
        int32_t expensesAfter;
    };
    for (Case c : {Case{AssetId::Bar, 10025, 0, 602, 602},
                   {AssetId::Bar, 10025, 1, 602, 602},
                   {AssetId::Motorcycle, 255, 0, 26, 26},
                   {AssetId::Motorcycle, 255, 1, 26, 26},
                   {AssetId::Motorcycle, 255, 2, 26, 28},
                   {AssetId::Motorcycle, 250, 0, 25, 25}}) {
        const Asset& a = asset(c.id);
        SCOPED_TRACE(testing::Message()
                     << "asset " << indexOf(a.id) << ' ' << c.price << '+' << c.expensesBefore);
        Market m;
        m.g.holdings[a.id].price = c.price;
        m.g.money.expenses = c.expensesBefore;
        buyAsset(m.g, m.screen, a);
        EXPECT_EQ(m.g.holdings[a.id].upkeep, c.upkeep);
        EXPECT_EQ(m.g.money.expenses, c.expensesAfter);
    }
}

TEST(Assets, ChecksInTheirOrder) {
    // Owned before cash, cash before workers; exactly the price is enough.
    const Asset& bar = asset(AssetId::Bar);
    // Each step clears a check the previous one failed: cash 10000 at price 10000 passes on to the
    // workers refusal, 9999 fails on cash while workers are still 0, and ownership wins over both.
    Market m;
    m.g.holdings[AssetId::Bar].price = 10000;
    m.g.money.cash = 10000;
    m.g.workers.count = 0;
    buyAsset(m.g, m.screen, bar);
    EXPECT_EQ(m.screen.messages.back(), (Shown{"Нет рабочих", "Нужен 1 рабочий"}));
    m.g.money.cash = 9999;
    buyAsset(m.g, m.screen, bar);
    EXPECT_EQ(m.screen.messages.back(), (Shown{"Нет денег", "Нет наличных"}));
    m.g.holdings[AssetId::Bar].owned = true;
    buyAsset(m.g, m.screen, bar);
    EXPECT_EQ(m.screen.messages.back(), (Shown{"Уже есть", "У вас уже есть один бар"}));
    m.g.holdings[AssetId::Bar].owned = false;
    m.g.money.cash = 10000;
    m.g.workers.count = 1;
    buyAsset(m.g, m.screen, bar);
    EXPECT_EQ(m.g.money.cash, 0);
    EXPECT_TRUE(m.g.holdings[AssetId::Bar].owned);
    EXPECT_EQ(m.g.workers.count, 1) << "workers are tested, never used up";
    // A successful buy adds no message, so the three refusals are all that were shown.
    EXPECT_EQ(m.screen.messages.size(), 3u);

    // The Palace has its own cash words, and the Villa reuses the flat's owned words, both as the
    // table lists them.
    Market p;
    p.g.holdings[AssetId::Palace].price = 2000000;
    p.g.money.cash = 1;
    buyAsset(p.g, p.screen, asset(AssetId::Palace));
    EXPECT_EQ(p.screen.messages.back(), (Shown{"Нет денег", "У вас нет денег"}));
    p.g.holdings[AssetId::Villa].owned = true;
    buyAsset(p.g, p.screen, asset(AssetId::Villa));
    EXPECT_EQ(p.screen.messages.back(), (Shown{"Нельзя", "У вас есть квартира"}));
    EXPECT_EQ(p.g.money.cash, 1);
}

// One worker short, with a price of 100, only the workers check can fail; at exactly the number
// needed the buy goes through.
TEST(Assets, WorkersNeededByEachBusiness) {
    for (const Described& c : kDescribed) {
        if (c.workers == 0) continue;  // property needs none
        SCOPED_TRACE(testing::Message() << "asset " << indexOf(c.id));
        const Asset& a = asset(c.id);
        Market m;
        m.g.holdings[c.id].price = 100;
        m.g.workers.count = static_cast<int16_t>(c.workers - 1);
        buyAsset(m.g, m.screen, a);
        ASSERT_EQ(m.screen.messages.size(), 1u);
        EXPECT_EQ(m.screen.messages[0], (Shown{"Нет рабочих", c.workersText}));
        m.g.workers.count = c.workers;
        buyAsset(m.g, m.screen, a);
        EXPECT_TRUE(m.g.holdings[c.id].owned);
    }
}

// With no workers at all, every property item is bought silently.
TEST(Assets, PropertyNeedsNoWorkers) {
    for (const Described& c : kDescribed) {
        if (c.workers != 0) continue;
        SCOPED_TRACE(testing::Message() << "asset " << indexOf(c.id));
        Market m;
        m.g.workers.count = 0;
        m.g.holdings[c.id].price = 100;
        buyAsset(m.g, m.screen, asset(c.id));
        EXPECT_TRUE(m.screen.messages.empty());
        EXPECT_TRUE(m.g.holdings[c.id].owned);
    }
}

// A worker's wage is a tenth of the hire price, kept by hire number from 1: 1250 gives 125, 2000
// gives 200, expenses come to 325, and cash pays the full 3250.
TEST(Assets, WorkersLeaveLastHiredFirst) {
    Market m;
    m.g.workers.count = 0;
    m.g.workers.price = 1250;
    hireWorker(m.g, m.screen);
    m.g.workers.price = 2000;
    hireWorker(m.g, m.screen);
    EXPECT_EQ(m.g.workers.wages[1], 125);
    EXPECT_EQ(m.g.workers.wages[2], 200);
    EXPECT_EQ(m.g.money.expenses, 325);
    EXPECT_EQ(m.g.money.cash, 10000000 - 3250);
    // Dismissal drops the last hired, the 200 wage, leaving 125 and one hire; the third dismissal,
    // with nobody left, is refused once, and expenses end at 0.
    dismissWorker(m.g, m.screen);
    EXPECT_EQ(m.g.money.expenses, 125);
    EXPECT_EQ(m.g.workers.count, 1);
    EXPECT_EQ(m.g.workers.hires, 1);
    dismissWorker(m.g, m.screen);
    dismissWorker(m.g, m.screen);
    EXPECT_EQ(m.screen.messages, (std::vector<Shown>{{"Нет рботников", "У вас нет рабочих"}}));
    EXPECT_EQ(m.g.money.expenses, 0);
}

// Hiring stops at 50 hires: the 51st is refused as too many even with no cash, so the limit comes
// before the cash check.
TEST(Assets, FiftyWorkersAtMost) {
    Market m;
    m.g.workers.count = 0;
    m.g.workers.price = 1255;  // wage 125.5: 126 in the list
    for (int i = 0; i < 50; ++i) hireWorker(m.g, m.screen);
    EXPECT_EQ(m.g.workers.hires, 50);
    EXPECT_EQ(m.g.workers.count, 50);
    EXPECT_EQ(m.g.workers.wages[50], 126);
    EXPECT_TRUE(m.screen.messages.empty());
    m.g.money.cash = 0;
    hireWorker(m.g, m.screen);
    EXPECT_EQ(m.screen.messages, (std::vector<Shown>{{"Зачем?", "Зачем вам столько?"}}));
    // With hires set back to 10 while count stays 50, the limit no longer refuses, so it is read
    // from hires; with no cash, the cash refusal comes instead.
    m.g.workers.hires = 10;
    hireWorker(m.g, m.screen);
    EXPECT_EQ(m.screen.messages.back(), (Shown{"Нет денег", "Нет наличных"}));
    // Slots 0 and 51, outside hires 1 to 50, are never written.
    EXPECT_EQ(m.g.workers.wages[0], 0);
    EXPECT_EQ(m.g.workers.wages[51], 0);
}

TEST(Assets, ServicesHiredOnce) {
    struct Case {
        ServiceId id;
        const char* owned;
        const char* cash;
    };
    const Case cases[] = {
        {ServiceId::Doctor, "Больше одного врача иметь нельзя", "У вас денег просто кучами"},
        {ServiceId::Lawyer, "У вас уже есть адвокат", "Нету бабак"},
        {ServiceId::Guards, "Вам что одной охраны мало?", "Мало денег"},
    };
    ASSERT_EQ(services().size(), std::size(cases));
    // Three services, each in services() order: at price 30005, cash one short is refused, the
    // exact price hires, a second hire is refused, and dismissal undoes count, upkeep and
    // expenses.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "service " << i);
        const Service& s = service(c.id);
        EXPECT_EQ(&s, &services()[i]);
        Market m;
        m.g.staff[c.id].price = 30005;
        m.g.money.cash = 30004;
        hireService(m.g, m.screen, s);
        EXPECT_EQ(m.screen.messages.back(), (Shown{"Нет денег", c.cash}));
        m.g.money.cash = 30005;
        hireService(m.g, m.screen, s);
        EXPECT_TRUE(m.g.staff[c.id].hired);
        EXPECT_EQ(m.g.staff[c.id].count, 1);
        EXPECT_EQ(m.g.staff[c.id].upkeep, 3000);  // 10 percent: 3000.5 to the even neighbour
        EXPECT_EQ(m.g.money.expenses, 3000);
        EXPECT_EQ(m.g.money.cash, 0);
        hireService(m.g, m.screen, s);
        EXPECT_EQ(m.screen.messages.back(), (Shown{"Нельзя", c.owned}));
        dismissService(m.g, m.screen, s);
        EXPECT_FALSE(m.g.staff[c.id].hired);
        EXPECT_EQ(m.g.staff[c.id].count, 0);
        EXPECT_EQ(m.g.money.expenses, 0);
        // Dismissing an unhired service shows nothing: the two messages are the cash refusal and
        // the second-hire refusal.
        dismissService(m.g, m.screen, s);  // ignored
        EXPECT_EQ(m.screen.messages.size(), 2u);
    }
}
