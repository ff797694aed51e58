// The lohotron: three reels of three faces, 5 chips a play.
#pragma once

#include <array>

#include "casino/chips.h"
#include "core/random.h"
#include "screen/screen.h"

namespace torvel {

enum class Face : int8_t { None = -1, Smiling = 0, Neutral = 1, Sad = 2 };
using Reels = std::array<Face, 3>;

// Breaks larger units into units of 5, each step at most once.
void breakIntoFives(Chips& c);
// One play: each reel's face is on screen as it is drawn, before any message of a win; the reels
// keep their faces when there are no chips to play.
void playLohotron(Screen& screen, Random& rng, Chips& c, Reels& reels);

}  // namespace torvel
