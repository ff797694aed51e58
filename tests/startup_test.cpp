// Start-up through the recorder: the questions, their defaults, difficulty, name codes, new game.
#include "game/startup.h"

#include <gtest/gtest.h>

#include "core/difficulty.h"
#include "core/display.h"
#include "exchange/shares.h"
#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

struct Start {
    GameState g;
    Recorder screen;
    ScriptedRandom rng;
    Start() { rng.addN(kPriceDraws, 0.5f); }
    void load() { formLoad(g, screen, rng); }
};

}  // namespace

TEST(Startup, AsksNameAgeAndDifficultyAtTheFirstStart) {
    Start s;
    s.screen.answers = {"Вася", "30"};
    s.screen.difficulty = 3;
    s.load();
    ASSERT_EQ(s.screen.prompts.size(), 2u);
    EXPECT_EQ(s.screen.prompts[0], (Shown{"Введите имя", "Имя"}));
    EXPECT_EQ(s.screen.prompts[1], (Shown{"Сколько вам лет?", "Возраст"}));
    EXPECT_EQ(s.screen.defaults, (std::vector<std::string>{"", "18"}));
    EXPECT_EQ(s.screen.difficultyShown, 1);
    EXPECT_TRUE(s.screen.messages.empty());
    EXPECT_EQ(s.g.name, "Вася");
    EXPECT_EQ(s.g.vozrasttext, "30");
    EXPECT_EQ(s.g.birzday, 30);
    EXPECT_EQ(s.g.startvozrast, 30);
    EXPECT_EQ(s.g.sloznost, 3);
    EXPECT_EQ(s.g.nalichnie, 300000);
    EXPECT_EQ(s.g.all, 300000);
    EXPECT_EQ(seasonText(s.g), "Весна    1999");
    EXPECT_EQ(s.screen.clock, std::vector<bool>{true});
}

TEST(Startup, CancelAndEmptyAnswersTakeTheDefaults) {
    Start s;  // no answers: both boxes cancelled
    s.load();
    EXPECT_EQ(s.g.name, kDefaultName);
    EXPECT_EQ(s.g.vozrasttext, "18");
    EXPECT_EQ(s.g.birzday, 18);
}

TEST(Startup, AgeRules) {
    struct Case {
        const char* typed;
        int16_t age;
        bool warned;
    };
    for (Case c : {Case{"14", 14, false},
                   {"13", 14, true},
                   {"0", 14, true},
                   {"-5", 14, true},
                   {"abc", 18, false},
                   {"70000", 18, false},
                   {"", 18, false},
                   {"120", 120, false},
                   {"0000014", 14, false},
                   {"+0020", 20, false},
                   {"32767", 32767, false},
                   {"32768", 18, false},
                   {"-70000", 14, true},
                   {"-99999999999999999999", 14, true},
                   {"99999999999999999999", 18, false}}) {
        SCOPED_TRACE(c.typed);
        Start s;
        s.screen.answers = {"Петя", c.typed};
        s.load();
        EXPECT_EQ(s.g.birzday, c.age);
        EXPECT_EQ(s.g.startvozrast, c.age);
        const std::vector<Shown> warning{{"Нельзя", "Меньше 14-и лет ставить нельзя"}};
        EXPECT_EQ(s.screen.messages, c.warned ? warning : std::vector<Shown>{});
    }
}

TEST(Startup, DifficultyGivesTheStartingCash) {
    for (auto [d, cash] : {std::pair{1, 100000}, {2, 200000}, {3, 300000}}) {
        Start s;
        s.screen.difficulty = static_cast<int16_t>(d);
        s.load();
        EXPECT_EQ(s.g.nalichnie, cash);
        EXPECT_EQ(difficultyName(s.g.sloznost), d == 1 ? "Легко" : d == 2 ? "Нормально" : "Трудно");
    }
}

TEST(Startup, NameCodesReplaceTheCash) {
    for (auto [name, cash] : {std::pair{"&&&", 1000000},
                              {"zirovoveva", 10000000},
                              {"Zirovoveva", 100000},
                              {"&&", 100000}}) {
        SCOPED_TRACE(name);
        Start s;
        s.screen.answers = {name, "20"};
        s.screen.difficulty = 1;
        s.load();
        EXPECT_EQ(s.g.nalichnie, cash);
        EXPECT_EQ(s.g.all, cash);
    }
}

TEST(Startup, NewGameResetsTheGameAndKeepsThePlayer) {
    Start s;
    s.screen.answers = {"Вася", "25"};
    s.screen.difficulty = 1;
    s.load();

    GameState& g = s.g;
    // A game in progress: everything the table lists moved away from its start.
    g.pobeda = true;
    g.ozidanie = 1;
    g.dolgojitie = 70;
    g.zdorovie = -3;
    g.novosti[4] = 5;
    g.normakredita = 99;
    g.rashod = 7;
    g.naim = 3;
    g.letkredita = 4;
    g.sezon = 3;
    g.god = 2005;
    g.nazvsezona = "Осень";
    g.motocikl = g.castle = true;
    g.bar = g.zavod = true;
    g.vrach = g.advokat = g.ohrana = true;
    g.rabocii = 3;
    g.kolbar = g.kolcastle = 1;
    g.kolvrach = g.koladvokat = g.kolohrana = 1;
    g.dohod = 5;
    g.stoimost[0] = -5;
    g.procentakcii[9] = 50;
    g.dolznost = 4;
    g.birzday = 40;
    g.nedvizimost = 9;
    g.bank = 9;
    g.kredit = 9;
    g.minuti = 7;
    g.chasi = 2;
    g.sekundi = 9;
    g.pokupkabar = 12345;
    g.rashodbar = 600;
    g.dohodbar = 800;
    g.vozrastpobedi = 33;
    g.zarplata[1] = 125;

    s.rng.addN(kPriceDraws, 0.5f);
    newGame(g, s.screen, s.rng);

    EXPECT_EQ(s.screen.prompts.size(), 2u) << "no questions on a new game";
    EXPECT_EQ(s.screen.difficultyShown, 1);
    EXPECT_EQ(s.screen.tradeWindowsClosed, 1);
    EXPECT_TRUE(g.novaiaigra);
    EXPECT_FALSE(g.pobeda);
    EXPECT_EQ(g.ozidanie, 4);
    EXPECT_EQ(g.dolgojitie, 61);
    EXPECT_EQ(g.zdorovie, 0);
    EXPECT_EQ(g.novosti, Companies16{});
    EXPECT_EQ(g.normakredita, 5000);
    EXPECT_EQ(g.rashod, 0);
    EXPECT_EQ(g.naim, 0);
    EXPECT_EQ(g.letkredita, 0);
    EXPECT_EQ(seasonText(g), "Весна    1999");
    EXPECT_EQ(g.sezon, 1);
    EXPECT_FALSE(g.motocikl || g.castle || g.bar || g.zavod || g.vrach || g.advokat || g.ohrana);
    EXPECT_EQ(g.kolbar + g.kolcastle + g.kolvrach + g.koladvokat + g.kolohrana, 0);
    EXPECT_EQ(g.rabocii, 0);
    EXPECT_EQ(g.dohod, 0);
    EXPECT_EQ(g.stoimost, startValues());
    EXPECT_EQ(g.procentakcii, Companies32{});
    EXPECT_EQ(g.dolznost, 0);
    EXPECT_EQ(g.birzday, 25);
    EXPECT_EQ(g.nalichnie, 100000);
    EXPECT_EQ(g.nedvizimost + g.bank + g.kredit, 0);
    EXPECT_EQ(g.minuti + g.chasi + g.sekundi, 0);
    EXPECT_EQ(s.screen.clock, (std::vector<bool>{true, true}));
    // Kept: the player, and what nothing reads until it is bought again.
    EXPECT_EQ(g.name, "Вася");
    EXPECT_EQ(g.startvozrast, 25);
    EXPECT_EQ(g.sloznost, 1);
    EXPECT_EQ(g.vozrastpobedi, 33);
    EXPECT_EQ(g.pokupkabar, 12345);
    EXPECT_EQ(g.rashodbar, 600);
    EXPECT_EQ(g.dohodbar, 800);
    EXPECT_EQ(g.zarplata[1], 125);
    // Computed at once: prices and share prices.
    EXPECT_FALSE(g.novsezon);
    EXPECT_EQ(g.stoimostakcii[0], 12500);
}

TEST(Display, ProverkaComputesInterestAndWealth) {
    GameState g;
    Recorder screen;
    g.nalichnie = 7;
    g.nedvizimost = 11;
    for (auto [bank, interest] : {std::pair{1000, 50}, {1010, 50}, {1030, 52}, {10, 0}, {30, 2}}) {
        g.bank = bank;
        proverka(g, screen);
        EXPECT_EQ(g.procenti, interest) << bank;
        EXPECT_EQ(g.all, 18 + bank);
    }
    EXPECT_EQ(screen.changes, 5);
}

TEST(Display, PlayClockWraps) {
    GameState g;
    for (int i = 0; i < 5; ++i) clockTick(g);
    EXPECT_EQ(clockTitle(g), "Торвель  0:0:5");
    for (int i = 5; i < 60; ++i) clockTick(g);
    EXPECT_EQ(clockTitle(g), "Торвель  0:0:60");
    clockTick(g);
    EXPECT_EQ(clockTitle(g), "Торвель  0:1:1");
    g.minuti = 60;
    g.sekundi = 60;
    clockTick(g);
    EXPECT_EQ(clockTitle(g), "Торвель  1:1:1");
}

TEST(Display, RankNames) {
    const char* names[] = {"Обычный человек", "Барыга",          "Валютчик",
                           "Перекупщик",      "Предприниматель", "Торвель"};
    for (int16_t r = 0; r <= 5; ++r) EXPECT_EQ(statusName(r), names[r]);
    EXPECT_EQ(statusName(6), "");
    EXPECT_EQ(statusName(-1), "");
}
