// Buying and selling businesses and property, hiring and dismissing staff.
#include "market/assets.h"

#include <algorithm>
#include <array>

#include "core/display.h"
#include "core/money.h"
#include "core/numbers.h"

namespace torvel {

namespace {

using G = GameState;

constexpr const char* kNoCash = "Нет денег";

constexpr std::array<Asset, kAssetCount> kAssets = {{
    {.id = AssetId::Bar,
     .key = "bar",
     .caption = "Бар",
     .help = "Купить бар",
     .priceBox = "txtcenabara",
     .owned = &G::bar,
     .count = &G::kolbar,
     .price = &G::cenabara,
     .paid = &G::pokupkabar,
     .upkeep = &G::rashodbar,
     .income = &G::dohodbar,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 1,
     .creditStep = 10000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть один бар",
     .cashText = "Нет наличных",
     .workersText = "Нужен 1 рабочий",
     .loss = AssetLoss{.draw = 0, .text = "Бар обонкротился и был продан"}},
    {.id = AssetId::Zabegalovka,
     .key = "zabegalovka",
     .caption = "Забегаловка",
     .help = "Купить забегаловку",
     .priceBox = "txtcenazabegalovki",
     .owned = &G::zabegalovka,
     .count = &G::kolzabegalovka,
     .price = &G::cenazabegalovki,
     .paid = &G::pokupkazabegalovka,
     .upkeep = &G::rashodzabegalovka,
     .income = &G::dohodzabegalovka,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 3,
     .creditStep = 20000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть забегаловка",
     .cashText = "Нет наличных",
     .workersText = "Нужно иметь хотя бы 3 рабочих",
     .loss = AssetLoss{.draw = 10,
                       .text = "Полиция нашла в забегаловке наркоманов, в связи с этим "
                               "забегаловка была продана"}},
    {.id = AssetId::Dom,
     .key = "dom",
     .caption = "Дом",
     .help = "Купить дом",
     .priceBox = "txtcenadoma",
     .owned = &G::dom,
     .count = &G::koldom,
     .price = &G::cenadoma,
     .paid = &G::pokupkadom,
     .upkeep = &G::rashoddom,
     .income = &G::dohoddom,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 5,
     .creditStep = 40000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть дом",
     .cashText = "Нет наличных",
     .workersText = "Нужно 5 рабочих",
     .loss = AssetLoss{.draw = 15,
                       .text = "В доме было слишком много тароканов и все жильцы переехали в "
                               "другое место, дом был продан"}},
    {.id = AssetId::Hotel3,
     .key = "hotel3",
     .caption = "Отель***",
     .help = "Купить трехзвёздочный отель",
     .priceBox = "txtcenahotel3",
     .owned = &G::hotel3,
     .count = &G::kolhotel3,
     .price = &G::cenahotel3,
     .paid = &G::pokupkahotel3,
     .upkeep = &G::rashodhotel3,
     .income = &G::dohodhotel3,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 10,
     .creditStep = 100000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть трёхзвёздночный отель",
     .cashText = "Нет наличных",
     .workersText = "Нужно 10 рабочих",
     .loss =
         AssetLoss{
             .draw = 20,
             .text = "Отель (3-хзвёздочный) ушёл под землю, но перед этим вы его успели продать"}},
    {.id = AssetId::Hotel4,
     .key = "hotel4",
     .caption = "Отель****",
     .help = "Купить четырёхзвёздочный отель",
     .priceBox = "txtcenahotel4",
     .owned = &G::hotel4,
     .count = &G::kolhotel4,
     .price = &G::cenahotel4,
     .paid = &G::pokupkahotel4,
     .upkeep = &G::rashodhotel4,
     .income = &G::dohodhotel4,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 15,
     .creditStep = 100000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть четырёхзвёздночный отель",
     .cashText = "Нет наличных",
     .workersText = "Нужно 15 рабочих",
     .loss = AssetLoss{.draw = 25, .text = "Вы по пьянке продали 4-хзвёздочный отель"}},
    {.id = AssetId::Hotel5,
     .key = "hotel5",
     .caption = "Отель*****",
     .help = "Купить пятизвёздочный отель",
     .priceBox = "txtcenahotel5",
     .owned = &G::hotel5,
     .count = &G::kolhotel5,
     .price = &G::cenahotel5,
     .paid = &G::pokupkahotel5,
     .upkeep = &G::rashodhotel5,
     .income = &G::dohodhotel5,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 20,
     .creditStep = 100000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть пятизвёздночный отель",
     .cashText = "Нет наличных",
     .workersText = "Нужно 20 рабочих",
     .loss = AssetLoss{.draw = 30,
                       .text = "5-тизвёздочный отель не уплотил налоги и был продан на аукционе"}},
    {.id = AssetId::Airport,
     .key = "airport",
     .caption = "Аэропорт",
     .help = "Купить аэропорт",
     .priceBox = "txtcenaairporta",
     .owned = &G::airport,
     .count = &G::kolairport,
     .price = &G::cenaairporta,
     .paid = &G::pokupkaairport,
     .upkeep = &G::rashodairport,
     .income = &G::dohodairport,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 30,
     .creditStep = 150000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть аэропорт",
     .cashText = "Нет наличных",
     .workersText = "Нужно 30 рабочих",
     .loss = AssetLoss{.draw = 35,
                       .text = "Террористы захвотили аэропорт и вы быстренько продали его "
                               "ничего незнающему предпринемателю"}},
    {.id = AssetId::Fabrika,
     .key = "fabrika",
     .caption = "Фабрика",
     .help = "Купить фабрику",
     .priceBox = "txtcenafabriki",
     .owned = &G::fabrika,
     .count = &G::kolfabrika,
     .price = &G::cenafabriki,
     .paid = &G::pokupkafabrika,
     .upkeep = &G::rashodfabrika,
     .income = &G::dohodfabrika,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 40,
     .creditStep = 200000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть фабрика",
     .cashText = "Нет наличных",
     .workersText = "Нужно 40 рабочих",
     .loss = AssetLoss{.draw = 40, .text = "ПОЖАР на фабрике, всё что уцелело было распродано"}},
    {.id = AssetId::Zavod,
     .key = "zavod",
     .caption = "Завод",
     .help = "Купить завод",
     .priceBox = "txtcenazavoda",
     .owned = &G::zavod,
     .count = &G::kolzavod,
     .price = &G::cenazavoda,
     .paid = &G::pokupkazavod,
     .upkeep = &G::rashodzavod,
     .income = &G::dohodzavod,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 50,
     .creditStep = 200000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть завод",
     .cashText = "Нет наличных",
     .workersText = "Нужно 50 рабочих",
     .loss =
         AssetLoss{
             .draw = 50,
             .text = "Завод взорвался из-за ошибки работника, всё что уцелело было распродано"}},
    {.id = AssetId::Motocikl,
     .key = "motocikl",
     .caption = "Мотоцикл",
     .help = "Купить мотоцикл",
     .priceBox = "txtcenamotocikl",
     .owned = &G::motocikl,
     .count = &G::kolmotocikl,
     .price = &G::cenamotocikl,
     .paid = &G::pokupkamotocikl,
     .upkeep = &G::rashodmotocikl,
     .upkeepPercent = 10,
     .creditStep = 5000,
     .ownedTitle = "Нельзя",
     .ownedText = "Больше одного мотоцикла иметь нельзя",
     .cashText = "У вас денег просто кучами"},
    {.id = AssetId::Car,
     .key = "car",
     .caption = "Машина",
     .help = "Купить машину",
     .priceBox = "txtcenacar",
     .owned = &G::car,
     .count = &G::kolcar,
     .price = &G::cenacar,
     .paid = &G::pokupkacar,
     .upkeep = &G::rashodcar,
     .upkeepPercent = 10,
     .creditStep = 10000,
     .ownedTitle = "Нельзя",
     .ownedText = "Больше одной мошины иметь вредно",
     .cashText = "У вас денег просто кучами"},
    {.id = AssetId::Home,
     .key = "home",
     .caption = "Квартира",
     .help = "Купить квартиру",
     .priceBox = "txtcenahome",
     .owned = &G::home,
     .count = &G::kolhome,
     .price = &G::cenahome,
     .paid = &G::pokupkahome,
     .upkeep = &G::rashodhome,
     .upkeepPercent = 10,
     .creditStep = 50000,
     .ownedTitle = "Нельзя",
     .ownedText = "У вас есть квартира",
     .cashText = "У вас денег просто кучами"},
    {.id = AssetId::Willa,
     .key = "willa",
     .caption = "Вилла",
     .help = "Купить виллу",
     .priceBox = "txtcenawilla",
     .owned = &G::willa,
     .count = &G::kolwilla,
     .price = &G::cenawilla,
     .paid = &G::pokupkawilla,
     .upkeep = &G::rashodwilla,
     .upkeepPercent = 5,
     .creditStep = 300000,
     .ownedTitle = "Нельзя",
     .ownedText = "У вас есть квартира",
     .cashText = "У вас денег просто кучами"},
    {.id = AssetId::Air,
     .key = "air",
     .caption = "Самолёт",
     .help = "Купить самолёт",
     .priceBox = "txtcenaair",
     .owned = &G::air,
     .count = &G::kolair,
     .price = &G::cenaair,
     .paid = &G::pokupkaair,
     .upkeep = &G::rashodair,
     .upkeepPercent = 2,
     .creditStep = 500000,
     .ownedTitle = "Нельзя",
     .ownedText = "У вас есть самолёт",
     .cashText = "У вас денег просто кучами"},
    {.id = AssetId::Castle,
     .key = "castle",
     .caption = "Дворец",
     .help = "Купить дворец",
     .priceBox = "txtcenacastle",
     .owned = &G::castle,
     .count = &G::kolcastle,
     .price = &G::cenacastle,
     .paid = &G::pokupkacastle,
     .upkeep = &G::rashodcastle,
     .upkeepPercent = 2,
     .creditStep = 1500000,
     .ownedTitle = "Нельзя",
     .ownedText = "У вас есть замок",
     .cashText = "У вас нет денег"},
}};

constexpr std::array<Service, kServiceCount> kServices = {{
    {.id = ServiceId::Vrach,
     .key = "vrach",
     .caption = "Врач",
     .help = "Нанять врача",
     .priceBox = "txtcenavrach",
     .hired = &G::vrach,
     .count = &G::kolvrach,
     .price = &G::cenavrach,
     .upkeep = &G::rashodvrach,
     .upkeepPercent = 10,
     .ownedText = "Больше одного врача иметь нельзя",
     .cashText = "У вас денег просто кучами"},
    {.id = ServiceId::Advokat,
     .key = "advokat",
     .caption = "Адвокат",
     .help = "Нанять адвоката",
     .priceBox = "txtcenaadvokat",
     .hired = &G::advokat,
     .count = &G::koladvokat,
     .price = &G::cenaadvokat,
     .upkeep = &G::rashodadvokat,
     .upkeepPercent = 10,
     .ownedText = "У вас уже есть адвокат",
     .cashText = "Нету бабак"},
    {.id = ServiceId::Ohrana,
     .key = "ohrana",
     .caption = "Охрана",
     .help = "Нанять охрану",
     .priceBox = "txtcenaohrana",
     .hired = &G::ohrana,
     .count = &G::kolohrana,
     .price = &G::cenaohrana,
     .upkeep = &G::rashodohrana,
     .upkeepPercent = 10,
     .ownedText = "Вам что одной охраны мало?",
     .cashText = "Мало денег"},
}};

// A handle reaches its row by its number: every row sits at its own id, businesses (the rows
// with an income) come before property, and no two businesses fall to the same mishap roll.
template <typename Row, size_t N>
constexpr bool rowsAtTheirIds(const std::array<Row, N>& rows) {
    for (size_t i = 0; i < N; ++i)
        if (static_cast<size_t>(rows[i].id) != i) return false;
    return true;
}
static_assert(rowsAtTheirIds(kAssets));
static_assert(rowsAtTheirIds(kServices));
static_assert(static_cast<size_t>(AssetId::Castle) + 1 == kAssetCount);
static_assert(static_cast<size_t>(ServiceId::Ohrana) + 1 == kServiceCount);
static_assert([] {
    for (size_t i = 0; i < kAssetCount; ++i) {
        const bool business = i < kBusinessCount;
        const Asset& a = kAssets[i];
        if ((a.income != nullptr) != business || a.loss.has_value() != business) return false;
        for (size_t j = 0; j < i; ++j)
            if (a.loss && kAssets[j].loss && a.loss->draw == kAssets[j].loss->draw) return false;
    }
    return true;
}());

// P × percent / 100 as the purchase rules compute it: the product in whole numbers, the
// division in floating point.
double share(int32_t price, int percent) {
    return static_cast<double>(static_cast<int64_t>(price) * percent) / 100;
}

}  // namespace

std::span<const Asset> businesses() { return std::span(kAssets).first(kBusinessCount); }
std::span<const Asset> property() { return std::span(kAssets).subspan(kBusinessCount); }
std::span<const Asset> allAssets() { return kAssets; }
std::span<const Service> services() { return kServices; }

const Asset& asset(AssetId id) { return kAssets[static_cast<size_t>(id)]; }
const Service& service(ServiceId id) { return kServices[static_cast<size_t>(id)]; }

void buyAsset(GameState& g, Screen& screen, const Asset& a) {
    if (g.*a.owned) return screen.message(a.ownedTitle, a.ownedText);
    const int32_t p = g.*a.price;
    if (g.nalichnie < p) return screen.message(kNoCash, a.cashText);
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
    g.*s.upkeep = toLong(share(p, s.upkeepPercent));
    g.rashod = toLong(share(p, s.upkeepPercent) + g.rashod);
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
    g.zarplata[static_cast<size_t>(g.naim)] = toInt(share(p, 10));
    g.rashod = toLong(share(p, 10) + g.rashod);
    proverka(g, screen);
}

void dismissWorker(GameState& g, Screen& screen) {
    if (g.naim < 1) return screen.message("Нет рботников", "У вас нет рабочих");
    // A loaded record may hold more hires than the wage list has slots; such a slot has no wage.
    if (g.naim <= kMaxHires)
        g.rashod = addLong(g.rashod, -int64_t{g.zarplata[static_cast<size_t>(g.naim)]});
    g.rabocii = toInt(int64_t{g.rabocii} - 1);
    g.naim = static_cast<int16_t>(g.naim - 1);
    proverka(g, screen);
}

}  // namespace torvel
