// The one record of a game: every value the rules read and write, in typed parts.
//
// Widths are the saved ones: whole numbers 16-bit, money and prices 32-bit, flags plain bool,
// texts UTF-8. Program start leaves everything zero, false or empty. Which saved line holds which
// field is told once, by the save file's walk (persistence/savefile.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/history.h"
#include "core/ids.h"

namespace torvel {

inline constexpr int kMaxHires = 50;

// The oldest a player grows: at the season end that reaches this age a car runs the player
// down, so no game goes on past it. The high-score table counts a winner's years left to it.
inline constexpr int16_t kOldestAge = 121;
// The youngest a player may start at; a younger answer is told off and taken as this.
inline constexpr int16_t kYoungestAge = 14;

// Every game begins in the spring of 1999; a year has four seasons, spring 1 to winter 4.
inline constexpr int16_t kFirstYear = 1999;
inline constexpr int16_t kFirstSeason = 1;
inline constexpr int16_t kSeasonsInYear = 4;

using Companies32 = std::array<int32_t, kCompanyCount>;
using Companies16 = std::array<int16_t, kCompanyCount>;

// Health runs from -5 (worst) to 5 (best); every change of it ends within these.
inline constexpr int16_t kBestHealth = 5;
inline constexpr int16_t kWorstHealth = -5;
inline int16_t clampHealth(int v) {
    return static_cast<int16_t>(v < kWorstHealth  ? kWorstHealth
                                : v > kBestHealth ? kBestHealth
                                                  : v);
}

struct Player {
    std::string name;
    int16_t age = 0;          // in whole years; one more after every winter
    int16_t startingAge = 0;  // the age every new game begins at
    int16_t difficulty = 0;   // 1 easy, 2 normal, 3 hard
    // The name, age and difficulty have been given in this run of the program (or taken from a
    // loaded game), so a new game asks no questions. Not saved.
    bool known = false;
};

// The time played in this game, as the window's title shows it.
struct PlayClock {
    int16_t hours = 0;
    int16_t minutes = 0;
    int16_t seconds = 0;
};

struct Calendar {
    int16_t year = 0;
    int16_t season = 0;  // 1 spring .. 4 winter
    std::string seasonName;
    // The price list draws all prices anew while this is set, and then clears it.
    bool pricesDue = false;
};

// Cash and what the season's books turn on.
struct Money {
    int32_t cash = 0;
    int32_t property = 0;  // what was paid for every business and item owned
    int32_t income = 0;    // a season's: the businesses' and the stakes'
    int32_t expenses = 0;  // a season's: upkeep of businesses, property, staff, and the wages
    int32_t wealth = 0;    // cash + property + deposit, as the last display refresh counted it
};

// The bank's terms: the deposit earns its percent a year, the credit grows by its own every
// season, and credit owed at the year changes in a row is first warned of, then bankruptcy.
inline constexpr int kDepositPercent = 5;
inline constexpr int kCreditPercent = 5;
inline constexpr int32_t kCreditYearsWarned = 9;
inline constexpr int32_t kCreditYearsBankrupt = 10;

struct Bank {
    int32_t deposit = 0;
    int32_t yearlyInterest = 0;  // kDepositPercent of the deposit, added to it after every winter
    int32_t credit = 0;          // owed; grows kCreditPercent every season
    int32_t creditYears = 0;     // year changes in a row with credit owed
    int32_t creditLimit = 0;     // grows with every business and item bought
};

struct Workers {
    int16_t count = 0;  // at work
    int16_t hires = 0;  // hires on the books, 0 to kMaxHires; each has a slot in `wages`
    int32_t price = 0;  // this season's price of a hire
    // The wage per season of each hire, by slot 1 to kMaxHires; slots 0 and the last are never
    // filled by a hire (the last is a saved line of its own).
    std::array<int16_t, kMaxHires + 2> wages{};
};

// A business or an item of property. Price, upkeep, income and what was paid are fixed at
// purchase and taken back exactly on sale; a new game leaves them for the next purchase to
// overwrite.
struct Holding {
    bool owned = false;
    int16_t count = 0;  // 1 while owned: the saved form of `owned`
    int32_t price = 0;  // this season's price
    int32_t paid = 0;
    int32_t upkeep = 0;  // a season's
    int32_t income = 0;  // a season's; businesses only
};

// The doctor, the lawyer or the guards.
struct Staff {
    bool hired = false;
    int16_t count = 0;   // 1 while hired: the saved form of `hired`
    int32_t price = 0;   // this season's price of hiring
    int32_t upkeep = 0;  // a season's, fixed at the hire
};

// One company of the exchange and the player's stake in it.
struct Stock {
    int32_t value = 0;        // below zero the company is bankrupt
    int32_t buyPrice = 0;     // of one percent
    int32_t sellPrice = 0;    // of one percent
    int32_t stakeIncome = 0;  // a season's, part of the season's income
    int32_t stake = 0;        // percent held, 0 to 100
    int16_t news = 0;         // this season's bad-news severity, 0 to 5
};

struct Exchange {
    ById<CompanyId, Stock> companies;
    int16_t lastNewsRoll = 0;

    Stock& operator[](CompanyId c) { return companies[c]; }
    const Stock& operator[](CompanyId c) const { return companies[c]; }
    // One figure of every company, in exchange order.
    template <class T>
    std::array<T, kCompanyCount> column(T Stock::*figure) const {
        std::array<T, kCompanyCount> v{};
        for (CompanyId c : allIds<CompanyId>()) v[indexOf(c)] = companies[c].*figure;
        return v;
    }
    Companies32 values() const { return column(&Stock::value); }
    void setValues(const Companies32& v) {
        for (CompanyId c : allIds<CompanyId>()) companies[c].value = v[indexOf(c)];
    }
};

// What the doctor last told the player of the health, and when: all the player may know of it,
// for the level itself changes unseen. Not saved: a loaded game starts with nothing told.
struct DoctorsWord {
    bool given = false;
    int16_t level = 0;
    int16_t year = 0;
    int16_t season = 0;
};

struct Health {
    int16_t level = 0;           // -5 worst to 5 best
    int16_t lifeExpectancy = 0;  // the age of a natural death
    int16_t lastRoll = 0;        // the health rules' last draw
    int16_t lastBeatingRoll = 0;
    DoctorsWord told;
};

// The highest rank, "Торвель", and the years the committee waits between two attempts at the
// next rank.
inline constexpr int16_t kTopRank = 5;
inline constexpr int16_t kCommitteeYears = 4;

struct Career {
    int16_t rank = 0;         // 0 to kTopRank
    int16_t yearsWaited = 0;  // since the last attempt at the next rank; kCommitteeYears allows one
    bool reachedTop = false;
    int16_t ageAtTop = 0;  // for the high-score table
};

// A mishap's line waiting for the season's results.
struct PendingMishap {
    bool waiting = false;
    std::string text;
};

// Where the cash went between two season ends, heading by heading, and what the season did to the
// deposit and the credit beside it. Not saved: a loaded game counts from the load.
struct Ledger {
    int32_t cashAtStart = 0;
    ById<Flow, int64_t> flows;
    int64_t depositInterest = 0;  // added to the deposit after a winter
    int64_t robbed = 0;           // taken from the deposit by a robbery
    int64_t creditInterest = 0;   // added to the credit at the season end
    // What else befell the player, one line each, for the results and the journal: a beating, a
    // theft, a rank gained or lost, a committee's refusal, a doctor's verdict.
    std::vector<std::string> events;
    // Set while an act's cash is being counted, so that an act made of acts counts once.
    bool counting = false;

    int64_t cashChange() const {
        int64_t sum = 0;
        for (int64_t f : flows) sum += f;
        return sum;
    }
    // A new count, from the cash there is now.
    void begin(int32_t cash) {
        *this = Ledger{};
        cashAtStart = cash;
    }
};

struct GameState {
    Player player;
    PlayClock clock;
    Calendar calendar;
    Money money;
    Bank bank;
    Workers workers;
    ById<AssetId, Holding> holdings;
    ById<ServiceId, Staff> staff;
    Exchange exchange;
    Health health;
    Career career;
    ById<MishapSlot, PendingMishap> mishaps;
    // The season under way, and the last season ended as its results told it.
    Ledger ledger;
    Ledger lastSeason;
    // The seasons played so far in this game. The save-game file does not hold it; a history
    // file beside it does.
    History history;
    // The game's fingerprint as it was begun, loaded or saved last (persistence/savefile.h): a
    // game that differs from it would be lost by leaving it. Not saved.
    uint64_t savedAs = 0;
};

// The holdings of the businesses, then of the property, each in its family's order.
inline std::span<Holding> businessHoldings(GameState& g) {
    return std::span(g.holdings.rows).first(kBusinessCount);
}
inline std::span<const Holding> businessHoldings(const GameState& g) {
    return std::span(g.holdings.rows).first(kBusinessCount);
}
inline std::span<Holding> propertyHoldings(GameState& g) {
    return std::span(g.holdings.rows).subspan(kBusinessCount);
}
inline std::span<const Holding> propertyHoldings(const GameState& g) {
    return std::span(g.holdings.rows).subspan(kBusinessCount);
}

}  // namespace torvel
