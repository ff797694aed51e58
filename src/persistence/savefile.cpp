// The save-game file's lines, in file order, as one typed walk shared by the writer and the reader.
#include "persistence/savefile.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/difficulty.h"
#include "core/display.h"
#include "core/numbers.h"
#include "exchange/shares.h"
#include "market/assets.h"
#include "persistence/historyfile.h"
#include "persistence/lines.h"

namespace torvel {

namespace {

// The values a number line can take. A value outside them would be used by the rules as an index
// or a count, so the file is refused.
struct Bounds {
    int64_t lo;
    int64_t hi;
};
template <class Field>
constexpr Bounds kAny{std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()};
constexpr Bounds kInteger = kAny<int16_t>;
constexpr Bounds kLong = kAny<int32_t>;
constexpr Bounds kOneOrNone{0, 1};

// The file's lines in file order, shared by the writer (a const record) and the reader: each
// line names its field, and a number line its bounds. `line` is called as line(flag),
// line(text) or line(number, bounds).
//
// This is also the glossary between the file and the record. Beside each line (or run of lines)
// stand its numbers in the file and the name the format has always given it; a run over a family
// goes in the family's order (businesses bar .. zavod, property motocikl .. castle, services
// vrach, advokat, ohrana, companies in exchange order).
template <class Record, class Visit>
void walk(Record& g, Visit&& line) {
    line(g.calendar.pricesDue);                                       //   1 novsezon
    line(g.clock.seconds, kInteger);                                  //   2 sekundi
    line(g.clock.minutes, kInteger);                                  //   3 minuti
    line(g.clock.hours, kInteger);                                    //   4 chasi
    line(g.player.difficulty, Bounds{1, std::ssize(kDifficulties)});  //   5 sloznost
    line(g.player.name);                                              //   6 name
    line(g.player.age, kInteger);                                     //   7 birzday
    line(g.money.cash, kLong);                                        //   8 nalichnie
    line(g.money.property, kLong);                                    //   9 nedvizimost
    line(g.bank.deposit, kLong);                                      //  10 bank
    line(g.bank.yearlyInterest, kLong);                               //  11 procenti
    line(g.bank.credit, kLong);                                       //  12 kredit
    line(g.bank.creditYears, kLong);                                  //  13 letkredita
    line(g.workers.count, Bounds{0, kMaxHires});                      //  14 rabocii
    line(g.money.income, kLong);                                      //  15 dohod
    line(g.money.wealth, kLong);                                      //  16 all
    line(g.calendar.year, kInteger);                                  //  17 god
    line(g.calendar.season, Bounds{kFirstSeason, kSeasonsInYear});    //  18 sezon
    line(g.calendar.seasonName);                                      //  19 nazvsezona
    line(g.money.expenses, kLong);                                    //  20 rashod
    line(g.workers.hires, Bounds{0, kMaxHires});                      //  21 naim
    line(g.workers.price, kLong);                                     //  22 cenarabochego
    for (auto& s : g.staff) line(s.price, kLong);                     //  23-25 cenavrach ..
    line(g.bank.creditLimit, kLong);                                  //  26 normakredita
    for (auto& s : g.staff) line(s.count, kOneOrNone);                //  27-29 kolvrach ..
    for (auto& s : g.exchange.companies) line(s.news, Bounds{0, 5});  //  30-39 novosti
    line(g.exchange.lastNewsRoll, kInteger);                          //  40 pogoda
    line(g.health.lifeExpectancy, kInteger);                          //  41 dolgojitie
    line(g.health.level, kInteger);            //  42 zdorovie, brought within -5..5 after reading
    line(g.health.lastRoll, kInteger);         //  43 sluchainost
    line(g.career.rank, Bounds{0, kTopRank});  //  44 dolznost
    line(g.career.yearsWaited, Bounds{0, kCommitteeYears});           //  45 ozidanie
    line(g.health.lastBeatingRoll, kInteger);                         //  46 draka
    line(g.career.reachedTop);                                        //  47 pobeda
    for (auto& h : businessHoldings(g)) line(h.count, kOneOrNone);    //  48-56 kolbar ..
    line(g.workers.wages[kMaxHires + 1], kInteger);                   //  57 zarplata(51)
    for (auto& s : g.staff) line(s.upkeep, kLong);                    //  58-60 rashodvrach ..
    for (auto& h : businessHoldings(g)) line(h.price, kLong);         //  61-69 cenabara ..
    for (auto& h : businessHoldings(g)) line(h.upkeep, kLong);        //  70-78 rashodbar ..
    for (auto& h : businessHoldings(g)) line(h.income, kLong);        //  79-87 dohodbar ..
    for (auto& h : businessHoldings(g)) line(h.paid, kLong);          //  88-96 pokupkabar ..
    for (auto& h : propertyHoldings(g)) line(h.count, kOneOrNone);    //  97-102 kolmotocikl ..
    for (auto& h : propertyHoldings(g)) line(h.upkeep, kLong);        // 103-108 rashodmotocikl ..
    for (auto& h : propertyHoldings(g)) line(h.paid, kLong);          // 109-114 pokupkamotocikl ..
    for (auto& h : propertyHoldings(g)) line(h.price, kLong);         // 115-120 cenamotocikl ..
    for (auto& s : g.exchange.companies) line(s.value, kLong);        // 121-130 stoimost
    for (auto& s : g.exchange.companies) line(s.buyPrice, kLong);     // 131-140 stoimostakcii
    for (auto& s : g.exchange.companies) line(s.sellPrice, kLong);    // 141-150 prodazaakcii
    for (auto& s : g.exchange.companies) line(s.stakeIncome, kLong);  // 151-160 dahod
    for (auto& s : g.exchange.companies) line(s.stake, Bounds{0, 100});  // 161-170 procentakcii
}

// Writes each line; a text that the file cannot carry stops the save with its reason.
struct Writer {
    std::vector<std::string> out;
    std::string why;

    void operator()(bool f) { out.push_back(flagLine(f)); }
    void operator()(const std::string& t) {
        if (auto encoded = textLine(t))
            out.push_back(*encoded);
        else if (why.empty())
            why = "текст «" + t + "» нельзя записать в файл игры";
    }
    template <class Number>
    void operator()(Number n, Bounds) {
        out.push_back(numberLine(n));
    }
};

// Reads each line into its field; the first line that is not what it must be stops the reading
// with the reason naming it.
struct Reader {
    explicit Reader(const std::vector<std::string_view>& all) : lines(all) {}

    const std::vector<std::string_view>& lines;
    size_t read = 0;  // the lines taken so far
    std::string why;

    void operator()(bool& f) {
        if (auto v = next(parseFlag))
            f = *v;
        else
            refuse("ожидалось True или False");
    }
    void operator()(std::string& t) {
        if (auto v = next(parseText))
            t = *v;
        else
            refuse("ожидался текст в одну строку в кодировке Windows-1251");
    }
    template <class Number>
    void operator()(Number& n, Bounds b) {
        if (auto v = next([b](std::string_view l) { return parseNumber(l, b.lo, b.hi); }))
            n = static_cast<Number>(*v);
        else
            refuse("ожидалось целое число от " + num(b.lo) + " до " + num(b.hi));
    }

private:
    // The next line parsed; nothing once a line has been refused, and then the lines after it
    // are left alone.
    template <class Parse>
    auto next(Parse&& parse) -> decltype(parse(std::string_view())) {
        if (!why.empty() || read == lines.size()) return std::nullopt;
        return parse(lines[read++]);
    }
    void refuse(const std::string& expected) {
        if (why.empty()) why = "строка " + num(static_cast<int64_t>(read)) + ": " + expected;
    }
};

// The loaded game alone: nothing of the game in memory that the file does not hold survives,
// except the player's starting age and the program's own flags.
void adopt(GameState& g) {
    g.health.level = clampHealth(g.health.level);
    int64_t wages = g.money.expenses;
    for (Holding& h : g.holdings) {
        h.owned = h.count == 1;
        if (h.owned) wages -= h.upkeep;
    }
    for (Staff& s : g.staff) {
        s.hired = s.count == 1;
        if (s.hired) wages -= s.upkeep;
    }
    // The file keeps no wage list: the workers share what the books spend on wages, so that
    // dismissing them all takes exactly that out of the expenses.
    wages = std::max<int64_t>(wages, 0);
    for (int slot = 1; slot <= kMaxHires; ++slot) {
        int64_t wage = 0;
        if (slot <= g.workers.hires)
            wage = wages / g.workers.hires + (slot <= wages % g.workers.hires ? 1 : 0);
        g.workers.wages[static_cast<size_t>(slot)] = toInt(wage);
    }
    g.workers.wages[0] = 0;
    for (PendingMishap& m : g.mishaps) m = PendingMishap{};
    g.career.ageAtTop = g.career.reachedTop ? g.player.age : 0;
    g.ledger.begin(g.money.cash);
    g.lastSeason = Ledger{};
    g.health.told = DoctorsWord{};
    g.savedAs = gameFingerprint(g);
}

}  // namespace

Result<std::string> writeSave(const GameState& g) {
    Writer writer;
    writer.out.reserve(kSaveLines);
    walk(g, writer);
    if (!writer.why.empty()) return Failure{writer.why};
    return joinLines(writer.out);
}

uint64_t gameFingerprint(const GameState& g) {
    GameState still = g;
    still.clock = PlayClock{};
    const Result<std::string> bytes = writeSave(still);
    return bytes ? saveFingerprint(*bytes) : 0;
}

Result<> readSave(std::string_view bytes, GameState& loaded) {
    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.size() < static_cast<size_t>(kSaveLines))
        return Failure{"в файле " +
                       countOf(static_cast<int64_t>(lines.size()), "строка", "строки", "строк") +
                       " из " + num(kSaveLines)};
    for (size_t i = kSaveLines; i < lines.size(); ++i)
        if (!lines[i].empty())
            return Failure{"после строки " + num(kSaveLines) + " есть лишние строки"};
    Reader reader{lines};
    walk(loaded, reader);
    if (!reader.why.empty()) return Failure{reader.why};
    adopt(loaded);
    return {};
}

Result<> loadGame(GameState& g, Screen& screen, std::string_view bytes,
                  std::optional<History> history) {
    GameState loaded = g;
    if (Result<> parsed = readSave(bytes, loaded); !parsed) return parsed;
    if (history) {
        loaded.history = std::move(*history);
    } else {
        loaded.history = History{};
        loaded.history.startsAtLoad = true;
    }
    g = std::move(loaded);
    deriveShares(g);
    refreshDisplay(g, screen);
    return {};
}

}  // namespace torvel
