// Mishaps: a robbed bank, a lost business, a lost doctor or guard.
#include "fate/mishaps.h"

#include "core/numbers.h"
#include "market/assets.h"

namespace torvel {

namespace {

// Guards widen every range by 30; the difficulty narrows it by 20 a step.
int16_t draw(Random& rng, const GameState& g, int base) {
    return roll(rng.next(), base + (g.ohrana ? 30 : 0) - 20 * g.sloznost);
}

}  // namespace

void sluchai(GameState& g, Screen& screen, Random& rng) {
    g.sluchaibank = g.sluchaidelo = g.sluchaipersonal = false;
    g.sluchaibanktext.clear();
    g.sluchaidelotext.clear();
    g.sluchaipersonaltext.clear();

    if (draw(rng, g, 140) == 10 && g.bank > 0) {
        g.sluchaibank = true;
        g.sluchaibanktext = "Банк где хронились ваши капиталы ограбили";
        g.bank = 0;
    }

    const int16_t lost = draw(rng, g, 150);
    // Each business names the roll that strikes it; the market's table keeps them apart.
    for (const Asset& a : businesses()) {
        if (!a.loss || a.loss->draw != lost || !sellAsset(g, screen, a)) continue;
        g.sluchaidelo = true;
        g.sluchaidelotext = a.loss->text;
        break;
    }

    const int16_t staff = draw(rng, g, 70);
    if (staff == 0 && g.vrach) {
        g.sluchaipersonal = true;
        dismissService(g, screen, service(ServiceId::Vrach));
        g.sluchaipersonaltext = "Врач скончался";
    } else if (staff == 9 && g.ohrana) {
        g.sluchaipersonal = true;
        dismissService(g, screen, service(ServiceId::Ohrana));
        g.sluchaipersonaltext = "Охрану расстреляла из базук местная банда";
    }
}

}  // namespace torvel
