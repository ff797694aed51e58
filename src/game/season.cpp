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
    g.sezon = 1;
    g.god = toInt(int64_t{g.god} + 1);
    g.birzday = toInt(int64_t{g.birzday} + 1);
    g.letkredita = g.kredit > 0 ? addLong(g.letkredita, 1) : 0;
    if (g.letkredita == 10) {
        endWith(g, screen, rng, "Конец игры", "Вы бонкрот т.к. вовремя не отдали банку деньги");
        return false;
    }
    if (g.letkredita == 9) screen.message("Банк", "Время отдовать кредит");
    g.ozidanie = static_cast<int16_t>(std::min(4, g.ozidanie + 1));
    g.bank = addLong(g.bank, g.procenti);
    proverka(g, screen);  // the wealth with the interest just paid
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
    g.novsezon = true;
    g.sezon = toInt(int64_t{g.sezon} + 1);
    if (g.sezon >= 5 && !newYear(g, screen, rng)) return false;
    g.nazvsezona = seasonName(g.sezon);
    g.novosti.fill(0);
    checkRank(g);
    healthDrift(g, rng);
    sluchai(g, screen, rng);
    if (!g.ohrana && !pizdelka(g, screen, rng)) return over();
    if (!proverkanadolgojitie(g, screen, rng)) return over();
    minusdohod(g);
    g.nalichnie = toLong(int64_t{g.nalichnie} + g.dohod - g.rashod + dividends(g));

    if (g.dolgojitie <= g.birzday) return endsWith("Смерть", "Вы умерли собственной смертью");
    if (g.birzday == kOldestAge)
        return endsWith("Смерть", "В один прекрасный день вас нечайно сбила машина");

    std::vector<std::string> lines;
    g.stroka = 0;
    for (int call = 0; call < 3; ++call) proverkapogoda(g, rng, lines);
    screen.seasonResults(lines);

    cennikbirza(g, rng);
    poroverkabirza(g, screen);
    plusdohod(g);
    cennik(g, rng);
    g.kredit = toLong(g.kredit + static_cast<double>(g.kredit) * 5 / 100);
    // The entry is named after the season that has just ended.
    const bool afterWinter = g.sezon == 1;
    g.history.add({.season = static_cast<int16_t>(afterWinter ? 4 : g.sezon - 1),
                   .year = toInt(int64_t{g.god} - (afterWinter ? 1 : 0)),
                   .cash = g.nalichnie,
                   .wealth = wealthOf(g),
                   .deposit = g.bank,
                   .credit = g.kredit,
                   .companyValues = g.stoimost},
                  lines);
    proverka(g, screen);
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
