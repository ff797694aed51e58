// Rank requirements, the season end's rank check and the promotion attempt.
#include "fate/career.h"

#include <array>

#include "core/numbers.h"

namespace torvel {

namespace {

// The committee's answer to an attempt from each rank below the top: the missing-items message,
// and the message of the new rank.
struct Step {
    int16_t from;
    const char* missing;
    const char* promoted;
};

constexpr std::array<Step, kTopRank> kSteps = {{
    {.from = 0,
     .missing = "Нужно купить мотоцикл, машину и квартиру",
     .promoted = "Теперь вы барыга"},
    {.from = 1,
     .missing = "Нужно купить мотоцикл, машину и квартиру",
     .promoted = "Теперь вы валютчик"},
    {.from = 2,
     .missing = "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт",
     .promoted = "Теперь вы перекупщик"},
    {.from = 3,
     .missing = "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт",
     .promoted = "Теперь вы предприниматель"},
    {.from = 4,
     .missing = "Нужно купить мотоцикл, машину и квартиру, виллу, самолёт и замок",
     .promoted = "Теперь вы ТОРВЕЛЬ"},
}};

static_assert(
    [] {
        for (size_t i = 0; i < kSteps.size(); ++i)
            if (static_cast<size_t>(kSteps[i].from) != i) return false;
        return true;
    }(),
    "every step sits at the rank it starts from");

}  // namespace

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

void promote(GameState& g, Screen& screen) {
    if (g.dolznost == kTopRank) screen.message("Предел", "Вы уже ТОРВЕЛЬ");
    if (g.ozidanie != kCommitteeYears) {
        screen.message("Ждёмс", "Перерыв в избирательстве 4 года, вам осталось ждать: " +
                                    num(kCommitteeYears - g.ozidanie));
    } else {
        if (g.dolznost >= 0 && g.dolznost < kTopRank) {
            const Step& step = kSteps[static_cast<size_t>(g.dolznost)];
            const int16_t next = static_cast<int16_t>(g.dolznost + 1);
            if (!ownsRankItems(g, next)) {
                screen.message("Нет", step.missing);
            } else {
                g.dolznost = next;
                if (next == kTopRank) {
                    g.pobeda = true;
                    g.vozrastpobedi = g.birzday;
                }
                screen.message("Повышение", step.promoted);
            }
        }
        g.ozidanie = 0;
    }
    screen.changed();  // the rank box
}

}  // namespace torvel
