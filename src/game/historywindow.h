// "История": charts of the player's money and of the companies' values, the journal of the
// seasons, and the same figures as a table.
#pragma once

#include <QAbstractTableModel>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "core/gamestate.h"
#include "ui/chart.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace torvel {

// The seasons as rows: season, money, then the ten companies.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit HistoryModel(const GameState& g, QObject* parent = nullptr)
        : QAbstractTableModel(parent), g_(g) {}
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    void reload();

private:
    const GameState& g_;
};

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(const GameState& g, Screen& screen, WindowBus& bus, QWidget* parent = nullptr);
    Chart* moneyChart() const { return money_; }
    Chart* companyChart() const { return companies_; }

public slots:
    // Redraws from the record; cheap when no season has passed.
    void refresh();
    void showCompany(int choice);
    void exportCsv();

private:
    const GameState& g_;
    Screen& screen_;
    Chart* money_;
    Chart* companies_;
    QComboBox* company_;
    QPlainTextEdit* journal_;
    HistoryModel* model_;
    QLabel* note_;
    QStringList labels_;  // the seasons' names, shared by both charts
    size_t shown_ = static_cast<size_t>(-1);
};

// "Весна 1999".
QString seasonLabel(const SeasonEntry& e);

}  // namespace torvel
