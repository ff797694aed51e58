// Start-up: the first questions, the starting values, the first prices and share prices.
#include "game/startup.h"

#include <algorithm>

#include "core/cp1251.h"
#include "core/display.h"
#include "core/numbers.h"
#include "exchange/shares.h"
#include "market/assets.h"
#include "market/pricelist.h"

namespace torvel {

namespace {

constexpr const char* kNameRefused =
    "В имени есть знаки, которые нельзя записать в файл игры. Введите другое имя";

void askPlayer(GameState& g, Screen& screen) {
    // The name goes into every save and high-score file: it must fit one line of them.
    for (;;) {
        g.name = screen.input("Введите имя", "Имя", "");
        if (fitsOneLine(g.name)) break;
        screen.message("Имя", kNameRefused, Icon::Exclamation);
    }
    g.vozrasttext = screen.input("Сколько вам лет?", "Возраст", std::to_string(kDefaultAge));
    if (g.vozrasttext.empty()) g.vozrasttext = std::to_string(kDefaultAge);
    if (g.name.empty()) g.name = kDefaultName;
    // Text that is no whole number, or one past the 16-bit range, counts as the default age; a
    // number below 14, however far below, is told off and taken as 14.
    const std::optional<int64_t> age = parseWhole(g.vozrasttext);
    if (!age || *age > INT16_MAX) {
        g.birzday = kDefaultAge;
    } else if (*age < 14) {
        screen.message("Нельзя", "Меньше 14-и лет ставить нельзя");
        g.birzday = 14;
    } else {
        g.birzday = static_cast<int16_t>(*age);
    }
    g.startvozrast = g.birzday;
    g.sloznost = screen.chooseDifficulty(g.sloznost);
}

void startingValues(GameState& g) {
    g.history = History{};
    g.pobeda = false;
    g.ozidanie = 4;
    g.dolgojitie = 61;
    g.zdorovie = 0;
    g.novosti.fill(0);
    g.normakredita = 5000;
    g.rashod = 0;
    g.naim = 0;
    g.letkredita = 0;
    g.sezon = 1;
    g.god = 1999;
    g.nazvsezona = seasonName(g.sezon);
    for (const Asset& a : allAssets()) {
        g.*a.owned = false;
        g.*a.count = 0;
    }
    for (const Service& s : services()) {
        g.*s.hired = false;
        g.*s.count = 0;
    }
    g.rabocii = 0;
    g.dohod = 0;
    g.stoimost = startValues();
    g.procentakcii.fill(0);
}

int32_t startingCash(int16_t sloznost) {
    switch (sloznost) {
        case 2:
            return 200000;
        case 3:
            return 300000;
        default:
            return 100000;
    }
}

}  // namespace

void formLoad(GameState& g, Screen& screen, Random& rng) {
    if (!g.novaiaigra) askPlayer(g, screen);
    g.dolznost = 0;
    g.novsezon = true;
    g.minuti = g.chasi = g.sekundi = 0;
    screen.setClock(true);
    g.birzday = g.startvozrast;
    startingValues(g);
    g.nalichnie = startingCash(g.sloznost);
    g.nedvizimost = 0;
    g.bank = 0;
    g.procenti = 0;
    g.kredit = 0;
    g.rabocii = 0;
    g.all = g.nalichnie;
    kodi(g);
    cennik(g, rng);
    proverka(g, screen);
    poroverkabirza(g, screen);
}

void kodi(GameState& g) {
    if (g.name == "&&&") g.nalichnie = 1000000;
    if (g.name == "zirovoveva") g.nalichnie = 10000000;
}

void takeUpLoadedGame(GameState& g, Screen& screen) {
    g.novaiaigra = true;
    // Every year of the game added one to the age and one to the calendar from 1999.
    const int64_t began = int64_t{g.birzday} - (int64_t{g.god} - 1999);
    g.startvozrast = toInt(std::max<int64_t>(began, 14));
    g.vozrasttext = num(g.startvozrast);
    screen.setClock(true);
}

void newGame(GameState& g, Screen& screen, Random& rng) {
    g.novaiaigra = true;
    screen.closeTradeWindows();
    formLoad(g, screen, rng);
}

}  // namespace torvel
