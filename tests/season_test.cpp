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

// Every test here but the last starts from this game: StartedGame's set-up at difficulty 1 rather
// than its default 2.
struct Game : StartedGame {
    Game() : StartedGame("Игрок", "30", 1) {}
};

}  // namespace

TEST(Season, FourSeasonsMakeAYearAndPayOneYearsInterest) {
    Game t;
    // A deposit of 100000 and no cash. One year's 5% interest of 5000 is expected across the four
    // seasons, so the deposit ends at 105000 and the refreshed yearly interest at 5250, which is
    // 5% of that.
    t.g.bank.deposit = 100000;
    t.g.money.cash = 0;
    refreshDisplay(t.g, t.screen);
    const char* names[] = {"Лето", "Осень", "Зима", "Весна"};
    // Set-up starts in spring 1999, so the seasons run summer, autumn, winter and spring. The
    // fourth crosses into 2000 and ages the player from 30 to 31.
    for (int s = 0; s < 4; ++s) {
        t.season();
        EXPECT_EQ(t.g.calendar.seasonName, names[s]);
    }
    EXPECT_EQ(seasonText(t.g), "Весна    2000");
    EXPECT_EQ(t.g.player.age, 31);
    EXPECT_EQ(t.g.bank.deposit, 105000);
    EXPECT_EQ(t.g.bank.yearlyInterest, 5250);
    // One results window per season, no message box, and every draw of the four quiet scripts used
    // up.
    EXPECT_EQ(t.screen.results.size(), 4u);
    EXPECT_TRUE(t.screen.messages.empty());
    EXPECT_EQ(t.rng.left(), 0u);
}

TEST(Season, CreditGrowsFivePercentASeason) {
    Game t;
    t.g.bank.credit = 1000;
    t.season();
    // 5% of 1000 is 50; the next season adds 5% of 1050, which is 52.5.
    EXPECT_EQ(t.g.bank.credit, 1050);
    t.season();
    EXPECT_EQ(t.g.bank.credit, 1102);  // 1102.5 goes to the even neighbour
}

TEST(Season, BooksAddIncomeLessExpensesAndStakeIncomeOnce) {
    Game t;
    t.g.exchange[CompanyId::Microsoft].stake = 10;  // 5000000 / 10000 × 10 = 5000 a season
    deriveSharePrices(t.g, t.screen);
    t.g.money.income = 800 + 5000;  // a bar's income and the stake
    t.g.money.expenses = 600;
    t.g.money.cash = 1000;
    t.season();
    // At the draws of 0 every value falls by nothing: the stake still earns 5000 next season.
    EXPECT_EQ(t.g.money.cash, 1000 + 800 - 600 + 5000);
    // Afterwards income holds the bar's 800 plus the stake income derived from the moved value, so
    // the stake is counted once, not added again to the 5800.
    EXPECT_EQ(t.g.money.income, 800 + t.g.exchange[CompanyId::Microsoft].stakeIncome);
}

TEST(Season, TheBreakdownTellsTheSeasonsCashHeadingByHeading) {
    struct Case {
        int32_t cash;
        int32_t income;
        int32_t expenses;
        int64_t income_, expenses_, dividends_;  // as the breakdown tells them
    };
    // Near INT32_MAX the net +5200 has only 10 of room, so income is told as 800 − 5190 and the
    // headings still sum to 10. Near INT32_MIN the net −55000 has 10 of room, so expenses give
    // back 54990: −5010 + 5000 = −10.
    for (const Case& c : {Case{1000, 800 + 5000, 600, 800, -600, 5000},
                          // At the cash's limit the books hold back what does not fit, and the
                          // heading that pushed past it tells what really came.
                          Case{INT32_MAX - 10, 800 + 5000, 600, 800 - 5190, -600, 5000},
                          Case{INT32_MIN + 10, 5000, 60000, 0, -60000 + 54990, 5000}}) {
        SCOPED_TRACE(c.cash);
        Game t;
        t.g.exchange[CompanyId::Microsoft].stake = 10;
        deriveSharePrices(t.g, t.screen);
        t.g.money.income = c.income;
        t.g.money.expenses = c.expenses;
        t.g.bank.credit = 1000;
        t.g.money.cash = c.cash;
        // Cash was set directly after set-up, so the running ledger restarts at that cash for the
        // season's change to count from it.
        t.g.ledger.begin(c.cash);
        t.season();
        // lastSeason holds the books of the season just ended; ledger already belongs to the next
        // one, as the last two checks show.
        const Ledger& l = t.g.lastSeason;
        EXPECT_EQ(l.cashAtStart, c.cash);
        EXPECT_EQ(l.flows[Flow::Income], c.income_);
        EXPECT_EQ(l.flows[Flow::Expenses], c.expenses_);
        EXPECT_EQ(l.flows[Flow::Dividends], c.dividends_);
        EXPECT_EQ(l.cashAtStart + l.cashChange(), t.g.money.cash);
        EXPECT_EQ(l.creditInterest, 50);
        EXPECT_EQ(t.g.ledger.cashAtStart, t.g.money.cash) << "the next season counts from here";
        EXPECT_EQ(t.g.ledger.cashChange(), 0);
    }
}

TEST(Season, CreditTermWarnsAtTheNinthYearAndBankruptsAtTheTenth) {
    Game t;
    // One unit owed for seven years. The eighth year change passes silently, the ninth warns and
    // the tenth ends the game.
    t.g.bank.creditYears = 7;
    t.g.bank.credit = 1;
    t.g.bank.creditLimit = INT32_MAX;
    // Season 4 makes the next call a year change. It is set again before each call because a
    // season moves it on.
    t.g.calendar.season = 4;
    t.season();  // 8th year change with credit
    EXPECT_EQ(t.g.bank.creditYears, 8);
    EXPECT_TRUE(t.screen.messages.empty());
    t.g.calendar.season = 4;
    t.season();
    EXPECT_EQ(t.screen.messages, (std::vector<Shown>{{"Банк", "Время отдовать кредит"}}));
    t.g.calendar.season = 4;
    t.screen.messages.clear();
    t.screen.choice = GameOverChoice::Exit;
    t.rng.add(quietSeason());
    // The third year change ends the game before any draw or results window. Only the two earlier
    // seasons' results were shown, and the whole quiet script is left unread.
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
    t.g.bank.creditYears = 9;
    t.g.bank.credit = 0;
    t.g.calendar.season = 4;
    t.season();
    EXPECT_EQ(t.g.bank.creditYears, 0);
}

TEST(Season, RankCheck) {
    struct Case {
        bool lawyer;
        bool plane;
        bool castle;
        int16_t before;
        int16_t after;
    };
    // Without a lawyer the rank drops to 0. With one, rank 4 without plane or palace falls to 2,
    // rank 5 without the palace falls to 4, and ranks 5 and 3 with everything stay.
    for (Case c : {Case{false, true, true, 4, 0},
                   {true, false, false, 4, 2},
                   {true, true, true, 5, 5},
                   {true, true, false, 5, 4},
                   {true, true, true, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.lawyer << c.plane << c.castle << c.before);
        Game t;
        t.g.staff[ServiceId::Lawyer].hired = c.lawyer;
        t.g.holdings[AssetId::Motorcycle].owned = t.g.holdings[AssetId::Car].owned =
            t.g.holdings[AssetId::Flat].owned = t.g.holdings[AssetId::Villa].owned = true;
        t.g.holdings[AssetId::Plane].owned = c.plane;
        t.g.holdings[AssetId::Palace].owned = c.castle;
        t.g.career.rank = c.before;
        t.season();
        EXPECT_EQ(t.g.career.rank, c.after);
    }
    Game t;
    t.g.staff[ServiceId::Lawyer].hired = true;
    t.g.career.rank = 2;
    t.season();
    EXPECT_EQ(t.g.career.rank, 0) << "rank 2 without motorcycle, car and apartment";
}

TEST(Season, HealthDriftStaysWithinBounds) {
    struct Case {
        bool doctor;
        int16_t before;
        float draw;
        int16_t after;
    };
    // A draw of 0.1 moves the level one step, up with a doctor and down without, but not past 5 or
    // −5. Draws of 0.15 and 0 move nothing.
    for (Case c : {Case{true, 0, 0.1f, 1},
                   {true, 5, 0.1f, 5},
                   {false, 0, 0.1f, -1},
                   {false, -5, 0.1f, -5},
                   {true, 0, 0.15f, 0},
                   {false, 0, 0.0f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.doctor << ' ' << c.before << ' ' << c.draw);
        Game t;
        t.g.staff[ServiceId::Doctor].hired = c.doctor;
        t.g.health.level = c.before;
        auto draws = quietSeason();
        // The quiet script's first draw is the health roll, replaced here.
        draws[0] = c.draw;
        t.rng.add(draws);
        endOfSeason(t.g, t.screen, t.rng, t.screen);
        EXPECT_EQ(t.g.health.level, c.after);
    }
}

TEST(Season, NaturalDeathEndsTheGameAndNothingAfterItRuns) {
    Game t;
    // Age and starting age are both 60, so the fresh game after the death puts the age back at 60.
    t.g.player.age = 60;
    t.g.player.startingAge = 60;
    t.g.calendar.season = 4;
    t.g.bank.credit = 1000;
    t.screen.choice = GameOverChoice::NewGame;
    t.rng.add(quietSeason());
    endOfSeason(t.g, t.screen, t.rng, t.screen);
    EXPECT_EQ(t.screen.messages, (std::vector<Shown>{{"Смерть", "Вы умерли собственной смертью"}}));
    EXPECT_EQ(t.screen.gameOvers, 1);
    EXPECT_TRUE(t.screen.results.empty());
    // A fresh game: spring 1999 at the starting age, no credit interest charged on it.
    EXPECT_EQ(seasonText(t.g), "Весна    1999");
    EXPECT_EQ(t.g.player.age, 60);
    EXPECT_EQ(t.g.bank.credit, 0);
    EXPECT_EQ(t.g.exchange.column(&Stock::value), startValues());
}

TEST(Season, AccidentAt121) {
    Game t;
    // A life expectancy of 200 keeps a natural death away, so the year change to 121 ends the life
    // by the accident instead.
    t.g.player.age = 120;
    t.g.health.lifeExpectancy = 200;
    t.g.calendar.season = 4;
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
    // One unit short of 10000000 is no win, exactly 10000000 is a win, and 50000000 without the
    // top rank is none.
    for (Case c : {Case{true, 9999999, false}, {true, 10000000, true}, {false, 50000000, false}}) {
        SCOPED_TRACE(c.cash);
        Game t;
        t.g.career.reachedTop = c.top;
        t.g.money.cash = c.cash;
        // A win starts a new game, which takes kPriceDraws further price draws.
        if (c.won) t.rng.addN(kPriceDraws, 0.5f);  // the new game's prices
        t.season();
        EXPECT_EQ(t.screen.gameOvers, c.won ? 1 : 0);
        if (c.won) {
            ASSERT_EQ(t.screen.messages.size(), 3u);
            EXPECT_EQ(t.screen.messages[0],
                      (Shown{"Конец", "Можете похлопать себя по плечу вы прошли игру до конца"}));
            EXPECT_EQ(t.screen.messages[1].title, "Шлите");
            // rfind from position 0 returns 0 only when the text begins with those words.
            EXPECT_EQ(t.screen.messages[1].text.rfind("Присылайте свои пожелания по E-mail'у ", 0),
                      0u);
            EXPECT_EQ(t.screen.messages[2],
                      (Shown{"Таблица рекордов", "Ваши данные занесены в таблицу рекордов"}));
        }
    }
}

TEST(Season, MoneyNeverWraps) {
    Game t;
    // The credit's 5%, 105000000, would take 2100000000 past 2147483647. Cash, credit and wealth
    // all stop at INT32_MAX.
    t.g.money.cash = INT32_MAX - 10;
    t.g.money.income = 1000000;
    t.g.bank.credit = 2100000000;
    t.season();
    EXPECT_EQ(t.g.money.cash, INT32_MAX);
    EXPECT_EQ(t.g.bank.credit, INT32_MAX);
    EXPECT_EQ(t.g.money.wealth, INT32_MAX);
}

// A season's results window is open when "Конец сезона" is asked again: nothing happens, and
// the next season afterwards runs as usual.
TEST(Season, ASecondStartDuringASeasonChangesNothing) {
    // Calls the hook while a season's results window is being shown, like a second start pressed
    // at that moment.
    struct Impatient : Recorder {
        std::function<void()> again;
        void seasonResults(const std::vector<std::string>& lines,
                           const SeasonReport& report) override {
            Recorder::seasonResults(lines, report);
            if (again) again();
        }
    };
    GameState g;
    Impatient screen;
    ScriptedRandom rng;
    screen.answers = {"Игрок", "30"};
    rng.addN(kPriceDraws, 0.5f);
    // Set up directly rather than through StartedGame, so that the recorder is the Impatient one.
    setUpGame(g, screen, rng);
    screen.again = [&] {
        const GameState before = g;
        endOfSeason(g, screen, rng, screen);  // draws nothing: the script holds one season only
        EXPECT_EQ(g.calendar.season, before.calendar.season);
        EXPECT_EQ(g.money.cash, before.money.cash);
        EXPECT_EQ(g.history.seasons.size(), before.history.seasons.size());
    };
    rng.add(quietSeason());
    endOfSeason(g, screen, rng, screen);
    EXPECT_EQ(screen.results.size(), 1u);
    ASSERT_EQ(g.history.seasons.size(), 1u);
    EXPECT_EQ(g.calendar.seasonName, "Лето");
    // The nested call took no draw; the one queued quiet script is exactly used up.
    EXPECT_EQ(rng.left(), 0u);

    screen.again = nullptr;
    rng.add(quietSeason());
    endOfSeason(g, screen, rng, screen);
    EXPECT_EQ(g.calendar.seasonName, "Осень");
    EXPECT_EQ(g.history.seasons.size(), 2u);
}
