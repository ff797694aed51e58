// Businesses, property, services and workers: one table, one buy, one sell.
#include "market/assets.h"

#include <gtest/gtest.h>

#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

using G = GameState;

struct Market {
    GameState g;
    Recorder screen;
    Market() {
        g.nalichnie = 10000000;
        g.normakredita = 5000;
        g.rabocii = 50;
    }
};

// What the game says of each business and item, row by row in market order: its controls, its
// fields, its upkeep and income in percent of the price paid, the workers it needs, its step of
// the credit limit and the words of its refusals.
struct Described {
    AssetId id;
    const char* key;
    const char* caption;
    const char* help;
    const char* priceBox;
    bool G::*owned;
    int16_t G::*count;
    int32_t G::*price;
    int32_t G::*paid;
    int32_t G::*upkeep;
    int32_t G::*income;
    int upkeepPercent;
    int incomePercent;
    int16_t workers;
    int32_t creditStep;
    const char* ownedTitle;
    const char* ownedText;
    const char* cashText;
    const char* workersText;
};

const Described kDescribed[] = {
    {AssetId::Bar, "bar", "Бар", "Купить бар", "txtcenabara", &G::bar, &G::kolbar, &G::cenabara,
     &G::pokupkabar, &G::rashodbar, &G::dohodbar, 6, 8, 1, 10000, "Уже есть",
     "У вас уже есть один бар", "Нет наличных", "Нужен 1 рабочий"},
    {AssetId::Zabegalovka, "zabegalovka", "Забегаловка", "Купить забегаловку", "txtcenazabegalovki",
     &G::zabegalovka, &G::kolzabegalovka, &G::cenazabegalovki, &G::pokupkazabegalovka,
     &G::rashodzabegalovka, &G::dohodzabegalovka, 6, 8, 3, 20000, "Уже есть",
     "У вас уже есть забегаловка", "Нет наличных", "Нужно иметь хотя бы 3 рабочих"},
    {AssetId::Dom, "dom", "Дом", "Купить дом", "txtcenadoma", &G::dom, &G::koldom, &G::cenadoma,
     &G::pokupkadom, &G::rashoddom, &G::dohoddom, 6, 8, 5, 40000, "Уже есть", "У вас уже есть дом",
     "Нет наличных", "Нужно 5 рабочих"},
    {AssetId::Hotel3, "hotel3", "Отель***", "Купить трехзвёздочный отель", "txtcenahotel3",
     &G::hotel3, &G::kolhotel3, &G::cenahotel3, &G::pokupkahotel3, &G::rashodhotel3,
     &G::dohodhotel3, 6, 8, 10, 100000, "Уже есть", "У вас уже есть трёхзвёздночный отель",
     "Нет наличных", "Нужно 10 рабочих"},
    {AssetId::Hotel4, "hotel4", "Отель****", "Купить четырёхзвёздочный отель", "txtcenahotel4",
     &G::hotel4, &G::kolhotel4, &G::cenahotel4, &G::pokupkahotel4, &G::rashodhotel4,
     &G::dohodhotel4, 6, 8, 15, 100000, "Уже есть", "У вас уже есть четырёхзвёздночный отель",
     "Нет наличных", "Нужно 15 рабочих"},
    {AssetId::Hotel5, "hotel5", "Отель*****", "Купить пятизвёздочный отель", "txtcenahotel5",
     &G::hotel5, &G::kolhotel5, &G::cenahotel5, &G::pokupkahotel5, &G::rashodhotel5,
     &G::dohodhotel5, 6, 8, 20, 100000, "Уже есть", "У вас уже есть пятизвёздночный отель",
     "Нет наличных", "Нужно 20 рабочих"},
    {AssetId::Airport, "airport", "Аэропорт", "Купить аэропорт", "txtcenaairporta", &G::airport,
     &G::kolairport, &G::cenaairporta, &G::pokupkaairport, &G::rashodairport, &G::dohodairport, 6,
     8, 30, 150000, "Уже есть", "У вас уже есть аэропорт", "Нет наличных", "Нужно 30 рабочих"},
    {AssetId::Fabrika, "fabrika", "Фабрика", "Купить фабрику", "txtcenafabriki", &G::fabrika,
     &G::kolfabrika, &G::cenafabriki, &G::pokupkafabrika, &G::rashodfabrika, &G::dohodfabrika, 6, 8,
     40, 200000, "Уже есть", "У вас уже есть фабрика", "Нет наличных", "Нужно 40 рабочих"},
    {AssetId::Zavod, "zavod", "Завод", "Купить завод", "txtcenazavoda", &G::zavod, &G::kolzavod,
     &G::cenazavoda, &G::pokupkazavod, &G::rashodzavod, &G::dohodzavod, 6, 8, 50, 200000,
     "Уже есть", "У вас уже есть завод", "Нет наличных", "Нужно 50 рабочих"},
    {AssetId::Motocikl, "motocikl", "Мотоцикл", "Купить мотоцикл", "txtcenamotocikl", &G::motocikl,
     &G::kolmotocikl, &G::cenamotocikl, &G::pokupkamotocikl, &G::rashodmotocikl, nullptr, 10, 0, 0,
     5000, "Нельзя", "Больше одного мотоцикла иметь нельзя", "У вас денег просто кучами", ""},
    {AssetId::Car, "car", "Машина", "Купить машину", "txtcenacar", &G::car, &G::kolcar, &G::cenacar,
     &G::pokupkacar, &G::rashodcar, nullptr, 10, 0, 0, 10000, "Нельзя",
     "Больше одной мошины иметь вредно", "У вас денег просто кучами", ""},
    {AssetId::Home, "home", "Квартира", "Купить квартиру", "txtcenahome", &G::home, &G::kolhome,
     &G::cenahome, &G::pokupkahome, &G::rashodhome, nullptr, 10, 0, 0, 50000, "Нельзя",
     "У вас есть квартира", "У вас денег просто кучами", ""},
    {AssetId::Willa, "willa", "Вилла", "Купить виллу", "txtcenawilla", &G::willa, &G::kolwilla,
     &G::cenawilla, &G::pokupkawilla, &G::rashodwilla, nullptr, 5, 0, 0, 300000, "Нельзя",
     "У вас есть квартира", "У вас денег просто кучами", ""},
    {AssetId::Air, "air", "Самолёт", "Купить самолёт", "txtcenaair", &G::air, &G::kolair,
     &G::cenaair, &G::pokupkaair, &G::rashodair, nullptr, 2, 0, 0, 500000, "Нельзя",
     "У вас есть самолёт", "У вас денег просто кучами", ""},
    {AssetId::Castle, "castle", "Дворец", "Купить дворец", "txtcenacastle", &G::castle,
     &G::kolcastle, &G::cenacastle, &G::pokupkacastle, &G::rashodcastle, nullptr, 2, 0, 0, 1500000,
     "Нельзя", "У вас есть замок", "У вас нет денег", ""},
};

}  // namespace

TEST(Assets, TheTableHoldsTheDescribedRowsInMarketOrder) {
    ASSERT_EQ(allAssets().size(), std::size(kDescribed));
    ASSERT_EQ(businesses().size(), 9u);
    ASSERT_EQ(property().size(), 6u);
    for (size_t i = 0; i < std::size(kDescribed); ++i) {
        const Described& c = kDescribed[i];
        SCOPED_TRACE(c.key);
        const Asset& a = asset(c.id);
        EXPECT_EQ(&a, &allAssets()[i]);
        EXPECT_EQ(&a, i < 9 ? &businesses()[i] : &property()[i - 9]);
        EXPECT_STREQ(a.key, c.key);
        EXPECT_STREQ(a.caption, c.caption);
        EXPECT_STREQ(a.help, c.help);
        EXPECT_STREQ(a.priceBox, c.priceBox);
    }
}

TEST(Assets, EveryBusinessAndItemBuysAndSellsByItsRow) {
    for (const Described& c : kDescribed) {
        SCOPED_TRACE(c.key);
        const Asset& a = asset(c.id);
        Market m;
        m.g.*c.price = 10000;
        m.g.rashod = 100;
        m.g.dohod = 100;
        buyAsset(m.g, m.screen, a);
        EXPECT_TRUE(m.screen.messages.empty());
        EXPECT_TRUE(m.g.*c.owned);
        EXPECT_EQ(m.g.*c.count, 1);
        EXPECT_EQ(m.g.*c.paid, 10000);
        EXPECT_EQ(m.g.*c.upkeep, 100 * c.upkeepPercent);
        if (c.income) {
            EXPECT_EQ(m.g.*c.income, 100 * c.incomePercent);
        }
        EXPECT_EQ(m.g.rashod, 100 + 100 * c.upkeepPercent);
        EXPECT_EQ(m.g.dohod, 100 + 100 * c.incomePercent);
        EXPECT_EQ(m.g.nalichnie, 10000000 - 10000);
        EXPECT_EQ(m.g.nedvizimost, 10000);
        EXPECT_EQ(m.g.normakredita, 5000 + c.creditStep);
        EXPECT_EQ(m.screen.changes, 1);

        sellAsset(m.g, m.screen, a);
        EXPECT_FALSE(m.g.*c.owned);
        EXPECT_EQ(m.g.*c.count, 0);
        EXPECT_EQ(m.g.nalichnie, 10000000 - 5000);
        EXPECT_EQ(m.g.nedvizimost, 0);
        EXPECT_EQ(m.g.rashod, 100);
        EXPECT_EQ(m.g.dohod, 100);
        EXPECT_EQ(m.g.normakredita, 5000);
        EXPECT_EQ(m.g.*c.paid, 10000) << "kept after the sale";
        sellAsset(m.g, m.screen, a);  // not owned: ignored
        EXPECT_EQ(m.g.nalichnie, 10000000 - 5000);
    }
}

TEST(Assets, EachRowRefusesInItsOwnWords) {
    for (const Described& c : kDescribed) {
        SCOPED_TRACE(c.key);
        const Asset& a = asset(c.id);
        Market m;
        m.g.*c.price = 10000;
        m.g.*c.owned = true;
        buyAsset(m.g, m.screen, a);
        m.g.*c.owned = false;
        m.g.nalichnie = 9999;
        buyAsset(m.g, m.screen, a);
        EXPECT_EQ(m.screen.messages,
                  (std::vector<Shown>{{c.ownedTitle, c.ownedText}, {"Нет денег", c.cashText}}));
        EXPECT_EQ(m.g.nalichnie, 9999);
        EXPECT_EQ(m.g.*c.count, 0);
    }
}

TEST(Assets, BarAndPalaceFigures) {
    Market m;
    m.g.cenabara = 10000;
    buyAsset(m.g, m.screen, asset(AssetId::Bar));
    EXPECT_EQ(m.g.rashodbar, 600);
    EXPECT_EQ(m.g.dohodbar, 800);
    EXPECT_EQ(m.g.normakredita, 15000);

    m.g.cenacastle = 1000000;
    buyAsset(m.g, m.screen, asset(AssetId::Castle));
    EXPECT_EQ(m.g.rashodcastle, 20000);
    EXPECT_EQ(m.g.normakredita, 1515000);
    const int32_t cash = m.g.nalichnie;
    sellAsset(m.g, m.screen, asset(AssetId::Castle));
    EXPECT_EQ(m.g.nalichnie, cash + 500000);
    EXPECT_EQ(m.g.normakredita, 15000);
}

TEST(Assets, HalfUnitsGoToTheEvenNeighbour) {
    struct Case {
        AssetId id;
        int32_t price;
        int32_t rashodBefore;
        int32_t upkeep;
        int32_t rashodAfter;
    };
    for (Case c : {Case{AssetId::Bar, 10025, 0, 602, 602},
                   {AssetId::Bar, 10025, 1, 602, 602},
                   {AssetId::Motocikl, 255, 0, 26, 26},
                   {AssetId::Motocikl, 255, 1, 26, 26},
                   {AssetId::Motocikl, 255, 2, 26, 28},
                   {AssetId::Motocikl, 250, 0, 25, 25}}) {
        const Asset& a = asset(c.id);
        SCOPED_TRACE(testing::Message() << a.key << ' ' << c.price << '+' << c.rashodBefore);
        Market m;
        m.g.*a.price = c.price;
        m.g.rashod = c.rashodBefore;
        buyAsset(m.g, m.screen, a);
        EXPECT_EQ(m.g.*a.upkeep, c.upkeep);
        EXPECT_EQ(m.g.rashod, c.rashodAfter);
    }
}

TEST(Assets, ChecksInTheirOrder) {
    // Owned before cash, cash before workers; exactly the price is enough.
    const Asset& bar = asset(AssetId::Bar);
    Market m;
    m.g.cenabara = 10000;
    m.g.nalichnie = 10000;
    m.g.rabocii = 0;
    buyAsset(m.g, m.screen, bar);
    EXPECT_EQ(m.screen.messages.back(), (Shown{"Нет рабочих", "Нужен 1 рабочий"}));
    m.g.nalichnie = 9999;
    buyAsset(m.g, m.screen, bar);
    EXPECT_EQ(m.screen.messages.back(), (Shown{"Нет денег", "Нет наличных"}));
    m.g.bar = true;
    buyAsset(m.g, m.screen, bar);
    EXPECT_EQ(m.screen.messages.back(), (Shown{"Уже есть", "У вас уже есть один бар"}));
    m.g.bar = false;
    m.g.nalichnie = 10000;
    m.g.rabocii = 1;
    buyAsset(m.g, m.screen, bar);
    EXPECT_EQ(m.g.nalichnie, 0);
    EXPECT_TRUE(m.g.bar);
    EXPECT_EQ(m.g.rabocii, 1) << "workers are tested, never used up";
    EXPECT_EQ(m.screen.messages.size(), 3u);

    Market p;
    p.g.cenacastle = 2000000;
    p.g.nalichnie = 1;
    buyAsset(p.g, p.screen, asset(AssetId::Castle));
    EXPECT_EQ(p.screen.messages.back(), (Shown{"Нет денег", "У вас нет денег"}));
    p.g.willa = true;
    buyAsset(p.g, p.screen, asset(AssetId::Willa));
    EXPECT_EQ(p.screen.messages.back(), (Shown{"Нельзя", "У вас есть квартира"}));
    EXPECT_EQ(p.g.nalichnie, 1);
}

TEST(Assets, WorkersNeededByEachBusiness) {
    for (const Described& c : kDescribed) {
        if (c.workers == 0) continue;  // property needs none
        SCOPED_TRACE(c.key);
        const Asset& a = asset(c.id);
        Market m;
        m.g.*c.price = 100;
        m.g.rabocii = static_cast<int16_t>(c.workers - 1);
        buyAsset(m.g, m.screen, a);
        ASSERT_EQ(m.screen.messages.size(), 1u);
        EXPECT_EQ(m.screen.messages[0], (Shown{"Нет рабочих", c.workersText}));
        m.g.rabocii = c.workers;
        buyAsset(m.g, m.screen, a);
        EXPECT_TRUE(m.g.*c.owned);
    }
}

TEST(Assets, PropertyNeedsNoWorkers) {
    for (const Described& c : kDescribed) {
        if (c.workers != 0) continue;
        SCOPED_TRACE(c.key);
        Market m;
        m.g.rabocii = 0;
        m.g.*c.price = 100;
        buyAsset(m.g, m.screen, asset(c.id));
        EXPECT_TRUE(m.screen.messages.empty());
        EXPECT_TRUE(m.g.*c.owned);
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
        ServiceId id;
        const char* key;
        const char* caption;
        const char* help;
        const char* priceBox;
        bool G::*hired;
        int16_t G::*count;
        int32_t G::*price;
        int32_t G::*upkeep;
        const char* owned;
        const char* cash;
    };
    const Case cases[] = {
        {ServiceId::Vrach, "vrach", "Врач", "Нанять врача", "txtcenavrach", &G::vrach, &G::kolvrach,
         &G::cenavrach, &G::rashodvrach, "Больше одного врача иметь нельзя",
         "У вас денег просто кучами"},
        {ServiceId::Advokat, "advokat", "Адвокат", "Нанять адвоката", "txtcenaadvokat", &G::advokat,
         &G::koladvokat, &G::cenaadvokat, &G::rashodadvokat, "У вас уже есть адвокат",
         "Нету бабак"},
        {ServiceId::Ohrana, "ohrana", "Охрана", "Нанять охрану", "txtcenaohrana", &G::ohrana,
         &G::kolohrana, &G::cenaohrana, &G::rashodohrana, "Вам что одной охраны мало?",
         "Мало денег"},
    };
    ASSERT_EQ(services().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.key);
        const Service& s = service(c.id);
        EXPECT_EQ(&s, &services()[i]);
        EXPECT_STREQ(s.key, c.key);
        EXPECT_STREQ(s.caption, c.caption);
        EXPECT_STREQ(s.help, c.help);
        EXPECT_STREQ(s.priceBox, c.priceBox);
        Market m;
        m.g.*c.price = 30005;
        m.g.nalichnie = 30004;
        hireService(m.g, m.screen, s);
        EXPECT_EQ(m.screen.messages.back(), (Shown{"Нет денег", c.cash}));
        m.g.nalichnie = 30005;
        hireService(m.g, m.screen, s);
        EXPECT_TRUE(m.g.*c.hired);
        EXPECT_EQ(m.g.*c.count, 1);
        EXPECT_EQ(m.g.*c.upkeep, 3000);  // 10 percent: 3000.5 to the even neighbour
        EXPECT_EQ(m.g.rashod, 3000);
        EXPECT_EQ(m.g.nalichnie, 0);
        hireService(m.g, m.screen, s);
        EXPECT_EQ(m.screen.messages.back(), (Shown{"Нельзя", c.owned}));
        dismissService(m.g, m.screen, s);
        EXPECT_FALSE(m.g.*c.hired);
        EXPECT_EQ(m.g.*c.count, 0);
        EXPECT_EQ(m.g.rashod, 0);
        dismissService(m.g, m.screen, s);  // ignored
        EXPECT_EQ(m.screen.messages.size(), 2u);
    }
}
