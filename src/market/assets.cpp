// Buying and selling businesses and property, hiring and dismissing staff.
#include "market/assets.h"

#include <algorithm>
#include <array>

#include "core/display.h"
#include "core/ledger.h"
#include "core/money.h"
#include "core/numbers.h"

namespace torvel {

namespace {

// Rows in AssetId order, read by asset() with the id as the index. Business rows carry an income
// percent, a minimum of workers and a forced-sale mishap; property rows leave those three at their
// defaults. creditStep is what owning the row adds to the bank's credit limit, and the sale takes
// it back.
constexpr std::array<Asset, kAssetCount> kAssets = {{
    {.id = AssetId::Bar,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 1,
     .creditStep = 10000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть один бар",
     .cashText = kNoCashText,
     .workersText = "Нужен 1 рабочий",
     .loss = AssetLoss{.draw = 0, .text = "Бар обонкротился и был продан"}},
    {.id = AssetId::Diner,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 3,
     .creditStep = 20000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть забегаловка",
     .cashText = kNoCashText,
     .workersText = "Нужно иметь хотя бы 3 рабочих",
     .loss = AssetLoss{.draw = 10,
                       .text = "Полиция нашла в забегаловке наркоманов, в связи с этим "
                               "забегаловка была продана"}},
    {.id = AssetId::Tenement,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 5,
     .creditStep = 40000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть дом",
     .cashText = kNoCashText,
     .workersText = "Нужно 5 рабочих",
     .loss = AssetLoss{.draw = 15,
                       .text = "В доме было слишком много тароканов и все жильцы переехали в "
                               "другое место, дом был продан"}},
    {.id = AssetId::Hotel3,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 10,
     .creditStep = 100000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть трёхзвёздночный отель",
     .cashText = kNoCashText,
     .workersText = "Нужно 10 рабочих",
     .loss =
         AssetLoss{
             .draw = 20,
             .text = "Отель (3-хзвёздочный) ушёл под землю, но перед этим вы его успели продать"}},
    {.id = AssetId::Hotel4,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 15,
     .creditStep = 100000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть четырёхзвёздночный отель",
     .cashText = kNoCashText,
     .workersText = "Нужно 15 рабочих",
     .loss = AssetLoss{.draw = 25, .text = "Вы по пьянке продали 4-хзвёздочный отель"}},
    {.id = AssetId::Hotel5,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 20,
     .creditStep = 100000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть пятизвёздночный отель",
     .cashText = kNoCashText,
     .workersText = "Нужно 20 рабочих",
     .loss = AssetLoss{.draw = 30,
                       .text = "5-тизвёздочный отель не уплотил налоги и был продан на аукционе"}},
    {.id = AssetId::Airport,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 30,
     .creditStep = 150000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть аэропорт",
     .cashText = kNoCashText,
     .workersText = "Нужно 30 рабочих",
     .loss = AssetLoss{.draw = 35,
                       .text = "Террористы захвотили аэропорт и вы быстренько продали его "
                               "ничего незнающему предпринемателю"}},
    {.id = AssetId::Factory,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 40,
     .creditStep = 200000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть фабрика",
     .cashText = kNoCashText,
     .workersText = "Нужно 40 рабочих",
     .loss = AssetLoss{.draw = 40, .text = "ПОЖАР на фабрике, всё что уцелело было распродано"}},
    {.id = AssetId::Plant,
     .upkeepPercent = 6,
     .incomePercent = 8,
     .workersNeeded = 50,
     .creditStep = 200000,
     .ownedTitle = "Уже есть",
     .ownedText = "У вас уже есть завод",
     .cashText = kNoCashText,
     .workersText = "Нужно 50 рабочих",
     .loss =
         AssetLoss{
             .draw = 50,
             .text = "Завод взорвался из-за ошибки работника, всё что уцелело было распродано"}},
    {.id = AssetId::Motorcycle,
     .upkeepPercent = 10,
     .creditStep = 5000,
     .ownedTitle = "Нельзя",
     .ownedText = "Больше одного мотоцикла иметь нельзя",
     .cashText = "У вас денег просто кучами"},
    {.id = AssetId::Car,
     .upkeepPercent = 10,
     .creditStep = 10000,
     .ownedTitle = "Нельзя",
     .ownedText = "Больше одной мошины иметь вредно",
     .cashText = "У вас денег просто кучами"},
    {.id = AssetId::Flat,
     .upkeepPercent = 10,
     .creditStep = 50000,
     .ownedTitle = "Нельзя",
     .ownedText = "У вас есть квартира",
     .cashText = "У вас денег просто кучами"},
    {.id = AssetId::Villa,
     .upkeepPercent = 5,
     .creditStep = 300000,
     .ownedTitle = "Нельзя",
     .ownedText = "У вас есть квартира",
     .cashText = "У вас денег просто кучами"},
    {.id = AssetId::Plane,
     .upkeepPercent = 2,
     .creditStep = 500000,
     .ownedTitle = "Нельзя",
     .ownedText = "У вас есть самолёт",
     .cashText = "У вас денег просто кучами"},
    {.id = AssetId::Palace,
     .upkeepPercent = 2,
     .creditStep = 1500000,
     .ownedTitle = "Нельзя",
     .ownedText = "У вас есть замок",
     .cashText = "У вас нет денег"},
}};

// Services have no credit step and no minimum of workers: hiring checks only that the service is
// not held and that cash covers the price.
constexpr std::array<Service, kServiceCount> kServices = {{
    {.id = ServiceId::Doctor,
     .upkeepPercent = 10,
     .ownedText = "Больше одного врача иметь нельзя",
     .cashText = "У вас денег просто кучами"},
    {.id = ServiceId::Lawyer,
     .upkeepPercent = 10,
     .ownedText = "У вас уже есть адвокат",
     .cashText = "Нету бабак"},
    {.id = ServiceId::Guards,
     .upkeepPercent = 10,
     .ownedText = "Вам что одной охраны мало?",
     .cashText = "Мало денег"},
}};

// A handle reaches its row by its number: every row sits at its own id, businesses (the rows
// with an income) come before property, and no two businesses fall to the same mishap roll.
template <typename Row, size_t N>
constexpr bool rowsAtTheirIds(const std::array<Row, N>& rows) {
    // Any row out of place makes this false, and the static_assert that calls it then stops the
    // build.
    for (size_t i = 0; i < N; ++i)
        if (static_cast<size_t>(rows[i].id) != i) return false;
    return true;
}
static_assert(rowsAtTheirIds(kAssets));
static_assert(rowsAtTheirIds(kServices));
// With every row at its id, the last id plus one equalling the count means each id from zero up
// has a row, so indexing by id stays inside the array.
static_assert(static_cast<size_t>(AssetId::Palace) + 1 == kAssetCount);
static_assert(static_cast<size_t>(ServiceId::Guards) + 1 == kServiceCount);
// Evaluated by the compiler: a business row placed past kBusinessCount, a property row given an
// income or a mishap, or two mishaps with the same draw stops the build. So businesses() and
// property() split the table exactly, and no draw value names two businesses.
static_assert([] {
    for (size_t i = 0; i < kAssetCount; ++i) {
        const bool business = i < kBusinessCount;
        const Asset& a = kAssets[i];
        if ((a.incomePercent > 0) != business || a.loss.has_value() != business) return false;
        for (size_t j = 0; j < i; ++j)
            if (a.loss && kAssets[j].loss && a.loss->draw == kAssets[j].loss->draw) return false;
    }
    return true;
}());

// P × percent / 100 as the purchase rules compute it: the product in whole numbers, the
// division in floating point.
double share(int32_t price, int percent) {
    // The product is taken in 64 bits because price times percent can pass the 32-bit range:
    // 30,000,000 at 100 percent is 3,000,000,000. Example: 12,345 at 6 percent gives 74,070 / 100
    // = 740.7, left unrounded for the caller.
    return static_cast<double>(static_cast<int64_t>(price) * percent) / 100;
}

}  // namespace

// Both views rest on businesses filling the first kBusinessCount rows, which the static_assert
// above checks.
std::span<const Asset> businesses() { return std::span(kAssets).first(kBusinessCount); }
std::span<const Asset> property() { return std::span(kAssets).subspan(kBusinessCount); }
std::span<const Asset> allAssets() { return kAssets; }
std::span<const Service> services() { return kServices; }

// Indexes by the id's number; the static_asserts above make the row found carry that same id.
const Asset& asset(AssetId id) { return kAssets[static_cast<size_t>(id)]; }
const Service& service(ServiceId id) { return kServices[static_cast<size_t>(id)]; }

namespace {

// What the status line says of a thing bought or sold, hired or dismissed: the participle
// agrees with the thing.
struct Said {
    // For services, bought is the hiring line and sold the dismissal line.
    const char* bought;
    const char* sold;
};

// Matched to assets by position through indexOf. Only the count is asserted, so a row that is
// added or moved must keep AssetId order by hand.
constexpr Said kAssetSaid[] = {
    {"Куплен бар", "Продан бар"},
    {"Куплена забегаловка", "Продана забегаловка"},
    {"Куплен дом", "Продан дом"},
    {"Куплен трёхзвёздочный отель", "Продан трёхзвёздочный отель"},
    {"Куплен четырёхзвёздочный отель", "Продан четырёхзвёздочный отель"},
    {"Куплен пятизвёздочный отель", "Продан пятизвёздочный отель"},
    {"Куплен аэропорт", "Продан аэропорт"},
    {"Куплена фабрика", "Продана фабрика"},
    {"Куплен завод", "Продан завод"},
    {"Куплен мотоцикл", "Продан мотоцикл"},
    {"Куплена машина", "Продана машина"},
    {"Куплена квартира", "Продана квартира"},
    {"Куплена вилла", "Продана вилла"},
    {"Куплен самолёт", "Продан самолёт"},
    {"Куплен дворец", "Продан дворец"},
};
static_assert(std::size(kAssetSaid) == kAssetCount, "every asset is told of");

// The same rule in ServiceId order: doctor, lawyer, guards.
constexpr Said kServiceSaid[] = {
    {"Нанят врач", "Уволен врач"},
    {"Нанят адвокат", "Уволен адвокат"},
    {"Нанята охрана", "Уволена охрана"},
};
static_assert(std::size(kServiceSaid) == kServiceCount, "every service is told of");

}  // namespace

void buyAsset(GameState& g, Screen& screen, const Asset& a) {
    // Held for the whole call, so it is in place at every return, the refusals included.
    const CashFlow counted(g, Flow::Purchases);
    Holding& h = g.holdings[a.id];
    // Refusals come in this order: already owned, then too little cash, then too few workers. Each
    // returns before anything changes, so a player who lacks both cash and workers hears only
    // about the cash.
    if (h.owned) return screen.message(a.ownedTitle, a.ownedText);
    const int32_t p = h.price;
    if (g.money.cash < p) return screen.message(kNoMoneyTitle, a.cashText);
    if (g.workers.count < a.workersNeeded) return screen.message("Нет рабочих", a.workersText);

    // Cash falls and property rises by the same price. When moveWhole reports false the purchase
    // stops before the holding or any total is written.
    if (!moveWhole({{g.money.cash, -int64_t{p}}, {g.money.property, p}})) return;
    // Kept because the sale refunds half of it and takes exactly this amount out of property,
    // whatever the season's price has become since.
    h.paid = p;
    // Upkeep and income are fixed here from this season's price: 10,000 at 6 percent gives 600
    // upkeep, and for a business 8 percent gives 800 income. The expenses total adds the
    // unconverted share and converts the sum, so it and h.upkeep are converted separately from the
    // same value.
    h.upkeep = toLong(share(p, a.upkeepPercent));
    g.money.expenses = toLong(share(p, a.upkeepPercent) + g.money.expenses);
    if (isBusiness(a.id)) {
        h.income = toLong(share(p, a.incomePercent));
        g.money.income = addLong(g.money.income, h.income);
    }
    // count mirrors owned as 0 or 1; the market window shows the sell button only while count is
    // 1.
    h.owned = true;
    h.count = 1;
    // Raised by the row's step, 10,000 for the bar; sellAsset lowers it by the same step.
    g.bank.creditLimit = addLong(g.bank.creditLimit, a.creditStep);
    refreshDisplay(g, screen);
    screen.tell(std::string(kAssetSaid[indexOf(a.id)].bought) + " за " + grouped(p));
}

bool sellAsset(GameState& g, Screen& screen, const Asset& a) {
    const CashFlow counted(g, Flow::Sales);
    Holding& h = g.holdings[a.id];
    // Selling something not owned says nothing and only returns false.
    if (!h.owned) return false;
    // Half the price paid; an odd price's half unit goes the way that leaves the cash even.
    const int64_t half =
        static_cast<int64_t>(roundEven(share(h.paid, 50) + g.money.cash)) - g.money.cash;
    // Property loses the full amount paid, matching what buyAsset added, while cash gains only the
    // half.
    if (!moveWhole({{g.money.cash, half}, {g.money.property, -int64_t{h.paid}}})) return false;
    h.count = 0;
    h.owned = false;
    // The totals fall by the upkeep and income stored at purchase, not by the percents of the
    // current price.
    g.money.expenses = addLong(g.money.expenses, -int64_t{h.upkeep});
    if (isBusiness(a.id)) g.money.income = addLong(g.money.income, -int64_t{h.income});
    g.bank.creditLimit = addLong(g.bank.creditLimit, -int64_t{a.creditStep});
    refreshDisplay(g, screen);
    screen.tell(std::string(kAssetSaid[indexOf(a.id)].sold) + " за " + grouped(half));
    return true;
}

void hireService(GameState& g, Screen& screen, const Service& s) {
    const CashFlow counted(g, Flow::Purchases);
    Staff& staff = g.staff[s.id];
    // Refusals: already hired, then too little cash. There is no check on workers.
    if (staff.hired) return screen.message("Нельзя", s.ownedText);
    const int32_t p = staff.price;
    if (g.money.cash < p) return screen.message(kNoMoneyTitle, s.cashText);
    // Unlike buyAsset, the cash is taken with addLong alone: no property is recorded, the credit
    // limit stays as it is, and nothing comes back on dismissal.
    staff.upkeep = toLong(share(p, s.upkeepPercent));
    g.money.expenses = toLong(share(p, s.upkeepPercent) + g.money.expenses);
    g.money.cash = addLong(g.money.cash, -int64_t{p});
    staff.count = 1;
    staff.hired = true;
    refreshDisplay(g, screen);
    screen.tell(std::string(kServiceSaid[indexOf(s.id)].bought) + " за " + grouped(p));
}

void dismissService(GameState& g, Screen& screen, const Service& s) {
    // No CashFlow and no refund: dismissal only stops the upkeep stored at hiring. Dismissing a
    // service that is not held does nothing and shows nothing.
    Staff& staff = g.staff[s.id];
    if (!staff.hired) return;
    staff.count = 0;
    staff.hired = false;
    g.money.expenses = addLong(g.money.expenses, -int64_t{staff.upkeep});
    refreshDisplay(g, screen);
    screen.tell(kServiceSaid[indexOf(s.id)].sold);
}

void hireWorker(GameState& g, Screen& screen) {
    const CashFlow counted(g, Flow::Purchases);
    Workers& w = g.workers;
    // At kMaxHires hires or more the hire is refused, so after the increment below hires is at
    // most kMaxHires.
    if (w.hires > kMaxHires - 1) return screen.message("Зачем?", "Зачем вам столько?");
    const int32_t p = w.price;
    if (g.money.cash < p) return screen.message(kNoMoneyTitle, kNoCashText);
    // A negative hires value is taken as zero, so the next hire goes into slot 1; slot 0 is never
    // written here.
    w.hires = static_cast<int16_t>(std::max<int16_t>(w.hires, 0) + 1);
    // count and hires move together here but are separate fields: buyAsset compares count with a
    // business's minimum, while hires picks the wage slot.
    w.count = toInt(int64_t{w.count} + 1);
    g.money.cash = addLong(g.money.cash, -int64_t{p});
    // Each hire's wage goes into its own slot at 10 percent of that season's price. Hired at 2,000
    // the wage is 200, and a later hire at 3,000 stores 300 in the next slot.
    w.wages[static_cast<size_t>(w.hires)] = toInt(share(p, kWagePercent));
    g.money.expenses = toLong(share(p, kWagePercent) + g.money.expenses);
    refreshDisplay(g, screen);
    screen.tell("Нанят рабочий за " + grouped(p) + ", рабочих: " + num(w.count));
}

void dismissWorker(GameState& g, Screen& screen) {
    Workers& w = g.workers;
    // With no hires on record the player is told so and nothing changes.
    if (w.hires < 1) return screen.message("Нет рботников", "У вас нет рабочих");
    // A loaded record may hold more hires than the wage list has slots; such a slot has no wage.
    if (w.hires <= kMaxHires)
        g.money.expenses =
            addLong(g.money.expenses, -int64_t{w.wages[static_cast<size_t>(w.hires)]});
    // Both counts drop by one even when the slot had no wage to remove.
    w.count = toInt(int64_t{w.count} - 1);
    w.hires = static_cast<int16_t>(w.hires - 1);
    refreshDisplay(g, screen);
    screen.tell("Уволен рабочий, рабочих: " + num(w.count));
}

}  // namespace torvel
