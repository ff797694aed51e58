// Rank requirements, the season end's rank check and the promotion attempt.
#include "fate/career.h"

#include <array>

#include "core/numbers.h"

namespace torvel {

namespace {

// The committee's answer by the rank before the attempt: the missing-items message, and the
// message of the new rank.
struct Step {
    const char* missing;
    const char* promoted;
};

constexpr std::array<Step, 5> kSteps = {{
    {"Нужно купить мотоцикл, машину и квартиру", "Теперь вы барыга"},
    {"Нужно купить мотоцикл, машину и квартиру", "Теперь вы валютчик"},
    {"Нужно купить мотоцикл, машину, квартиру, виллу и самолёт", "Теперь вы перекупщик"},
    {"Нужно купить мотоцикл, машину, квартиру, виллу и самолёт", "Теперь вы предприниматель"},
    {"Нужно купить мотоцикл, машину и квартиру, виллу, самолёт и замок", "Теперь вы ТОРВЕЛЬ"},
}};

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
