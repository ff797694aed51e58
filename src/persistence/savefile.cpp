// The save-game file's lines, in file order, as one table walked by the writer and the reader.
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

enum class Kind { Integer, Long, Flag, Text };

// One line of the file: the field it holds and the values a game can take there. A value
// outside [lo, hi] would be used by the rules as an index or a count, so the file is refused.
struct Line {
    Kind kind;
    void* field;
    int64_t lo;
    int64_t hi;
};

class Layout {
public:
    explicit Layout(GameState& g) { build(g); }
    const std::vector<Line>& lines() const { return lines_; }

private:
    void integer(int16_t& f, int64_t lo = std::numeric_limits<int16_t>::min(),
                 int64_t hi = std::numeric_limits<int16_t>::max()) {
        lines_.push_back({Kind::Integer, &f, lo, hi});
    }
    void money(int32_t& f, int64_t lo = std::numeric_limits<int32_t>::min(),
               int64_t hi = std::numeric_limits<int32_t>::max()) {
        lines_.push_back({Kind::Long, &f, lo, hi});
    }
    void flag(bool& f) { lines_.push_back({Kind::Flag, &f, 0, 1}); }
    void text(std::string& f) { lines_.push_back({Kind::Text, &f, 0, 0}); }

    void build(GameState& g) {
        flag(g.novsezon);
        integer(g.sekundi);
        integer(g.minuti);
        integer(g.chasi);
        integer(g.sloznost, 1, 3);
        text(g.name);
        integer(g.birzday);
        for (int32_t* f :
             {&g.nalichnie, &g.nedvizimost, &g.bank, &g.procenti, &g.kredit, &g.letkredita})
            money(*f);
        integer(g.rabocii, 0, kMaxHires);
        money(g.dohod);
        money(g.all);
        integer(g.god);
        integer(g.sezon, 1, 4);
        text(g.nazvsezona);
        money(g.rashod);
        integer(g.naim, 0, kMaxHires);
        for (int32_t* f :
             {&g.cenarabochego, &g.cenavrach, &g.cenaadvokat, &g.cenaohrana, &g.normakredita})
            money(*f);
        for (const Service& s : services()) integer(g.*s.count, 0, 1);
        for (int16_t& n : g.novosti) integer(n, 0, 5);
        integer(g.pogoda);
        integer(g.dolgojitie);
        integer(g.zdorovie);  // brought within -5..5 after reading
        integer(g.sluchainost);
        integer(g.dolznost, 0, 5);
        integer(g.ozidanie, 0, 4);
        integer(g.draka);
        flag(g.pobeda);
        for (const Asset& a : businesses()) integer(g.*a.count, 0, 1);
        integer(g.zarplata[kMaxHires + 1]);
        for (const Service& s : services()) money(g.*s.upkeep);
        for (const Asset& a : businesses()) money(g.*a.price);
        for (const Asset& a : businesses()) money(g.*a.upkeep);
        for (const Asset& a : businesses()) money(g.*a.income);
        for (const Asset& a : businesses()) money(g.*a.paid);
        for (const Asset& a : property()) integer(g.*a.count, 0, 1);
        for (const Asset& a : property()) money(g.*a.upkeep);
        for (const Asset& a : property()) money(g.*a.paid);
        for (const Asset& a : property()) money(g.*a.price);
        for (auto* column : {&g.stoimost, &g.stoimostakcii, &g.prodazaakcii, &g.dahod})
            for (int32_t& v : *column) money(v);
        for (int32_t& v : g.procentakcii) money(v, 0, 100);
    }

    std::vector<Line> lines_;
};

std::string expected(const Line& l) {
    switch (l.kind) {
        case Kind::Flag:
            return "ожидалось True или False";
        case Kind::Text:
            return "ожидался текст в одну строку в кодировке Windows-1251";
        default:
            return "ожидалось целое число от " + num(l.lo) + " до " + num(l.hi);
    }
}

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

bool writeSave(const GameState& g, std::string& bytes, std::string& why) {
    // The layout only reads the fields here.
    Layout layout(const_cast<GameState&>(g));
    std::vector<std::string> out;
    out.reserve(kSaveLines);
    for (const Line& l : layout.lines()) {
        switch (l.kind) {
            case Kind::Integer:
                out.push_back(numberLine(*static_cast<int16_t*>(l.field)));
                break;
            case Kind::Long:
                out.push_back(numberLine(*static_cast<int32_t*>(l.field)));
                break;
            case Kind::Flag:
                out.push_back(flagLine(*static_cast<bool*>(l.field)));
                break;
            case Kind::Text: {
                const std::string& t = *static_cast<std::string*>(l.field);
                auto encoded = textLine(t);
                if (!encoded) {
                    why = "текст «" + t + "» нельзя записать в файл игры";
                    return false;
                }
                out.push_back(*encoded);
                break;
            }
        }
    }
    bytes = joinLines(out);
    return true;
}

bool readSave(std::string_view bytes, GameState& loaded, std::string& why) {
    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.size() < static_cast<size_t>(kSaveLines)) {
        why = "в файле " + countOf(static_cast<int64_t>(lines.size()), "строка", "строки", "строк") +
              " из " + num(kSaveLines);
        return false;
    }
    for (size_t i = kSaveLines; i < lines.size(); ++i) {
        if (!lines[i].empty()) {
            why = "после строки " + num(kSaveLines) + " есть лишние строки";
            return false;
        }
    }
    Layout layout(loaded);
    for (size_t i = 0; i < layout.lines().size(); ++i) {
        const Line& l = layout.lines()[i];
        const std::string_view text = lines[i];
        bool ok = true;
        switch (l.kind) {
            case Kind::Integer:
            case Kind::Long:
                if (auto v = parseNumber(text, l.lo, l.hi)) {
                    if (l.kind == Kind::Integer)
                        *static_cast<int16_t*>(l.field) = static_cast<int16_t>(*v);
                    else
                        *static_cast<int32_t*>(l.field) = static_cast<int32_t>(*v);
                } else {
                    ok = false;
                }
                break;
            case Kind::Flag:
                if (auto v = parseFlag(text))
                    *static_cast<bool*>(l.field) = *v;
                else
                    ok = false;
                break;
            case Kind::Text:
                if (auto v = parseText(text))
                    *static_cast<std::string*>(l.field) = *v;
                else
                    ok = false;
                break;
        }
        if (!ok) {
            why = "строка " + num(static_cast<int64_t>(i + 1)) + ": " + expected(l);
            return false;
        }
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
    proverka(g, screen);
    poroverkabirza(g, screen);
    return true;
}

}  // namespace torvel
