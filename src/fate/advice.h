// What the main window's goal and risk panel tells: how far the goal is, what the next rank still
// needs, and each risk to the game with its reason. Made only of what the player may know: the
// health is the doctor's last word, never the level itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/gamestate.h"

namespace torvel {

enum class AdviceKind : uint8_t {
    Progress,        // "Состояние" against the winning sum
    Rank,            // the rank as a step of the ladder
    NextRank,        // what the next rank still needs
    Committee,       // the years until the committee sits
    Health,          // the doctor's last word
    RankLoss,        // the rank this season end takes away
    Credit,          // credit owed, counted towards bankruptcy
    BankruptStakes,  // stakes in companies below zero
    NoGuards,        // beatings and thefts can come
};

struct AdviceItem {
    AdviceKind kind;
    bool warning;  // a risk to the game; its sentence says why
    std::string text;
};

struct Outlook {
    int32_t wealth = 0;
    int32_t goal = 0;
    int permille = 0;  // of the goal reached, 0 to 1000, rounded down
    int rankStep = 1;  // 1 to kTopRank + 1
    int rankSteps = kTopRank + 1;
    std::string percent;  // the share of the goal as the player reads it: "12,3 %"
    // The progress, the next step, then the health and the warnings, in this order.
    std::vector<AdviceItem> items;

    const AdviceItem* find(AdviceKind kind) const;
};

Outlook outlook(const GameState& g);

// How "Состояние" is made, as its explanations say it.
inline constexpr const char* kWealthMadeOf =
    "Состояние: наличные, недвижимость и вклад; акции и кредит не входят";

}  // namespace torvel
