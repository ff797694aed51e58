// The health window, drawn from the record when it opens.
#include "fate/healthwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "fate/health.h"
#include "ui/reach.h"
#include "ui/widgets.h"

namespace torvel {

// Keeps the raw level, which is clamped only for drawing. The accessible name shows the raw
// number. The minimum size holds the picture at its 112×112 hint.
HeartPicture::HeartPicture(int16_t health, QWidget* parent) : QWidget(parent), health_(health) {
    setObjectName("Image1");
    // The picture tells the health level; its name says it in words.
    markImage(this, QString("Сердце, уровень здоровья %1").arg(health));
    setMinimumSize(sizeHint());
}

void HeartPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A 6-pixel margin on each side leaves room for the 2-pixel outline.
    const QRectF r = QRectF(rect()).adjusted(6, 6, -6, -6);
    const double w = r.width(), h = r.height();

    // The heart: pink when healthy, grey-blue when failing.
    const double t = (clampHealth(health_) - kWorstHealth) / 10.0;
    // t runs from 0 at -5 to 1 at 5; level 0 gives (0 + 5) / 10 = 0.5.
    const QColor healthy(220, 40, 60), failing(120, 120, 150);
    // A linear blend between the two colours. At t = 0.5 red is halfway between 120 and 220, that
    // is 170.
    auto between = [t](float from, float to) { return static_cast<float>(from + (to - from) * t); };
    const QColor fill = QColor::fromRgbF(between(failing.redF(), healthy.redF()),
                                         between(failing.greenF(), healthy.greenF()),
                                         between(failing.blueF(), healthy.blueF()));
    // From the bottom point, two cubic curves meet at a notch 28% down. Their control points reach
    // 5% past the sides to round the lobes.
    QPainterPath heart;
    heart.moveTo(r.left() + w / 2, r.top() + h * 0.95);
    heart.cubicTo(r.left() - w * 0.05, r.top() + h * 0.55, r.left() + w * 0.05, r.top() + h * 0.05,
                  r.left() + w / 2, r.top() + h * 0.28);
    heart.cubicTo(r.left() + w * 0.95, r.top() + h * 0.05, r.left() + w * 1.05, r.top() + h * 0.55,
                  r.left() + w / 2, r.top() + h * 0.95);
    // Lighter at the top left and darker at the bottom right give the heart some depth.
    QLinearGradient shade(r.topLeft(), r.bottomRight());
    shade.setColorAt(0, fill.lighter(140));
    shade.setColorAt(1, fill.darker(130));
    p.setPen(QPen(fill.darker(160), 2));
    p.setBrush(shade);
    p.drawPath(heart);

    // The doctor's white cross.
    const double c = w * 0.11;
    // The cross is centred at half height; each bar is c wide and 3c long, vertical first.
    const QPointF mid(r.left() + w / 2, r.top() + h * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(mid.x() - c / 2, mid.y() - c * 1.5, c, c * 3), 2, 2);
    p.drawRoundedRect(QRectF(mid.x() - c * 1.5, mid.y() - c / 2, c * 3, c), 2, 2);

    // A pulse line across the heart: high peaks for good health, a flat line at the worst.
    const double amp = h * 0.06 + h * 0.14 * t;
    // The pulse sits 78% down. amp grows from 6% of the height at t = 0 to 20% at t = 1: at h =
    // 100 and level 0 it is 13.
    const double y = r.top() + h * 0.78;
    QPainterPath pulse;
    pulse.moveTo(r.left() + w * 0.18, y);
    pulse.lineTo(r.left() + w * 0.38, y);
    pulse.lineTo(r.left() + w * 0.44, y - amp);
    // The dip below the line is 0.6 of the peak above it.
    pulse.lineTo(r.left() + w * 0.52, y + amp * 0.6);
    pulse.lineTo(r.left() + w * 0.58, y);
    pulse.lineTo(r.left() + w * 0.82, y);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pulse);
}

// Built once from `g` when it opens, with no later refresh. For a level outside -5..5 both boxes
// are empty.
HealthDialog::HealthDialog(const GameState& g, QWidget* parent) : QDialog(parent) {
    setObjectName("zdorov");
    setWindowTitle("Здоровье");
    setModal(true);

    auto* picture = new HeartPicture(g.health.level, this);
    auto* txt1 = new QPlainTextEdit(this);
    txt1->setObjectName("txt1");
    txt1->setReadOnly(true);
    txt1->setPlainText(qs(healthVerdict(g.health.level)));
    txt1->setAccessibleName("Заключение врача");
    txt1->setToolTip("Что врач сказал о вашем здоровье: уровень от -5 до 5");
    // Fixed to three lines plus 12 pixels for the frame.
    txt1->setFixedHeight(txt1->fontMetrics().lineSpacing() * 3 + 12);
    // Tab moves focus on instead of typing into the read-only box.
    txt1->setTabChangesFocus(true);
    auto* txt2 = makeField(this, "txt2");
    txt2->setText(qs(lifeVerdict(g)));
    txt2->setAccessibleName("Продолжительность жизни");
    txt2->setToolTip("До какого возраста вы доживёте при нынешнем здоровье, по словам врача");
    // The verdict is read whole, at any font: the box is as wide as its words.
    txt2->setMinimumWidth(txt2->fontMetrics().horizontalAdvance(txt2->text()) + 12);
    auto* ok = makeButton(this, "cmdok", "OK");
    ok->setToolTip("Закрыть окно врача");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(txt1);
    texts->addWidget(txt2);
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    // Stretch 1 gives every extra pixel of width to the texts, not the picture.
    top->addLayout(texts, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(ok, 0, Qt::AlignRight);
    // Scaled from 460, so the window grows with the display's scale.
    setMinimumWidth(scaled(this, 460));
    // Focus starts on OK, which is also the default, so Enter closes the window.
    ok->setFocus();
    makeReachable(this, WindowKind::Secondary);
}

}  // namespace torvel
