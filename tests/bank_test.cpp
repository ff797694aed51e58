// The bank's four operations, their limits and messages.
#include "bank/bank.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// Fixture whose credit limit of 5000 and cash of 100000 leave room for every operation, so any
// refusal in a test comes from the amount alone; the Recorder collects what bankOperation shows
// and counts its redraws.
struct Teller {
    GameState g;
    Recorder screen;
    Teller() {
        g.bank.creditLimit = 5000;
        g.money.cash = 100000;
    }
    // Repeats one button `times` times, each a separate bankOperation call, so five presses of
    // 1000 are five checks against the limit, not one of 5000.
    void press(BankOp op, int32_t n, int times = 1) {
        for (int i = 0; i < times; ++i) bankOperation(g, screen, op, n);
    }
};

}  // namespace

// The limit is inclusive: 5 × 1000 reaches exactly 5000 and adds 5000 to cash. The sixth press is
// refused, leaves credit unchanged and adds no change, so changes stays at 5.
TEST(Bank, CreditUpToTheLimitInclusive) {
    Teller b;
    b.press(BankOp::TakeCredit, 1000, 5);
    EXPECT_EQ(b.g.bank.credit, 5000);
    EXPECT_EQ(b.g.money.cash, 105000);
    EXPECT_TRUE(b.screen.messages.empty());
    b.press(BankOp::TakeCredit, 1000);
    EXPECT_EQ(
        b.screen.messages,
        (std::vector<Shown>{{"Недадим", "Больше мы тебе ничего не дадим вот твоя норма: 5000"}}));
    EXPECT_EQ(b.g.bank.credit, 5000);
    EXPECT_EQ(b.screen.changes, 5);
}

// A repayment above the debt is ignored rather than capped. Fifty repayments of 1 bring 50 down to
// 0 and cost exactly 50 cash.
TEST(Bank, RepayingMoreThanOwedIsIgnoredAndOnesClearIt) {
    Teller b;
    b.g.bank.credit = 50;
    b.press(BankOp::Repay, 100);
    EXPECT_EQ(b.g.bank.credit, 50);
    EXPECT_TRUE(b.screen.messages.empty());
    b.press(BankOp::Repay, 1, 50);
    EXPECT_EQ(b.g.bank.credit, 0);
    EXPECT_EQ(b.g.money.cash, 100000 - 50);
}

TEST(Bank, RepayingWithoutCashSaysSo) {
    Teller b;
    b.g.bank.credit = 1000;
    b.g.money.cash = 999;
    b.press(BankOp::Repay, 1000);
    EXPECT_EQ(b.screen.messages, (std::vector<Shown>{{"Нет денег", "Нет денег"}}));
    EXPECT_EQ(b.g.bank.credit, 1000);
    EXPECT_EQ(b.g.money.cash, 999);
}

TEST(Bank, DepositAndWithdraw) {
    Teller b;
    b.g.money.cash = 1000;
    b.press(BankOp::Deposit, 10000);  // more than the cash: ignored
    EXPECT_EQ(b.g.bank.deposit, 0);
    b.press(BankOp::Deposit, 1000);
    EXPECT_EQ(b.g.money.cash, 0);
    EXPECT_EQ(b.g.bank.deposit, 1000);
    // The yearly interest follows the deposit: 5 % of 1000 is 50.
    EXPECT_EQ(b.g.bank.yearlyInterest, 50);
    b.press(BankOp::Withdraw, 10000);  // more than the deposit: ignored
    EXPECT_EQ(b.g.bank.deposit, 1000);
    b.press(BankOp::Withdraw, 1000);
    EXPECT_EQ(b.g.money.cash, 1000);
    EXPECT_EQ(b.g.bank.deposit, 0);
    EXPECT_TRUE(b.screen.messages.empty());
}

TEST(Bank, CreditLimitMessageAndHugeSums) {
    Teller b;
    showCreditLimit(b.g, b.screen);
    EXPECT_EQ(b.screen.messages, (std::vector<Shown>{{"Норма кредита", "Ваша норма: 5000"}}));
    b.g.bank.creditLimit = INT32_MAX;
    b.g.bank.credit = INT32_MAX - 5;
    // With the limit at INT32_MAX itself, INT32_MAX - 5 plus 1000000 exceeds it only when the sum
    // is taken in a type wider than 32 bits.
    b.press(BankOp::TakeCredit, 1000000);  // over the limit, computed without wrapping
    EXPECT_EQ(b.g.bank.credit, INT32_MAX - 5);
}

TEST(Bank, TwentyTwoButtonsInFourFamilies) {
    std::set<std::pair<BankOp, int32_t>> buttons;
    int perOp[4] = {};
    for (const BankButton& b : bankButtons()) {
        buttons.insert({b.op, b.amount});
        // perOp is indexed by the enum's value, so this relies on BankOp's four values being 0 to
        // 3. The counts sum to 22, which matches the set size, so no button repeats an (op,
        // amount) pair.
        ++perOp[static_cast<int>(b.op)];
    }
    EXPECT_EQ(buttons.size(), 22u);
    EXPECT_EQ(perOp[0], 6);
    EXPECT_EQ(perOp[1], 6);
    EXPECT_EQ(perOp[2], 5);
    EXPECT_EQ(perOp[3], 5);
    EXPECT_TRUE(buttons.count({BankOp::Withdraw, 10000000}));
    EXPECT_TRUE(buttons.count({BankOp::TakeCredit, 1}));
}
