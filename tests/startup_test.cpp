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

// Unlike StartedGame, this set-up keeps the start-up's messages, so a warning it shows can be
// checked. The constructor queues the first price list's draws.
struct Start {
    GameState g;
    Recorder screen;
    ScriptedRandom rng;
    Start() { rng.addN(kPriceDraws, 0.5f); }
    void load() { setUpGame(g, screen, rng); }
};

}  // namespace

TEST(Startup, AsksNameAgeAndDifficultyAtTheFirstStart) {
    Start s;
    s.screen.answers = {"Вася", "30"};
    s.screen.difficulty = 3;
    s.load();
    // Exactly two prompts, name then age, with defaults empty and 18. The difficulty chooser is
    // shown once.
    ASSERT_EQ(s.screen.prompts.size(), 2u);
    EXPECT_EQ(s.screen.prompts[0], (Shown{"Введите имя", "Имя"}));
    EXPECT_EQ(s.screen.prompts[1], (Shown{"Сколько вам лет?", "Возраст"}));
    EXPECT_EQ(s.screen.defaults, (std::vector<std::string>{"", "18"}));
    EXPECT_EQ(s.screen.difficultyShown, 1);
    EXPECT_TRUE(s.screen.messages.empty());
    EXPECT_EQ(s.g.player.name, "Вася");
    EXPECT_EQ(s.g.player.age, 30);
    // The starting age is recorded beside the age; a new game goes back to it.
    EXPECT_EQ(s.g.player.startingAge, 30);
    EXPECT_EQ(s.g.player.difficulty, 3);
    // Difficulty 3 gives 300000 cash, and wealth starts equal to it.
    EXPECT_EQ(s.g.money.cash, 300000);
    EXPECT_EQ(s.g.money.wealth, 300000);
    EXPECT_EQ(seasonText(s.g), "Весна    1999");
    // The play clock is started once.
    EXPECT_EQ(s.screen.clock, std::vector<bool>{true});
}

TEST(Startup, CancelAndEmptyAnswersTakeTheDefaults) {
    Start s;  // no answers: both boxes cancelled
    s.load();
    EXPECT_EQ(s.g.player.name, kDefaultName);
    EXPECT_EQ(s.g.player.age, 18);
}

TEST(Startup, AgeRules) {
    struct Case {
        const char* typed;
        int16_t age;
        bool warned;
    };
    // Under 14 becomes 14 with a warning, including negatives too large for any integer. Text that
    // is not a number, anything above 32767 and an empty box fall back to 18 silently. Leading
    // zeros and a plus sign are accepted.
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
        EXPECT_EQ(s.g.player.age, c.age);
        EXPECT_EQ(s.g.player.startingAge, c.age);
        const std::vector<Shown> warning{{"Нельзя", "Меньше 14-и лет ставить нельзя"}};
        EXPECT_EQ(s.screen.messages, c.warned ? warning : std::vector<Shown>{});
    }
}

TEST(Startup, DifficultyGivesTheStartingCash) {
    // Starting cash is 100000 per level of difficulty.
    for (auto [d, cash] : {std::pair{1, 100000}, {2, 200000}, {3, 300000}}) {
        Start s;
        s.screen.difficulty = static_cast<int16_t>(d);
        s.load();
        EXPECT_EQ(s.g.money.cash, cash);
        EXPECT_EQ(difficultyName(s.g.player.difficulty), d == 1   ? "Легко"
                                                         : d == 2 ? "Нормально"
                                                                  : "Трудно");
    }
}

TEST(Startup, NameCodesReplaceTheCash) {
    // &&& starts with 1000000 and zirovoveva with 10000000 in place of the difficulty's 100000.
    // The match is exact, so Zirovoveva and && get the ordinary cash.
    for (auto [name, cash] : {std::pair{"&&&", 1000000},
                              {"zirovoveva", 10000000},
                              {"Zirovoveva", 100000},
                              {"&&", 100000}}) {
        SCOPED_TRACE(name);
        Start s;
        s.screen.answers = {name, "20"};
        s.screen.difficulty = 1;
        s.load();
        EXPECT_EQ(s.g.money.cash, cash);
        EXPECT_EQ(s.g.money.wealth, cash);
    }
}

TEST(Startup, NewGameResetsTheGameAndKeepsThePlayer) {
    Start s;
    s.screen.answers = {"Вася", "25"};
    s.screen.difficulty = 1;
    s.load();

    GameState& g = s.g;
    // A game in progress: everything the table lists moved away from its start.
    g.career.reachedTop = true;
    g.career.yearsWaited = 1;
    g.health.lifeExpectancy = 70;
    g.health.level = -3;
    g.exchange[CompanyId::Mmm].news = 5;
    g.bank.creditLimit = 99;
    g.money.expenses = 7;
    g.workers.hires = 3;
    g.bank.creditYears = 4;
    g.calendar.season = 3;
    g.calendar.year = 2005;
    g.calendar.seasonName = "Осень";
    g.holdings[AssetId::Motorcycle].owned = g.holdings[AssetId::Palace].owned = true;
    g.holdings[AssetId::Bar].owned = g.holdings[AssetId::Plant].owned = true;
    g.staff[ServiceId::Doctor].hired = g.staff[ServiceId::Lawyer].hired =
        g.staff[ServiceId::Guards].hired = true;
    g.workers.count = 3;
    g.holdings[AssetId::Bar].count = g.holdings[AssetId::Palace].count = 1;
    g.staff[ServiceId::Doctor].count = g.staff[ServiceId::Lawyer].count =
        g.staff[ServiceId::Guards].count = 1;
    g.money.income = 5;
    g.exchange[CompanyId::Microsoft].value = -5;
    g.exchange[CompanyId::Kodak].stake = 50;
    g.career.rank = 4;
    g.player.age = 40;
    g.money.property = 9;
    g.bank.deposit = 9;
    g.bank.credit = 9;
    g.clock.minutes = 7;
    g.clock.hours = 2;
    g.clock.seconds = 9;
    g.holdings[AssetId::Bar].paid = 12345;
    g.holdings[AssetId::Bar].upkeep = 600;
    g.holdings[AssetId::Bar].income = 800;
    g.career.ageAtTop = 33;
    g.workers.wages[1] = 125;

    // The new game draws a fresh price list, so its draws are queued again.
    s.rng.addN(kPriceDraws, 0.5f);
    newGame(g, s.screen, s.rng);

    // newGame asks nothing: the prompt count stays at set-up's two, and the difficulty chooser is
    // not shown again.
    EXPECT_EQ(s.screen.prompts.size(), 2u) << "no questions on a new game";
    EXPECT_EQ(s.screen.difficultyShown, 1);
    // Any open trade windows are closed, once.
    EXPECT_EQ(s.screen.tradeWindowsClosed, 1);
    // The player stays known through the new game.
    EXPECT_TRUE(g.player.known);
    EXPECT_FALSE(g.career.reachedTop);
    // These reset to start values rather than zero: yearsWaited 4, lifeExpectancy 61, creditLimit
    // 5000 and season 1.
    EXPECT_EQ(g.career.yearsWaited, 4);
    EXPECT_EQ(g.health.lifeExpectancy, 61);
    EXPECT_EQ(g.health.level, 0);
    EXPECT_EQ(g.exchange.column(&Stock::news), Companies16{});
    EXPECT_EQ(g.bank.creditLimit, 5000);
    EXPECT_EQ(g.money.expenses, 0);
    EXPECT_EQ(g.workers.hires, 0);
    EXPECT_EQ(g.bank.creditYears, 0);
    EXPECT_EQ(seasonText(g), "Весна    1999");
    EXPECT_EQ(g.calendar.season, 1);
    EXPECT_FALSE(g.holdings[AssetId::Motorcycle].owned || g.holdings[AssetId::Palace].owned ||
                 g.holdings[AssetId::Bar].owned || g.holdings[AssetId::Plant].owned ||
                 g.staff[ServiceId::Doctor].hired || g.staff[ServiceId::Lawyer].hired ||
                 g.staff[ServiceId::Guards].hired);
    EXPECT_EQ(g.holdings[AssetId::Bar].count + g.holdings[AssetId::Palace].count +
                  g.staff[ServiceId::Doctor].count + g.staff[ServiceId::Lawyer].count +
                  g.staff[ServiceId::Guards].count,
              0);
    EXPECT_EQ(g.workers.count, 0);
    EXPECT_EQ(g.money.income, 0);
    EXPECT_EQ(g.exchange.column(&Stock::value), startValues());
    EXPECT_EQ(g.exchange.column(&Stock::stake), Companies32{});
    EXPECT_EQ(g.career.rank, 0);
    // Age returns to the starting age 25, not the 40 reached, and cash to difficulty 1's 100000.
    EXPECT_EQ(g.player.age, 25);
    EXPECT_EQ(g.money.cash, 100000);
    EXPECT_EQ(g.money.property + g.bank.deposit + g.bank.credit, 0);
    EXPECT_EQ(g.clock.minutes + g.clock.hours + g.clock.seconds, 0);
    // The clock is started again, a second true after set-up's.
    EXPECT_EQ(s.screen.clock, (std::vector<bool>{true, true}));
    // Kept: the player, and what nothing reads until it is bought again.
    EXPECT_EQ(g.player.name, "Вася");
    EXPECT_EQ(g.player.startingAge, 25);
    EXPECT_EQ(g.player.difficulty, 1);
    EXPECT_EQ(g.career.ageAtTop, 33);
    EXPECT_EQ(g.holdings[AssetId::Bar].paid, 12345);
    EXPECT_EQ(g.holdings[AssetId::Bar].upkeep, 600);
    EXPECT_EQ(g.holdings[AssetId::Bar].income, 800);
    EXPECT_EQ(g.workers.wages[1], 125);
    // Computed at once: prices and share prices.
    EXPECT_FALSE(g.calendar.pricesDue);
    // Microsoft's buy price is 12500 again, derived from the restored start values.
    EXPECT_EQ(g.exchange[CompanyId::Microsoft].buyPrice, 12500);
}

TEST(Display, TheRefreshComputesInterestAndWealth) {
    GameState g;
    Recorder screen;
    g.money.cash = 7;
    g.money.property = 11;
    // Interest is 5% of the deposit rounded half to even: 1010 gives 50.5 → 50, 1030 gives 51.5 →
    // 52 and 10 gives 0. Wealth is cash 7 plus property 11 plus the deposit.
    for (auto [bank, interest] : {std::pair{1000, 50}, {1010, 50}, {1030, 52}, {10, 0}, {30, 2}}) {
        g.bank.deposit = bank;
        refreshDisplay(g, screen);
        EXPECT_EQ(g.bank.yearlyInterest, interest) << bank;
        EXPECT_EQ(g.money.wealth, 18 + bank);
    }
    // One change notice per refresh.
    EXPECT_EQ(screen.changes, 5);
}

TEST(Display, PlayClockWraps) {
    GameState g;
    for (int i = 0; i < 5; ++i) clockTick(g);
    EXPECT_EQ(clockTitle(g), "Торвель  0:0:5");
    for (int i = 5; i < 60; ++i) clockTick(g);
    EXPECT_EQ(clockTitle(g), "Торвель  0:0:60");
    // Seconds show 60 before carrying. The tick after 0:0:60 gives 0:1:1, with seconds restarting
    // at 1, and 60:60 carries into both minutes and hours.
    clockTick(g);
    EXPECT_EQ(clockTitle(g), "Торвель  0:1:1");
    g.clock.minutes = 60;
    g.clock.seconds = 60;
    clockTick(g);
    EXPECT_EQ(clockTitle(g), "Торвель  1:1:1");
}

TEST(Display, RankNames) {
    const char* names[] = {"Обычный человек", "Барыга",          "Валютчик",
                           "Перекупщик",      "Предприниматель", "Торвель"};
    for (int16_t r = 0; r <= 5; ++r) EXPECT_EQ(statusName(r), names[r]);
    // Ranks outside 0 to 5 have no name.
    EXPECT_EQ(statusName(6), "");
    EXPECT_EQ(statusName(-1), "");
}
