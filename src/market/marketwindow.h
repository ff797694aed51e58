// The market window "Купля/Продажа": prices, buy and hire buttons, sell and dismiss buttons.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <vector>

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
    // A row's price box and "-" button, with the record's figures they follow.
    struct Offer {
        QLineEdit* price;
        const int32_t* value;
        QPushButton* sell;
        const int16_t* count;  // none: the "-" button is always shown
    };

    GameState& g_;
    HoverHelp* hover_;
    std::vector<Offer> offers_;  // every row, in the order they were made
};

}  // namespace torvel
