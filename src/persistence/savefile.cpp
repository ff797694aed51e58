// The save-game file's lines, in file order, as one typed walk shared by the writer and the reader.
#include "persistence/savefile.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/display.h"
#include "core/numbers.h"
#include "exchange/shares.h"
#include "market/assets.h"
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
template <class Record, class Visit>
void walk(Record& g, Visit&& line) {
    line(g.calendar.pricesDue);
    line(g.clock.seconds, kInteger);
    line(g.clock.minutes, kInteger);
    line(g.clock.hours, kInteger);
    line(g.player.difficulty, Bounds{1, 3});
    line(g.player.name);
    line(g.player.age, kInteger);
    for (auto* f : {&g.money.cash, &g.money.property, &g.bank.deposit, &g.bank.yearlyInterest,
                    &g.bank.credit, &g.bank.creditYears})
        line(*f, kLong);
    line(g.workers.count, Bounds{0, kMaxHires});
    line(g.money.income, kLong);
    line(g.money.wealth, kLong);
    line(g.calendar.year, kInteger);
    line(g.calendar.season, Bounds{1, 4});
    line(g.calendar.seasonName);
    line(g.money.expenses, kLong);
    line(g.workers.hires, Bounds{0, kMaxHires});
    for (auto* f :
         {&g.workers.price, &g.staff[ServiceId::Doctor].price, &g.staff[ServiceId::Lawyer].price,
          &g.staff[ServiceId::Guards].price, &g.bank.creditLimit})
        line(*f, kLong);
    for (const Service& s : services()) line(g.staff[s.id].count, kOneOrNone);
    for (auto& s : g.exchange.companies) line(s.news, Bounds{0, 5});
    line(g.exchange.lastNewsRoll, kInteger);
    line(g.health.lifeExpectancy, kInteger);
    line(g.health.level, kInteger);  // brought within -5..5 after reading
    line(g.health.lastRoll, kInteger);
    line(g.career.rank, Bounds{0, 5});
    line(g.career.yearsWaited, Bounds{0, 4});
    line(g.health.lastBeatingRoll, kInteger);
    line(g.career.reachedTop);
    for (const Asset& a : businesses()) line(g.holdings[a.id].count, kOneOrNone);
    line(g.workers.wages[kMaxHires + 1], kInteger);
    for (const Service& s : services()) line(g.staff[s.id].upkeep, kLong);
    for (const Asset& a : businesses()) line(g.holdings[a.id].price, kLong);
    for (const Asset& a : businesses()) line(g.holdings[a.id].upkeep, kLong);
    for (const Asset& a : businesses()) line(g.holdings[a.id].income, kLong);
    for (const Asset& a : businesses()) line(g.holdings[a.id].paid, kLong);
    for (const Asset& a : property()) line(g.holdings[a.id].count, kOneOrNone);
    for (const Asset& a : property()) line(g.holdings[a.id].upkeep, kLong);
    for (const Asset& a : property()) line(g.holdings[a.id].paid, kLong);
    for (const Asset& a : property()) line(g.holdings[a.id].price, kLong);
    for (auto& s : g.exchange.companies) line(s.value, kLong);
    for (auto& s : g.exchange.companies) line(s.buyPrice, kLong);
    for (auto& s : g.exchange.companies) line(s.sellPrice, kLong);
    for (auto& s : g.exchange.companies) line(s.stakeIncome, kLong);
    for (auto& s : g.exchange.companies) line(s.stake, Bounds{0, 100});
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
    for (const Asset& a : allAssets()) {
        g.holdings[a.id].owned = g.holdings[a.id].count == 1;
        if (g.holdings[a.id].owned) wages -= g.holdings[a.id].upkeep;
    }
    for (const Service& s : services()) {
        g.staff[s.id].hired = g.staff[s.id].count == 1;
        if (g.staff[s.id].hired) wages -= g.staff[s.id].upkeep;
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
    g.mishaps[MishapSlot::Bank].waiting = g.mishaps[MishapSlot::Business].waiting =
        g.mishaps[MishapSlot::Staff].waiting = false;
    g.mishaps[MishapSlot::Bank].text.clear();
    g.mishaps[MishapSlot::Business].text.clear();
    g.mishaps[MishapSlot::Staff].text.clear();
    g.career.ageAtTop = g.career.reachedTop ? g.player.age : 0;
}

}  // namespace

bool writeSave(const GameState& g, std::string& bytes, std::string& why) {
    Writer writer;
    writer.out.reserve(kSaveLines);
    walk(g, writer);
    if (!writer.why.empty()) {
        why = writer.why;
        return false;
    }
    bytes = joinLines(writer.out);
    return true;
}

bool readSave(std::string_view bytes, GameState& loaded, std::string& why) {
    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.size() < static_cast<size_t>(kSaveLines)) {
        why = "в файле " +
              countOf(static_cast<int64_t>(lines.size()), "строка", "строки", "строк") + " из " +
              num(kSaveLines);
        return false;
    }
    for (size_t i = kSaveLines; i < lines.size(); ++i) {
        if (!lines[i].empty()) {
            why = "после строки " + num(kSaveLines) + " есть лишние строки";
            return false;
        }
    }
    Reader reader{lines};
    walk(loaded, reader);
    if (!reader.why.empty()) {
        why = reader.why;
        return false;
    }
    adopt(loaded);
    return true;
}

bool loadGame(GameState& g, Screen& screen, std::string_view bytes, std::string& why,
              std::optional<History> history) {
    GameState loaded = g;
    if (!readSave(bytes, loaded, why)) return false;
    if (history) {
        loaded.history = std::move(*history);
    } else {
        loaded.history = History{};
        loaded.history.startsAtLoad = true;
    }
    g = std::move(loaded);
    refreshDisplay(g, screen);
    deriveSharePrices(g, screen);
    return true;
}

}  // namespace torvel
