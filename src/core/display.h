// The main window's display refresh, the rank and difficulty names, the calendar and the play
// clock.
#pragma once

#include <string>

#include "core/gamestate.h"
#include "ui/screen.h"

namespace torvel {

// Cash, real estate and deposit: the total wealth, held at the 32-bit limit.
int32_t wealthOf(const GameState& g);
// Recomputes the yearly deposit interest and the total wealth, then redraws every window.
void proverka(GameState& g, Screen& screen);

// A count with its noun in the form Russian gives that number: (1, "строка", "строки",
// "строк") is "1 строка", 2 is "2 строки", 5 and 11 are "5 строк" and "11 строк".
std::string countOf(int64_t n, const char* one, const char* few, const char* many);

// Rank name for 0..5; empty for anything else (the box then keeps its text).
std::string statusName(int16_t dolznost);
// Difficulty name for 1..3; empty for anything else.
std::string difficultyName(int16_t sloznost);
// Season name for 1..4.
std::string seasonName(int16_t sezon);
// The season box: name, four blanks, year.
std::string seasonText(const GameState& g);

// One second of the play clock.
void clockTick(GameState& g);
// The main window's title while the clock runs.
std::string clockTitle(const GameState& g);

inline constexpr const char* kTitle = "Торвель";
inline constexpr const char* kVersion = "Version 3.5b";

}  // namespace torvel
