// Shared scripts of the rules tests.
#include "recorder.h"

namespace torvel::test {

std::vector<float> quietSeason() {
    std::vector<float> d;
    d.push_back(0.0f);                     // health drift: roll 0
    d.insert(d.end(), 3, 0.5f);            // mishaps: mid-range rolls strike nothing
    d.push_back(0.5f);                     // no guards: a mid-range roll is no beating
    d.push_back(0.0f);                     // life expectancy: no level's target is 0
    d.insert(d.end(), 3, 0.0f);            // news: roll 0 strikes nobody
    d.push_back(0.0f);                     // share move: bonus index 0
    d.insert(d.end(), 20, 0.0f);           // r1 = r2 = 0
    d.insert(d.end(), kPriceDraws, 0.5f);  // prices
    return d;
}

}  // namespace torvel::test
