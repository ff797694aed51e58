// Health: every change of the level ends within -5..5, so that the worst level always keeps its
// deadly rules and the health window always has a sentence to show.
#include "fate/health.h"

#include <array>

#include "core/display.h"
#include "core/ledger.h"
#include "core/numbers.h"

namespace torvel {

namespace {

// Each health level, best first: the life-expectancy draw (Rnd × range against the target) and
// the doctor's opening words.
struct Level {
    // Equals kBestHealth minus the row's index, as the check below enforces.
    int16_t level;
    // checkLifeExpectancy draws roll(rng.next(), range) and acts only when the draw equals
    // `target`.
    int16_t range;
    int16_t target;
    // Added to lifeExpectancy on a hit: +1 from level 0 up, negative from -1 down.
    int16_t change;  // years of life expectancy; 0 marks death
    const char* verdict;
};

// Levels 3 and -2 have reachable targets: +1 on a fifth of the draws at 3, like level 4, and
// -2 on a tenth at -2, between its neighbours. The two worst levels' verdicts say "(5)".
constexpr std::array<Level, kBestHealth - kWorstHealth + 1> kLevels = {{
    {.level = 5,
     .range = 3,
     .target = 2,
     .change = 1,
     .verdict =
         "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ хорошее (5) , заявляет, "},
    {.level = 4,
     .range = 5,
     .target = 3,
     .change = 1,
     .verdict = "Ваш врач, судя по состоянию Вашего здоровья, а оно великолепное (4) , заявляет, "},
    {.level = 3,
     .range = 5,
     .target = 3,
     .change = 1,
     .verdict = "Ваш врач, судя по состоянию Вашего здоровья, а оно отличное (3) , заявляет, "},
    {.level = 2,
     .range = 7,
     .target = 7,
     .change = 1,
     .verdict = "Ваш врач, судя по состоянию Вашего здоровья, а оно хорошее (2) , заявляет, "},
    {.level = 1,
     .range = 10,
     .target = 1,
     .change = 1,
     .verdict = "Ваш врач, судя по состоянию Вашего здоровья, а оно неплохое (1) , заявляет, "},
    {.level = 0,
     .range = 20,
     .target = 10,
     .change = 1,
     .verdict = "Ваш врач, судя по состоянию Вашего здоровья, а оно нормальное (0) , заявляет, "},
    {.level = -1,
     .range = 15,
     .target = 5,
     .change = -2,
     .verdict =
         "Ваш врач, судя по состоянию Вашего здоровья, а оно ниже среднего (-1) , заявляет, "},
    {.level = -2,
     .range = 10,
     .target = 5,
     .change = -2,
     .verdict =
         "Ваш врач, судя по состоянию Вашего здоровья, а оно не идеальное (-2) , заявляет, "},
    {.level = -3,
     .range = 6,
     .target = 3,
     .change = -3,
     .verdict = "Ваш врач, судя по состоянию Вашего здоровья, а оно плохое (-3) , заявляет, "},
    {.level = -4,
     .range = 3,
     .target = 2,
     .change = -5,
     .verdict = "Ваш врач, судя по состоянию Вашего здоровья, а оно очень плохое (5) , заявляет, "},
    {.level = -5,
     .range = 3,
     .target = 1,
     .change = 0,
     .verdict =
         "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ плохое (5) , заявляет, "},
}};

// The ordering makes levelIndex a plain subtraction. The array's size and first row pin the best
// level to 5 and the worst to -5, so level -2 sits at index 7.
static_assert(
    [] {
        for (size_t i = 0; i < kLevels.size(); ++i)
            if (kLevels[i].level != kBestHealth - static_cast<int>(i)) return false;
        return true;
    }(),
    "every level sits at its own place, best first");

// Chooses whether a mugging's `amount` is taken from health or from cash.
enum class Blow { None, Beating, Theft };

struct Mugging {
    int16_t draw;
    Blow kind;
    int amount;  // health points or cash
    const char* title;
    const char* text;
};

// Each row fires when the season's beating draw equals its `draw`. The table order is also the
// order of muggingTexts().
constexpr std::array<Mugging, 5> kMuggings = {{
    {.draw = 4,
     .kind = Blow::Beating,
     .amount = 1,
     .title = "Драка",
     .text = "Вас неплохо побили, уровень здоровья уменьштлся (Здоровье:-1)"},
    {.draw = 6,
     .kind = Blow::Beating,
     .amount = 2,
     .title = "Драка",
     .text = "Вас круто побили (Здоровье:-2)"},
    {.draw = 14,
     .kind = Blow::Theft,
     .amount = 3000,
     .title = "Украли деньги",
     .text = "Какой-то мальчишка выхватил у вас бумажник и смотался (Наличные:-3000)"},
    {.draw = 13,
     .kind = Blow::Theft,
     .amount = 5000,
     .title = "Украли деньги",
     .text = "Какой-то мальчишка выхватил у вас портфель и смотался (Наличные:-5000)"},
    {.draw = 9,
     .kind = Blow::Theft,
     .amount = 7000,
     .title = "Украли деньги",
     .text = "Вас ограбили (Наличные:-7000)"},
}};

// Callers test this before levelIndex, so a level outside -5..5 never indexes kLevels.
bool knownLevel(int16_t z) { return z >= kWorstHealth && z <= kBestHealth; }
// 5 gives index 0, -5 gives index 10.
size_t levelIndex(int16_t z) { return static_cast<size_t>(kBestHealth - z); }

}  // namespace

// lastRoll is shared with checkLifeExpectancy, so whichever runs later leaves its draw there. Only
// a draw of 2 moves the level: +1 with a hired doctor, -1 without one, then clamped.
void healthDrift(GameState& g, Random& rng) {
    g.health.lastRoll = roll(rng.next(), kHealthDriftOdds);
    if (g.health.lastRoll != 2) return;
    g.health.level = clampHealth(g.health.level + (g.staff[ServiceId::Doctor].hired ? 1 : -1));
}

std::vector<std::string> muggingTexts() {
    std::vector<std::string> texts;
    for (const Mugging& m : kMuggings) texts.emplace_back(m.text);
    return texts;
}

bool beatingsAndThefts(GameState& g, Screen& screen, Random& rng) {
    // Held until the function returns, so it spans the cash taken below under Flow::Thefts.
    const CashFlow counted(g, Flow::Thefts);
    g.health.lastBeatingRoll = 0;
    // The range shrinks by 5 for each difficulty step: difficulty 2 gives 35.
    g.health.lastBeatingRoll = roll(rng.next(), 40 - 5 * g.player.difficulty);
    for (const Mugging& m : kMuggings) {
        if (m.draw != g.health.lastBeatingRoll) continue;
        // The message and the journal note come before the effect, so even a deadly beating is
        // shown and noted first.
        screen.message(m.title, m.text);
        noteEvent(g, std::string(m.title) + ": " + m.text);
        if (m.kind == Blow::Beating) {
            // A beating at the worst level kills instead of lowering health. The game is marked
            // ended before the death message, and the level is left as it was.
            if (g.health.level <= kWorstHealth) {
                screen.gameEnded();
                screen.message("Смерть", "Вас подвело здоровье");
                return false;
            }
            g.health.level = clampHealth(g.health.level - m.amount);
        } else if (g.money.cash >= m.amount) {
            g.money.cash -= m.amount;
        } else if (g.money.cash > 0) {
            g.money.cash = 0;  // a thief takes what there is; a debt stays a debt
        }
        // At most one mugging per call, even if two rows shared a draw.
        break;
    }
    return true;
}

bool checkLifeExpectancy(GameState& g, Screen& screen, Random& rng) {
    // Reset first, so an unknown level leaves 0 rather than an older draw.
    g.health.lastRoll = 0;
    if (!knownLevel(g.health.level)) return true;
    const Level& row = kLevels[levelIndex(g.health.level)];
    g.health.lastRoll = roll(rng.next(), row.range);
    if (g.health.lastRoll != row.target) return true;
    // Only the worst level has change 0. Its draw with range 3 and target 1 kills, and
    // lifeExpectancy stays as it was.
    if (row.change == 0) {
        screen.gameEnded();
        screen.message("Смерть",
                       "Либо у вас нет денег на вроча либо вы жмот, но в итоге вы умерли");
        return false;
    }
    // Widened to 64 bits before the addition, so the sum itself cannot overflow int.
    g.health.lifeExpectancy = toInt(int64_t{g.health.lifeExpectancy} + row.change);
    return true;
}

void hospitalCourse(GameState& g, Screen& screen) {
    const CashFlow counted(g, Flow::Health);
    // Without the full price nothing happens, not even a message.
    if (g.money.cash < kHospitalPrice) return;
    g.money.cash -= kHospitalPrice;
    const int level = g.health.level + kHospitalPoints;
    // Equivalent to level below 5: at 4 the sum 6 is clamped. At 5 the price is still charged, and
    // 5 + 2 - 10 leaves -3.
    if (level < kBestHealth + kHospitalPoints) {
        screen.message("Здоровье", "Ваш уровень здоровья увеличился на " +
                                       countOf(kHospitalPoints, "пункт", "пункта", "пунктов"));
        g.health.level = clampHealth(level);
    } else {
        screen.message("Читать надо",
                       "Вам же сказано 'Экстренная госпитализация', а у вас здоровья по максимому");
        screen.message("Здоровье", "Вы только навредили себе");
        g.health.level = clampHealth(level - 10);
    }
    // Runs after either branch, once cash and level have both changed.
    refreshDisplay(g, screen);
}

// Without a doctor `told` keeps its earlier record. Otherwise the snapshot holds the level with
// the current year and season, even for a level outside the table.
bool consultDoctor(GameState& g, Screen& screen) {
    if (!g.staff[ServiceId::Doctor].hired) return false;
    g.health.told = {.given = true,
                     .level = g.health.level,
                     .year = g.calendar.year,
                     .season = g.calendar.season};
    // The word goes into the season's journal too.
    if (knownLevel(g.health.level))
        noteEvent(g, "Консультация у врача: " + healthVerdict(g.health.level) + lifeVerdict(g));
    screen.changed();
    return true;
}

// Empty for a level outside -5..5, so the window's box is then blank.
std::string healthVerdict(int16_t level) {
    return knownLevel(level) ? kLevels[levelIndex(level)].verdict : "";
}

// Gated on the level, not on lifeExpectancy, so both sentences are empty or present together.
std::string lifeVerdict(const GameState& g) {
    if (!knownLevel(g.health.level)) return "";
    return "что Вы больше " + num(g.health.lifeExpectancy) + " не проживёте";
}

}  // namespace torvel
