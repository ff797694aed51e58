// The one record of a game: every variable the rules read and write.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/history.h"

namespace torvel {

inline constexpr int kCompanies = 10;
inline constexpr int kMaxHires = 50;

// The oldest a player grows: at the season end that reaches this age a car runs the player
// down, so no game goes on past it. The high-score table counts a winner's years left to it.
inline constexpr int16_t kOldestAge = 121;

using Companies32 = std::array<int32_t, kCompanies>;

// Health runs from -5 (worst) to 5 (best); every change of it ends within these.
inline constexpr int16_t kBestHealth = 5;
inline constexpr int16_t kWorstHealth = -5;
inline int16_t clampHealth(int v) {
    return static_cast<int16_t>(v < kWorstHealth  ? kWorstHealth
                                : v > kBestHealth ? kBestHealth
                                                  : v);
}
using Companies16 = std::array<int16_t, kCompanies>;

// Fields in their declared order. Integer fields are 16-bit, money and prices
// 32-bit, flags plain bool. Program start leaves everything zero, false or empty.
struct GameState {
    int16_t vozrastpobedi = 0;
    bool novsezon = false;
    int16_t minuti = 0;
    int16_t chasi = 0;
    int16_t sekundi = 0;
    int16_t zdorovie = 0;
    int16_t dolgojitie = 0;
    bool novaiaigra = false;
    std::string name;
    int16_t birzday = 0;
    int16_t startvozrast = 0;
    int16_t sloznost = 0;
    bool sluchaibank = false;
    std::string sluchaibanktext;
    bool sluchaidelo = false;
    std::string sluchaidelotext;
    bool sluchaipersonal = false;
    std::string sluchaipersonaltext;
    int16_t nomerfaila = 0;
    std::string savefile;
    std::string loadfile;
    bool savemode = false;
    bool loadmode = false;
    std::string vozrasttext;
    int16_t stroka = 0;

    int16_t kolbar = 0, kolzabegalovka = 0, koldom = 0, kolhotel3 = 0, kolhotel4 = 0, kolhotel5 = 0,
            kolairport = 0, kolfabrika = 0, kolzavod = 0;
    int16_t kolmotocikl = 0, kolcar = 0, kolhome = 0, kolwilla = 0, kolair = 0, kolcastle = 0;
    int16_t kolvrach = 0, koladvokat = 0, kolohrana = 0;

    int32_t nalichnie = 0;
    int32_t nedvizimost = 0;
    int32_t bank = 0;
    int32_t procenti = 0;
    int32_t kredit = 0;
    int32_t letkredita = 0;
    int16_t rabocii = 0;
    int32_t dohod = 0;
    int32_t all = 0;
    int16_t god = 0;
    int16_t sezon = 0;
    std::string nazvsezona;
    int32_t rashod = 0;
    int16_t naim = 0;
    int32_t cenarabochego = 0, cenavrach = 0, cenaadvokat = 0, cenaohrana = 0;
    int32_t normakredita = 0;
    bool vrach = false;
    bool advokat = false;
    bool ohrana = false;
    Companies16 novosti{};
    int16_t pogoda = 0;
    int16_t sluchainost = 0;
    int16_t dolznost = 0;
    int16_t ozidanie = 0;
    int16_t draka = 0;
    bool pobeda = false;

    bool bar = false, zabegalovka = false, dom = false, hotel3 = false, hotel4 = false,
         hotel5 = false, airport = false, fabrika = false, zavod = false;
    std::array<int16_t, kMaxHires + 2> zarplata{};
    int32_t rashodvrach = 0, rashodadvokat = 0, rashodohrana = 0;
    int32_t cenabara = 0, cenazabegalovki = 0, cenadoma = 0, cenahotel3 = 0, cenahotel4 = 0,
            cenahotel5 = 0, cenaairporta = 0, cenafabriki = 0, cenazavoda = 0;
    int32_t rashodbar = 0, rashodzabegalovka = 0, rashoddom = 0, rashodhotel3 = 0, rashodhotel4 = 0,
            rashodhotel5 = 0, rashodairport = 0, rashodfabrika = 0, rashodzavod = 0;
    int32_t dohodbar = 0, dohodzabegalovka = 0, dohoddom = 0, dohodhotel3 = 0, dohodhotel4 = 0,
            dohodhotel5 = 0, dohodairport = 0, dohodfabrika = 0, dohodzavod = 0;
    int32_t pokupkabar = 0, pokupkazabegalovka = 0, pokupkadom = 0, pokupkahotel3 = 0,
            pokupkahotel4 = 0, pokupkahotel5 = 0, pokupkaairport = 0, pokupkafabrika = 0,
            pokupkazavod = 0;

    bool motocikl = false, car = false, home = false, willa = false, air = false, castle = false;
    int32_t rashodmotocikl = 0, rashodcar = 0, rashodhome = 0, rashodwilla = 0, rashodair = 0,
            rashodcastle = 0;
    int32_t pokupkamotocikl = 0, pokupkacar = 0, pokupkahome = 0, pokupkawilla = 0, pokupkaair = 0,
            pokupkacastle = 0;
    int32_t cenamotocikl = 0, cenacar = 0, cenahome = 0, cenawilla = 0, cenaair = 0, cenacastle = 0;

    // Exchange order: company 1 is index 0.
    Companies32 stoimost{};
    Companies32 stoimostakcii{};
    Companies32 prodazaakcii{};
    Companies32 dahod{};
    Companies32 procentakcii{};

    // Beyond the described fields: the seasons played so far in this game. The save-game file
    // does not hold it; a history file beside it does.
    History history;
};

}  // namespace torvel
