// The casino's two windows, drawn from the record and the chip stock.
#include "casino/casinowindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/display.h"
#include "ui/focusmark.h"
#include "ui/keyboard.h"
#include "ui/reach.h"

namespace torvel {

namespace {

// Felt, brass and lamp light: the casino's look, laid over whatever style the desktop has. The
// desktop's focus ring would be lost on the felt: a focused control turns its colours over
// (gold to dark, a number's disc to white) inside a white border instead.
constexpr const char* kCasinoStyle = R"(
#kazino { background: qradialgradient(cx:0.5, cy:0.4, radius:0.9, stop:0 #0f6338, stop:1 #0a4326); }
#kazino QLabel { color: #f6dd8a; }
#kazino QGroupBox { color: #f6dd8a; font-weight: bold; border: 2px solid #b8913a;
                    border-radius: 8px; margin-top: 12px; padding: 8px 6px 6px 6px;
                    background: rgba(0, 0, 0, 40); }
#kazino QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
#kazino QLineEdit { background: #102a1c; color: #ffe9a8; border: 1px solid #b8913a;
                    border-radius: 3px; padding: 1px 4px; }
#kazino QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3d37a,
                      stop:1 #c6952f); color: #3a2500; border: 1px solid #7a5a12;
                      border-radius: 5px; padding: 4px 10px; font-weight: bold; }
#kazino QPushButton:hover { background: #ffe49a; }
#kazino QPushButton:focus { background: #2a1a00; color: #ffe9a8; border: 1px solid #ffffff; }
#kazino QPushButton[bet="red"] { background: #b3202a; color: white; border-radius: 17px;
                                 border: 2px solid #f6dd8a; min-width: 30px; min-height: 30px; }
#kazino QPushButton[bet="black"] { background: #1b1b1b; color: white; border-radius: 17px;
                                   border: 2px solid #f6dd8a; min-width: 30px; min-height: 30px; }
#kazino QPushButton[bet]:hover { border: 2px solid #ffffff; }
#kazino QPushButton[bet="red"]:focus { background: #ffffff; color: #b3202a;
                                       border: 3px solid #ffffff; }
#kazino QPushButton[bet="black"]:focus { background: #ffffff; color: #1b1b1b;
                                         border: 3px solid #ffffff; }
#kazino QLineEdit:focus { border: 3px solid #ffffff; padding: 0px 2px; }
)";

// The style for the window named `id`.
QString casinoStyle(const char* id) { return QString(kCasinoStyle).replace("#kazino", id); }

// Each row holds three face digits separated by spaces and the caption. buildLohotron reads the
// characters at positions 0, 2 and 4 as Face values, so the single spaces matter. These are
// display text only; the pay-out is not decided here.
constexpr const char* kLegend[4][2] = {
    {"0 0 0", "35 фишек"},
    {"1 1 1", "20 фишек"},
    {"2 2 2", "55 фишек"},
    {"0 1 2", "JACKPOT 50 фишек"},
};

// The denominations' part of their fields' names, in the order of the denominations.
constexpr std::array<const char*, kDenominations> kUnitStems = {"5", "10", "30", "50", "60", "100"};

// A right-aligned number field that carries a spoken name for screen readers.
QLineEdit* figure(QWidget* parent, const QString& name, const QString& spoken) {
    auto* box = makeField(parent, name);
    box->setAccessibleName(spoken);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// Room for the text inside a box: its border, padding and the edit's own margins.
constexpr int kBoxFrame = 20;

// A box wide enough for the largest value it can hold, in its own font.
void fitFor(QLineEdit* box, qint64 largest) {
    // The width is the pixel width of the number's digits in the box's own font plus kBoxFrame,
    // fixed so that the columns do not shift as values change.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString::number(largest)) + kBoxFrame);
}

// Sets a figure; a box that a run of wins has taken beyond its width grows with it.
void setFigure(QLineEdit* box, qint64 value) {
    // The text is formatted by qnum, which may differ from QString::number used in fitFor, so the
    // width is measured again here.
    const QString text = qnum(value);
    setText(box, text);
    const int needed = box->fontMetrics().horizontalAdvance(text) + kBoxFrame;
    // A box only ever grows. A value that falls later leaves it wide, so the layout does not jump
    // back and forth.
    if (needed > box->width()) box->setFixedWidth(needed);
}

}  // namespace

// Numbered from 1: denomination 0 gives "Command1".
QString casinoBuyName(int d) { return QString("Command%1").arg(d + 1); }
// d must be 0..kDenominations-1 because kUnitStems is indexed without a check; d = 2 gives
// "txt30call".
QString casinoUnitsName(int d) {
    return QString("txt%1call").arg(kUnitStems[static_cast<size_t>(d)]);
}
// d = 2 gives "txt30cs".
QString casinoChipsName(int d) {
    return QString("txt%1cs").arg(kUnitStems[static_cast<size_t>(d)]);
}
// k = 7 gives "cmds7".
QString casinoBetName(int k) { return QString("cmds%1").arg(k); }

FacePicture::FacePicture(Face face, int size, QWidget* parent)
    : QWidget(parent), face_(face), size_(size) {
    setFixedSize(size, size);
    // Any face other than Smiling or Neutral is announced as the sad face.
    markImage(this, face == Face::Smiling   ? "Улыбка"
                    : face == Face::Neutral ? "Равнодушное лицо"
                                            : "Грустное лицо");
}

// Every coordinate is a fraction of size_, so the same drawing serves the 56-px reels and the
// 22-px legend.
void FacePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size_;
    // The head is inset by 6% on each side of the widget.
    const QRectF r(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
    const QColor skin = face_ == Face::Smiling   ? QColor(255, 214, 10)
                        : face_ == Face::Neutral ? QColor(244, 232, 200)
                                                 : QColor(120, 170, 235);
    // The gradient's centre is shifted up and to the left, so the face looks lit from the top
    // left.
    QRadialGradient shade(r.center() - QPointF(s * 0.15, s * 0.15), s * 0.6);
    shade.setColorAt(0, skin.lighter(125));
    shade.setColorAt(1, skin.darker(115));
    // The outline is never thinner than 1 px: at 22 px, s/24 is below 1, so 1 is used.
    p.setPen(QPen(QColor(60, 40, 0), std::max(1.0, s / 24)));
    p.setBrush(shade);
    p.drawEllipse(r);

    p.setBrush(QColor(40, 30, 10));
    p.setPen(Qt::NoPen);
    const double eye = s * 0.09;
    // The eyes are upright ovals, eye wide and 1.4·eye tall.
    p.drawEllipse(QPointF(s * 0.36, s * 0.4), eye / 2, eye * 0.7);
    p.drawEllipse(QPointF(s * 0.64, s * 0.4), eye / 2, eye * 0.7);

    // At 56 px the mouth line is 4 px (56/14); at 22 px the 1.5 px floor applies.
    QPen mouth(QColor(40, 30, 10), std::max(1.5, s / 14), Qt::SolidLine, Qt::RoundCap);
    p.setPen(mouth);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    // y grows downward, so a control point below the ends makes a smile, and one above (the last
    // case) makes a frown.
    if (face_ == Face::Smiling) {
        path.moveTo(s * 0.3, s * 0.6);
        path.quadTo(s * 0.5, s * 0.82, s * 0.7, s * 0.6);
    } else if (face_ == Face::Neutral) {
        path.moveTo(s * 0.32, s * 0.68);
        path.lineTo(s * 0.68, s * 0.68);
    } else {
        path.moveTo(s * 0.3, s * 0.74);
        path.quadTo(s * 0.5, s * 0.54, s * 0.7, s * 0.74);
    }
    p.drawPath(path);
}

// The door: a doorman's arch of lights over the entrance.
namespace {

class DoorPicture : public QWidget {
public:
    explicit DoorPicture(QWidget* parent) : QWidget(parent) {
        setObjectName("Image1");
        markImage(this, "Вход в казино");
        setFixedSize(120, 150);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The arch fills x 14..106 and y 22..146, leaving the top 20 px for the sign.
        const QRectF frame(14, 22, 92, 124);
        QPainterPath arch;
        arch.moveTo(frame.bottomLeft());
        arch.lineTo(frame.left(), frame.top() + 40);
        // The ellipse has centre (60,62) and radii 46 and 40. The sweep starts at its left point
        // (14,62), where the line above ended, and runs clockwise over the top to (106,62).
        arch.arcTo(QRectF(frame.left(), frame.top(), frame.width(), 80), 180, -180);
        arch.lineTo(frame.bottomRight());
        arch.closeSubpath();
        p.setPen(QPen(QColor(120, 80, 10), 6));
        p.setBrush(QColor(60, 15, 25));
        p.drawPath(arch);
        // Two doors ajar, warm light between them.
        p.setPen(Qt::NoPen);
        QLinearGradient glow(60, 0, 60, 146);
        glow.setColorAt(0, QColor(255, 230, 140));
        glow.setColorAt(1, QColor(255, 170, 40));
        p.setBrush(glow);
        // The light strip is 52..68; the two door leaves are drawn after it on either side, 24..52
        // and 68..96.
        p.drawRect(QRectF(52, 62, 16, 84));
        p.setBrush(QColor(110, 25, 40));
        p.drawRect(QRectF(24, 62, 28, 84));
        p.drawRect(QRectF(68, 62, 28, 84));
        // The lamps of the arch.
        for (int i = 0; i <= 8; ++i) {
            // The lamps follow the arch's own ellipse. i = 0 gives (14,62), i = 4 gives the top
            // (60,22), and i = 8 gives (106,62).
            const double a = 3.14159265 * i / 8;
            const QPointF c(60 - 46 * std::cos(a), 62 - 40 * std::sin(a));
            // Odd lamps are pale gold and even ones orange, so the lamps at both ends are orange.
            p.setBrush(i % 2 ? QColor(255, 240, 150) : QColor(255, 120, 60));
            p.drawEllipse(c, 4, 4);
        }
        QFont f("DejaVu Sans");
        f.setBold(true);
        f.setPixelSize(12);  // a part of the drawing, as large as its lamps
        p.setFont(f);
        p.setPen(QColor(255, 225, 120));
        // Drawn in the 20-px strip above the arch, which starts at y = 22.
        p.drawText(QRectF(0, 0, 120, 20), Qt::AlignCenter, "КАЗИНО");
    }
};

}  // namespace

DoorDialog::DoorDialog(GameState& g, Screen& screen, QWidget* parent)
    : QDialog(parent), g_(g), screen_(screen) {
    setObjectName("payAtDoor");
    setWindowTitle("Вход в казино");
    setModal(true);
    // "#kazino" in the shared sheet becomes "#payAtDoor", which matches this dialog's object name,
    // so the casino look applies here too.
    setStyleSheet(casinoStyle("#payAtDoor"));
    drawsOwnFocusMarks(this);
    auto* label = new QLabel(qs("Заплатите за вход " + dollars(kEntranceFee)), this);
    label->setObjectName("Label1");
    QFont big = label->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    label->setFont(big);
    auto* pay = makeButton(this, "cmdpay", "Заплатить");
    auto* guards = makeButton(this, "cmdohrana", "Натравить охрану");
    auto* away = makeButton(this, "cmdexit", "Уйти");
    pay->setAccessibleName(qs("Заплатить " + dollars(kEntranceFee) + " за вход"));
    pay->setToolTip(qs("Отдать " + dollars(kEntranceFee) + " и войти"));
    guards->setToolTip("Пройти бесплатно, если у вас есть охрана");
    away->setToolTip("Не заходить");
    // Enter pays.
    pay->setDefault(true);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(label);
    buttons->addSpacing(8);
    for (QPushButton* b : {pay, guards, away}) buttons->addWidget(b);
    buttons->addStretch();
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(new DoorPicture(this));
    lay->addLayout(buttons);

    connect(pay, &QPushButton::clicked, this, &DoorDialog::onPay);
    connect(guards, &QPushButton::clicked, this, &DoorDialog::onGuards);
    // Leaving calls no door logic: nothing is paid and goesIn() stays false.
    connect(away, &QPushButton::clicked, this, &QDialog::reject);
    pay->setFocus();
    makeReachable(this, WindowKind::Secondary);
}

// AtTheDoor keeps the dialog open so the player can try another way. Any other outcome closes it,
// and only Inside sets in_ and accepts.
void DoorDialog::settle(DoorOutcome outcome) {
    if (outcome == DoorOutcome::AtTheDoor) return;
    in_ = outcome == DoorOutcome::Inside;
    in_ ? accept() : reject();
}

void DoorDialog::onPay() { settle(payAtDoor(g_, screen_, DoorWay::Pay)); }
void DoorDialog::onGuards() { settle(payAtDoor(g_, screen_, DoorWay::Guards)); }

CasinoDialog::CasinoDialog(GameState& g, Screen& screen, Random& rng, WindowBus& bus,
                           QWidget* parent)
    : QDialog(parent), g_(g), screen_(screen), rng_(rng) {
    setObjectName("kazino");
    setWindowTitle("Казино");
    setModal(true);
    // The same sheet, kept to this dialog's object name.
    setStyleSheet(casinoStyle("#kazino"));
    drawsOwnFocusMarks(this);
    rng_.reseed();

    auto* money = new QHBoxLayout;
    auto* cashLabel = new QLabel("Денег:", this);
    cashLabel->setObjectName("lbldeneg");
    QFont big = cashLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    cashLabel->setFont(big);
    cashBox_ = figure(this, "txtnal", "Денег");
    cashBox_->setToolTip("Ваши наличные: фишки покупаются из них");
    cashBox_->setFont(big);
    // The int32 minimum, "-2147483648", is the longest int32 text, so any cash value fits from the
    // start.
    fitFor(cashBox_, std::numeric_limits<int32_t>::min());
    cashLabel->setBuddy(cashBox_);
    money->addWidget(cashLabel);
    money->addWidget(cashBox_);
    money->addStretch();

    auto* exit = makeButton(this, "cmdexit", "Обменять фишки и уйти");
    exit->setToolTip(qs("Каждая фишка обменивается на " + dollars(kChipValueOnLeaving)));
    connect(exit, &QPushButton::clicked, this, &CasinoDialog::reject);
    money->addWidget(exit);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(money);
    // The three games side by side, or in rows on a screen too narrow for them at the user's
    // font.
    const QMargins margins = lay->contentsMargins();
    // The width offered is the screen's room less the layout's side margins. The three build
    // functions fill units_, sums_, bets_, faces_ and the labels, which refresh() below reads, so
    // they must run first.
    lay->addLayout(rowOrRows({buildShop(), buildNumbers(), buildLohotron()},
                             screenRoom(this).width() - margins.left() - margins.right()));

    // A number is bet by its key, wherever the focus is; a number bet already has its button
    // hidden, and its key does nothing.
    onKeys(this, KeyWindow::Casino, [this](const KeyBinding& b) {
        // Other keys and numbers outside 1..kRouletteNumbers return false and are not consumed;
        // bets_[0] is never filled.
        if (b.action != KeyAction::Bet || b.number < 1 || b.number > kRouletteNumbers) return false;
        QPushButton* bet = bets_[static_cast<size_t>(b.number)];
        // A hidden button means that number is already bet: the key is still consumed but places
        // nothing.
        if (bet->isVisible() && bet->isEnabled()) bet->click();
        return true;
    });
    // Every change reported on the bus redraws all figures, bets and reels from chips_, reels_ and
    // the cash.
    connect(&bus, &WindowBus::changed, this, &CasinoDialog::refresh);
    // This fills the boxes before the window is first shown.
    refresh();
    makeReachable(this, WindowKind::Secondary);
}

QWidget* CasinoDialog::buildShop() {
    auto* box = new QGroupBox("Фишки", this);
    auto* grid = new QGridLayout(box);
    auto* title = new QLabel("Обменять деньги на фишки:", box);
    title->setObjectName("Label1");
    grid->addWidget(title, 0, 0, 1, 4);
    auto* heads = new QLabel("Всего:      Сумма:", box);
    heads->setObjectName("Label8");
    grid->addWidget(heads, 1, 2, 1, 2);
    // The widest possible value of any denomination sizes every box in its column.
    qint64 mostUnits = 0, mostChips = 0;
    for (int d = 0; d < kDenominations; ++d) {
        const Denomination& den = denominations()[static_cast<size_t>(d)];
        auto* buy = makeButton(box, casinoBuyName(d), "Купить");
        const QString priceText = qs(dollars(den.price));
        buy->setAccessibleName(QString("Купить %1 фишек за %2").arg(den.chips).arg(priceText));
        buy->setToolTip(QString("%1 фишек за %2").arg(den.chips).arg(priceText));
        auto* price = new QLabel(priceText, box);
        price->setObjectName(QString("Label%1").arg(d + 2));
        // Each price label is as wide as the last denomination's price text plus 6 px, so the
        // labels line up.
        price->setMinimumWidth(
            price->fontMetrics().horizontalAdvance(qs(dollars(denominations().back().price))) + 6);
        units_[static_cast<size_t>(d)] =
            figure(box, casinoUnitsName(d), QString("Наборов по %1 фишек").arg(den.chips));
        units_[static_cast<size_t>(d)]->setToolTip(
            QString("Наборов по %1 фишек, купленных по %2 за набор").arg(den.chips).arg(priceText));
        sums_[static_cast<size_t>(d)] =
            figure(box, casinoChipsName(d), QString("Фишек в наборах по %1").arg(den.chips));
        sums_[static_cast<size_t>(d)]->setToolTip(
            QString("Фишек в наборах по %1: наборы, умноженные на %1").arg(den.chips));
        // The most units the largest cash buys, and their chips; a column as wide as its widest.
        const qint64 most = std::numeric_limits<int32_t>::max() / den.price;
        mostUnits = std::max(mostUnits, most);
        mostChips = std::max(mostChips, most * den.chips);
        grid->addWidget(buy, d + 2, 0);
        grid->addWidget(price, d + 2, 1);
        grid->addWidget(units_[static_cast<size_t>(d)], d + 2, 2);
        grid->addWidget(sums_[static_cast<size_t>(d)], d + 2, 3);
        connect(buy, &QPushButton::clicked, this, [this, d] { buyChips(g_, screen_, chips_, d); });
    }
    auto* all = new QLabel("Все фишки:", box);
    allChipsBox_ = figure(box, "txtcall", "Все фишки");
    allChipsBox_->setToolTip(
        qs("Все фишки: сумма фишек всех наборов; при уходе каждая "
           "обменивается на " +
           dollars(kChipValueOnLeaving)));
    // Sized only after the loop, once the maxima over all denominations are known.
    for (int d = 0; d < kDenominations; ++d) {
        fitFor(units_[static_cast<size_t>(d)], mostUnits);
        fitFor(sums_[static_cast<size_t>(d)], mostChips);
    }
    // The total can grow past one column's maximum; setFigure widens the box if it does.
    fitFor(allChipsBox_, mostChips);
    all->setBuddy(allChipsBox_);
    grid->addWidget(all, kDenominations + 2, 0, 1, 3, Qt::AlignRight);
    grid->addWidget(allChipsBox_, kDenominations + 2, 3);
    // Extra height goes below the total.
    grid->setRowStretch(kDenominations + 3, 1);
    return box;
}

QWidget* CasinoDialog::buildNumbers() {
    auto* box = new QGroupBox("Числа", this);
    auto* lay = new QVBoxLayout(box);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    for (int k = 1; k <= kRouletteNumbers; ++k) {
        auto* b = makeButton(box, casinoBetName(k), QString::number(k));
        b->setAccessibleName(QString("Ставка на %1").arg(k));
        b->setToolTip(QString("Поставить 10 фишек на %1").arg(k));
        tellKeys(b, keysSaid({KeyAction::Bet}, KeyWindow::Casino, static_cast<int16_t>(k)));
        // Odd numbers are styled red and even ones black: 1 is red, 2 black.
        b->setProperty("bet", k % 2 ? "red" : "black");
        QSizePolicy keep = b->sizePolicy();
        // A bet hides its button; keeping its space holds every other number in its place in the
        // grid.
        keep.setRetainSizeWhenHidden(true);
        b->setSizePolicy(keep);
        bets_[static_cast<size_t>(k)] = b;
        // Four numbers per row: k = 5 lands at row 1, column 0.
        grid->addWidget(b, (k - 1) / 4, (k - 1) % 4);
        connect(b, &QPushButton::clicked, this, [this, k] { placeBet(screen_, chips_, k); });
    }
    lay->addLayout(grid);
    // A bet hides its number's button: this line says which numbers are bet.
    betsLine_ = new QLabel(box);
    betsLine_->setObjectName("lblstavki");
    betsLine_->setWordWrap(true);
    lay->addWidget(betsLine_);
    auto* go = makeButton(box, "cmdgo", "Крутить");
    go->setAccessibleName("Крутить: разыграть ставки");
    go->setToolTip(QString("Выпадет число от 0 до %1").arg(kRouletteNumbers));
    connect(go, &QPushButton::clicked, this, [this] { spin(screen_, rng_, chips_); });
    lay->addWidget(go);
    drawn_ = new QLabel(box);
    drawn_->setObjectName("lblvipalo");
    markRole(drawn_, QAccessible::StaticText);  // read by its text; not at all while empty
    drawn_->setAlignment(Qt::AlignCenter);
    lay->addWidget(drawn_);
    auto* one = new QLabel("Одна ставка - 10 фишек", box);
    one->setObjectName("Label10");
    lay->addWidget(one);
    // The captions match the pay-out in chips.cpp: 11 tens pay 110 chips for one bet, and 7 tens
    // and one five pay 75 for five bets.
    const char* prizes[3][2] = {{"Label15", "1 ставка - 110 фишек\n2 ставки - 80 фишек"},
                                {"Label17", "3 ставки - 70 фишек\n4 ставки - 70 фишек"},
                                {"Label16", "5 ставок - 75 фишек\n6 ставок - 80 фишек"}};
    for (auto& [name, text] : prizes) {
        auto* l = new QLabel(text, box);
        l->setObjectName(name);
        lay->addWidget(l);
    }
    lay->addStretch();
    return box;
}

QWidget* CasinoDialog::buildLohotron() {
    auto* box = new QGroupBox("Лохотрон", this);
    auto* lay = new QVBoxLayout(box);
    auto* price = new QLabel("Лохотрон стоимость - 5 фишек", box);
    price->setObjectName("Label9");
    lay->addWidget(price);

    auto* machine = new QFrame(box);
    machine->setObjectName("frmloh");
    machine->setStyleSheet(
        "#frmloh { background: #2b0d12; border: 3px solid #d9b24c; border-radius: 10px; }");
    auto* reelsRow = new QHBoxLayout(machine);
    const char* stems[3] = {"picul", "picnorm", "picbad"};
    // Each reel window stacks three faces at the same spot, one for each face value 0..2, all
    // hidden at first; refresh shows the one the reel holds.
    for (int r = 0; r < 3; ++r) {
        auto* window = new QFrame(machine);
        window->setFixedSize(62, 62);
        window->setStyleSheet("background: #fff8e0; border-radius: 6px;");
        window->setAccessibleName(QString("Барабан %1").arg(r + 1));
        for (int f = 0; f < 3; ++f) {
            auto* pic = new FacePicture(static_cast<Face>(f), 56, window);
            // The name is a stem plus the reel number: face 1 on reel 2 gives "picnorm2".
            pic->setObjectName(QString("%1%2").arg(stems[f]).arg(r + 1));
            // (62 − 56) / 2 = 3 centres the 56-px face in its 62-px window.
            pic->move(3, 3);
            pic->hide();
            faces_[static_cast<size_t>(r)][static_cast<size_t>(f)] = pic;
        }
        reelsRow->addWidget(window);
    }
    lay->addWidget(machine);
    auto* play = makeButton(box, "cmdgoloh", "Играть");
    play->setAccessibleName("Сыграть в лохотрон за 5 фишек");
    play->setToolTip("Одна игра - 5 фишек");
    connect(play, &QPushButton::clicked, this,
            [this] { playLohotron(screen_, rng_, chips_, reels_); });
    lay->addWidget(play);

    auto* legend = new QGridLayout;
    for (int row = 0; row < 4; ++row) {
        const QString faces = kLegend[row][0];
        for (int i = 0; i < 3; ++i) {
            // The digits stand at characters 0, 2 and 4: "0 1 2" gives faces 0, 1 and 2.
            auto* pic = new FacePicture(static_cast<Face>(faces[i * 2].digitValue()), 22, box);
            legend->addWidget(pic, row, i);
        }
        auto* caption = new QLabel(kLegend[row][1], box);
        caption->setObjectName(QString("lbllegend%1").arg(row + 1));
        legend->addWidget(caption, row, 3);
    }
    // The caption column takes the spare width, so the small faces stay packed to the left.
    legend->setColumnStretch(3, 1);
    lay->addLayout(legend);
    lay->addStretch();
    return box;
}

void CasinoDialog::refresh() {
    setFigure(cashBox_, g_.money.cash);
    for (int d = 0; d < kDenominations; ++d) {
        setFigure(units_[static_cast<size_t>(d)], chips_.units[static_cast<size_t>(d)]);
        setFigure(sums_[static_cast<size_t>(d)], chips_.chipsOf(d));
    }
    setFigure(allChipsBox_, chips_.chipCount());
    QStringList bet;
    for (int k = 1; k <= kRouletteNumbers; ++k) {
        const bool placed = chips_.bets[static_cast<size_t>(k)];
        // A placed bet hides its number, and only the bets line below lists it.
        bets_[static_cast<size_t>(k)]->setVisible(!placed);
        if (placed) bet << QString::number(k);
    }
    betsLine_->setText("Ставки: " + (bet.isEmpty() ? QString("нет") : bet.join(", ")));
    // A negative lastSpin means nothing has been drawn yet, and the label stays empty.
    drawn_->setText(chips_.lastSpin < 0 ? QString() : QString("Выпало: %1").arg(chips_.lastSpin));
    // Each reel shows the face whose index equals its value; a value outside 0..2 shows none.
    for (int r = 0; r < 3; ++r)
        for (int f = 0; f < 3; ++f)
            faces_[static_cast<size_t>(r)][static_cast<size_t>(f)]->setVisible(
                static_cast<int>(reels_[static_cast<size_t>(r)]) == f);
}

void CasinoDialog::reject() {
    // left_ makes the chips change back once, however many times reject is reached (button,
    // Escape, close).
    if (!left_) {
        left_ = true;
        leaveCasino(g_, screen_, chips_);
    }
    QDialog::reject();
}

}  // namespace torvel
