// Rank requirements and the season end's rank check.
#include "fate/career.h"

namespace torvel {

bool ownsRankItems(const GameState& g, int rank) {
    const bool basic = g.motocikl && g.car && g.home;
    switch (rank) {
        case 0:
            return true;
        case 1:
        case 2:
            return basic;
        case 3:
        case 4:
            return basic && g.willa && g.air;
        default:
            return basic && g.willa && g.air && g.castle;
    }
}

void checkRank(GameState& g) {
    if (!g.advokat) {
        g.dolznost = 0;
        return;
    }
    int16_t rank = g.dolznost;
    while (rank > 0 && !ownsRankItems(g, rank)) --rank;
    g.dolznost = rank;
}

}  // namespace torvel
