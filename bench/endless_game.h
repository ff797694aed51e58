// The season pipeline over the longest game there can be, played again and again: shared by the
// benchmark of the pipeline and the one of the season end with its kept game.
#pragma once

#include <cstddef>

#include "core/gamestate.h"
#include "core/random.h"
#include "game/season.h"
#include "game/startup.h"
#include "persistence/highscores.h"
#include "screen/quietscreen.h"

namespace torvel::bench {

// A started game whose seasons never run out: every season end is a full one.
class EndlessGame {
public:
    // The longest game there can be: from the youngest start to the accident at the oldest age.
    static constexpr size_t kLongestGame = (kOldestAge - kYoungestAge) * kSeasonsInYear;

    EndlessGame() {
        setUpGame(g, screen, rng);
        for (Stock& s : g.exchange.companies) s.stake = 10;
    }

    // One season end. The player is kept young and the calendar near its start, so that every
    // season is a full one; the history is begun again as often as the longest real game would
    // end.
    SeasonEnd season() {
        g.player.age = 20;
        g.calendar.year = kFirstYear;
        if (g.history.seasons.size() == kLongestGame) g.history = History{};
        return endOfSeason(g, screen, rng, table);
    }

    GameState g;
    QuietScreen screen;
    StdRandom rng;
    UnkeptHighScores table;
};

}  // namespace torvel::bench
