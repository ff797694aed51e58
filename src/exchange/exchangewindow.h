// The exchange window "Биржа": ten companies, their figures and the one-percent trades.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <array>

#include "core/gamestate.h"
#include "core/ids.h"
#include "screen/screen.h"
#include "ui/hoverhelp.h"
#include "ui/widgets.h"

namespace torvel {

// The figures of a row, in the order of its columns.
enum class ExchangeColumn { Income, Value, BuyPrice, SellPrice, Stake };

// The names of the exchange's controls, from the window's own table: a company's figure in a
// column, and its "+" and "-" buttons.
QString exchangeFieldName(CompanyId c, ExchangeColumn column);
QString exchangeBuyName(CompanyId c);
QString exchangeSellName(CompanyId c);

class ExchangeWindow : public QWidget {
    Q_OBJECT
public:
    ExchangeWindow(GameState& g, Screen& screen, WindowBus& bus, QWidget* parent = nullptr);
    void refresh();

    // The figures of a row: income, value, buy price, sell price, stake.
    static constexpr size_t kColumnCount = static_cast<size_t>(ExchangeColumn::Stake) + 1;

private:
    GameState& g_;
    // Each company's figures, in the order of the companies and of the columns.
    std::array<std::array<QLineEdit*, kColumnCount>, kCompanies> figures_{};
};

}  // namespace torvel
