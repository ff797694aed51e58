// The main window's display refresh, the rank names, the calendar and the play clock (the
// difficulty names are in core/difficulty.h).
#pragma once

#include <string>

#include "core/gamestate.h"
#include "core/version.h"
#include "screen/screen.h"

namespace torvel {

// Recounts the yearly deposit interest and the total wealth (core/wealth.h), then redraws every
// window.
void refreshDisplay(GameState& g, Screen& screen);

// A count with its noun in the form Russian gives that number: (1, "строка", "строки",
// "строк") is "1 строка", 2 is "2 строки", 5 and 11 are "5 строк" and "11 строк".
std::string countOf(int64_t n, const char* one, const char* few, const char* many);

// Rank name for 0..5; empty for anything else (the box then keeps its text).
std::string statusName(int16_t rank);
// Season name for 1..4.
std::string seasonName(int16_t season);
// The season box: name, four blanks, year.
std::string seasonText(const GameState& g);

// One second of the play clock.
void clockTick(GameState& g);
// The main window's title while the clock runs.
std::string clockTitle(const GameState& g);

inline constexpr const char* kTitle = "Торвель";

}  // namespace torvel
