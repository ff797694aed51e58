// The lohotron's play and its four winning combinations.
#include "casino/lohotron.h"

#include "core/numbers.h"

namespace torvel {

namespace {

struct Win {
    Reels faces;
    const char* text;
    int fives;
};

// Checked in this order; at most one can match. The legend's "55" and "50" are not what pays.
constexpr std::array<Win, 4> kWins = {{
    {.faces = {Face::Smiling, Face::Smiling, Face::Smiling},
     .text = "!!!Вы выиграли!!!:-)",
     .fives = 7},
    {.faces = {Face::Neutral, Face::Neutral, Face::Neutral},
     .text = "Поздравляю, вы выиграли :-|",
     .fives = 4},
    {.faces = {Face::Sad, Face::Sad, Face::Sad}, .text = "Выигриш :-(", .fives = 1},
    {.faces = {Face::Smiling, Face::Neutral, Face::Sad},
     .text = "JACKPOT :-) :-| :-(",
     .fives = 12},
}};

}  // namespace

void breakIntoFives(Chips& c) {
    // Every larger unit, a ten included, breaks whole into fives.
    for (int d = kDenominations - 1; d > k5; --d) {
        auto& units = c.units[static_cast<size_t>(d)];
        if (units < 1) continue;
        --units;
        c.units[k5] += denominations()[static_cast<size_t>(d)].chips / 5;
    }
}

void playLohotron(Screen& screen, Random& rng, Chips& c, Reels& reels) {
    if (c.units[k5] < 2) {
        breakIntoFives(c);
        screen.changed();
    }
    if (c.units[k5] < 1) {
        screen.message("Нет", "Нет фишек");
        return screen.changed();
    }
    --c.units[k5];
    // Each reel shows its face as it is drawn; the message comes over all three.
    for (Face& f : reels) {
        f = static_cast<Face>(roll(rng.next(), 2));
        screen.changed();
    }
    bool won = false;
    for (const Win& w : kWins) {
        if (w.faces != reels) continue;
        screen.message("Выигрыш", w.text);
        c.units[k5] += w.fives;
        won = true;
        break;
    }
    screen.changed();
    // A loss shows only on the reels: it is said as well.
    if (!won)
        screen.tell("Лохотрон: проигрыш, 5 фишек потеряно, осталось фишек: " + num(c.chipCount()));
}

}  // namespace torvel
