// The season pipeline, in its fixed order.
#include "game/season.h"

#include <algorithm>
#include <vector>

#include "core/display.h"
#include "core/numbers.h"
#include "core/wealth.h"
#include "exchange/news.h"
#include "exchange/shares.h"
#include "fate/career.h"
#include "fate/endgame.h"
#include "fate/health.h"
#include "fate/mishaps.h"
#include "game/gameover.h"
#include "market/pricelist.h"

namespace torvel {

namespace {

// The year change after winter. False when the game ended in bankruptcy.
bool newYear(GameState& g, Screen& screen, Random& rng) {
    g.calendar.season = kFirstSeason;
    g.calendar.year = toInt(int64_t{g.calendar.year} + 1);
    g.player.age = toInt(int64_t{g.player.age} + 1);
    g.bank.creditYears = g.bank.credit > 0 ? addLong(g.bank.creditYears, 1) : 0;
    if (g.bank.creditYears == kCreditYearsBankrupt) {
        endWith(g, screen, rng, "Конец игры", "Вы бонкрот т.к. вовремя не отдали банку деньги");
        return false;
    }
    if (g.bank.creditYears == kCreditYearsWarned) screen.message("Банк", "Время отдовать кредит");
    g.career.yearsWaited =
        static_cast<int16_t>(std::min<int>(kCommitteeYears, g.career.yearsWaited + 1));
    g.bank.deposit = addLong(g.bank.deposit, g.bank.yearlyInterest);
    refreshDisplay(g, screen);  // the wealth with the interest just paid
    return true;
}

// Whether a season end is under way. Its message boxes and results window run event loops of
// their own, from which "Конец сезона" can be asked again (a queued key, the accessibility bus).
bool seasonRunning = false;

// True when the season ended whole; false after a game over.
bool runSeason(GameState& g, Screen& screen, Random& rng, HighScores& table) {
    const auto over = [&] {
        gameOver(g, screen, rng);
        return false;
    };
    const auto endsWith = [&](const char* title, const char* text) {
        endWith(g, screen, rng, title, text);
        return false;
    };
    g.calendar.pricesDue = true;
    g.calendar.season = toInt(int64_t{g.calendar.season} + 1);
    if (g.calendar.season > kSeasonsInYear && !newYear(g, screen, rng)) return false;
    g.calendar.seasonName = seasonName(g.calendar.season);
    for (Stock& s : g.exchange.companies) s.news = 0;
    checkRank(g);
    healthDrift(g, rng);
    drawMishaps(g, screen, rng);
    if (!g.staff[ServiceId::Guards].hired && !beatingsAndThefts(g, screen, rng)) return over();
    if (!checkLifeExpectancy(g, screen, rng)) return over();
    takeOutDividends(g);
    g.money.cash = toLong(int64_t{g.money.cash} + g.money.income - g.money.expenses + dividends(g));

    if (g.health.lifeExpectancy <= g.player.age)
        return endsWith("Смерть", "Вы умерли собственной смертью");
    if (g.player.age == kOldestAge)
        return endsWith("Смерть", "В один прекрасный день вас нечайно сбила машина");

    std::vector<std::string> lines;
    for (int call = 0; call < 3; ++call) companyNews(g, rng, lines);
    screen.seasonResults(lines);

    moveShareValues(g, rng);
    deriveSharePrices(g, screen);
    putBackDividends(g);
    updatePrices(g, rng);
    g.bank.credit =
        toLong(g.bank.credit + static_cast<double>(g.bank.credit) * kCreditPercent / 100);
    // The entry is named after the season that has just ended.
    const bool afterWinter = g.calendar.season == kFirstSeason;
    g.history.add({.sezon = static_cast<int16_t>(afterWinter ? 4 : g.calendar.season - 1),
                   .god = toInt(int64_t{g.calendar.year} - (afterWinter ? 1 : 0)),
                   .nalichnie = g.money.cash,
                   .all = wealthOf(g),
                   .bank = g.bank.deposit,
                   .kredit = g.bank.credit,
                   .stoimost = g.exchange.values()},
                  lines);
    refreshDisplay(g, screen);
    if (endgame(g, screen, table)) return over();
    return true;
}

}  // namespace

bool seasonUnderWay() { return seasonRunning; }

SeasonEnd endOfSeason(GameState& g, Screen& screen, Random& rng, HighScores& table) {
    // One season at a time: a second start while one runs is ignored.
    if (seasonRunning) return SeasonEnd::Ignored;
    seasonRunning = true;
    struct Done {
        ~Done() { seasonRunning = false; }
    } done;
    return runSeason(g, screen, rng, table) ? SeasonEnd::Ended : SeasonEnd::GameOver;
}

}  // namespace torvel
