// Mishaps: for now only the clearing of last season's waiting messages.
#include "fate/mishaps.h"

namespace torvel {

void sluchai(GameState& g, Screen&, Random&) {
    g.sluchaibank = g.sluchaidelo = g.sluchaipersonal = false;
    g.sluchaibanktext.clear();
    g.sluchaidelotext.clear();
    g.sluchaipersonaltext.clear();
}

}  // namespace torvel
