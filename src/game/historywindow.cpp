// The history window, drawn from the record's history.
#include "game/historywindow.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>
#include <cstring>

#include "core/account.h"
#include "core/display.h"
#include "exchange/shares.h"
#include "persistence/gamefiles.h"
#include "persistence/historyfile.h"
#include "ui/reach.h"

namespace torvel {

namespace {

// Ten colours told apart on a light ground, each at least 3 : 1 against white, and by most
// colour-blind eyes as well.
const QColor kPalette[] = {QColor(0, 114, 178),   QColor(184, 118, 0),  QColor(0, 158, 115),
                           QColor(204, 121, 167), QColor(30, 136, 204), QColor(213, 94, 0),
                           QColor(90, 90, 90),    QColor(128, 128, 0),  QColor(120, 60, 160),
                           QColor(200, 30, 60)};

// Dashes and marks, so that lines of one value (a deposit and a credit both at nought, cash
// under wealth) and lines of near colours stay apart.
const Qt::PenStyle kDashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                Qt::DashDotDotLine};
const Marker kMarkers[] = {Marker::Circle, Marker::Square, Marker::Triangle, Marker::Diamond,
                           Marker::Cross};

ChartSeries line(const QString& name, int k) {
    return {name, kPalette[k], {}, kDashes[k % 5], kMarkers[(k + k / 5) % 5]};
}

// Calls use(value, figure) with each figure of a season that has a column of its own in the
// table, in the history file's order: all but the season and the year, which make the label in
// the first column.
template <class Use>
void eachColumn(const SeasonEntry& e, Use&& use) {
    walkSeason(e, [&use](int64_t v, const SeasonFigure& f) {
        if (f.kind != SeasonFigure::Season && f.kind != SeasonFigure::Year) use(v, f);
    });
}

// The same for the money figures, the lines of the money chart.
template <class Use>
void eachMoney(const SeasonEntry& e, Use&& use) {
    walkSeason(e, [&use](int64_t v, const SeasonFigure& f) {
        if (f.kind == SeasonFigure::Money) use(v, f);
    });
}

// The figures that have a column of their own, for the column headers.
const std::vector<SeasonFigure>& columnFigures() {
    static const std::vector<SeasonFigure> figures = [] {
        std::vector<SeasonFigure> out;
        eachColumn({}, [&out](int64_t, const SeasonFigure& f) { out.push_back(f); });
        return out;
    }();
    return figures;
}

// A season's figure in the given place of columnFigures().
int64_t columnFigure(const SeasonEntry& e, size_t place) {
    int64_t value = 0;
    size_t k = 0;
    eachColumn(e, [&](int64_t v, const SeasonFigure&) {
        if (k++ == place) value = v;
    });
    return value;
}

// The characters of a number as plain digits, and as groupedNumber writes it.
int textChars(int64_t v) {
    int digits = 1;
    for (uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); m >= 10;
         m /= 10)
        ++digits;
    return digits + (v < 0);
}
int groupedChars(int64_t v) {
    const int digits = textChars(v) - (v < 0);
    return digits + (digits - 1) / 3 + (v < 0);
}

// Where each money figure lies in a season's entry, and its width, in the history file's order:
// the charts read a season's figures where the history keeps them.
struct FieldPlace {
    size_t offset;
    size_t size;
};
const std::vector<FieldPlace>& moneyPlaces() {
    static const std::vector<FieldPlace> places = [] {
        std::vector<FieldPlace> out;
        SeasonEntry probe;
        walkSeason(probe, [&](auto& v, const SeasonFigure& f) {
            if (f.kind == SeasonFigure::Money)
                out.push_back({static_cast<size_t>(reinterpret_cast<const char*>(&v) -
                                                   reinterpret_cast<const char*>(&probe)),
                               sizeof(v)});
        });
        return out;
    }();
    return places;
}

int64_t figureAt(const SeasonEntry& e, FieldPlace place) {
    const char* at = reinterpret_cast<const char*>(&e) + place.offset;
    if (place.size == sizeof(int16_t)) {
        int16_t v = 0;
        std::memcpy(&v, at, sizeof v);
        return v;
    }
    int32_t v = 0;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// The seasons the window has shown, as a chart's points.
class SeasonPoints : public ChartSource {
public:
    SeasonPoints(const GameState& g, const size_t& shown) : g_(g), shown_(shown) {}
    int points() const override {
        return static_cast<int>(std::min(shown_, g_.history.seasons.size()));
    }
    QString label(int point) const override { return seasonLabel(at(point)); }
    bool timed() const override { return true; }
    int quarter(int point) const override { return seasonQuarter(at(point)); }

protected:
    const SeasonEntry& at(int point) const {
        return g_.history.seasons[static_cast<size_t>(point)];
    }

private:
    const GameState& g_;
    const size_t& shown_;
};

// Cash, wealth, deposit and credit.
class MoneyPoints : public SeasonPoints {
public:
    using SeasonPoints::SeasonPoints;
    double value(size_t line, int point) const override {
        return static_cast<double>(figureAt(at(point), moneyPlaces()[line]));
    }
};

// The companies chosen: all of them, or one.
class CompanyPoints : public SeasonPoints {
public:
    using SeasonPoints::SeasonPoints;
    std::vector<size_t> chosen;
    double value(size_t line, int point) const override {
        return at(point).companyValues[chosen[line]];
    }
};

}  // namespace

HistoryWindow::~HistoryWindow() = default;

QString seasonLabel(const SeasonEntry& e) {
    return qs(seasonName(e.season)) + " " + QString::number(e.year);
}

int seasonQuarter(const SeasonEntry& e) { return e.year * 4 + (e.season - 1); }

QString journalBlock(const History& h, const SeasonEntry& e) {
    QString text = seasonLabel(e) + ":\n";
    // A season's money follows its events; a season without any begins with its money.
    const std::vector<std::string_view> lines = h.lines(e);
    if (lines.empty() || lines.front() == kAccountTitle) text += "    ничего не случилось\n";
    bool money = false;
    for (std::string_view line : lines) {
        text += (money ? "        " : "    ") +
                QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())) + "\n";
        money = money || line == kAccountTitle;
    }
    return text + "\n";
}

int HistoryModel::rowCount(const QModelIndex&) const { return rows_; }

int HistoryModel::columnCount(const QModelIndex&) const {
    return 1 + static_cast<int>(columnFigures().size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        static_cast<size_t>(index.row()) >= g_.history.seasons.size())
        return {};
    const SeasonEntry& e = g_.history.seasons[static_cast<size_t>(index.row())];
    const int c = index.column();
    if (role == Qt::TextAlignmentRole)
        return c == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                      : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    if (c == 0) return seasonLabel(e);
    return groupedNumber(columnFigure(e, static_cast<size_t>(c - 1)));
}

QVariant HistoryModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Vertical) return section + 1;
    if (section == 0) return "Сезон";
    return columnFigures()[static_cast<size_t>(section - 1)].header;
}

void HistoryModel::reload(bool empty) {
    beginResetModel();
    rows_ = empty ? 0 : static_cast<int>(g_.history.seasons.size());
    endResetModel();
}

void HistoryModel::grow() {
    const int rows = static_cast<int>(g_.history.seasons.size());
    if (rows <= rows_) return;
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
}

HistoryWindow::HistoryWindow(const GameState& g, Screen& screen, WindowBus& bus, QWidget* parent)
    : QWidget(parent, Qt::Window),
      g_(g),
      screen_(screen),
      moneyPoints_(std::make_unique<MoneyPoints>(g, shown_)),
      companyPoints_(std::make_unique<CompanyPoints>(g, shown_)) {
    setObjectName("istoriya");
    setWindowTitle("История");

    note_ = new QLabel(
        "История начинается с загрузки игры: файла истории рядом с сохранённой игрой нет или он "
        "повреждён.",
        this);
    note_->setObjectName("lblnote");
    note_->setWordWrap(true);
    note_->setStyleSheet("color: #8a4b00;");

    auto* tabs = tabs_ = new QTabWidget(this);
    tabs->setObjectName("tabs");
    tabs->setAccessibleName("Разделы истории");
    // A logarithmic scale beside each chart: a deposit of thousands is visible beside a wealth
    // of hundreds of millions.
    auto logScale = [](QWidget* page, Chart* chart, const char* name) {
        auto* box = new QCheckBox("Логарифмическая шкала", page);
        box->setObjectName(name);
        box->setAccessibleName("Логарифмическая шкала графика");
        box->setToolTip("Шкала по степеням десяти: малые суммы видны рядом с большими");
        QObject::connect(box, &QCheckBox::toggled, chart, &Chart::setLogScale);
        return box;
    };
    auto* moneyPage = new QWidget(tabs);
    auto* moneyLay = new QVBoxLayout(moneyPage);
    money_ = new Chart(moneyPage);
    money_->setObjectName("chartmoney");
    money_->setAccessibleName("График денег по сезонам");
    money_->setToolTip(
        "Наличные, Состояние, вклад и кредит в конце каждого сезона; стрелки "
        "выбирают сезон");
    moneyLay->addWidget(money_, 1);
    moneyLay->addWidget(logScale(moneyPage, money_, "chklogmoney"));
    tabs->addTab(moneyPage, "Деньги");

    auto* sharesPage = new QWidget(tabs);
    auto* sharesLay = new QVBoxLayout(sharesPage);
    auto* pick = new QHBoxLayout;
    auto* pickLabel = new QLabel("Компания:", sharesPage);
    company_ = new QComboBox(sharesPage);
    company_->setObjectName("cmbcompany");
    company_->setAccessibleName("Компания на графике");
    company_->setToolTip("Какую компанию показать на графике: одну или все сразу");
    company_->addItem("Все компании");
    for (const Company& c : companies()) company_->addItem(c.label);
    pickLabel->setBuddy(company_);
    pick->addWidget(pickLabel);
    pick->addWidget(company_);
    pick->addStretch();
    companies_ = new Chart(sharesPage);
    pick->addWidget(logScale(sharesPage, companies_, "chklogcompanies"));
    companies_->setObjectName("chartcompanies");
    companies_->setAccessibleName("График стоимости компаний по сезонам");
    companies_->setToolTip("Состояние компаний в конце каждого сезона; стрелки выбирают сезон");
    sharesLay->addLayout(pick);
    sharesLay->addWidget(companies_, 1);
    tabs->addTab(sharesPage, "Акции");

    journal_ = new QPlainTextEdit(tabs);
    journal_->setObjectName("txtjournal");
    journal_->setReadOnly(true);
    // Each season is written in at the top; an undo record of every one would only grow.
    journal_->setUndoRedoEnabled(false);
    journal_->setAccessibleName("Журнал сезонов, последний сезон первым");
    journal_->setToolTip("События каждого сезона, последний сезон первым");
    tabs->addTab(journal_, "Журнал");

    // The table itself is made when its tab is first shown.
    auto* tablePage = tablePage_ = new QWidget(tabs);
    tablePage->setObjectName("pagetable");
    auto* tableLay = new QVBoxLayout(tablePage);
    model_ = new HistoryModel(g_, this);
    auto* csv = csv_ = new QPushButton("Сохранить в CSV…", tablePage);
    csv->setObjectName("cmdcsv");
    csv->setAccessibleName("Сохранить таблицу в файл CSV");
    csv->setToolTip(QString("Записать таблицу в файл CSV (UTF-8, разделитель «%1»)")
                        .arg(csvSeparator(QLocale::system())));
    tableLay->addStretch(1);
    tableLay->addWidget(csv, 0, Qt::AlignRight);
    tabs->addTab(tablePage, "Таблица");

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(note_);
    lay->addWidget(tabs, 1);
    resize(760, 480);

    connect(tabs, &QTabWidget::currentChanged, this, &HistoryWindow::fillShownTab);
    connect(company_, &QComboBox::currentIndexChanged, this, &HistoryWindow::showCompany);
    connect(csv, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(&bus, &WindowBus::changed, this, &HistoryWindow::refresh);
    refresh();
    makeReachable(this, WindowKind::Secondary);
}

void HistoryWindow::refresh() {
    const History& h = g_.history;
    note_->setVisible(h.startsAtLoad);
    // Seasons are only ever added to a history; anything else is another history.
    if (h.identity() != shownIdentity_ || h.seasons.size() < shown_) return rebuild();
    for (size_t i = shown_; i < h.seasons.size(); ++i) append(h.seasons[i]);
    const size_t from = shown_;
    shown_ = h.seasons.size();
    money_->grown();
    companies_->grown();
    if (tableFilled_) {
        model_->grow();
        fitColumns(from);
    }
}

void HistoryWindow::rebuild() {
    const History& h = g_.history;
    shownIdentity_ = h.identity();
    shown_ = h.seasons.size();

    std::vector<ChartSeries> money;
    eachMoney({}, [&](int64_t, const SeasonFigure& f) {
        money.push_back(line(f.header, static_cast<int>(money.size())));
    });
    money_->setSource(moneyPoints_.get(), std::move(money));
    showCompany(company_->currentIndex());

    journalFilled_ = false;
    tableFilled_ = false;
    model_->reload(true);
    fillShownTab();
}

void HistoryWindow::fillShownTab() {
    if (tabs_->currentWidget() == journal_) fillJournal();
    if (tabs_->currentWidget() == tablePage_) fillTable();
}

void HistoryWindow::fillTable() {
    if (tableFilled_) return;
    tableFilled_ = true;
    if (!table_) {
        auto* table = table_ = new QTableView(tablePage_);
        table->setObjectName("tblhistory");
        table->setAccessibleName("Таблица сезонов");
        table->setToolTip("Деньги и стоимость компаний в конце каждого сезона, сезон в строке");
        table->setModel(model_);
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
        table->setAlternatingRowColors(true);
        // As every list of the game: Tab leaves it, the arrows move inside.
        table->setTabKeyNavigation(false);
        auto* lay = static_cast<QVBoxLayout*>(tablePage_->layout());
        delete lay->takeAt(0);  // the stretch that held its place
        lay->insertWidget(0, table, 1);
        QWidget::setTabOrder(table, csv_);
        table->show();
    }
    model_->reload();
    fitColumns(0);
}

void HistoryWindow::fitColumns(size_t from) {
    const auto& seasons = g_.history.seasons;
    const int columns = model_->columnCount();
    QHeaderView* header = table_->horizontalHeader();
    if (from == 0) {
        columnChars_.assign(static_cast<size_t>(columns), 0);
        for (int c = 0; c < columns; ++c)
            header->resizeSection(
                c, header->fontMetrics().horizontalAdvance(
                       model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) +
                       24);
    }
    // Digits are all of one width, so the longest text of a column is its widest; lengths are
    // counted, and only the longest is written out and measured.
    const QFontMetrics fm = table_->fontMetrics();
    const size_t rows = std::min(seasons.size(), static_cast<size_t>(model_->rowCount()));
    std::vector<size_t> longest(static_cast<size_t>(columns), rows);
    for (size_t i = from; i < rows; ++i) {
        const SeasonEntry& e = seasons[i];
        size_t c = 0;
        auto measure = [&](int length) {
            int& chars = columnChars_[c];
            if (length > chars) chars = length, longest[c] = i;
            ++c;
        };
        measure(static_cast<int>(qs(seasonName(e.season)).size()) + 1 + textChars(e.year));
        eachColumn(e, [&](int64_t v, const SeasonFigure&) { measure(groupedChars(v)); });
    }
    for (int c = 0; c < columns; ++c) {
        const size_t row = longest[static_cast<size_t>(c)];
        if (row == rows) continue;
        const QString text = model_->index(static_cast<int>(row), c).data().toString();
        const int width = fm.horizontalAdvance(text) + 16;
        if (width > header->sectionSize(c)) header->resizeSection(c, width);
    }
}

void HistoryWindow::fillJournal() {
    if (journalFilled_) return;
    journalFilled_ = true;
    const History& h = g_.history;
    QString text;
    for (auto it = h.seasons.rbegin(); it != h.seasons.rend(); ++it) text += journalBlock(h, *it);
    journal_->setPlainText(text);
}

void HistoryWindow::append(const SeasonEntry& e) {
    // The newest season stands first.
    if (journalFilled_) {
        QTextCursor top(journal_->document());
        top.insertText(journalBlock(g_.history, e));
    }
}

void HistoryWindow::showCompany(int choice) {
    auto* points = static_cast<CompanyPoints*>(companyPoints_.get());
    points->chosen.clear();
    std::vector<ChartSeries> lines;
    for (int c = 0; c < kCompanies; ++c) {
        if (choice > 0 && choice - 1 != c) continue;
        points->chosen.push_back(static_cast<size_t>(c));
        lines.push_back(line(companies()[static_cast<size_t>(c)].label, c));
    }
    companies_->setSource(points, std::move(lines));
}

void HistoryWindow::exportCsv() {
    // The separator of the player's own spreadsheets, named in the file type.
    const char sep = csvSeparator(QLocale::system());
    const QString path = QFileDialog::getSaveFileName(
        this, "Сохранить таблицу", "история.csv",
        QString("Таблицы CSV, UTF-8, разделитель «%1» (*.csv)").arg(sep));
    if (path.isEmpty()) return;
    if (const Result<> written = exportHistoryCsv(g_.history, path, sep); !written)
        screen_.message("Таблица не сохранена",
                        "Не удалось записать «" + ss(path) + "»: " + written.why(), Icon::Critical);
    else
        screen_.tell("Таблица сохранена: " + ss(QDir::toNativeSeparators(path)));
}

}  // namespace torvel
