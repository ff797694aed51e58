// The exchange window "Биржа": ten companies, their figures and the one-percent trades.
#pragma once

#include <QLabel>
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
    // Marks a company below zero, or takes the mark away: in words beside its value, in what the
    // screen reader hears of the row and in what its value's hover says holding it costs.
    void markBankrupt(size_t row, bool bankrupt);

    GameState& g_;
    HoverHelp* hover_ = nullptr;
    // Each company's figures, in the order of the companies and of the columns.
    std::array<std::array<QLineEdit*, kColumnCount>, kCompanies> figures_{};
    std::array<QLabel*, kCompanies> names_{}, bankruptMarks_{};
    std::array<bool, kCompanies> bankrupt_{};
};

}  // namespace torvel
