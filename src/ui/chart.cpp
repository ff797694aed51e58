// The chart: nice round steps on the value axis, labels thinned to fit, a legend over the plot.
#include "ui/chart.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace torvel {

namespace {

// A step of 1, 2 or 5 times a power of ten that cuts the range into at most `parts`.
double niceStep(double range, int parts) {
    if (range <= 0) return 1;
    const double raw = range / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return std::max(1.0, m * power);
    return std::max(1.0, 10 * power);
}

}  // namespace

QString groupedNumber(qint64 v) {
    QString digits = QString::number(v < 0 ? -v : v);
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QChar(0x2009));
    return v < 0 ? "-" + digits : digits;
}

Chart::Chart(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void Chart::setData(QStringList labels, std::vector<ChartSeries> series) {
    labels_ = std::move(labels);
    series_ = std::move(series);
    double lo = 0, hi = 0;
    for (const ChartSeries& s : series_)
        for (double v : s.values) lo = std::min(lo, v), hi = std::max(hi, v);
    if (hi == lo) hi = lo + 1;
    step_ = niceStep(hi - lo, 5);
    lo_ = std::floor(lo / step_) * step_;
    hi_ = std::ceil(hi / step_) * step_;
    update();
}

std::vector<QPointF> Chart::legendPlaces(double* height) const {
    const QFontMetrics fm = fontMetrics();
    std::vector<QPointF> places;
    double x = 8, y = 6;
    for (const ChartSeries& s : series_) {
        const double w = 18 + fm.horizontalAdvance(s.name) + 16;
        if (x > 8 && x + w > width() - 8) {
            x = 8;
            y += fm.height() + 4;
        }
        places.emplace_back(x, y);
        x += w;
    }
    *height = y + fm.height() + 8;
    return places;
}

QRectF Chart::plotRect() const {
    const QFontMetrics fm = fontMetrics();
    const double left = fm.horizontalAdvance(groupedNumber(
                            static_cast<qint64>(std::max(std::fabs(lo_), std::fabs(hi_))))) +
                        fm.horizontalAdvance("-") + 14;
    double legend = 0;
    legendPlaces(&legend);
    return QRectF(left, legend + 6, std::max(10.0, width() - left - 16.0),
                  std::max(10.0, height() - legend - 6 - fm.height() * 2.0 - 10));
}

double Chart::yOf(double v, const QRectF& plot) const {
    return plot.bottom() - (v - lo_) / (hi_ - lo_) * plot.height();
}

double Chart::xOf(int i, const QRectF& plot) const {
    const int n = static_cast<int>(labels_.size());
    return n <= 1 ? plot.center().x() : plot.left() + plot.width() * i / (n - 1);
}

int Chart::indexAt(int x) const {
    const int n = static_cast<int>(labels_.size());
    if (n == 0) return -1;
    const QRectF plot = plotRect();
    if (n == 1) return 0;
    const double t = (x - plot.left()) / plot.width() * (n - 1);
    return std::clamp(static_cast<int>(std::lround(t)), 0, n - 1);
}

QString Chart::describe(int index) const {
    if (index < 0 || index >= labels_.size()) return {};
    QString text = "<b>" + labels_[index].toHtmlEscaped() + "</b>";
    for (const ChartSeries& s : series_)
        if (static_cast<size_t>(index) < s.values.size())
            text +=
                QString("<br><span style='color:%1'>&#9632;</span> %2: %3")
                    .arg(s.color.name(), s.name.toHtmlEscaped(),
                         groupedNumber(static_cast<qint64>(s.values[static_cast<size_t>(index)])));
    return text;
}

bool Chart::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString text = describe(indexAt(help->pos().x()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(e);
}

void Chart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    const QRectF plot = plotRect();
    const QColor ink = palette().color(QPalette::Text);
    QColor grid = ink;
    grid.setAlpha(40);

    // The value axis: round steps, thin-spaced numbers, a stronger line at zero.
    for (double v = lo_; v <= hi_ + step_ / 2; v += step_) {
        const double y = yOf(v, plot);
        p.setPen(QPen(std::fabs(v) < step_ / 2 ? ink : grid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(ink);
        p.drawText(QRectF(0, y - fm.height() / 2.0, plot.left() - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, groupedNumber(static_cast<qint64>(v)));
    }

    // The season axis: as many labels as fit side by side.
    const int n = static_cast<int>(labels_.size());
    if (n > 0) {
        const int widest = fm.horizontalAdvance("Осень 2000") + 16;
        const int fit = std::max(1, static_cast<int>(plot.width()) / widest);
        const int every = std::max(1, (n + fit - 1) / fit);
        p.setPen(ink);
        for (int i = 0; i < n; i += every) {
            const double x = xOf(i, plot);
            p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
            p.drawText(QRectF(x - widest / 2.0, plot.bottom() + 6, widest, fm.height()),
                       Qt::AlignHCenter | Qt::AlignTop, labels_[i]);
        }
    }
    p.setPen(QPen(ink, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    // The lines, each point marked while they are few enough to tell apart.
    for (const ChartSeries& s : series_) {
        QPainterPath path;
        for (size_t i = 0; i < s.values.size(); ++i) {
            const QPointF pt(xOf(static_cast<int>(i), plot), yOf(s.values[i], plot));
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.setPen(QPen(s.color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        if (s.values.size() <= 60) {
            p.setBrush(s.color);
            for (size_t i = 0; i < s.values.size(); ++i)
                p.drawEllipse(QPointF(xOf(static_cast<int>(i), plot), yOf(s.values[i], plot)), 2.5,
                              2.5);
        }
    }

    // The legend across the top.
    double legendHeight = 0;
    const std::vector<QPointF> places = legendPlaces(&legendHeight);
    for (size_t i = 0; i < series_.size(); ++i) {
        const QPointF at = places[i];
        p.fillRect(QRectF(at.x(), at.y() + fm.height() / 2.0 - 3, 14, 6), series_[i].color);
        p.setPen(ink);
        p.drawText(QPointF(at.x() + 18, at.y() + fm.ascent()), series_[i].name);
    }
    if (n == 0) {
        p.setPen(ink);
        p.drawText(plot, Qt::AlignCenter, "Пока не сыграно ни одного сезона");
    }
}

}  // namespace torvel
