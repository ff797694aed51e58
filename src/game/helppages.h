// The help's teaching pages: each written from the rules' own constants and tables, so that the
// help never says other than the game does.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace torvel {

// In the order of the help's contents. The described rules come first, as they always did.
enum class HelpPage : uint8_t {
    Rules,     // the described text, in its topics' order
    Start,     // "С чего начать": the goal, the first three moves, where help is
    Season,    // what a season end does, in its order
    Bank,      // the limit, the interest, bankruptcy
    Exchange,  // the spread, dividends, companies below zero
    Career,    // each rank's property, the wait and its restart, the lawyer
    Health,    // the drift, beatings, the doctor, the course
    Casino,    // chip prices, odds
    Saving,    // saving, loading and the kept game
    Keys,      // every key of the game, from the keys' table
};
inline constexpr size_t kHelpPageCount = 10;

std::string helpPageTitle(HelpPage p);
// The text of a teaching page; the described rules' text is the windows' own (empty here).
std::string helpPageText(HelpPage p);

}  // namespace torvel
