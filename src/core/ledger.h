// Counting an act's cash under its heading of the season's breakdown.
#pragma once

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

}  // namespace torvel
