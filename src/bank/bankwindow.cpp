// The bank window, built from the table of its buttons.
#include "bank/bankwindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

#include "bank/bank.h"
#include "ui/reach.h"
#include "ui/widgets.h"

namespace torvel {

namespace {

// The amount buttons are named cmd<amount> and the operation's letters, by BankOp.
constexpr std::array<const char*, 4> kNameEnds = {"p", "m", "vp", "vm"};
// The build fails if a BankOp is added after Withdraw without a matching name ending, because
// bankButtonName indexes kNameEnds by the enum's value with no check.
static_assert(static_cast<size_t>(BankOp::Withdraw) + 1 == kNameEnds.size());

// The name a screen reader speaks: the operation's verb with the amount, e.g. Repay 1000 gives
// "Вернуть ссуду 1000".
QString spokenName(const BankButton& b) {
    switch (b.op) {
        case BankOp::TakeCredit:
            return QString("Взять ссуду %1").arg(b.amount);
        case BankOp::Repay:
            return QString("Вернуть ссуду %1").arg(b.amount);
        case BankOp::Deposit:
            return QString("Сделать вклад %1").arg(b.amount);
        case BankOp::Withdraw:
            return QString("Снять со вклада %1").arg(b.amount);
    }
    // Reached only for a value outside the four enumerators; the button then gets an empty name.
    return {};
}

// What an amount does, with the term that follows it.
QString hoverText(const BankButton& b) {
    // The percentages are filled in from kCreditPercent and kDepositPercent, so the text follows
    // those values.
    switch (b.op) {
        case BankOp::TakeCredit:
            return QString(
                       "Взять ссуду %1: наличные и долг растут на неё; долг растёт на %2 % за "
                       "сезон, весь долг — не больше нормы кредита")
                .arg(b.amount)
                .arg(kCreditPercent);
        case BankOp::Repay:
            return QString("Вернуть %1 из наличных в счёт ссуды, если долг не меньше")
                .arg(b.amount);
        case BankOp::Deposit:
            return QString(
                       "Положить %1 из наличных во вклад: он приносит %2 % в год и входит в "
                       "Состояние")
                .arg(b.amount)
                .arg(kDepositPercent);
        case BankOp::Withdraw:
            return QString("Снять %1 со вклада в наличные, если на вкладе не меньше").arg(b.amount);
    }
    return {};
}

}  // namespace

// Amount first, then the operation's ending: TakeCredit 1000 gives "cmd1000p", Withdraw 500 gives
// "cmd500vm".
QString bankButtonName(BankOp op, int32_t amount) {
    return QString("cmd%1%2").arg(amount).arg(kNameEnds[static_cast<size_t>(op)]);
}

BankWindow::BankWindow(GameState& g, Screen& screen, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName("bankir");
    setWindowTitle("Банк");
    // Closing frees the window; the lambdas below hold g and screen by reference, so both must
    // outlive it.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* lay = new QVBoxLayout(this);
    auto* limit = makeButton(this, "cmdnormakredita", "Норма кредита");
    limit->setToolTip(
        "Показать норму кредита: больше неё банк не даст; она растёт с каждой "
        "покупкой бизнеса или имущества");
    lay->addWidget(limit);
    connect(limit, &QPushButton::clicked, this, [&g, &screen] { showCreditLimit(g, screen); });

    auto* frame = new QGroupBox("Банк", this);
    frame->setObjectName("frmbank");
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(4);
    auto* ssuda = new QLabel("     Взять ссуду", frame);
    ssuda->setObjectName("lblssuda");
    auto* vklad = new QLabel("Сделать вклад", frame);
    vklad->setObjectName("lblvklad");
    grid->addWidget(ssuda, 0, 0, 1, 2);
    grid->addWidget(vklad, 0, 3, 1, 2);
    // Column 2 stays empty as a gap of at least 16 px between the credit columns 0–1 and the
    // deposit columns 3–4.
    grid->setColumnMinimumWidth(2, 16);

    // Credit and deposit pairs fill their own columns side by side, so each side counts its rows
    // on its own.
    int creditRow = 1, depositRow = 1;
    for (const BankButton& b : bankButtons()) {
        const bool plus = b.op == BankOp::TakeCredit || b.op == BankOp::Deposit;
        const bool credit = b.op == BankOp::TakeCredit || b.op == BankOp::Repay;
        auto* button = makeButton(frame, bankButtonName(b.op, b.amount),
                                  plus ? QString::number(b.amount) : "-");
        button->setAccessibleName(spokenName(b));
        button->setToolTip(hoverText(b));
        if (plus)
            button->setMinimumWidth(90);
        else
            button->setFixedWidth(28);
        // A reference, so the increment below moves the counter of the side this button belongs
        // to.
        int& row = credit ? creditRow : depositRow;
        // Credit "+" goes to column 0, its "-" to 1; deposit "+" to 3, its "-" to 4.
        grid->addWidget(button, row, (credit ? 0 : 3) + (plus ? 0 : 1));
        // The row moves on only after a "-" button, so each "+" must come before its "-" in
        // bankButtons(). For example, the first credit pair fills (1,0) and (1,1), then creditRow
        // becomes 2.
        if (!plus) ++row;
        // op and amount are copied into each lambda, so every button keeps its own values after
        // the loop moves on.
        connect(button, &QPushButton::clicked, this,
                [&g, &screen, op = b.op, n = b.amount] { bankOperation(g, screen, op, n); });
    }
    // Row 7 takes any extra height.
    grid->setRowStretch(7, 1);
    lay->addWidget(frame);
    makeReachable(this, WindowKind::Secondary);
}

}  // namespace torvel
