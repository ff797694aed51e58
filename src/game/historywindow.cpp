// The history window, drawn from the record's history.
#include "game/historywindow.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "core/display.h"
#include "exchange/shares.h"
#include "persistence/gamefiles.h"

namespace torvel {

namespace {

// Ten colours told apart on a light ground, and by most colour-blind eyes as well.
const QColor kPalette[] = {QColor(0, 114, 178),   QColor(230, 159, 0),  QColor(0, 158, 115),
                           QColor(204, 121, 167), QColor(86, 180, 233), QColor(213, 94, 0),
                           QColor(90, 90, 90),    QColor(170, 170, 0),  QColor(120, 60, 160),
                           QColor(200, 30, 60)};

constexpr int kMoneyColumns = 4;  // cash, wealth, deposit, credit
const char* const kMoneyNames[kMoneyColumns] = {"Наличные", "Состояние", "В банке", "Кредит"};

int32_t moneyOf(const SeasonEntry& e, int column) {
    switch (column) {
        case 0:
            return e.nalichnie;
        case 1:
            return e.all;
        case 2:
            return e.bank;
        default:
            return e.kredit;
    }
}

}  // namespace

QString seasonLabel(const SeasonEntry& e) {
    return qs(seasonName(e.sezon)) + " " + QString::number(e.god);
}

int HistoryModel::rowCount(const QModelIndex&) const {
    return static_cast<int>(g_.history.seasons.size());
}

int HistoryModel::columnCount(const QModelIndex&) const { return 1 + kMoneyColumns + kCompanies; }

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const SeasonEntry& e = g_.history.seasons[static_cast<size_t>(index.row())];
    const int c = index.column();
    if (role == Qt::TextAlignmentRole)
        return c == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                      : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    if (c == 0) return seasonLabel(e);
    const int32_t v = c <= kMoneyColumns ? moneyOf(e, c - 1)
                                         : e.stoimost[static_cast<size_t>(c - 1 - kMoneyColumns)];
    return groupedNumber(v);
}

QVariant HistoryModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Vertical) return section + 1;
    if (section == 0) return "Сезон";
    if (section <= kMoneyColumns) return kMoneyNames[section - 1];
    return companies()[static_cast<size_t>(section - 1 - kMoneyColumns)].label;
}

void HistoryModel::reload() {
    beginResetModel();
    endResetModel();
}

HistoryWindow::HistoryWindow(const GameState& g, Screen& screen, WindowBus& bus, QWidget* parent)
    : QWidget(parent, Qt::Window), g_(g), screen_(screen) {
    setObjectName("istoriya");
    setWindowTitle("История");

    note_ = new QLabel(
        "История начинается с загрузки игры: файла истории рядом с сохранённой игрой нет или он "
        "повреждён.",
        this);
    note_->setObjectName("lblnote");
    note_->setWordWrap(true);
    note_->setStyleSheet("color: #8a4b00;");

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("tabs");
    money_ = new Chart(tabs);
    money_->setObjectName("chartmoney");
    money_->setAccessibleName("График денег по сезонам");
    tabs->addTab(money_, "Деньги");

    auto* sharesPage = new QWidget(tabs);
    auto* sharesLay = new QVBoxLayout(sharesPage);
    auto* pick = new QHBoxLayout;
    auto* pickLabel = new QLabel("Компания:", sharesPage);
    company_ = new QComboBox(sharesPage);
    company_->setObjectName("cmbcompany");
    company_->setAccessibleName("Компания на графике");
    company_->addItem("Все компании");
    for (const Company& c : companies()) company_->addItem(c.label);
    pickLabel->setBuddy(company_);
    pick->addWidget(pickLabel);
    pick->addWidget(company_);
    pick->addStretch();
    companies_ = new Chart(sharesPage);
    companies_->setObjectName("chartcompanies");
    companies_->setAccessibleName("График стоимости компаний по сезонам");
    sharesLay->addLayout(pick);
    sharesLay->addWidget(companies_, 1);
    tabs->addTab(sharesPage, "Акции");

    journal_ = new QPlainTextEdit(tabs);
    journal_->setObjectName("txtjournal");
    journal_->setReadOnly(true);
    journal_->setAccessibleName("Журнал сезонов, последний сезон первым");
    tabs->addTab(journal_, "Журнал");

    auto* tablePage = new QWidget(tabs);
    auto* tableLay = new QVBoxLayout(tablePage);
    model_ = new HistoryModel(g_, this);
    auto* table = new QTableView(tablePage);
    table->setObjectName("tblhistory");
    table->setAccessibleName("Таблица сезонов");
    table->setModel(model_);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column widths from the first hundred seasons: a long game opens as quickly as a short one.
    table->horizontalHeader()->setResizeContentsPrecision(100);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setAlternatingRowColors(true);
    auto* csv = new QPushButton("Сохранить в CSV…", tablePage);
    csv->setObjectName("cmdcsv");
    csv->setAccessibleName("Сохранить таблицу в файл CSV");
    csv->setToolTip("Записать таблицу в файл CSV (UTF-8)");
    tableLay->addWidget(table, 1);
    tableLay->addWidget(csv, 0, Qt::AlignRight);
    tabs->addTab(tablePage, "Таблица");

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(note_);
    lay->addWidget(tabs, 1);
    resize(760, 480);

    connect(company_, &QComboBox::currentIndexChanged, this, &HistoryWindow::showCompany);
    connect(csv, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(&bus, &WindowBus::changed, this, &HistoryWindow::refresh);
    refresh();
}

void HistoryWindow::refresh() {
    const auto& seasons = g_.history.seasons;
    note_->setVisible(g_.history.startsAtLoad);
    if (seasons.size() == shown_) return;
    shown_ = seasons.size();

    labels_.clear();
    labels_.reserve(static_cast<qsizetype>(seasons.size()));
    for (const SeasonEntry& e : seasons) labels_ << seasonLabel(e);
    std::vector<ChartSeries> money;
    for (int c = 0; c < kMoneyColumns; ++c) {
        ChartSeries s{kMoneyNames[c], kPalette[c], {}};
        s.values.reserve(seasons.size());
        for (const SeasonEntry& e : seasons) s.values.push_back(moneyOf(e, c));
        money.push_back(std::move(s));
    }
    money_->setData(labels_, std::move(money));
    showCompany(company_->currentIndex());

    QString text;
    for (auto it = seasons.rbegin(); it != seasons.rend(); ++it) {
        text += seasonLabel(*it) + ":\n";
        if (it->lineCount == 0) text += "    ничего не случилось\n";
        for (std::string_view line : g_.history.lines(*it))
            text +=
                "    " + QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())) + "\n";
        text += "\n";
    }
    journal_->setPlainText(text);
    model_->reload();
}

void HistoryWindow::showCompany(int choice) {
    const auto& seasons = g_.history.seasons;
    std::vector<ChartSeries> lines;
    for (int c = 0; c < kCompanies; ++c) {
        if (choice > 0 && choice - 1 != c) continue;
        ChartSeries s{companies()[static_cast<size_t>(c)].label, kPalette[c], {}};
        s.values.reserve(seasons.size());
        for (const SeasonEntry& e : seasons) s.values.push_back(e.stoimost[static_cast<size_t>(c)]);
        lines.push_back(std::move(s));
    }
    companies_->setData(labels_, std::move(lines));
}

void HistoryWindow::exportCsv() {
    const QString path = QFileDialog::getSaveFileName(this, "Сохранить таблицу", "история.csv",
                                                      "Таблицы CSV (*.csv)");
    if (path.isEmpty()) return;
    if (QString why = exportHistoryCsv(g_.history, path); !why.isEmpty())
        screen_.message("Таблица не сохранена",
                        "Не удалось записать «" + ss(path) + "»: " + ss(why), Icon::Critical);
}

}  // namespace torvel
