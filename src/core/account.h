// The season's money as the results window and the journal tell it: the cash at the start, each
// heading that moved it, the cash at the end, and beside the cash what the season did to the
// deposit and the credit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/gamestate.h"

namespace torvel {

enum class AccountRole : uint8_t {
    Start,    // the cash the season began with
    Heading,  // one heading's change of the cash, never nought
    End,      // the cash the season ended with: the start and every heading, exactly
    Beside,   // a change of the deposit or the credit, which the cash does not hold
};

struct AccountRow {
    AccountRole role;
    std::string label;
    int64_t amount;
};

// The rows of an ended season's ledger, the cash it ended with last.
std::vector<AccountRow> seasonAccount(const Ledger& l, int32_t cashAtEnd);
// "Доход дел: +16 000": a change is signed, a sum of cash is not.
std::string accountLine(const AccountRow& row);
std::vector<std::string> accountLines(const std::vector<AccountRow>& rows);

// The journal's title above a season's money.
inline constexpr const char* kAccountTitle = "Деньги сезона:";
// What a heading is called in the breakdown.
std::string flowName(Flow f);

}  // namespace torvel
