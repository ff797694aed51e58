// Money that moves between two of the player's fields moves whole: all of it or none.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace torvel {

struct MoneyChange {
    int32_t& field;
    int64_t delta;
};

// Applies every change, or none of them when any field would pass its 32-bit limit. Money
// that only comes in or only goes out (the season's books, interest) is held at the limits
// instead; a move between fields must never create or lose money on the way.
bool moveWhole(std::initializer_list<MoneyChange> changes);

// A purchase the cash cannot pay is refused under this title, most often with this text.
inline constexpr const char* kNoMoneyTitle = "Нет денег";
inline constexpr const char* kNoCashText = "Нет наличных";

}  // namespace torvel
