// The bank's four operations and its 22 buttons.
#include "bank/bank.h"

#include <array>

#include "core/display.h"
#include "core/ledger.h"
#include "core/money.h"
#include "core/numbers.h"

namespace torvel {

namespace {

// The first twelve pair taking and repaying credit from 1 to 1 000 000. The last ten pair deposit
// and withdrawal from 1 000 to 10 000 000. Each pair holds an operation and its reverse at the
// same amount.
const std::array<BankButton, 22> kButtons = {{
    {BankOp::TakeCredit, 1},       {BankOp::Repay, 1},
    {BankOp::TakeCredit, 100},     {BankOp::Repay, 100},
    {BankOp::TakeCredit, 1000},    {BankOp::Repay, 1000},
    {BankOp::TakeCredit, 10000},   {BankOp::Repay, 10000},
    {BankOp::TakeCredit, 100000},  {BankOp::Repay, 100000},
    {BankOp::TakeCredit, 1000000}, {BankOp::Repay, 1000000},
    {BankOp::Deposit, 1000},       {BankOp::Withdraw, 1000},
    {BankOp::Deposit, 10000},      {BankOp::Withdraw, 10000},
    {BankOp::Deposit, 100000},     {BankOp::Withdraw, 100000},
    {BankOp::Deposit, 1000000},    {BankOp::Withdraw, 1000000},
    {BankOp::Deposit, 10000000},   {BankOp::Withdraw, 10000000},
}};

}  // namespace

std::span<const BankButton> bankButtons() { return kButtons; }

void bankOperation(GameState& g, Screen& screen, BankOp op, int32_t n) {
    const CashFlow counted(g, Flow::Bank);
    switch (op) {
        case BankOp::TakeCredit:
            // The sum is widened to 64 bits so that a credit near the int32 limit plus n cannot
            // overflow before the comparison. A credit that lands exactly on the limit is allowed.
            if (int64_t{g.bank.credit} + n > g.bank.creditLimit)
                return screen.message("Недадим", "Больше мы тебе ничего не дадим вот твоя норма: " +
                                                     num(g.bank.creditLimit));
            // When moveWhole reports failure, the call returns with no message and no display
            // refresh.
            if (!moveWhole({{g.bank.credit, n}, {g.money.cash, n}})) return;
            screen.tell("Ссуда " + grouped(n) + " взята");
            break;
        case BankOp::Repay:
            // Repaying more than is owed is refused silently and is checked before cash. Owing
            // enough but lacking the cash gets a message instead.
            if (g.bank.credit < n) return;
            if (g.money.cash < n) return screen.message(kNoMoneyTitle, "Нет денег");
            if (!moveWhole({{g.bank.credit, -int64_t{n}}, {g.money.cash, -int64_t{n}}})) return;
            screen.tell("Ссуда " + grouped(n) + " погашена");
            break;
        case BankOp::Deposit:
            // A deposit or withdrawal larger than its source is refused without a word.
            if (g.money.cash < n) return;
            if (!moveWhole({{g.money.cash, -int64_t{n}}, {g.bank.deposit, n}})) return;
            screen.tell("В банк положено " + grouped(n));
            break;
        case BankOp::Withdraw:
            if (g.bank.deposit < n) return;
            if (!moveWhole({{g.bank.deposit, -int64_t{n}}, {g.money.cash, n}})) return;
            screen.tell("Из банка снято " + grouped(n));
            break;
    }
    // This is reached only after a completed operation, since every refusal returns early.
    refreshDisplay(g, screen);
}

void showCreditLimit(const GameState& g, Screen& screen) {
    screen.message("Норма кредита", "Ваша норма: " + num(g.bank.creditLimit));
}

}  // namespace torvel
