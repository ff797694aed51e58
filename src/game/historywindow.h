// "История": charts of the player's money and of the companies' values, the journal of the
// seasons, and the same figures as a table.
#pragma once

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <memory>

#include "core/gamestate.h"
#include "screen/screen.h"
#include "ui/chart.h"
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
    // The whole history anew, or nothing of it while the table is out of sight.
    void reload(bool empty = false);
    // The seasons added since the last reload or growth.
    void grow();

private:
    const GameState& g_;
    int rows_ = 0;  // what the views have been told of
};

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(const GameState& g, Screen& screen, WindowBus& bus, QWidget* parent = nullptr);
    ~HistoryWindow() override;
    Chart* moneyChart() const { return money_; }
    Chart* companyChart() const { return companies_; }

public slots:
    // Follows the record: a season end adds its season to the charts, the journal and the
    // table; another history (a new game, a load) redraws them all.
    void refresh();
    void showCompany(int choice);
    void exportCsv();

private:
    void rebuild();
    void append(const SeasonEntry& e);
    // The journal is written when first looked at: a long game's journal costs a window that is
    // opened for its charts nothing.
    void fillJournal();
    // The table too: a long game's table is dear to lay out, and most openings never show it.
    void fillTable();
    // Fills the journal or the table, whichever tab is shown.
    void fillShownTab();
    // Widens the table's columns for the seasons from `from` on. The table does not measure every
    // cell as it would by itself: over a long game that cost more than a frame.
    void fitColumns(size_t from);

    const GameState& g_;
    Screen& screen_;
    Chart* money_;
    Chart* companies_;
    QComboBox* company_;
    QTabWidget* tabs_;
    QPlainTextEdit* journal_;
    bool journalFilled_ = false;
    HistoryModel* model_;
    QTableView* table_ = nullptr;  // made when its tab is first shown
    QWidget* tablePage_;
    QPushButton* csv_;
    bool tableFilled_ = false;
    std::vector<int> columnChars_;  // the longest text of each column so far
    QLabel* note_;
    uint64_t shownIdentity_ = 0;  // the history on screen
    size_t shown_ = 0;            // and how many of its seasons
    // The charts' points, read from the history up to the seasons shown.
    std::unique_ptr<ChartSource> moneyPoints_;
    std::unique_ptr<ChartSource> companyPoints_;
};

// "Весна 1999".
QString seasonLabel(const SeasonEntry& e);
// The season's place in time, counted in seasons, for the charts' year ticks.
int seasonQuarter(const SeasonEntry& e);
// The season in the journal: its name, then what "Итоги сезона:" said of it.
QString journalBlock(const History& h, const SeasonEntry& e);

}  // namespace torvel
