// A game started as a player starts it, for the rules tests: the start-up questions answered
// through the recorder, every price of the first list drawn at the middle.
#pragma once

#include <cstdint>
#include <vector>

#include "core/gamestate.h"
#include "game/season.h"
#include "game/startup.h"
#include "recorder.h"

namespace torvel::test {

struct StartedGame {
    GameState g;
    Recorder screen;
    ScriptedRandom rng;

    // What the start-up said is cleared, so that a test sees only what its own moves show.
    explicit StartedGame(const char* name = "Игрок", const char* age = "30",
                         int16_t difficulty = 2) {
        screen.answers = {name, age};
        screen.difficulty = difficulty;
        rng.addN(kPriceDraws, 0.5f);
        setUpGame(g, screen, rng);
        screen.messages.clear();
    }
    // One season end on the given draws, a quiet one unless told otherwise.
    SeasonEnd season(const std::vector<float>& draws = quietSeason()) {
        rng.add(draws);
        return endOfSeason(g, screen, rng, screen);
    }
};

}  // namespace torvel::test
