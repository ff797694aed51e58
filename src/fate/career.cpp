// Rank requirements, the season end's rank check and the promotion attempt.
#include "fate/career.h"

#include <array>
#include <span>

#include "core/display.h"
#include "core/ledger.h"
#include "core/numbers.h"

namespace torvel {

namespace {

// What the ranks above the first require, each list the one before it and more.
constexpr AssetId kHome[] = {AssetId::Motorcycle, AssetId::Car, AssetId::Flat};
constexpr AssetId kEstate[] = {AssetId::Motorcycle, AssetId::Car, AssetId::Flat, AssetId::Villa,
                               AssetId::Plane};
constexpr AssetId kAll[] = {AssetId::Motorcycle, AssetId::Car,   AssetId::Flat,
                            AssetId::Villa,      AssetId::Plane, AssetId::Palace};

// A step from each rank below the top: the items the next rank requires, and the committee's
// answers to an attempt, the missing-items message and the message of the new rank.
struct Step {
    int16_t from;
    std::span<const AssetId> needs;
    const char* missing;
    const char* promoted;
};

constexpr std::array<Step, kTopRank> kSteps = {{
    {.from = 0,
     .needs = kHome,
     .missing = "Нужно купить мотоцикл, машину и квартиру",
     .promoted = "Теперь вы барыга"},
    {.from = 1,
     .needs = kHome,
     .missing = "Нужно купить мотоцикл, машину и квартиру",
     .promoted = "Теперь вы валютчик"},
    {.from = 2,
     .needs = kEstate,
     .missing = "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт",
     .promoted = "Теперь вы перекупщик"},
    {.from = 3,
     .needs = kEstate,
     .missing = "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт",
     .promoted = "Теперь вы предприниматель"},
    {.from = 4,
     .needs = kAll,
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

std::span<const AssetId> rankNeeds(int rank) {
    if (rank < 1 || rank > kTopRank) return {};
    return kSteps[static_cast<size_t>(rank - 1)].needs;
}

std::vector<AssetId> missingRankItems(const GameState& g, int rank) {
    std::vector<AssetId> missing;
    if (rank == 0) return missing;
    // A rank past either end asks for everything the top one does.
    const Step& step =
        kSteps[rank >= 1 && rank <= kTopRank ? static_cast<size_t>(rank - 1) : kSteps.size() - 1];
    for (AssetId a : step.needs)
        if (!g.holdings[a].owned) missing.push_back(a);
    return missing;
}

bool ownsRankItems(const GameState& g, int rank) { return missingRankItems(g, rank).empty(); }

int16_t rankAtSeasonEnd(const GameState& g) {
    if (!g.staff[ServiceId::Lawyer].hired) return 0;
    int16_t rank = g.career.rank;
    while (rank > 0 && !ownsRankItems(g, rank)) --rank;
    return rank;
}

void checkRank(GameState& g) {
    const int16_t was = g.career.rank;
    g.career.rank = rankAtSeasonEnd(g);
    // The rules take a rank back without a word; the journal keeps it, with its reason.
    if (g.career.rank < was)
        noteEvent(g, "Звание потеряно: «" + statusName(was) + "» стало «" +
                         statusName(g.career.rank) + "» — " +
                         (g.staff[ServiceId::Lawyer].hired ? "нет имущества, которого оно требует"
                                                           : "без адвоката звание не держится"));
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
                noteEvent(g, "Комиссия отказала в звании «" + statusName(next) +
                                 "»: " + step.missing + "; ждать снова " + committeeBreak());
            } else {
                g.career.rank = next;
                if (next == kTopRank) {
                    g.career.reachedTop = true;
                    g.career.ageAtTop = g.player.age;
                }
                screen.message("Повышение", step.promoted);
                noteEvent(g, "Повышение: " + std::string(step.promoted));
            }
        }
        g.career.yearsWaited = 0;
    }
    screen.changed();  // the rank box
}

}  // namespace torvel
