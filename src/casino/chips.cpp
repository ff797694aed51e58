// Buying chips, breaking units, bets and the spin, and changing chips back.
#include "casino/chips.h"

#include <algorithm>

#include "core/display.h"
#include "core/ledger.h"
#include "core/numbers.h"

namespace torvel {

namespace {

// Per chip these cost 4000, 3500, about 3333, 3000, about 3167 and 3000, so the larger sets are
// cheaper per chip, except 60.
constexpr std::array<Denomination, kDenominations> kDenomination = {{
    {.chips = 5, .price = 20000},
    {.chips = 10, .price = 35000},
    {.chips = 30, .price = 100000},
    {.chips = 50, .price = 150000},
    {.chips = 60, .price = 190000},
    {.chips = 100, .price = 300000},
}};

// tens and fives are the units of 10 and of 5 added on a win, not chip counts.
struct Prize {
    const char* text;
    int tens;
    int fives;
};

// By the number of bets placed, one to kMostBets.
constexpr std::array<Prize, kMostBets> kPrizes = {{
    {.text = "Поздравляю, такой выигрыш бывает только раз в жизни", .tens = 11, .fives = 0},
    {.text = "Поздравляю, так у нас играют редко", .tens = 8, .fives = 0},
    {.text = "Поздравляю, вы выиграли много денег", .tens = 7, .fives = 0},
    {.text = "Вы выиграли, удача благосклонна к вам", .tens = 7, .fives = 0},
    {.text = "Поздравляю, вы выиграли", .tens = 7, .fives = 1},
    {.text = "Поздравляю, выигрыш", .tens = 8, .fives = 0},
}};

}  // namespace

const std::array<Denomination, kDenominations>& denominations() { return kDenomination; }

std::string dollars(int64_t money) { return num(money) + "$"; }

int prizeChips(int bets) {
    // The bet count is clamped to 1..kMostBets, so 0 is priced as one bet. Five bets give 7×10 +
    // 1×5 = 75 chips.
    const Prize& p = kPrizes[static_cast<size_t>(std::clamp(bets, 1, kMostBets) - 1)];
    return p.tens * kDenomination[k10].chips + p.fives * kDenomination[k5].chips;
}

int64_t Chips::chipCount() const {
    int64_t sum = 0;
    // Summed in int64, since the units times the chips can pass the int32 range.
    for (int d = 0; d < kDenominations; ++d) sum += chipsOf(d);
    return sum;
}

void buyChips(GameState& g, Screen& screen, Chips& c, int d) {
    const CashFlow counted(g, Flow::Casino);
    const int32_t price = kDenomination[static_cast<size_t>(d)].price;
    // With too little cash nothing is bought and nothing is said.
    if (g.money.cash < price) return;
    g.money.cash -= price;
    ++c.units[static_cast<size_t>(d)];
    refreshDisplay(g, screen);
    screen.tell("Куплено фишек: " + num(kDenomination[static_cast<size_t>(d)].chips) + " за " +
                dollars(price) + ", всего фишек: " + num(c.chipCount()));
}

void breakIntoTens(Chips& c) {
    // Hundreds, sixties, fifties and thirties break whole; two fives make a ten.
    for (int d = kDenominations - 1; d > k10; --d) {
        auto& units = c.units[static_cast<size_t>(d)];
        if (units < 1) continue;
        --units;
        c.units[k10] += kDenomination[static_cast<size_t>(d)].chips / 10;
    }
    // Five-chip units merge only in pairs; a single one stays.
    if (c.units[k5] >= 2) {
        c.units[k5] -= 2;
        ++c.units[k10];
    }
}

void placeBet(Screen& screen, Chips& c, int k) {
    // Units are broken only when no ten is left, so the larger units are kept as long as possible.
    if (c.units[k10] == 0) {
        breakIntoTens(c);
        screen.changed();
    }
    // The limit is checked after the breaking above, so units may be broken even when the bet is
    // then refused.
    if (c.betCount >= kMostBets)
        return screen.message("Набор закончен", "Ставки больше не принимаются");
    // Even after breaking, a lone five, or no chips at all, cannot make a bet.
    if (c.units[k10] < 1) return screen.message("Нет", "Нужно хотя бы 10 фишек");
    --c.units[k10];
    c.bets[static_cast<size_t>(k)] = true;
    ++c.betCount;
    screen.changed();
}

void spin(Screen& screen, Random& rng, Chips& c) {
    if (c.betCount < 1) {
        screen.message("Ставки", "Сделайте свои ставки");
        return screen.changed();
    }
    c.lastSpin = roll(rng.next(), kRouletteNumbers);
    screen.changed();  // the number drawn is on screen before the message speaks of it
    if (c.bets[static_cast<size_t>(c.lastSpin)]) {
        // The prize depends on how many bets were placed; spin refuses with no bets, so betCount −
        // 1 is at least 0.
        const Prize& p = kPrizes[static_cast<size_t>(c.betCount - 1)];
        screen.message("Выигрыш", p.text);
        c.units[k10] += p.tens;
        c.units[k5] += p.fives;
    } else {
        screen.message("Проигрыш", "К сожалению вы проиграли");
        screen.tell("Рулетка: выпало " + num(c.lastSpin) + ", проигрыш");
    }
    // Bets clear after every spin, win or lose; lastSpin stays so the number drawn remains on
    // screen.
    c.betCount = 0;
    c.bets.fill(false);
    screen.changed();
}

void leaveCasino(GameState& g, Screen& screen, Chips& c) {
    const CashFlow counted(g, Flow::Casino);
    // Worked out in int64, so many chips cannot overflow the product.
    const int64_t back = c.chipCount() * kChipValueOnLeaving;
    // The chips are cleared before the money is moved, so a second call pays nothing.
    c = Chips{};
    // Money is never destroyed at the cash limit: what the cash cannot take goes into the
    // deposit, and what neither can take is named before the player leaves.
    const int64_t toCash = std::min<int64_t>(back, int64_t{INT32_MAX} - g.money.cash);
    const int64_t rest = back - toCash;
    const int64_t toBank = std::min<int64_t>(rest, int64_t{INT32_MAX} - g.bank.deposit);
    const int64_t lost = rest - toBank;
    // The two min() calls above keep each sum within INT32_MAX before it is narrowed.
    g.money.cash = static_cast<int32_t>(g.money.cash + toCash);
    g.bank.deposit = static_cast<int32_t>(g.bank.deposit + toBank);
    // Only what happened is said: with the deposit full too, nothing went into it.
    if (lost > 0)
        screen.message("Казино",
                       "Наличные и счёт в банке не вмещают всех денег за фишки: " +
                           (toBank > 0 ? num(toBank) + " положено на счёт, а " : std::string()) +
                           num(lost) + " пропало",
                       Icon::Exclamation);
    else if (toBank > 0)
        screen.message("Казино", "Наличные не вмещают всех денег за фишки: " + num(toBank) +
                                     " положено на ваш счёт в банке");
    // Runs whether or not a message was shown.
    refreshDisplay(g, screen);
}

}  // namespace torvel
