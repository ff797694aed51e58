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
    line(g.novsezon);
    line(g.sekundi, kInteger);
    line(g.minuti, kInteger);
    line(g.chasi, kInteger);
    line(g.sloznost, Bounds{1, 3});
    line(g.name);
    line(g.birzday, kInteger);
    for (auto* f : {&g.nalichnie, &g.nedvizimost, &g.bank, &g.procenti, &g.kredit, &g.letkredita})
        line(*f, kLong);
    line(g.rabocii, Bounds{0, kMaxHires});
    line(g.dohod, kLong);
    line(g.all, kLong);
    line(g.god, kInteger);
    line(g.sezon, Bounds{1, 4});
    line(g.nazvsezona);
    line(g.rashod, kLong);
    line(g.naim, Bounds{0, kMaxHires});
    for (auto* f : {&g.cenarabochego, &g.cenavrach, &g.cenaadvokat, &g.cenaohrana, &g.normakredita})
        line(*f, kLong);
    for (const Service& s : services()) line(g.*s.count, kOneOrNone);
    for (auto& n : g.novosti) line(n, Bounds{0, 5});
    line(g.pogoda, kInteger);
    line(g.dolgojitie, kInteger);
    line(g.zdorovie, kInteger);  // brought within -5..5 after reading
    line(g.sluchainost, kInteger);
    line(g.dolznost, Bounds{0, 5});
    line(g.ozidanie, Bounds{0, 4});
    line(g.draka, kInteger);
    line(g.pobeda);
    for (const Asset& a : businesses()) line(g.*a.count, kOneOrNone);
    line(g.zarplata[kMaxHires + 1], kInteger);
    for (const Service& s : services()) line(g.*s.upkeep, kLong);
    for (const Asset& a : businesses()) line(g.*a.price, kLong);
    for (const Asset& a : businesses()) line(g.*a.upkeep, kLong);
    for (const Asset& a : businesses()) line(g.*a.income, kLong);
    for (const Asset& a : businesses()) line(g.*a.paid, kLong);
    for (const Asset& a : property()) line(g.*a.count, kOneOrNone);
    for (const Asset& a : property()) line(g.*a.upkeep, kLong);
    for (const Asset& a : property()) line(g.*a.paid, kLong);
    for (const Asset& a : property()) line(g.*a.price, kLong);
    for (auto* column : {&g.stoimost, &g.stoimostakcii, &g.prodazaakcii, &g.dahod})
        for (auto& v : *column) line(v, kLong);
    for (auto& v : g.procentakcii) line(v, Bounds{0, 100});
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
    g.zdorovie = clampHealth(g.zdorovie);
    int64_t wages = g.rashod;
    for (const Asset& a : allAssets()) {
        g.*a.owned = g.*a.count == 1;
        if (g.*a.owned) wages -= g.*a.upkeep;
    }
    for (const Service& s : services()) {
        g.*s.hired = g.*s.count == 1;
        if (g.*s.hired) wages -= g.*s.upkeep;
    }
    // The file keeps no wage list: the workers share what the books spend on wages, so that
    // dismissing them all takes exactly that out of the expenses.
    wages = std::max<int64_t>(wages, 0);
    for (int slot = 1; slot <= kMaxHires; ++slot) {
        int64_t wage = 0;
        if (slot <= g.naim) wage = wages / g.naim + (slot <= wages % g.naim ? 1 : 0);
        g.zarplata[static_cast<size_t>(slot)] = toInt(wage);
    }
    g.zarplata[0] = 0;
    g.sluchaibank = g.sluchaidelo = g.sluchaipersonal = false;
    g.sluchaibanktext.clear();
    g.sluchaidelotext.clear();
    g.sluchaipersonaltext.clear();
    g.vozrastpobedi = g.pobeda ? g.birzday : 0;
}

}  // namespace

Result<std::string> writeSave(const GameState& g) {
    Writer writer;
    writer.out.reserve(kSaveLines);
    walk(g, writer);
    if (!writer.why.empty()) return Failure{writer.why};
    return joinLines(writer.out);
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
    proverka(g, screen);
    poroverkabirza(g, screen);
    return {};
}

}  // namespace torvel
