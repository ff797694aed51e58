// What happens to the player's body: the health drift, beatings and thefts, life expectancy, the
// doctor's consultation and the hospital course.
#pragma once

#include <string>
#include <vector>

#include "core/gamestate.h"
#include "core/random.h"
#include "screen/screen.h"

namespace torvel {

inline constexpr int32_t kHospitalPrice = 100000;
inline constexpr int kHospitalPoints = 2;  // the health a hospital course adds

// The slow drift of health: one chance in this many a season, up with a doctor, down without one.
inline constexpr int kHealthDriftOdds = 20;
void healthDrift(GameState& g, Random& rng);
// What a beating or a theft says, as the player is told it.
std::vector<std::string> muggingTexts();

// Beatings and thefts, only without guards. False when the player died; the caller then ends
// the game.
bool beatingsAndThefts(GameState& g, Screen& screen, Random& rng);
// Life expectancy follows health. False when the player died.
bool checkLifeExpectancy(GameState& g, Screen& screen, Random& rng);

// "Курс поднятия здоровья": kHospitalPoints of health for kHospitalPrice; nothing at all without
// the money.
void hospitalCourse(GameState& g, Screen& screen);

// "Консультация у врача": with a doctor on the staff, his word on the health is kept with the
// season it was told in, and noted in the season's journal. False without a doctor: nothing is
// told.
bool consultDoctor(GameState& g, Screen& screen);

// The doctor's two sentences in the health window; both empty for a level outside -5..5.
std::string healthVerdict(int16_t level);
std::string lifeVerdict(const GameState& g);

}  // namespace torvel
