// Rank requirements, the season end's rank check and the promotion attempt.
#include "fate/career.h"

#include <array>

#include "core/display.h"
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

std::string committeeBreak() { return countOf(kCommitteeYears, "год", "года", "лет"); }

bool ownsRankItems(const GameState& g, int rank) {
    const bool basic = g.holdings[AssetId::Motorcycle].owned && g.holdings[AssetId::Car].owned &&
                       g.holdings[AssetId::Flat].owned;
    switch (rank) {
        case 0:
            return true;
        case 1:
        case 2:
            return basic;
        case 3:
        case 4:
            return basic && g.holdings[AssetId::Villa].owned && g.holdings[AssetId::Plane].owned;
        default:
            return basic && g.holdings[AssetId::Villa].owned && g.holdings[AssetId::Plane].owned &&
                   g.holdings[AssetId::Palace].owned;
    }
}

void checkRank(GameState& g) {
    if (!g.staff[ServiceId::Lawyer].hired) {
        g.career.rank = 0;
        return;
    }
    int16_t rank = g.career.rank;
    while (rank > 0 && !ownsRankItems(g, rank)) --rank;
    g.career.rank = rank;
}

void promote(GameState& g, Screen& screen) {
    if (g.career.rank == kTopRank) screen.message("Предел", "Вы уже ТОРВЕЛЬ");
    if (g.career.yearsWaited != kCommitteeYears) {
        screen.message("Ждёмс",
                       "Перерыв в избирательстве " + committeeBreak() +
                           ", вам осталось ждать: " + num(kCommitteeYears - g.career.yearsWaited));
    } else {
        if (g.career.rank >= 0 && g.career.rank < kTopRank) {
            const Step& step = kSteps[static_cast<size_t>(g.career.rank)];
            const int16_t next = static_cast<int16_t>(g.career.rank + 1);
            if (!ownsRankItems(g, next)) {
                screen.message("Нет", step.missing);
            } else {
                g.career.rank = next;
                if (next == kTopRank) {
                    g.career.reachedTop = true;
                    g.career.ageAtTop = g.player.age;
                }
                screen.message("Повышение", step.promoted);
            }
        }
        g.career.yearsWaited = 0;
    }
    screen.changed();  // the rank box
}

}  // namespace torvel
