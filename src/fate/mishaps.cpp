// Mishaps: a robbed bank, a lost business, a lost doctor or guard.
#include "fate/mishaps.h"

#include "core/numbers.h"
#include "market/assets.h"

namespace torvel {

namespace {

// Guards widen every range by 30; the difficulty narrows it by 20 a step.
int16_t draw(Random& rng, const GameState& g, int base) {
    return roll(rng.next(),
                base + (g.staff[ServiceId::Guards].hired ? 30 : 0) - 20 * g.player.difficulty);
}

}  // namespace

void drawMishaps(GameState& g, Screen& screen, Random& rng) {
    for (PendingMishap& m : g.mishaps) m = PendingMishap{};

    if (draw(rng, g, 140) == 10 && g.bank.deposit > 0) {
        g.mishaps[MishapSlot::Bank].waiting = true;
        g.mishaps[MishapSlot::Bank].text = "Банк где хронились ваши капиталы ограбили";
        g.ledger.robbed += g.bank.deposit;
        g.bank.deposit = 0;
    }

    const int16_t lost = draw(rng, g, 150);
    // Each business names the roll that strikes it; the market's table keeps them apart.
    for (const Asset& a : businesses()) {
        if (!a.loss || a.loss->draw != lost || !sellAsset(g, screen, a)) continue;
        g.mishaps[MishapSlot::Business].waiting = true;
        g.mishaps[MishapSlot::Business].text = a.loss->text;
        break;
    }

    const int16_t staff = draw(rng, g, 70);
    if (staff == 0 && g.staff[ServiceId::Doctor].hired) {
        g.mishaps[MishapSlot::Staff].waiting = true;
        dismissService(g, screen, service(ServiceId::Doctor));
        g.mishaps[MishapSlot::Staff].text = "Врач скончался";
    } else if (staff == 9 && g.staff[ServiceId::Guards].hired) {
        g.mishaps[MishapSlot::Staff].waiting = true;
        dismissService(g, screen, service(ServiceId::Guards));
        g.mishaps[MishapSlot::Staff].text = "Охрану расстреляла из базук местная банда";
    }
}

}  // namespace torvel
