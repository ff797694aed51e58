// Counting an act's cash under its heading of the season's breakdown.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "core/gamestate.h"

namespace torvel {

// Counts the change of the cash from its making to its end under one heading. Only the outermost
// count of a nest counts, so that an act made of other acts is told once, under its own heading.
class CashFlow {
public:
    CashFlow(GameState& g, Flow flow)
        : g_(g), flow_(flow), before_(g.money.cash), outermost_(!g.ledger.counting) {
        g.ledger.counting = true;
    }
    ~CashFlow() {
        if (!outermost_) return;
        g_.ledger.flows[flow_] += int64_t{g_.money.cash} - before_;
        g_.ledger.counting = false;
    }
    CashFlow(const CashFlow&) = delete;
    CashFlow& operator=(const CashFlow&) = delete;

private:
    GameState& g_;
    Flow flow_;
    int32_t before_;
    bool outermost_;
};

// A season's events for the journal are few: a line told again (a second consultation with
// nothing changed) is kept once, and past this many the rest of the season goes untold, so that
// no season's journal outgrows what the history file holds.
inline constexpr size_t kMostSeasonEvents = 8;

inline void noteEvent(GameState& g, std::string line) {
    std::vector<std::string>& events = g.ledger.events;
    if (events.size() >= kMostSeasonEvents || std::ranges::find(events, line) != events.end())
        return;
    events.push_back(std::move(line));
}

}  // namespace torvel
