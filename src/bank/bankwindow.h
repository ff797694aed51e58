// The bank window "Банк": 22 amount buttons and the credit limit.
#pragma once

#include <QWidget>

#include "core/gamestate.h"
#include "ui/screen.h"

namespace torvel {

class BankWindow : public QWidget {
    Q_OBJECT
public:
    BankWindow(GameState& g, Screen& screen, QWidget* parent = nullptr);
};

}  // namespace torvel
