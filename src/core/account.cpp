// The season's breakdown, line by line.
#include "core/account.h"

#include "core/numbers.h"

namespace torvel {

namespace {

// These are read by Flow id in flowName, one name for each heading of the season's breakdown.
constexpr ById<Flow, const char*> kFlowNames = {{
    "Доход дел",
    "Расходы: содержание и жалованье",
    "Доход с акций",
    "Покупки и найм",
    "Продажи",
    "Акции куплены и проданы",
    "Банк: вклады, снятия, кредит",
    "Кражи",
    "Курс поднятия здоровья",
    "Казино",
}};

}  // namespace

std::string flowName(Flow f) { return kFlowNames[f]; }

// Rows come out in this order: the start, each non-zero heading in Flow order, the end, then the
// non-zero changes beside the cash. A season whose cash never moved therefore gives only Start and
// End. The robbed amount is negated so that it reads as a loss: robbed 3000 becomes -3000.
std::vector<AccountRow> seasonAccount(const Ledger& l, int32_t cashAtEnd) {
    std::vector<AccountRow> rows;
    rows.push_back({AccountRole::Start, "Наличные в начале сезона", l.cashAtStart});
    for (Flow f : allIds<Flow>())
        if (l.flows[f] != 0) rows.push_back({AccountRole::Heading, flowName(f), l.flows[f]});
    rows.push_back({AccountRole::End, "Наличные в конце сезона", cashAtEnd});
    // The deposit and the credit moved beside the cash: told, but not in its sum.
    const std::pair<const char*, int64_t> beside[] = {
        {"Проценты по вкладу (в банк)", l.depositInterest},
        {"Ограбление банка (со вклада)", -l.robbed},
        {"Проценты по кредиту (к долгу)", l.creditInterest},
    };
    for (const auto& [label, amount] : beside)
        if (amount != 0) rows.push_back({AccountRole::Beside, label, amount});
    return rows;
}

std::string accountLine(const AccountRow& row) {
    // Only changes get a plus. A Heading or Beside row above zero is prefixed with "+", while
    // Start and End rows, and any amount of zero or below, go to grouped as they are.
    const bool signedAmount = row.role == AccountRole::Heading || row.role == AccountRole::Beside;
    return row.label + ": " + (signedAmount && row.amount > 0 ? "+" : "") + grouped(row.amount);
}

std::vector<std::string> accountLines(const std::vector<AccountRow>& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const AccountRow& r : rows) lines.push_back(accountLine(r));
    return lines;
}

}  // namespace torvel
