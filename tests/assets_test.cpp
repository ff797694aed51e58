// Businesses, property, services and workers: one table, one buy, one sell.
#include "market/assets.h"

#include <gtest/gtest.h>

#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

struct Market {
    GameState g;
    Recorder screen;
    Market() {
        g.nalichnie = 10000000;
        g.normakredita = 5000;
        g.rabocii = 50;
    }
};

}  // namespace

TEST(Assets, EveryBusinessAndItemBuysAndSellsByItsRow) {
    for (const Asset& a : allAssets()) {
        Market m;
        m.g.*a.price = 10000;
        m.g.rashod = 100;
        m.g.dohod = 100;
        buyAsset(m.g, m.screen, a);
        EXPECT_TRUE(m.screen.messages.empty()) << a.key;
        EXPECT_TRUE(m.g.*a.owned) << a.key;
        EXPECT_EQ(m.g.*a.count, 1) << a.key;
        EXPECT_EQ(m.g.*a.paid, 10000) << a.key;
        EXPECT_EQ(m.g.*a.upkeep, 100 * a.upkeepPercent) << a.key;
        EXPECT_EQ(m.g.rashod, 100 + 100 * a.upkeepPercent) << a.key;
        EXPECT_EQ(m.g.dohod, 100 + 100 * a.incomePercent) << a.key;
        EXPECT_EQ(m.g.nalichnie, 10000000 - 10000) << a.key;
        EXPECT_EQ(m.g.nedvizimost, 10000) << a.key;
        EXPECT_EQ(m.g.normakredita, 5000 + a.creditStep) << a.key;
        EXPECT_EQ(m.screen.changes, 1) << a.key;

        sellAsset(m.g, m.screen, a);
        EXPECT_FALSE(m.g.*a.owned) << a.key;
        EXPECT_EQ(m.g.*a.count, 0) << a.key;
        EXPECT_EQ(m.g.nalichnie, 10000000 - 5000) << a.key;
        EXPECT_EQ(m.g.nedvizimost, 0) << a.key;
        EXPECT_EQ(m.g.rashod, 100) << a.key;
        EXPECT_EQ(m.g.dohod, 100) << a.key;
        EXPECT_EQ(m.g.normakredita, 5000) << a.key;
        EXPECT_EQ(m.g.*a.paid, 10000) << "kept after the sale: " << a.key;
        sellAsset(m.g, m.screen, a);  // not owned: ignored
        EXPECT_EQ(m.g.nalichnie, 10000000 - 5000) << a.key;
    }
}

TEST(Assets, BarAndPalaceFigures) {
    Market m;
    m.g.cenabara = 10000;
    buyAsset(m.g, m.screen, business("bar"));
    EXPECT_EQ(m.g.rashodbar, 600);
    EXPECT_EQ(m.g.dohodbar, 800);
    EXPECT_EQ(m.g.normakredita, 15000);

    m.g.cenacastle = 1000000;
    buyAsset(m.g, m.screen, item("castle"));
    EXPECT_EQ(m.g.rashodcastle, 20000);
    EXPECT_EQ(m.g.normakredita, 1515000);
    const int32_t cash = m.g.nalichnie;
    sellAsset(m.g, m.screen, item("castle"));
    EXPECT_EQ(m.g.nalichnie, cash + 500000);
    EXPECT_EQ(m.g.normakredita, 15000);
}

TEST(Assets, HalfUnitsGoToTheEvenNeighbour) {
    struct Case {
        const char* key;
        bool business;
        int32_t price;
        int32_t rashodBefore;
        int32_t upkeep;
        int32_t rashodAfter;
    };
    for (Case c : {Case{"bar", true, 10025, 0, 602, 602},
                   {"bar", true, 10025, 1, 602, 602},
                   {"motocikl", false, 255, 0, 26, 26},
                   {"motocikl", false, 255, 1, 26, 26},
                   {"motocikl", false, 255, 2, 26, 28},
                   {"motocikl", false, 250, 0, 25, 25}}) {
        Market m;
        const Asset& a = c.business ? business(c.key) : item(c.key);
        m.g.*a.price = c.price;
        m.g.rashod = c.rashodBefore;
        buyAsset(m.g, m.screen, a);
        EXPECT_EQ(m.g.*a.upkeep, c.upkeep) << c.key << c.price << '+' << c.rashodBefore;
        EXPECT_EQ(m.g.rashod, c.rashodAfter) << c.key << c.price << '+' << c.rashodBefore;
    }
}

TEST(Assets, ChecksInTheirOrder) {
    // Owned before cash, cash before workers; exactly the price is enough.
    Market m;
    m.g.cenabara = 10000;
    m.g.nalichnie = 10000;
    m.g.rabocii = 0;
    buyAsset(m.g, m.screen, business("bar"));
    EXPECT_EQ(m.screen.messages.back(), (Shown{"Нет рабочих", "Нужен 1 рабочий"}));
    m.g.nalichnie = 9999;
    buyAsset(m.g, m.screen, business("bar"));
    EXPECT_EQ(m.screen.messages.back(), (Shown{"Нет денег", "Нет наличных"}));
    m.g.bar = true;
    buyAsset(m.g, m.screen, business("bar"));
    EXPECT_EQ(m.screen.messages.back(), (Shown{"Уже есть", "У вас уже есть один бар"}));
    m.g.bar = false;
    m.g.nalichnie = 10000;
    m.g.rabocii = 1;
    buyAsset(m.g, m.screen, business("bar"));
    EXPECT_EQ(m.g.nalichnie, 0);
    EXPECT_TRUE(m.g.bar);
    EXPECT_EQ(m.g.rabocii, 1) << "workers are tested, never used up";
    EXPECT_EQ(m.screen.messages.size(), 3u);

    Market p;
    p.g.cenacastle = 2000000;
    p.g.nalichnie = 1;
    buyAsset(p.g, p.screen, item("castle"));
    EXPECT_EQ(p.screen.messages.back(), (Shown{"Нет денег", "У вас нет денег"}));
    p.g.willa = true;
    buyAsset(p.g, p.screen, item("willa"));
    EXPECT_EQ(p.screen.messages.back(), (Shown{"Нельзя", "У вас есть квартира"}));
    EXPECT_EQ(p.g.nalichnie, 1);
}

TEST(Assets, WorkersNeededByEachBusiness) {
    const int needed[] = {1, 3, 5, 10, 15, 20, 30, 40, 50};
    int i = 0;
    for (const Asset& a : businesses()) {
        Market m;
        m.g.*a.price = 100;
        m.g.rabocii = static_cast<int16_t>(needed[i] - 1);
        buyAsset(m.g, m.screen, a);
        ASSERT_EQ(m.screen.messages.size(), 1u) << a.key;
        EXPECT_EQ(m.screen.messages[0].title, "Нет рабочих");
        m.g.rabocii = static_cast<int16_t>(needed[i]);
        buyAsset(m.g, m.screen, a);
        EXPECT_TRUE(m.g.*a.owned) << a.key;
        ++i;
    }
}

TEST(Assets, WorkersLeaveLastHiredFirst) {
    Market m;
    m.g.rabocii = 0;
    m.g.cenarabochego = 1250;
    hireWorker(m.g, m.screen);
    m.g.cenarabochego = 2000;
    hireWorker(m.g, m.screen);
    EXPECT_EQ(m.g.zarplata[1], 125);
    EXPECT_EQ(m.g.zarplata[2], 200);
    EXPECT_EQ(m.g.rashod, 325);
    EXPECT_EQ(m.g.nalichnie, 10000000 - 3250);
    dismissWorker(m.g, m.screen);
    EXPECT_EQ(m.g.rashod, 125);
    EXPECT_EQ(m.g.rabocii, 1);
    EXPECT_EQ(m.g.naim, 1);
    dismissWorker(m.g, m.screen);
    dismissWorker(m.g, m.screen);
    EXPECT_EQ(m.screen.messages, (std::vector<Shown>{{"Нет рботников", "У вас нет рабочих"}}));
    EXPECT_EQ(m.g.rashod, 0);
}

TEST(Assets, FiftyWorkersAtMost) {
    Market m;
    m.g.rabocii = 0;
    m.g.cenarabochego = 1255;  // wage 125.5: 126 in the list
    for (int i = 0; i < 50; ++i) hireWorker(m.g, m.screen);
    EXPECT_EQ(m.g.naim, 50);
    EXPECT_EQ(m.g.rabocii, 50);
    EXPECT_EQ(m.g.zarplata[50], 126);
    EXPECT_TRUE(m.screen.messages.empty());
    m.g.nalichnie = 0;
    hireWorker(m.g, m.screen);
    EXPECT_EQ(m.screen.messages, (std::vector<Shown>{{"Зачем?", "Зачем вам столько?"}}));
    m.g.naim = 10;
    hireWorker(m.g, m.screen);
    EXPECT_EQ(m.screen.messages.back(), (Shown{"Нет денег", "Нет наличных"}));
    EXPECT_EQ(m.g.zarplata[0], 0);
    EXPECT_EQ(m.g.zarplata[51], 0);
}

TEST(Assets, ServicesHiredOnce) {
    struct Case {
        const char* key;
        const char* owned;
        const char* cash;
    };
    for (Case c : {Case{"vrach", "Больше одного врача иметь нельзя", "У вас денег просто кучами"},
                   {"advokat", "У вас уже есть адвокат", "Нету бабак"},
                   {"ohrana", "Вам что одной охраны мало?", "Мало денег"}}) {
        Market m;
        const Service& s = service(c.key);
        m.g.*s.price = 30005;
        m.g.nalichnie = 30004;
        hireService(m.g, m.screen, s);
        EXPECT_EQ(m.screen.messages.back(), (Shown{"Нет денег", c.cash}));
        m.g.nalichnie = 30005;
        hireService(m.g, m.screen, s);
        EXPECT_TRUE(m.g.*s.hired);
        EXPECT_EQ(m.g.*s.count, 1);
        EXPECT_EQ(m.g.*s.upkeep, 3000);  // 3000.5 to the even neighbour
        EXPECT_EQ(m.g.nalichnie, 0);
        hireService(m.g, m.screen, s);
        EXPECT_EQ(m.screen.messages.back(), (Shown{"Нельзя", c.owned}));
        dismissService(m.g, m.screen, s);
        EXPECT_FALSE(m.g.*s.hired);
        EXPECT_EQ(m.g.*s.count, 0);
        EXPECT_EQ(m.g.rashod, 0);
        dismissService(m.g, m.screen, s);  // ignored
        EXPECT_EQ(m.screen.messages.size(), 2u);
    }
}
