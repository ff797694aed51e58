// The bank: credit up to the limit, deposits, in fixed amounts.
#pragma once

#include <span>

#include "core/gamestate.h"
#include "screen/screen.h"

namespace torvel {

enum class BankOp { TakeCredit, Repay, Deposit, Withdraw };

struct BankButton {
    BankOp op;
    int32_t amount;
};

// The 22 amount buttons: credit buttons and their "-" in pairs, then the deposit pairs.
std::span<const BankButton> bankButtons();

void bankOperation(GameState& g, Screen& screen, BankOp op, int32_t amount);
void showCreditLimit(const GameState& g, Screen& screen);

}  // namespace torvel
