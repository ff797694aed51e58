// The exchange window "Биржа": ten companies, their figures and the one-percent trades.
#pragma once

#include <QWidget>

#include "core/gamestate.h"
#include "ui/hoverhelp.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace torvel {

class ExchangeWindow : public QWidget {
    Q_OBJECT
public:
    ExchangeWindow(GameState& g, Screen& screen, WindowBus& bus, QWidget* parent = nullptr);
    void refresh();

private:
    GameState& g_;
};

}  // namespace torvel
