// The main window's display refresh and the names it writes.
#include "core/display.h"

#include <array>

#include "core/numbers.h"
#include "core/wealth.h"

namespace torvel {

void refreshDisplay(GameState& g, Screen& screen) {
    // Recounting comes before the redraw, so the windows show wealth that already includes the
    // latest change of cash.
    recountWealth(g);
    screen.changed();
}

std::string statusName(int16_t rank) {
    static const std::array<const char*, kTopRank + 1> names = {
        "Обычный человек", "Барыга", "Валютчик", "Перекупщик", "Предприниматель", "Торвель"};
    return rank >= 0 && rank <= kTopRank ? names[static_cast<size_t>(rank)] : "";
}

std::string countOf(int64_t n, const char* one, const char* few, const char* many) {
    // The form is chosen from the magnitude, so -21 is "-21 строка". Negating as unsigned keeps
    // the most negative int64 from overflowing.
    const uint64_t size = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    const uint64_t last = size % 10, lastTwo = size % 100;
    const char* word = many;
    // The teens 11 to 14 always take the many form, so 12 is "12 строк" though it ends in 2.
    // Outside the teens, 22 takes "строки".
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            word = one;
        else if (last >= 2 && last <= 4)
            word = few;
    }
    return num(n) + " " + word;
}

std::string seasonName(int16_t season) {
    switch (season) {
        case 1:
            return "Весна";
        case 2:
            return "Лето";
        case 3:
            return "Осень";
        case 4:
            return "Зима";
        default:
            return "";
    }
}

std::string seasonText(const GameState& g) {
    return g.calendar.seasonName + "    " + num(g.calendar.year);
}

void clockTick(GameState& g) {
    // Seconds and minutes run 1 to 60, and at 61 each wraps to 1 and carries. Minutes are checked
    // after seconds, so 60:60 rolls into the next hour in one tick; hours never wrap.
    g.clock.seconds = toInt(int64_t{g.clock.seconds} + 1);
    if (g.clock.seconds == 61) {
        g.clock.seconds = 1;
        g.clock.minutes = toInt(int64_t{g.clock.minutes} + 1);
    }
    if (g.clock.minutes == 61) {
        g.clock.minutes = 1;
        g.clock.hours = toInt(int64_t{g.clock.hours} + 1);
    }
}

std::string clockTitle(const GameState& g) {
    return std::string(kTitle) + "  " + num(g.clock.hours) + ":" + num(g.clock.minutes) + ":" +
           num(g.clock.seconds);
}

}  // namespace torvel
