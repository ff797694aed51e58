// The game's history: one entry a season end, for the history window and its charts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace torvel {

struct SeasonEntry {
    int16_t sezon = 0;  // the season that began with this season end
    int16_t god = 0;
    int32_t nalichnie = 0;
    int32_t all = 0;
    int32_t bank = 0;
    int32_t kredit = 0;
    std::array<int32_t, 10> stoimost{};
    std::vector<std::string> lines;  // what "Итоги сезона:" showed
};

struct History {
    std::vector<SeasonEntry> seasons;
    // The history was lost on loading a game (no history file, or a damaged one): it begins at
    // the load.
    bool startsAtLoad = false;
};

}  // namespace torvel
