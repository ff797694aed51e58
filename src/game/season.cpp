// The season pipeline, in its fixed order.
#include "game/season.h"

#include <algorithm>
#include <vector>

#include "core/account.h"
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
        endWith(g, screen, rng, Ending::Bankruptcy, "Конец игры",
                "Вы бонкрот т.к. вовремя не отдали банку деньги");
        return false;
    }
    if (g.bank.creditYears == kCreditYearsWarned) screen.message("Банк", "Время отдовать кредит");
    g.career.yearsWaited =
        static_cast<int16_t>(std::min<int>(kCommitteeYears, g.career.yearsWaited + 1));
    const int32_t deposit = g.bank.deposit;
    g.bank.deposit = addLong(g.bank.deposit, g.bank.yearlyInterest);
    g.ledger.depositInterest += int64_t{g.bank.deposit} - deposit;
    refreshDisplay(g, screen);  // the wealth with the interest just paid
    return true;
}

// The credit after a season's 5 percent.
int32_t creditWithInterest(int32_t credit) {
    return toLong(credit + static_cast<double>(credit) * kCreditPercent / 100);
}

// The books: cash + income - expenses + dividends, held at the cash's limits. What reaches the
// cash is counted under its three headings; what the limit held back is taken from the heading
// that pushed past it, so that the headings still add up to the change of the cash.
void settleBooks(GameState& g) {
    const int32_t before = g.money.cash;
    const int64_t income = g.money.income, expenses = -int64_t{g.money.expenses};
    const int64_t stakes = dividends(g);
    g.money.cash = toLong(int64_t{g.money.cash} + income + expenses + stakes);
    const int64_t heldBack = (int64_t{before} + income + expenses + stakes) - g.money.cash;
    Ledger& l = g.ledger;
    l.flows[Flow::Income] += income;
    l.flows[Flow::Expenses] += expenses;
    l.flows[Flow::Dividends] += stakes;
    // The one heading the sign of the excess points at takes it back.
    if (heldBack > 0)
        l.flows[stakes > 0 && income <= 0 ? Flow::Dividends : Flow::Income] -= heldBack;
    else if (heldBack < 0)
        l.flows[Flow::Expenses] -= heldBack;
}

// Whether a season end is under way. Its message boxes and results window run event loops of
// their own, from which "Конец сезона" can be asked again (a queued key, the accessibility bus).
bool seasonRunning = false;

// True when the season ended whole; false after a game over.
bool runSeason(GameState& g, Screen& screen, Random& rng, HighScores& table) {
    const auto over = [&](Ending cause) {
        gameOver(g, screen, rng, cause);
        return false;
    };
    const auto endsWith = [&](Ending cause, const char* title, const char* text) {
        endWith(g, screen, rng, cause, title, text);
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
    if (!g.staff[ServiceId::Guards].hired && !beatingsAndThefts(g, screen, rng))
        return over(Ending::Beating);
    if (!checkLifeExpectancy(g, screen, rng)) return over(Ending::Illness);
    takeOutDividends(g);
    settleBooks(g);

    if (g.health.lifeExpectancy <= g.player.age)
        return endsWith(Ending::NaturalDeath, "Смерть", "Вы умерли собственной смертью");
    if (g.player.age == kOldestAge)
        return endsWith(Ending::Accident, "Смерть",
                        "В один прекрасный день вас нечайно сбила машина");

    std::vector<std::string> lines;
    for (int call = 0; call < 3; ++call) companyNews(g, rng, lines);
    // The season's cash is all counted: the breakdown is whole before the results tell it, and
    // the next season counts from here. The credit's interest, charged after the results, is
    // told with them: nothing can change the credit while they are open.
    g.lastSeason = g.ledger;
    g.lastSeason.creditInterest = creditWithInterest(g.bank.credit) - int64_t{g.bank.credit};
    g.ledger.begin(g.money.cash);
    const std::vector<std::string> money = accountLines(seasonAccount(g.lastSeason, g.money.cash));
    screen.seasonResults(lines, {.events = g.lastSeason.events, .money = money});

    moveShareValues(g, rng);
    deriveShares(g);
    putBackDividends(g);
    updatePrices(g, rng);
    const int32_t owed = g.bank.credit;
    g.bank.credit = creditWithInterest(g.bank.credit);
    g.lastSeason.creditInterest = int64_t{g.bank.credit} - owed;
    // The journal keeps what the results told: their lines, the season's events and its money.
    std::vector<std::string> journal = lines;
    journal.insert(journal.end(), g.lastSeason.events.begin(), g.lastSeason.events.end());
    journal.push_back(kAccountTitle);
    journal.insert(journal.end(), money.begin(), money.end());
    // The entry is named after the season that has just ended.
    const bool afterWinter = g.calendar.season == kFirstSeason;
    g.history.add(
        {.season = static_cast<int16_t>(afterWinter ? kSeasonsInYear : g.calendar.season - 1),
         .year = toInt(int64_t{g.calendar.year} - (afterWinter ? 1 : 0)),
         .cash = g.money.cash,
         .wealth = wealthOf(g),
         .deposit = g.bank.deposit,
         .credit = g.bank.credit,
         .companyValues = g.exchange.values()},
        journal);
    refreshDisplay(g, screen);
    if (endgame(g, screen, table)) return over(Ending::Won);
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
