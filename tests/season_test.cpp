// The season pipeline driven through the recorder and scripted draws.
#include "game/season.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/display.h"
#include "exchange/shares.h"
#include "game/startup.h"
#include "recorder.h"
#include "started_game.h"

using namespace torvel;
using namespace torvel::test;

namespace {

struct Game : StartedGame {
    Game() : StartedGame("Игрок", "30", 1) {}
};

}  // namespace

TEST(Season, FourSeasonsMakeAYearAndPayOneYearsInterest) {
    Game t;
    t.g.bank = 100000;
    t.g.nalichnie = 0;
    proverka(t.g, t.screen);
    const char* names[] = {"Лето", "Осень", "Зима", "Весна"};
    for (int s = 0; s < 4; ++s) {
        t.season();
        EXPECT_EQ(t.g.nazvsezona, names[s]);
    }
    EXPECT_EQ(seasonText(t.g), "Весна    2000");
    EXPECT_EQ(t.g.birzday, 31);
    EXPECT_EQ(t.g.bank, 105000);
    EXPECT_EQ(t.g.procenti, 5250);
    EXPECT_EQ(t.screen.results.size(), 4u);
    EXPECT_TRUE(t.screen.messages.empty());
    EXPECT_EQ(t.rng.left(), 0u);
}

TEST(Season, CreditGrowsFivePercentASeason) {
    Game t;
    t.g.kredit = 1000;
    t.season();
    EXPECT_EQ(t.g.kredit, 1050);
    t.season();
    EXPECT_EQ(t.g.kredit, 1102);  // 1102.5 goes to the even neighbour
}

TEST(Season, BooksAddIncomeLessExpensesAndStakeIncomeOnce) {
    Game t;
    t.g.procentakcii[0] = 10;  // 5000000 / 10000 × 10 = 5000 a season
    poroverkabirza(t.g, t.screen);
    t.g.dohod = 800 + 5000;  // a bar's income and the stake
    t.g.rashod = 600;
    t.g.nalichnie = 1000;
    t.season();
    // At the draws of 0 every value falls by nothing: the stake still earns 5000 next season.
    EXPECT_EQ(t.g.nalichnie, 1000 + 800 - 600 + 5000);
    EXPECT_EQ(t.g.dohod, 800 + t.g.dahod[0]);
}

TEST(Season, CreditTermWarnsAtTheNinthYearAndBankruptsAtTheTenth) {
    Game t;
    t.g.letkredita = 7;
    t.g.kredit = 1;
    t.g.normakredita = INT32_MAX;
    t.g.sezon = 4;
    t.season();  // 8th year change with credit
    EXPECT_EQ(t.g.letkredita, 8);
    EXPECT_TRUE(t.screen.messages.empty());
    t.g.sezon = 4;
    t.season();
    EXPECT_EQ(t.screen.messages, (std::vector<Shown>{{"Банк", "Время отдовать кредит"}}));
    t.g.sezon = 4;
    t.screen.messages.clear();
    t.screen.choice = GameOverChoice::Exit;
    t.rng.add(quietSeason());
    endOfSeason(t.g, t.screen, t.rng, t.screen);
    EXPECT_EQ(
        t.screen.messages,
        (std::vector<Shown>{{"Конец игры", "Вы бонкрот т.к. вовремя не отдали банку деньги"}}));
    EXPECT_EQ(t.screen.gameOvers, 1);
    EXPECT_EQ(t.screen.quits, 1);
    EXPECT_EQ(t.screen.results.size(), 2u) << "nothing after the game over runs";
    EXPECT_EQ(t.rng.left(), quietSeason().size()) << "no draw after the game over";
}

TEST(Season, RepayingBeforeTheYearChangeResetsTheTerm) {
    Game t;
    t.g.letkredita = 9;
    t.g.kredit = 0;
    t.g.sezon = 4;
    t.season();
    EXPECT_EQ(t.g.letkredita, 0);
}

TEST(Season, RankCheck) {
    struct Case {
        bool lawyer;
        bool plane;
        bool castle;
        int16_t before;
        int16_t after;
    };
    for (Case c : {Case{false, true, true, 4, 0},
                   {true, false, false, 4, 2},
                   {true, true, true, 5, 5},
                   {true, true, false, 5, 4},
                   {true, true, true, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.lawyer << c.plane << c.castle << c.before);
        Game t;
        t.g.advokat = c.lawyer;
        t.g.motocikl = t.g.car = t.g.home = t.g.willa = true;
        t.g.air = c.plane;
        t.g.castle = c.castle;
        t.g.dolznost = c.before;
        t.season();
        EXPECT_EQ(t.g.dolznost, c.after);
    }
    Game t;
    t.g.advokat = true;
    t.g.dolznost = 2;
    t.season();
    EXPECT_EQ(t.g.dolznost, 0) << "rank 2 without motorcycle, car and apartment";
}

TEST(Season, HealthDriftStaysWithinBounds) {
    struct Case {
        bool doctor;
        int16_t before;
        float draw;
        int16_t after;
    };
    for (Case c : {Case{true, 0, 0.1f, 1},
                   {true, 5, 0.1f, 5},
                   {false, 0, 0.1f, -1},
                   {false, -5, 0.1f, -5},
                   {true, 0, 0.15f, 0},
                   {false, 0, 0.0f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.doctor << ' ' << c.before << ' ' << c.draw);
        Game t;
        t.g.vrach = c.doctor;
        t.g.zdorovie = c.before;
        auto draws = quietSeason();
        draws[0] = c.draw;
        t.rng.add(draws);
        endOfSeason(t.g, t.screen, t.rng, t.screen);
        EXPECT_EQ(t.g.zdorovie, c.after);
    }
}

TEST(Season, NaturalDeathEndsTheGameAndNothingAfterItRuns) {
    Game t;
    t.g.birzday = 60;
    t.g.startvozrast = 60;
    t.g.sezon = 4;
    t.g.kredit = 1000;
    t.screen.choice = GameOverChoice::NewGame;
    t.rng.add(quietSeason());
    endOfSeason(t.g, t.screen, t.rng, t.screen);
    EXPECT_EQ(t.screen.messages, (std::vector<Shown>{{"Смерть", "Вы умерли собственной смертью"}}));
    EXPECT_EQ(t.screen.gameOvers, 1);
    EXPECT_TRUE(t.screen.results.empty());
    // A fresh game: spring 1999 at the starting age, no credit interest charged on it.
    EXPECT_EQ(seasonText(t.g), "Весна    1999");
    EXPECT_EQ(t.g.birzday, 60);
    EXPECT_EQ(t.g.kredit, 0);
    EXPECT_EQ(t.g.stoimost, startValues());
}

TEST(Season, AccidentAt121) {
    Game t;
    t.g.birzday = 120;
    t.g.dolgojitie = 200;
    t.g.sezon = 4;
    t.screen.choice = GameOverChoice::Exit;
    t.rng.add(quietSeason());
    endOfSeason(t.g, t.screen, t.rng, t.screen);
    EXPECT_EQ(t.screen.messages,
              (std::vector<Shown>{{"Смерть", "В один прекрасный день вас нечайно сбила машина"}}));
    EXPECT_EQ(t.screen.quits, 1);
}

TEST(Season, WinNeedsTheTopRankAndTenMillion) {
    struct Case {
        bool top;
        int32_t cash;
        bool won;
    };
    for (Case c : {Case{true, 9999999, false}, {true, 10000000, true}, {false, 50000000, false}}) {
        SCOPED_TRACE(c.cash);
        Game t;
        t.g.pobeda = c.top;
        t.g.nalichnie = c.cash;
        if (c.won) t.rng.addN(kPriceDraws, 0.5f);  // the new game's prices
        t.season();
        EXPECT_EQ(t.screen.gameOvers, c.won ? 1 : 0);
        if (c.won) {
            ASSERT_EQ(t.screen.messages.size(), 3u);
            EXPECT_EQ(t.screen.messages[0],
                      (Shown{"Конец", "Можете похлопать себя по плечу вы прошли игру до конца"}));
            EXPECT_EQ(t.screen.messages[1].title, "Шлите");
            EXPECT_EQ(t.screen.messages[1].text.rfind("Присылайте свои пожелания по E-mail'у ", 0),
                      0u);
            EXPECT_EQ(t.screen.messages[2],
                      (Shown{"Таблица рекордов", "Ваши данные занесены в таблицу рекордов"}));
        }
    }
}

TEST(Season, MoneyNeverWraps) {
    Game t;
    t.g.nalichnie = INT32_MAX - 10;
    t.g.dohod = 1000000;
    t.g.kredit = 2100000000;
    t.season();
    EXPECT_EQ(t.g.nalichnie, INT32_MAX);
    EXPECT_EQ(t.g.kredit, INT32_MAX);
    EXPECT_EQ(t.g.all, INT32_MAX);
}

// A season's results window is open when "Конец сезона" is asked again: nothing happens, and
// the next season afterwards runs as usual.
TEST(Season, ASecondStartDuringASeasonChangesNothing) {
    struct Impatient : Recorder {
        std::function<void()> again;
        void seasonResults(const std::vector<std::string>& lines) override {
            Recorder::seasonResults(lines);
            if (again) again();
        }
    };
    GameState g;
    Impatient screen;
    ScriptedRandom rng;
    screen.answers = {"Игрок", "30"};
    rng.addN(kPriceDraws, 0.5f);
    formLoad(g, screen, rng);
    screen.again = [&] {
        const GameState before = g;
        endOfSeason(g, screen, rng, screen);  // draws nothing: the script holds one season only
        EXPECT_EQ(g.sezon, before.sezon);
        EXPECT_EQ(g.nalichnie, before.nalichnie);
        EXPECT_EQ(g.history.seasons.size(), before.history.seasons.size());
    };
    rng.add(quietSeason());
    endOfSeason(g, screen, rng, screen);
    EXPECT_EQ(screen.results.size(), 1u);
    ASSERT_EQ(g.history.seasons.size(), 1u);
    EXPECT_EQ(g.nazvsezona, "Лето");
    EXPECT_EQ(rng.left(), 0u);

    screen.again = nullptr;
    rng.add(quietSeason());
    endOfSeason(g, screen, rng, screen);
    EXPECT_EQ(g.nazvsezona, "Осень");
    EXPECT_EQ(g.history.seasons.size(), 2u);
}
