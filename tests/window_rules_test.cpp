// The rules the windows run without a screen: what the market and the exchange do to the record as
// they open, and the difficulty names.
#include <gtest/gtest.h>

#include "core/difficulty.h"
#include "core/display.h"
#include "exchange/shares.h"
#include "market/pricelist.h"
#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

TEST(Opening, MarketDrawsThePricesOnlyWhenDue) {
    GameState g;
    g.god = 1999;
    g.novsezon = true;
    ScriptedRandom rng;
    rng.addN(kPriceDraws, 0.5f);
    cennik(g, rng);
    EXPECT_EQ(rng.left(), 0u);
    EXPECT_EQ(rng.reseeds, 1);
    EXPECT_FALSE(g.novsezon);
    // The described prices of spring 1999 at a draw of one half, halves to the even neighbour.
    using G = GameState;
    struct Case {
        int32_t G::*field;
        int32_t price;
    };
    for (Case c : {Case{&G::cenarabochego, 1750},  // 249.5 + 1500
                   {&G::cenavrach, 15750},
                   {&G::cenaadvokat, 32500},
                   {&G::cenaohrana, 56750},
                   {&G::cenabara, 10167},
                   {&G::cenazavoda, 2166667},
                   {&G::cenamotocikl, 375},
                   {&G::cenacastle, 1050000}}) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(g.*c.field, c.price);
    }

    // Opened again in the same season, or after a game was loaded: nothing is drawn (the script
    // is empty) and the prices stay.
    const int32_t castle = g.cenacastle;
    cennik(g, rng);
    EXPECT_EQ(rng.reseeds, 2);
    EXPECT_EQ(g.cenacastle, castle);
    EXPECT_FALSE(g.novsezon);
}

TEST(Opening, ExchangeDerivesTheSharePricesAndRecountsTheWealth) {
    GameState g;
    g.stoimost[0] = 5000000;
    g.procentakcii[0] = 3;
    g.stoimost[9] = 1234567;
    g.procentakcii[9] = 7;
    g.nalichnie = 100;
    g.nedvizimost = 20;
    g.bank = 1030;
    Recorder screen;
    // As the exchange window opens.
    poroverkabirza(g, screen);
    proverka(g, screen);
    EXPECT_EQ(g.dahod[0], 1500);
    EXPECT_EQ(g.prodazaakcii[0], 5000);
    EXPECT_EQ(g.stoimostakcii[0], 12500);
    EXPECT_EQ(g.dahod[9], 864);           // 864.1969
    EXPECT_EQ(g.prodazaakcii[9], 1235);   // 1234.567
    EXPECT_EQ(g.stoimostakcii[9], 3086);  // 3086.4175
    EXPECT_EQ(g.procenti, 52);
    EXPECT_EQ(g.all, 1150);
    EXPECT_GE(screen.changes, 1);
}

TEST(Difficulty, TwoNamesForTheMiddleOne) {
    struct Case {
        int16_t level;
        const char* shown;
        const char* record;
    };
    for (Case c : {Case{1, "Легко", "Легко"},
                   {2, "Нормально", "Средне"},
                   {3, "Трудно", "Трудно"},
                   {0, "", ""},
                   {4, "", ""},
                   {-1, "", ""}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(difficultyName(c.level), c.shown);
        EXPECT_EQ(difficultyRecordName(c.level), c.record);
    }
}
