// The market window "Купля/Продажа": prices, buy and hire buttons, sell and dismiss buttons.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "core/gamestate.h"
#include "core/ids.h"
#include "core/random.h"
#include "screen/screen.h"
#include "ui/hoverhelp.h"
#include "ui/widgets.h"

namespace torvel {

// The names of the market's controls, from the window's own table: the buy or hire button, the
// "-" button that sells or dismisses, and the price box of each row.
QString marketBuyName(AssetId id);
QString marketSellName(AssetId id);
QString marketPriceName(AssetId id);
QString marketBuyName(ServiceId id);
QString marketSellName(ServiceId id);
QString marketPriceName(ServiceId id);
QString marketHireWorkerName();
QString marketDismissWorkerName();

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
