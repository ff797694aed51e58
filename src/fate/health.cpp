// Health: every change of the level ends within -5..5, so that the worst level always keeps its
// deadly rules and the health window always has a sentence to show.
#include "fate/health.h"

#include <array>

#include "core/display.h"
#include "core/numbers.h"

namespace torvel {

namespace {

// The life-expectancy draw of each level, best first: Rnd × range against the target.
struct LifeRow {
    int16_t range;
    int16_t target;
    int16_t change;  // years of life expectancy; 0 marks death
};

// Levels 3 and -2 have reachable targets: +1 on a fifth of the draws at 3, like level 4, and
// -2 on a tenth at -2, between its neighbours.
constexpr std::array<LifeRow, 11> kLifeRows = {{
    {3, 2, 1},    // 5
    {5, 3, 1},    // 4
    {5, 3, 1},    // 3
    {7, 7, 1},    // 2
    {10, 1, 1},   // 1
    {20, 10, 1},  // 0
    {15, 5, -2},  // -1
    {10, 5, -2},  // -2
    {6, 3, -3},   // -3
    {3, 2, -5},   // -4
    {3, 1, 0},    // -5: death
}};

enum class Blow { None, Beating, Theft };

struct Mugging {
    int16_t draw;
    Blow kind;
    int amount;  // health points or cash
    const char* title;
    const char* text;
};

constexpr std::array<Mugging, 5> kMuggings = {{
    {4, Blow::Beating, 1, "Драка", "Вас неплохо побили, уровень здоровья уменьштлся (Здоровье:-1)"},
    {6, Blow::Beating, 2, "Драка", "Вас круто побили (Здоровье:-2)"},
    {14, Blow::Theft, 3000, "Украли деньги",
     "Какой-то мальчишка выхватил у вас бумажник и смотался (Наличные:-3000)"},
    {13, Blow::Theft, 5000, "Украли деньги",
     "Какой-то мальчишка выхватил у вас портфель и смотался (Наличные:-5000)"},
    {9, Blow::Theft, 7000, "Украли деньги", "Вас ограбили (Наличные:-7000)"},
}};

constexpr std::array<const char*, 11> kVerdicts = {
    "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ хорошее (5) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно великолепное (4) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно отличное (3) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно хорошее (2) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно неплохое (1) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно нормальное (0) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно ниже среднего (-1) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно не идеальное (-2) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно плохое (-3) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно очень плохое (5) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ плохое (5) , заявляет, ",
};

bool knownLevel(int16_t z) { return z >= kWorstHealth && z <= kBestHealth; }
size_t levelIndex(int16_t z) { return static_cast<size_t>(kBestHealth - z); }

}  // namespace

void healthDrift(GameState& g, Random& rng) {
    g.sluchainost = roll(rng.next(), 20);
    if (g.sluchainost != 2) return;
    g.zdorovie = clampHealth(g.zdorovie + (g.vrach ? 1 : -1));
}

bool pizdelka(GameState& g, Screen& screen, Random& rng) {
    g.draka = 0;
    g.draka = roll(rng.next(), 40 - 5 * g.sloznost);
    for (const Mugging& m : kMuggings) {
        if (m.draw != g.draka) continue;
        screen.message(m.title, m.text);
        if (m.kind == Blow::Beating) {
            if (g.zdorovie <= kWorstHealth) {
                screen.gameEnded();
                screen.message("Смерть", "Вас подвело здоровье");
                return false;
            }
            g.zdorovie = clampHealth(g.zdorovie - m.amount);
        } else if (g.nalichnie >= m.amount) {
            g.nalichnie -= m.amount;
        } else if (g.nalichnie > 0) {
            g.nalichnie = 0;  // a thief takes what there is; a debt stays a debt
        }
        break;
    }
    return true;
}

bool proverkanadolgojitie(GameState& g, Screen& screen, Random& rng) {
    g.sluchainost = 0;
    if (!knownLevel(g.zdorovie)) return true;
    const LifeRow& row = kLifeRows[levelIndex(g.zdorovie)];
    g.sluchainost = roll(rng.next(), row.range);
    if (g.sluchainost != row.target) return true;
    if (row.change == 0) {
        screen.gameEnded();
        screen.message("Смерть",
                       "Либо у вас нет денег на вроча либо вы жмот, но в итоге вы умерли");
        return false;
    }
    g.dolgojitie = toInt(int64_t{g.dolgojitie} + row.change);
    return true;
}

void hospitalCourse(GameState& g, Screen& screen) {
    if (g.nalichnie < kHospitalPrice) return;
    g.nalichnie -= kHospitalPrice;
    const int level = g.zdorovie + 2;
    if (level < 7) {
        screen.message("Здоровье", "Ваш уровень здоровья увеличился на 2 пункта");
        g.zdorovie = clampHealth(level);
    } else {
        screen.message("Читать надо",
                       "Вам же сказано 'Экстренная госпитализация', а у вас здоровья по максимому");
        screen.message("Здоровье", "Вы только навредили себе");
        g.zdorovie = clampHealth(level - 10);
    }
    proverka(g, screen);
}

std::string healthVerdict(int16_t zdorovie) {
    return knownLevel(zdorovie) ? kVerdicts[levelIndex(zdorovie)] : "";
}

std::string lifeVerdict(const GameState& g) {
    if (!knownLevel(g.zdorovie)) return "";
    return "что Вы больше " + num(g.dolgojitie) + " не проживёте";
}

}  // namespace torvel
