// The bank window "Банк": 22 amount buttons and the credit limit.
#pragma once

#include <QWidget>

#include "bank/bank.h"
#include "core/gamestate.h"
#include "screen/screen.h"

namespace torvel {

// The name of the bank's button for an operation and its amount, e.g. cmd1000p.
QString bankButtonName(BankOp op, int32_t amount);

class BankWindow : public QWidget {
    Q_OBJECT
public:
    BankWindow(GameState& g, Screen& screen, QWidget* parent = nullptr);
};

}  // namespace torvel
