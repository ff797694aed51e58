// The three difficulties: the two names the game gives each, and the cash a game starts with.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace torvel {

// The middle difficulty has two names, both the game's own and both kept on purpose. Where the
// player chooses it (the window "Сложность игры") and in the record of a won game (the
// high-score table) it is "Средне"; the main window's box "Сложность" shows "Нормально". The
// record is written into the high-score files as text and shown back exactly as read, so its
// word is fixed by the files already written and cannot follow the box; the box keeps the word
// its players know.
struct Difficulty {
    const char* chosen;  // the choice window's option and the high-score record
    const char* shown;   // the main window's box
    int32_t startingCash;
};

// Difficulties 1, 2 and 3, in order.
inline constexpr std::array<Difficulty, 3> kDifficulties = {{
    {.chosen = "Легко", .shown = "Легко", .startingCash = 100000},
    {.chosen = "Средне", .shown = "Нормально", .startingCash = 200000},
    {.chosen = "Трудно", .shown = "Трудно", .startingCash = 300000},
}};

// The main window's name of difficulty 1..3; empty for anything else (the box then keeps its
// text).
std::string difficultyName(int16_t difficulty);
// The record's name of difficulty 1..3; empty for anything else.
std::string difficultyRecordName(int16_t difficulty);
// The cash a new game of difficulty 1..3 starts with; anything else starts as the easy one.
int32_t startingCash(int16_t difficulty);

}  // namespace torvel
