// The market window, laid out in twips as three frames side by side with a help line below.
#include "market/marketwindow.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <span>

#include "market/assets.h"
#include "market/pricelist.h"
#include "ui/keyboard.h"
#include "ui/reach.h"

namespace torvel {

namespace {

// Small drawings at the left edge of the property frame: a house, a car, a coin.
class Picture : public QWidget {
public:
    // The object name runs from picul1 to picul3 by kind. Mouse events pass through to what lies
    // beneath, so a drawing never takes a click meant for a row's buttons.
    Picture(int kind, QWidget* parent) : QWidget(parent), kind_(kind) {
        setObjectName(QString("picul%1").arg(kind + 1));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        markImage(this, kind == 0 ? "Дом" : kind == 1 ? "Машина" : "Золотая монета");
    }

protected:
    // Drawn at every paint from the widget's current size, inset 3 pixels on each side, so it
    // scales with whatever size place() gives it. Kind 0 is the house, 1 the car, and any other
    // value the coin.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        switch (kind_) {
            case 0: {  // house
                p.setBrush(QColor(200, 120, 80));
                // The roof is a triangle from the left and right edges at mid-height up to the top
                // centre. The wall fills the lower half, inset 4 pixels on each side.
                QPolygonF roof{{r.left(), r.center().y()},
                               {r.center().x(), r.top()},
                               {r.right(), r.center().y()}};
                p.drawPolygon(roof);
                p.setBrush(QColor(240, 220, 170));
                p.drawRect(QRectF(r.left() + 4, r.center().y(), r.width() - 8, r.height() / 2));
                break;
            }
            case 1: {  // car
                p.setBrush(QColor(70, 110, 190));
                // The body is 10 pixels tall just above and below mid-height, with a 9-pixel cabin
                // above it; the wheels sit 7 pixels in from each side.
                p.drawRoundedRect(QRectF(r.left(), r.center().y() - 4, r.width(), 10), 3, 3);
                p.drawRoundedRect(QRectF(r.left() + 6, r.center().y() - 11, r.width() - 14, 9), 3,
                                  3);
                p.setBrush(QColor(40, 40, 40));
                p.drawEllipse(QPointF(r.left() + 7, r.center().y() + 7), 3.5, 3.5);
                p.drawEllipse(QPointF(r.right() - 7, r.center().y() + 7), 3.5, 3.5);
                break;
            }
            default: {  // gold coin
                p.setBrush(QColor(230, 190, 60));
                // The radius is the width divided by 2.6, so on a 60-pixel inset square the coin
                // is about 46 pixels across.
                p.drawEllipse(r.center(), r.width() / 2.6, r.width() / 2.6);
                QFont sign = font();
                // Bold and unstretched, sized from the widget's height: a 48-pixel widget gets a
                // 12-pixel sign, and the max keeps at least 1 pixel on tiny widgets.
                sign.setStretch(QFont::Unstretched);
                sign.setBold(true);
                sign.setPixelSize(std::max(1, height() / 4));  // as large as the coin is
                p.setFont(sign);
                p.drawText(r, Qt::AlignCenter, "$");
                break;
            }
        }
    }

private:
    int kind_;
};

// What the player reads of a row and the names of its controls: cmd<key> buys or hires,
// cmds<key> sells or dismisses.
template <class Id>
struct RowText {
    Id id;
    // key builds both button names; priceBox is the field's object name, used as it stands.
    const char* key;
    const char* caption;  // the buy button's caption and the price box's spoken name
    const char* help;     // the buy button's help line
    const char* priceBox;
};

// Read through rowOf with indexOf(id); the static_assert below checks each row's id against its
// position.
constexpr std::array<RowText<AssetId>, kAssetCount> kAssetRows = {{
    {AssetId::Bar, "bar", "Бар", "Купить бар", "txtcenabara"},
    {AssetId::Diner, "zabegalovka", "Забегаловка", "Купить забегаловку", "txtcenazabegalovki"},
    {AssetId::Tenement, "dom", "Дом", "Купить дом", "txtcenadoma"},
    {AssetId::Hotel3, "hotel3", "Отель***", "Купить трехзвёздочный отель", "txtcenahotel3"},
    {AssetId::Hotel4, "hotel4", "Отель****", "Купить четырёхзвёздочный отель", "txtcenahotel4"},
    {AssetId::Hotel5, "hotel5", "Отель*****", "Купить пятизвёздочный отель", "txtcenahotel5"},
    {AssetId::Airport, "airport", "Аэропорт", "Купить аэропорт", "txtcenaairporta"},
    {AssetId::Factory, "fabrika", "Фабрика", "Купить фабрику", "txtcenafabriki"},
    {AssetId::Plant, "zavod", "Завод", "Купить завод", "txtcenazavoda"},
    {AssetId::Motorcycle, "motocikl", "Мотоцикл", "Купить мотоцикл", "txtcenamotocikl"},
    {AssetId::Car, "car", "Машина", "Купить машину", "txtcenacar"},
    {AssetId::Flat, "home", "Квартира", "Купить квартиру", "txtcenahome"},
    {AssetId::Villa, "willa", "Вилла", "Купить виллу", "txtcenawilla"},
    {AssetId::Plane, "air", "Самолёт", "Купить самолёт", "txtcenaair"},
    {AssetId::Palace, "castle", "Дворец", "Купить дворец", "txtcenacastle"},
}};

constexpr std::array<RowText<ServiceId>, kServiceCount> kServiceRows = {{
    {ServiceId::Doctor, "vrach", "Врач", "Нанять врача", "txtcenavrach"},
    {ServiceId::Lawyer, "advokat", "Адвокат", "Нанять адвоката", "txtcenaadvokat"},
    {ServiceId::Guards, "ohrana", "Охрана", "Нанять охрану", "txtcenaohrana"},
}};

// The workers' row: its "-" button's name keeps a pattern of its own.
constexpr RowText<int> kWorkerRow{0, "raboci", "Рабочий", "Нанять рабочего", "txtcenarabochego"};
// Kept apart because the worker's dismiss button is not cmds plus the key. marketDismissWorkerName
// returns this literal, while the hire button still follows cmd plus the key.
constexpr const char* kWorkerSellName = "cmdrabocisell";

// The same check as the asset table's, made through indexOf; a misplaced row stops the build with
// the message given.
template <class Row, size_t N>
constexpr bool rowsAtTheirIds(const std::array<Row, N>& rows) {
    for (size_t i = 0; i < N; ++i)
        if (indexOf(rows[i].id) != i) return false;
    return true;
}
static_assert(rowsAtTheirIds(kAssetRows), "every asset's row sits at its own id");
static_assert(rowsAtTheirIds(kServiceRows), "every service's row sits at its own id");

// Overloaded on the id type, so the generic code can call rowOf for assets and services alike.
const RowText<AssetId>& rowOf(AssetId id) { return kAssetRows[indexOf(id)]; }
const RowText<ServiceId>& rowOf(ServiceId id) { return kServiceRows[indexOf(id)]; }

// What a price box holds and what owning the thing costs and brings each season, from the rules'
// own percents.
QString priceHelp(const Asset& a) {
    // Built from the same Asset row the purchase uses, so the help quotes the percents buyAsset
    // applies. For the bar it names 6 % upkeep, then adds 8 % income and 1 worker because the bar
    // is a business.
    QString s = QString("%1: цена в этом сезоне. В сезон: содержание %2 % цены")
                    .arg(rowOf(a.id).caption)
                    .arg(a.upkeepPercent);
    if (isBusiness(a.id))
        s += QString(", доход %1 %; нужно рабочих: %2").arg(a.incomePercent).arg(a.workersNeeded);
    return s;
}
QString priceHelp(const Service& s) {
    // Services have no income or workers, so only the upkeep is quoted.
    return QString("%1: цена найма в этом сезоне. В сезон: содержание %2 % цены")
        .arg(rowOf(s.id).caption)
        .arg(s.upkeepPercent);
}

template <class Id>
QString buyName(const RowText<Id>& row) {
    // For the bar this gives cmdbar to buy and cmdsbar to sell.
    return QString("cmd") + row.key;
}
template <class Id>
QString sellName(const RowText<Id>& row) {
    return QString("cmds") + row.key;
}

// Twip positions inside a frame: the first row's top, the left edges of the "-" button, the buy
// button and the price box, and the price box's width. The property and staff rows start 120 twips
// higher than the production rows, and the staff price boxes are 120 narrower.
struct FrameGeometry {
    int firstRow, sellLeft, buyLeft, priceLeft, priceWidth;
};
constexpr FrameGeometry kProduction{360, 960, 1200, 2520, 735};
constexpr FrameGeometry kProperty{240, 840, 1080, 2400, 735};
constexpr FrameGeometry kStaff{240, 840, 1080, 2400, 615};

// Every frame starts at the top and is 3,615 twips tall; only the left edge and the width differ.
QGroupBox* frame(QWidget* parent, const char* name, const char* title, int left, int width) {
    auto* f = new QGroupBox(title, parent);
    f->setObjectName(name);
    place(f, left, 0, width, 3615);
    return f;
}

}  // namespace

QString marketBuyName(AssetId id) { return buyName(rowOf(id)); }
QString marketSellName(AssetId id) { return sellName(rowOf(id)); }
QString marketPriceName(AssetId id) { return rowOf(id).priceBox; }
QString marketBuyName(ServiceId id) { return buyName(rowOf(id)); }
QString marketSellName(ServiceId id) { return sellName(rowOf(id)); }
QString marketPriceName(ServiceId id) { return rowOf(id).priceBox; }
QString marketHireWorkerName() { return buyName(kWorkerRow); }
QString marketDismissWorkerName() { return kWorkerSellName; }

MarketWindow::MarketWindow(GameState& g, Screen& screen, Random& rng, WindowBus& bus,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), g_(g) {
    setObjectName("buyshell");
    setWindowTitle("Купля/Продажа");
    // The window is deleted when it closes. That ends its connections and drops offers_, whose
    // pointers into g are read only while the window lives.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(compactFont());

    auto* help = new QLineEdit(this);
    hover_ = new HoverHelp(help);

    // Starting left edges and widths; placeInRows below sets where the frames finally stand.
    auto* production = frame(this, "frmproizvodstvo", "Производство", 0, 3375);
    auto* propertyFrame = frame(this, "frmimuschestvo", "Личное имущество", 3480, 3255);
    auto* staff = frame(this, "frmpodchinenie", "Личное подчинение", 6840, 3135);

    // One row: the "-" button, the buy or hire button and the price box. The price box and
    // the "-" button are kept for the refresh; `count` shows the "-" button only while the
    // thing is owned, and none keeps it shown.
    std::vector<KeyRow> keyRows;
    // Rows are 360 twips apart, so production row 2 starts at 360 + 720 = 1,080. The "-" button
    // fills the 240 twips up to the buy button. The price box starts 15 twips higher and is 30
    // taller than the 255-twip buttons, so it overhangs the row by 15 at each edge.
    auto addRow = [this, &keyRows](
                      QGroupBox* f, const FrameGeometry& geo, int index, const auto& text,
                      const QString& sellName, const QString& sellCaption, const QString& sellHelp,
                      const QString& priceHelp, const int32_t* value, const int16_t* count) {
        const int top = geo.firstRow + 360 * index;
        auto* sell = makeButton(f, sellName, "-");
        sell->setAccessibleName(sellCaption);
        hover_->add(sell, sellHelp);
        place(sell, geo.sellLeft, top, geo.buyLeft - geo.sellLeft, 255);  // up to the next
        auto* buy = makeButton(f, buyName(text), text.caption);
        place(buy, geo.buyLeft, top, 1215, 255);
        hover_->add(buy, text.help);
        auto* price = makeField(f, text.priceBox);
        compact(price);
        price->setAccessibleName(text.caption);
        hover_->add(price, priceHelp);
        place(price, geo.priceLeft, top - 15, geo.priceWidth, 285);
        // value and count point into g, so refresh reads the live price and ownership with no
        // copy; they stay valid only while g outlives this window.
        offers_.push_back({price, value, sell, count});
        // The row's three controls from left to right, then the buy and sell buttons, handed to
        // walkRows once every row exists.
        keyRows.push_back({{sell, buy, price}, buy, sell});
        return std::pair{buy, sell};
    };

    // The businesses and the personal property: bought and sold alike, each in its own frame.
    struct Shelf {
        QGroupBox* frame;
        const FrameGeometry& geometry;
        std::span<const Asset> assets;
    };
    // torvel:: is written out because inside a QObject member the bare name property finds
    // QObject::property first.
    for (const Shelf& shelf : {Shelf{production, kProduction, businesses()},
                               Shelf{propertyFrame, kProperty, torvel::property()}}) {
        int row = 0;
        for (const Asset& a : shelf.assets) {
            const RowText<AssetId>& text = rowOf(a.id);
            const QString sellCaption = QString("Продать: ") + text.caption;
            auto [buy, sell] =
                addRow(shelf.frame, shelf.geometry, row++, text, sellName(text), sellCaption,
                       sellCaption + " — вернётся половина уплаченного", priceHelp(a),
                       &g.holdings[a.id].price, &g.holdings[a.id].count);
            // a refers to a row of the static asset table, and g and screen are captured by
            // reference, so they must outlive the window. With this as the context object, the
            // connection ends when the window is deleted.
            connect(buy, &QPushButton::clicked, this,
                    [&g, &screen, &a] { buyAsset(g, screen, a); });
            connect(sell, &QPushButton::clicked, this,
                    [&g, &screen, &a] { sellAsset(g, screen, a); });
        }
    }
    // Three drawings, 720 twips square and 1,080 apart, from 330 twips down the property frame;
    // lower() keeps them beneath the frame's controls.
    for (int k = 0; k < 3; ++k) {
        auto* pic = new Picture(k, propertyFrame);
        place(pic, 60, 330 + 1080 * k, 720, 720);
        pic->lower();
    }

    // The workers' row comes first in the staff frame and has no count, so its "-" button is
    // always shown and dismissWorker itself answers when there is no one to dismiss.
    auto [hire, fire] = addRow(
        staff, kStaff, 0, kWorkerRow, kWorkerSellName, "Уволить рабочего",
        "Уволить рабочего (если есть)",
        QString("Рабочий: цена найма в этом сезоне. В сезон: зарплата %1 % цены").arg(kWagePercent),
        &g.workers.price, nullptr);
    connect(hire, &QPushButton::clicked, this, [&g, &screen] { hireWorker(g, screen); });
    connect(fire, &QPushButton::clicked, this, [&g, &screen] { dismissWorker(g, screen); });
    // Services take staff rows 1 to 3, below the worker.
    int row = 1;
    for (const Service& s : services()) {
        const RowText<ServiceId>& text = rowOf(s.id);
        const QString fireCaption = QString("Уволить: ") + text.caption;
        // Only the lawyer's dismiss help warns about the rank; the others say only that the upkeep
        // stops.
        const QString fireHelp =
            s.id == ServiceId::Lawyer
                ? fireCaption + " — без адвоката звание теряется в конце сезона"
                : fireCaption + " — его содержание больше не платится";
        auto [buy, sell] = addRow(staff, kStaff, row++, text, sellName(text), fireCaption, fireHelp,
                                  priceHelp(s), &g.staff[s.id].price, &g.staff[s.id].count);
        connect(buy, &QPushButton::clicked, this, [&g, &screen, &s] { hireService(g, screen, s); });
        connect(sell, &QPushButton::clicked, this,
                [&g, &screen, &s] { dismissService(g, screen, s); });
    }

    // The frames side by side as they were drawn; where the screen is too narrow for them at
    // the user's font, in rows. The help line goes beneath them all.
    const int gap = tw(this, 105);
    // The width passed is never below 3,375 twips, the production frame's own width.
    const QSize frames = placeInRows({production, propertyFrame, staff}, gap,
                                     std::max(screenRoom(this).width(), tw(this, 3375)));
    help->setGeometry(0, frames.height() + gap, frames.width(), tw(this, 285));
    // Fixed at the frames' size plus the help line and a 5-pixel margin, so the window cannot be
    // resized.
    setFixedSize(frames.width(), help->geometry().bottom() + 5);

    walkRows(this, KeyWindow::Market, std::move(keyRows));
    // Each changed signal from the bus re-reads the prices and the ownership.
    connect(&bus, &WindowBus::changed, this, &MarketWindow::refresh);
    // Prices are updated before the first refresh, so the boxes open with the values updatePrices
    // leaves.
    updatePrices(g, rng);
    refresh();
    makeReachable(this, WindowKind::Secondary);
}

// For each row the price box gets the current value, and the "-" button is shown only while count
// is exactly 1. The worker's row has no count, so its button is left as it is.
void MarketWindow::refresh() {
    for (const Offer& o : offers_) {
        setText(o.price, qnum(*o.value));
        if (o.count) o.sell->setVisible(*o.count == 1);
    }
}

}  // namespace torvel
