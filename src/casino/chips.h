// The casino's chips and its number game. Money in hand is the player's cash itself, so the main
// window follows every change; the chips live only while the casino is open.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/gamestate.h"
#include "core/random.h"
#include "screen/screen.h"

namespace torvel {

inline constexpr int kDenominations = 6;
inline constexpr int32_t kChipValueOnLeaving = 2500;
// The number game's numbers are 1 to this; a spin draws from 0 to it. A table takes at most
// kMostBets bets.
inline constexpr int kRouletteNumbers = 12;
inline constexpr int kMostBets = 6;

struct Denomination {
    int chips;      // a unit holds this many chips
    int32_t price;  // what a unit costs
};
// 5, 10, 30, 50, 60 and 100 chips.
const std::array<Denomination, kDenominations>& denominations();
// A sum of money as the casino writes it: "20000$".
std::string dollars(int64_t money);
inline constexpr int k5 = 0, k10 = 1;
// The chips a won spin pays with `bets` numbers bet (1 to kMostBets).
int prizeChips(int bets);

// The chip stock and the table of the number game. Counters are 64-bit: no purchase or prize
// can wrap them.
struct Chips {
    std::array<int64_t, kDenominations> units{};    // units held, per denomination
    std::array<bool, kRouletteNumbers + 1> bets{};  // a bet lies on number k (1..12)
    int16_t betCount = 0;
    int16_t lastSpin = -1;  // the number the last spin drew, for the window; -1 before any

    int64_t chipsOf(int d) const {
        return units[static_cast<size_t>(d)] * denominations()[static_cast<size_t>(d)].chips;
    }
    int64_t chipCount() const;
};

// "Купить": one unit of denomination d, if the money is there; silently nothing otherwise.
void buyChips(GameState& g, Screen& screen, Chips& c, int d);
// Breaks larger units into units of 10, each step at most once.
void breakIntoTens(Chips& c);
// A bet of 10 chips on number k (1..12).
void placeBet(Screen& screen, Chips& c, int k);
// "Крутить": the draw, shown before its message, the prize, the table cleared.
void spin(Screen& screen, Random& rng, Chips& c);
// "Обменять фишки и уйти": every chip back at kChipValueOnLeaving; what the cash cannot take at its
// limit goes into the deposit, and what neither can take is named in a message.
void leaveCasino(GameState& g, Screen& screen, Chips& c);

}  // namespace torvel
