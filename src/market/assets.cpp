// Buying and selling businesses and property, hiring and dismissing staff.
#include "market/assets.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/display.h"
#include "core/money.h"
#include "core/numbers.h"

namespace torvel {

namespace {

using G = GameState;

constexpr const char* kNoCash = "Нет денег";

#define BUSINESS(cap, help, box, stem, price, workers, step, ownedText, workersText)       \
    Asset {                                                                                \
#stem, cap, help, box, &G::stem, &G::kol##stem, &G::price, &G::pokupka##stem,      \
            &G::rashod##stem, &G::dohod##stem, 6, 8, workers, step, "Уже есть", ownedText, \
            kNoCash, "Нет наличных", workersText                                           \
    }

const std::array<Asset, 15> kAssets = {{
    BUSINESS("Бар", "Купить бар", "txtcenabara", bar, cenabara, 1, 10000, "У вас уже есть один бар",
             "Нужен 1 рабочий"),
    BUSINESS("Забегаловка", "Купить забегаловку", "txtcenazabegalovki", zabegalovka,
             cenazabegalovki, 3, 20000, "У вас уже есть забегаловка",
             "Нужно иметь хотя бы 3 рабочих"),
    BUSINESS("Дом", "Купить дом", "txtcenadoma", dom, cenadoma, 5, 40000, "У вас уже есть дом",
             "Нужно 5 рабочих"),
    BUSINESS("Отель***", "Купить трехзвёздочный отель", "txtcenahotel3", hotel3, cenahotel3, 10,
             100000, "У вас уже есть трёхзвёздночный отель", "Нужно 10 рабочих"),
    BUSINESS("Отель****", "Купить четырёхзвёздочный отель", "txtcenahotel4", hotel4, cenahotel4, 15,
             100000, "У вас уже есть четырёхзвёздночный отель", "Нужно 15 рабочих"),
    BUSINESS("Отель*****", "Купить пятизвёздочный отель", "txtcenahotel5", hotel5, cenahotel5, 20,
             100000, "У вас уже есть пятизвёздночный отель", "Нужно 20 рабочих"),
    BUSINESS("Аэропорт", "Купить аэропорт", "txtcenaairporta", airport, cenaairporta, 30, 150000,
             "У вас уже есть аэропорт", "Нужно 30 рабочих"),
    BUSINESS("Фабрика", "Купить фабрику", "txtcenafabriki", fabrika, cenafabriki, 40, 200000,
             "У вас уже есть фабрика", "Нужно 40 рабочих"),
    BUSINESS("Завод", "Купить завод", "txtcenazavoda", zavod, cenazavoda, 50, 200000,
             "У вас уже есть завод", "Нужно 50 рабочих"),
#undef BUSINESS
#define ITEM(stem, cap, help, percent, step, ownedText, cashText)                        \
    Asset {                                                                              \
#stem, cap, help, "txtcena" #stem, &G::stem, &G::kol##stem, &G::cena##stem,      \
            &G::pokupka##stem, &G::rashod##stem, nullptr, percent, 0, 0, step, "Нельзя", \
            ownedText, kNoCash, cashText, ""                                             \
    }
    ITEM(motocikl, "Мотоцикл", "Купить мотоцикл", 10, 5000, "Больше одного мотоцикла иметь нельзя",
         "У вас денег просто кучами"),
    ITEM(car, "Машина", "Купить машину", 10, 10000, "Больше одной мошины иметь вредно",
         "У вас денег просто кучами"),
    ITEM(home, "Квартира", "Купить квартиру", 10, 50000, "У вас есть квартира",
         "У вас денег просто кучами"),
    ITEM(willa, "Вилла", "Купить виллу", 5, 300000, "У вас есть квартира",
         "У вас денег просто кучами"),
    ITEM(air, "Самолёт", "Купить самолёт", 2, 500000, "У вас есть самолёт",
         "У вас денег просто кучами"),
    ITEM(castle, "Дворец", "Купить дворец", 2, 1500000, "У вас есть замок", "У вас нет денег"),
#undef ITEM
}};

const std::array<Service, 3> kServices = {{
    {"vrach", "Врач", "Нанять врача", "txtcenavrach", &G::vrach, &G::kolvrach, &G::cenavrach,
     &G::rashodvrach, "Больше одного врача иметь нельзя", "У вас денег просто кучами"},
    {"advokat", "Адвокат", "Нанять адвоката", "txtcenaadvokat", &G::advokat, &G::koladvokat,
     &G::cenaadvokat, &G::rashodadvokat, "У вас уже есть адвокат", "Нету бабак"},
    {"ohrana", "Охрана", "Нанять охрану", "txtcenaohrana", &G::ohrana, &G::kolohrana,
     &G::cenaohrana, &G::rashodohrana, "Вам что одной охраны мало?", "Мало денег"},
}};

// P × percent / 100 as the purchase rules compute it: the product in whole numbers, the
// division in floating point.
double share(int32_t price, int percent) {
    return static_cast<double>(static_cast<int64_t>(price) * percent) / 100;
}

template <typename T>
const T& find(std::span<const T> rows, const char* key) {
    for (const T& r : rows)
        if (std::strcmp(r.key, key) == 0) return r;
    return rows.front();
}

}  // namespace

std::span<const Asset> businesses() { return std::span(kAssets).first(9); }
std::span<const Asset> property() { return std::span(kAssets).subspan(9); }
std::span<const Asset> allAssets() { return kAssets; }
std::span<const Service> services() { return kServices; }

const Asset& business(const char* key) { return find(businesses(), key); }
const Asset& item(const char* key) { return find(property(), key); }
const Service& service(const char* key) { return find(services(), key); }

void buyAsset(GameState& g, Screen& screen, const Asset& a) {
    if (g.*a.owned) return screen.message(a.ownedTitle, a.ownedText);
    const int32_t p = g.*a.price;
    if (g.nalichnie < p) return screen.message(a.cashTitle, a.cashText);
    if (g.rabocii < a.workersNeeded) return screen.message("Нет рабочих", a.workersText);

    if (!moveWhole({{g.nalichnie, -int64_t{p}}, {g.nedvizimost, p}})) return;
    g.*a.paid = p;
    g.*a.upkeep = toLong(share(p, a.upkeepPercent));
    g.rashod = toLong(share(p, a.upkeepPercent) + g.rashod);
    if (a.income) {
        g.*a.income = toLong(share(p, a.incomePercent));
        g.dohod = addLong(g.dohod, g.*a.income);
    }
    g.*a.owned = true;
    g.*a.count = 1;
    g.normakredita = addLong(g.normakredita, a.creditStep);
    proverka(g, screen);
}

bool sellAsset(GameState& g, Screen& screen, const Asset& a) {
    if (!(g.*a.owned)) return false;
    // Half the price paid; an odd price's half unit goes the way that leaves the cash even.
    const int64_t half =
        static_cast<int64_t>(roundEven(share(g.*a.paid, 50) + g.nalichnie)) - g.nalichnie;
    if (!moveWhole({{g.nalichnie, half}, {g.nedvizimost, -int64_t{g.*a.paid}}})) return false;
    g.*a.count = 0;
    g.*a.owned = false;
    g.rashod = addLong(g.rashod, -int64_t{g.*a.upkeep});
    if (a.income) g.dohod = addLong(g.dohod, -int64_t{g.*a.income});
    g.normakredita = addLong(g.normakredita, -int64_t{a.creditStep});
    proverka(g, screen);
    return true;
}

void hireService(GameState& g, Screen& screen, const Service& s) {
    if (g.*s.hired) return screen.message("Нельзя", s.ownedText);
    const int32_t p = g.*s.price;
    if (g.nalichnie < p) return screen.message(kNoCash, s.cashText);
    g.*s.upkeep = toLong(share(p, 10));
    g.rashod = toLong(share(p, 10) + g.rashod);
    g.nalichnie = addLong(g.nalichnie, -int64_t{p});
    g.*s.count = 1;
    g.*s.hired = true;
    proverka(g, screen);
}

void dismissService(GameState& g, Screen& screen, const Service& s) {
    if (!(g.*s.hired)) return;
    g.*s.count = 0;
    g.*s.hired = false;
    g.rashod = addLong(g.rashod, -int64_t{g.*s.upkeep});
    proverka(g, screen);
}

void hireWorker(GameState& g, Screen& screen) {
    if (g.naim > kMaxHires - 1) return screen.message("Зачем?", "Зачем вам столько?");
    const int32_t p = g.cenarabochego;
    if (g.nalichnie < p) return screen.message(kNoCash, "Нет наличных");
    g.naim = static_cast<int16_t>(std::max<int16_t>(g.naim, 0) + 1);
    g.rabocii = toInt(int64_t{g.rabocii} + 1);
    g.nalichnie = addLong(g.nalichnie, -int64_t{p});
    g.zarplata[g.naim] = toInt(share(p, 10));
    g.rashod = toLong(share(p, 10) + g.rashod);
    proverka(g, screen);
}

void dismissWorker(GameState& g, Screen& screen) {
    if (g.naim < 1) return screen.message("Нет рботников", "У вас нет рабочих");
    // A loaded record may hold more hires than the wage list has slots; such a slot has no wage.
    if (g.naim <= kMaxHires) g.rashod = addLong(g.rashod, -int64_t{g.zarplata[g.naim]});
    g.rabocii = toInt(int64_t{g.rabocii} - 1);
    g.naim = static_cast<int16_t>(g.naim - 1);
    proverka(g, screen);
}

}  // namespace torvel
