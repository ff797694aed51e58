// The market window "Купля/Продажа": prices, buy and hire buttons, sell and dismiss buttons.
#pragma once

#include <QWidget>

#include "core/gamestate.h"
#include "core/random.h"
#include "ui/hoverhelp.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace torvel {

class MarketWindow : public QWidget {
    Q_OBJECT
public:
    MarketWindow(GameState& g, Screen& screen, Random& rng, WindowBus& bus,
                 QWidget* parent = nullptr);

    // Prices and the sell and dismiss buttons, from the record.
    void refresh();

private:
    GameState& g_;
    HoverHelp* hover_;
};

}  // namespace torvel
