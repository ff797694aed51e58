// Start-up: the first questions, the starting values, the first prices and share prices.
#include "game/startup.h"

#include <algorithm>

#include "core/cp1251.h"
#include "core/difficulty.h"
#include "core/display.h"
#include "core/numbers.h"
#include "exchange/shares.h"
#include "market/assets.h"
#include "market/pricelist.h"
#include "persistence/savefile.h"

namespace torvel {

namespace {

constexpr const char* kNameRefused =
    "В имени есть знаки, которые нельзя записать в файл игры. Введите другое имя";

void askPlayer(GameState& g, Screen& screen) {
    // Asked again for a new game, the questions offer the answers of the last one.
    const std::string lastName = g.player.name;
    const int16_t lastAge = g.player.startingAge > 0 ? g.player.startingAge : kDefaultAge;
    // The name goes into every save and high-score file: it must fit one line of them.
    for (;;) {
        g.player.name = screen.input("Введите имя", "Имя", lastName);
        if (fitsOneLine(g.player.name)) break;
        screen.message("Имя", kNameRefused, Icon::Exclamation);
    }
    std::string ageText = screen.input("Сколько вам лет?", "Возраст", std::to_string(lastAge));
    if (ageText.empty()) ageText = std::to_string(kDefaultAge);
    if (g.player.name.empty()) g.player.name = kDefaultName;
    // Text that is no whole number, or one past the 16-bit range, counts as the default age; a
    // number below the youngest age, however far below, is told off and taken as it.
    const std::optional<int64_t> age = parseWhole(ageText);
    if (!age || *age > INT16_MAX) {
        g.player.age = kDefaultAge;
    } else if (*age < kYoungestAge) {
        screen.message("Нельзя", "Меньше " + num(kYoungestAge) + "-и лет ставить нельзя");
        g.player.age = kYoungestAge;
    } else {
        g.player.age = static_cast<int16_t>(*age);
    }
    g.player.startingAge = g.player.age;
    g.player.difficulty = screen.chooseDifficulty(g.player.difficulty);
}

void startingValues(GameState& g) {
    g.history = History{};
    g.career.reachedTop = false;
    g.career.yearsWaited = kCommitteeYears;
    g.health.lifeExpectancy = 61;
    g.health.level = 0;
    g.health.told = DoctorsWord{};
    g.bank.creditLimit = 5000;
    g.money.expenses = 0;
    g.workers.hires = 0;
    g.bank.creditYears = 0;
    g.calendar.season = kFirstSeason;
    g.calendar.year = kFirstYear;
    g.calendar.seasonName = seasonName(g.calendar.season);
    // What was paid, the upkeep and the income stay for the next purchase to overwrite.
    for (Holding& h : g.holdings) {
        h.owned = false;
        h.count = 0;
    }
    for (Staff& s : g.staff) {
        s.hired = false;
        s.count = 0;
    }
    g.workers.count = 0;
    g.money.income = 0;
    const Companies32 values = startValues();
    for (CompanyId c : allIds<CompanyId>()) {
        Stock& s = g.exchange[c];
        s.value = values[indexOf(c)];
        s.stake = 0;
        s.news = 0;
    }
}

}  // namespace

void setUpGame(GameState& g, Screen& screen, Random& rng) {
    if (!g.player.known) askPlayer(g, screen);
    g.career.rank = 0;
    g.calendar.pricesDue = true;
    g.clock.minutes = g.clock.hours = g.clock.seconds = 0;
    screen.setClock(true);
    g.player.age = g.player.startingAge;
    startingValues(g);
    g.money.cash = startingCash(g.player.difficulty);
    g.money.property = 0;
    g.bank.deposit = 0;
    g.bank.yearlyInterest = 0;
    g.bank.credit = 0;
    g.workers.count = 0;
    g.money.wealth = g.money.cash;
    applyNameCodes(g);
    g.ledger.begin(g.money.cash);
    g.lastSeason = Ledger{};
    updatePrices(g, rng);
    deriveShares(g);
    refreshDisplay(g, screen);
    g.savedAs = gameFingerprint(g);
}

void applyNameCodes(GameState& g) {
    if (g.player.name == "&&&") g.money.cash = 1000000;
    if (g.player.name == "zirovoveva") g.money.cash = 10000000;
}

void takeUpLoadedGame(GameState& g, Screen& screen) {
    g.player.known = true;
    // Every year of the game added one to the age and one to the calendar from the first year.
    const int64_t began = int64_t{g.player.age} - (int64_t{g.calendar.year} - kFirstYear);
    g.player.startingAge = toInt(std::max<int64_t>(began, kYoungestAge));
    screen.setClock(true);
}

void newGame(GameState& g, Screen& screen, Random& rng) {
    g.player.known = true;
    screen.closeTradeWindows();
    setUpGame(g, screen, rng);
}

void newGameAsked(GameState& g, Screen& screen, Random& rng) {
    g.player.known = false;
    screen.closeTradeWindows();
    setUpGame(g, screen, rng);
    g.player.known = true;
}

}  // namespace torvel
