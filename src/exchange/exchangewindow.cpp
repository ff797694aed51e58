// The exchange window, laid out in twips: a header, ten rows and the help line.
#include "exchange/exchangewindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "core/display.h"
#include "exchange/shares.h"
#include "exchange/trade.h"
#include "ui/keyboard.h"
#include "ui/reach.h"

namespace torvel {

namespace {

// The five figures of a row: field prefix, left, width, column name, value.
struct FieldColumn {
    const char* prefix;
    int left;
    int width;
    const char* title;
    int32_t Stock::*value;
};

const std::array<FieldColumn, ExchangeWindow::kColumnCount> kColumns = {{
    {"txtdahod", 1920, 855, "доход в сезон", &Stock::stakeIncome},
    {"txtstoimost", 3120, 1575, "состояние компании", &Stock::value},
    {"txtstoimostakcii", 5040, 855, "купля", &Stock::buyPrice},
    {"txtprodazaakcii", 6240, 855, "продажа", &Stock::sellPrice},
    {"txtpr", 7200, 615, "%акций", &Stock::stake},
}};

// The names of a company's controls and the name its buttons' help sentences give it (not always
// its row's): the fields are <prefix><fieldStem>, cmd<buttonStem>p buys and cmd<buttonStem>m
// sells.
struct CompanyText {
    CompanyId id;
    const char* fieldStem;
    const char* buttonStem;
    const char* hoverName;
};

constexpr std::array<CompanyText, kCompanyCount> kCompanyTexts = {{
    {CompanyId::Microsoft, "microsoft", "microsoft", "Microsoft"},
    {CompanyId::Ibm, "ibm", "ibm", "IBM"},
    {CompanyId::CocaCola, "mara", "mechta", "Мечта"},
    {CompanyId::RussianOil, "oil", "oil", "RussianOIL"},
    {CompanyId::Mmm, "microsystem", "microsystem", "Microsystem"},
    {CompanyId::Creative, "creative", "creative", "Creative"},
    {CompanyId::Sony, "ntt", "ntt", "NTT"},
    {CompanyId::GeneralMotors, "gramada", "gramada", "Gramada"},
    {CompanyId::Mitsumi, "misumi", "misumi", "Misumi"},
    {CompanyId::Kodak, "kodak", "kodak", "Kodak"},
}};

static_assert(
    [] {
        for (size_t i = 0; i < kCompanyTexts.size(); ++i)
            if (indexOf(kCompanyTexts[i].id) != i) return false;
        return true;
    }(),
    "every company's names sit at its own id");

const CompanyText& textOf(CompanyId c) { return kCompanyTexts[indexOf(c)]; }

// What a column's figure is and how the rules make it.
QString columnHelp(ExchangeColumn column) {
    switch (column) {
        case ExchangeColumn::Income:
            return "Доход в сезон с вашей доли: за каждый ваш процент — десятитысячная доля "
                   "состояния компании; входит в «Доход в сезон»";
        case ExchangeColumn::Value:
            return "Состояние компании: меняется каждый сезон и падает от плохих новостей; ниже "
                   "нуля компания — банкрот";
        case ExchangeColumn::BuyPrice:
            return QString(
                       "Купля: цена 1 % акций — %1/10000 состояния компании, платится "
                       "наличными")
                .arg(kBuyPerMyriad);
        case ExchangeColumn::SellPrice:
            return QString(
                       "Продажа: за 1 % акций вы получите %1/10000 состояния компании — "
                       "%2 % цены покупки")
                .arg(kSellPerMyriad)
                .arg(kSellPerMyriad * 100 / kBuyPerMyriad);
        case ExchangeColumn::Stake:
            return "%акций: ваша доля в компании, от 0 до 100; акции не входят в «Состояние»";
    }
    return {};
}

constexpr const char* kBankruptCost =
    "Компания — банкрот: доход с вашей доли отрицательный каждый сезон, продажа 1 % стоит денег, "
    "а купить её акции нельзя";

const char* const kHeader =
    "Компания             | доход в сезон  |   состояние компании   |        купля       |       "
    "продажа   |  %акций";

}  // namespace

QString exchangeFieldName(CompanyId c, ExchangeColumn column) {
    return QString(kColumns[static_cast<size_t>(column)].prefix) + textOf(c).fieldStem;
}
QString exchangeBuyName(CompanyId c) { return QString("cmd%1p").arg(textOf(c).buttonStem); }
QString exchangeSellName(CompanyId c) { return QString("cmd%1m").arg(textOf(c).buttonStem); }

ExchangeWindow::ExchangeWindow(GameState& g, Screen& screen, WindowBus& bus, QWidget* parent)
    : QWidget(parent, Qt::Window), g_(g) {
    setObjectName("birja");
    setWindowTitle("Биржа");
    setAttribute(Qt::WA_DeleteOnClose);
    // A table cannot wrap: on a screen too narrow for it at the user's font, it is written
    // smaller.
    QFont font = compactFont();
    const int drawn = tw(7935), room = screenRoom(this).width();
    if (drawn * pointsOf(font) / kTwipsPoints > room)
        font.setPointSizeF(kTwipsPoints * room / drawn);
    setFont(font);
    setFixedSize(tw(this, 7935), tw(this, 4455));

    auto* frame = new QGroupBox("Биржа", this);
    frame->setObjectName("frmbirza");
    place(frame, 0, 0, 7935, 4095);
    // The header line, its words set over their columns so that they line up with the figures.
    auto* header = new QWidget(frame);
    header->setObjectName("Label1");
    header->setAccessibleName(QString(kHeader).replace('|', ' ').simplified());
    header->setToolTip(QString(kHeader).simplified());
    place(header, 0, 225, 7935, 255);
    const QStringList words = QString(kHeader).split('|');
    auto caption = [header](const QString& text, int left, int width, Qt::Alignment align) {
        auto* l = new QLabel(text.trimmed(), header);
        l->setAlignment(align | Qt::AlignVCenter);
        place(l, left, 0, width, 255);
        return l;
    };
    auto* help = new QLineEdit(this);
    hover_ = new HoverHelp(help);
    auto* hover = hover_;
    place(help, 0, 4150, 7935, 285);

    hover->add(caption(words[0], 120, 1000, Qt::AlignLeft),
               "Компания: «-» продаёт, «+» покупает 1 % её акций");
    for (size_t k = 0; k < kColumns.size(); ++k)
        hover->add(caption(words[static_cast<qsizetype>(k) + 1], kColumns[k].left - 120,
                           kColumns[k].width + 240, Qt::AlignHCenter),
                   columnHelp(static_cast<ExchangeColumn>(k)));

    const auto list = companies();
    std::vector<KeyRow> keyRows;
    for (int i = 0; i < kCompanies; ++i) {
        const auto row = static_cast<size_t>(i);
        const Company& c = list[row];
        const int top = 480 + 360 * i;
        auto* label = new QLabel(c.label, frame);
        label->setObjectName(QString("Label%1").arg(i + 2));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        place(label, 120, top, 1080, 255);
        names_[row] = label;

        const QString buyText =
            QString("Купить 1 процент акций компании ") + textOf(c.id).hoverName;
        const QString sellText =
            QString("Продать 1 процент акций компании ") + textOf(c.id).hoverName;
        auto* sell = makeButton(frame, exchangeSellName(c.id), "-");
        auto* buy = makeButton(frame, exchangeBuyName(c.id), "+");
        place(sell, 1200, top, 240, 255);  // up to "+", not under it
        place(buy, 1440, top, 255, 255);
        // The hover texts are the game's own; what a screen reader says (the name, and the
        // description that would otherwise be the hover text) names the company of the row.
        for (auto [b, verb] : {std::pair{sell, "Продать"}, std::pair{buy, "Купить"}}) {
            const QString spoken = QString("%1 1 процент акций компании %2").arg(verb, c.label);
            b->setAccessibleName(spoken);
            b->setAccessibleDescription(spoken);
        }
        hover->add(sell, sellText);
        hover->add(buy, buyText);
        const CompanyId id = c.id;
        connect(buy, &QPushButton::clicked, this, [&g, &screen, id] { buyShare(g, screen, id); });
        connect(sell, &QPushButton::clicked, this, [&g, &screen, id] { sellShare(g, screen, id); });

        for (size_t k = 0; k < kColumns.size(); ++k) {
            const FieldColumn& col = kColumns[k];
            auto* f = makeField(frame, exchangeFieldName(c.id, static_cast<ExchangeColumn>(k)));
            f->setFrame(false);
            compact(f);
            f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            f->setAccessibleName(QString("%1: %2").arg(c.label, col.title));
            // A little taller than the row's 195 twips so that the digits are never clipped.
            place(f, col.left, top - 15, col.width, 285);
            hover->add(f,
                       QString("%1. %2").arg(c.label, columnHelp(static_cast<ExchangeColumn>(k))));
            figures_[row][k] = f;
        }
        keyRows.push_back({{sell, buy}, buy, sell});
        keyRows.back().controls.insert(keyRows.back().controls.end(), figures_[row].begin(),
                                       figures_[row].end());
        // The mark of a company below zero sits inside its value's box, left of the figure.
        const FieldColumn& value = kColumns[static_cast<size_t>(ExchangeColumn::Value)];
        auto* mark = new QLabel("банкрот", frame);
        mark->setObjectName(QString("lblbankrot%1").arg(textOf(c.id).fieldStem));
        QFont bold = mark->font();
        bold.setBold(true);
        mark->setFont(bold);
        mark->setAlignment(Qt::AlignCenter);
        mark->setFrameShape(QFrame::Box);
        mark->adjustSize();
        mark->setGeometry(tw(value.left) + 2, tw(top - 15) + 2,
                          mark->fontMetrics().horizontalAdvance(mark->text()) + 8, tw(285) - 4);
        hover->add(mark, QString("%1. %2").arg(c.label, kBankruptCost));
        mark->hide();
        bankruptMarks_[row] = mark;
    }

    walkRows(this, KeyWindow::Exchange, std::move(keyRows));
    connect(&bus, &WindowBus::changed, this, &ExchangeWindow::refresh);
    // Each company's prices and the player's stake income follow from its value, then the
    // deposit interest and the wealth are recounted; nothing is drawn from the generator.
    deriveSharePrices(g, screen);
    refreshDisplay(g, screen);
    refresh();
    makeReachable(this, WindowKind::Secondary);
}

void ExchangeWindow::refresh() {
    for (size_t i = 0; i < figures_.size(); ++i) {
        const Stock& s = g_.exchange[idAt<CompanyId>(i)];
        if ((s.value < 0) != bankrupt_[i]) markBankrupt(i, s.value < 0);
        for (size_t k = 0; k < kColumns.size(); ++k)
            setText(figures_[i][k], qnum(s.*kColumns[k].value));
    }
}

void ExchangeWindow::markBankrupt(size_t row, bool bankrupt) {
    bankrupt_[row] = bankrupt;
    const Company& c = companies()[row];
    QLineEdit* value = figures_[row][static_cast<size_t>(ExchangeColumn::Value)];
    QLabel* mark = bankruptMarks_[row];
    mark->setVisible(bankrupt);
    // The figure keeps to the right of the mark; a figure too wide for what is left is written
    // smaller, as any other.
    value->setTextMargins(kCompactInset + (bankrupt ? mark->width() + 2 : 0), 0, kCompactInset, 0);
    const QString column = kColumns[static_cast<size_t>(ExchangeColumn::Value)].title;
    value->setAccessibleName(bankrupt ? QString("%1: %2, банкрот").arg(c.label, column)
                                      : QString("%1: %2").arg(c.label, column));
    names_[row]->setAccessibleName(bankrupt ? QString("%1, банкрот").arg(c.label) : QString());
    const QString help = QString("%1. %2").arg(c.label, columnHelp(ExchangeColumn::Value));
    hover_->add(value, bankrupt ? help + ". " + kBankruptCost : help);
}

}  // namespace torvel
