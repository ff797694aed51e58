// The career ladder: what each rank requires, the season end's rank check and the promotion.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/gamestate.h"
#include "screen/screen.h"

namespace torvel {

// The items rank `rank` (1..5) requires; none for the first rank or one out of range.
std::span<const AssetId> rankNeeds(int rank);
// True when the player owns every item that rank `rank` (0..5) requires.
bool ownsRankItems(const GameState& g, int rank);
// The items rank `rank` (1..5) requires that the player does not own, in the committee's order.
std::vector<AssetId> missingRankItems(const GameState& g, int rank);
// The rank the next season end's check leaves the player: without a lawyer the rank is lost,
// with one it falls to the highest rank whose items are owned.
int16_t rankAtSeasonEnd(const GameState& g);
// The season end's rank check.
void checkRank(GameState& g);
// "Подняться по служебной лестнице": one attempt before the committee, which sits every four
// years; every attempt starts the wait again.
void promote(GameState& g, Screen& screen);
// The committee's years between two sittings, as the texts write them: "4 года".
std::string committeeBreak();

}  // namespace torvel
