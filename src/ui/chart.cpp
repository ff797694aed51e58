// The chart: nice round steps on the value axis (or powers of ten), whole years on the label
// axis, margins wide enough for every label, and lines told apart by dash and mark as well as
// colour.
#include "ui/chart.h"

#include <QAccessible>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "ui/reach.h"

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

int floorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
int floorMod(int a, int b) { return a - floorDiv(a, b) * b; }

// The figure a tick of the value axis stands for: itself, or a signed power of ten.
double tickValue(double t, bool log) {
    if (!log || t == 0) return t;
    return std::copysign(std::pow(10.0, std::fabs(t)), t);
}

constexpr int kLabelGap = 16;   // between two labels of the label axis
constexpr int kMostMarks = 40;  // marks on a line; more would blur into it

// Adds the mark `m` centred on `c` to `path`.
void addMarker(QPainterPath& path, Marker m, QPointF c, double r) {
    switch (m) {
        case Marker::Circle:
            path.addEllipse(c, r, r);
            break;
        case Marker::Square:
            path.addRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
            break;
        case Marker::Triangle:
            path.addPolygon(QPolygonF({{c.x(), c.y() - r * 1.2},
                                       {c.x() - r * 1.1, c.y() + r * 0.8},
                                       {c.x() + r * 1.1, c.y() + r * 0.8},
                                       {c.x(), c.y() - r * 1.2}}));
            break;
        case Marker::Diamond:
            path.addPolygon(QPolygonF({{c.x(), c.y() - r * 1.3},
                                       {c.x() + r * 1.3, c.y()},
                                       {c.x(), c.y() + r * 1.3},
                                       {c.x() - r * 1.3, c.y()},
                                       {c.x(), c.y() - r * 1.3}}));
            break;
        case Marker::Cross:
            path.moveTo(c.x() - r, c.y() - r);
            path.lineTo(c.x() + r, c.y() + r);
            path.moveTo(c.x() - r, c.y() + r);
            path.lineTo(c.x() + r, c.y() - r);
            break;
    }
}

// The marks of one line, in the painter's pen and brush. Each is drawn once into a small picture
// at the screen's scale, for a quarter-pixel grid of offsets, and that picture is set at every
// point: smoothing each little outline anew cost the chart more than its lines.
void drawMarkers(QPainter& p, Marker m, const std::vector<QPointF>& at, double r) {
    const QTransform t = p.deviceTransform();
    const double scale = t.m11();
    if (t.type() > QTransform::TxScale || scale != t.m22() || scale < 1 || scale > 8) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (QPointF c : at) addMarker(path, m, c, r);
        p.drawPath(path);
        return;
    }
    const QTransform back = t.inverted();
    constexpr int kSteps = 4;  // offsets within a device pixel, each way
    const int side = static_cast<int>(std::ceil((2 * r * 1.3 + 4) * scale)) + 1;
    // The pictures of every line's marks, kept from one paint to the next.
    static QHash<QString, QPixmap> kept;
    if (kept.size() > 4096) kept.clear();
    const QString look = QString("%1 %2 %3 %4 %5 %6 ")
                             .arg(static_cast<int>(m))
                             .arg(p.pen().color().rgba())
                             .arg(p.brush().color().rgba())
                             .arg(p.pen().widthF())
                             .arg(scale)
                             .arg(r);
    for (QPointF c : at) {
        // The mark's centre in device pixels: a whole pixel and a step within it.
        const QPointF d = t.map(c);
        const double fx = std::floor(d.x()), fy = std::floor(d.y());
        const int sx = std::min(kSteps - 1, static_cast<int>((d.x() - fx) * kSteps));
        const int sy = std::min(kSteps - 1, static_cast<int>((d.y() - fy) * kSteps));
        QPixmap& picture = kept[look + QString::number(sy * kSteps + sx)];
        if (picture.isNull()) {
            picture = QPixmap(side, side);
            picture.setDevicePixelRatio(scale);
            picture.fill(Qt::transparent);
            QPainter into(&picture);
            into.setRenderHints(p.renderHints());
            into.setPen(p.pen());
            into.setBrush(p.brush());
            QPainterPath path;
            addMarker(path, m,
                      QPointF((side / 2 + (sx + 0.5) / kSteps) / scale,
                              (side / 2 + (sy + 0.5) / kSteps) / scale),
                      r);
            into.drawPath(path);
        }
        p.drawPixmap(back.map(QPointF(fx - side / 2, fy - side / 2)), picture);
    }
}

// A line of many points is drawn as separate segments, its dashes made by leaving segments out:
// Qt's own dashes over a few hundred points cost tens of milliseconds a paint. Few points keep
// the pen's dashes, which are exact.
constexpr size_t kPenDashes = 100;

// On and off lengths in pixels, as the pen's dash of the same name.
std::vector<double> dashLengths(Qt::PenStyle dash) {
    switch (dash) {
        case Qt::DashLine:
            return {10, 5};
        case Qt::DotLine:
            return {3, 4};
        case Qt::DashDotLine:
            return {10, 4, 3, 4};
        case Qt::DashDotDotLine:
            return {10, 4, 3, 4, 3, 4};
        default:
            return {};
    }
}

// The pen's own dashes, in pixels: Qt's patterns for a flat-capped pen, in pen widths.
std::vector<double> penDashes(Qt::PenStyle dash, double width) {
    std::vector<double> pattern;
    switch (dash) {
        case Qt::DashLine:
            pattern = {4, 2};
            break;
        case Qt::DotLine:
            pattern = {1, 2};
            break;
        case Qt::DashDotLine:
            pattern = {4, 2, 1, 2};
            break;
        case Qt::DashDotDotLine:
            pattern = {4, 2, 1, 2, 1, 2};
            break;
        default:
            break;
    }
    for (double& l : pattern) l *= width;
    return pattern;
}

void drawSeriesLine(QPainter& p, const std::vector<QPointF>& pts, QColor color, Qt::PenStyle dash) {
    if (pts.size() < 2) return;
    constexpr double kWidth = 2.2;
    if (pts.size() <= kPenDashes) {
        // The pen's dashes, cut here along the line, each stroked on its own; a solid line in
        // short overlapping runs. The rasterizer's cost grows with the width of what it fills
        // at once: one stroke across the whole plot costs several times its pieces.
        p.setPen(QPen(color, kWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        const std::vector<double> pattern = penDashes(dash, kWidth);
        if (pattern.empty()) {
            constexpr size_t kRun = 8;
            for (size_t from = 0; from + 1 < pts.size(); from += kRun) {
                const size_t to = std::min(pts.size(), from + kRun + 2);
                p.drawPolyline(pts.data() + from, static_cast<int>(to - from));
            }
            return;
        }
        std::vector<QPointF> piece;
        size_t k = 0;              // the pattern's piece under way
        double left = pattern[0];  // and what is left of it
        for (size_t i = 1; i < pts.size(); ++i) {
            const QPointF a = pts[i - 1], b = pts[i];
            const double length = QLineF(a, b).length();
            double done = 0;
            while (done < length) {
                const double step = std::min(left, length - done);
                if (k % 2 == 0) {
                    if (piece.empty()) piece.push_back(a + (b - a) * (done / length));
                    piece.push_back(a + (b - a) * ((done + step) / length));
                }
                done += step;
                left -= step;
                if (left <= 1e-9) {
                    if (piece.size() >= 2)
                        p.drawPolyline(piece.data(), static_cast<int>(piece.size()));
                    piece.clear();
                    k = (k + 1) % pattern.size();
                    left = pattern[k];
                }
            }
        }
        if (piece.size() >= 2) p.drawPolyline(piece.data(), static_cast<int>(piece.size()));
        return;
    }
    const std::vector<double> pattern = dashLengths(dash);
    double period = 0;
    for (double l : pattern) period += l;
    std::vector<QLineF> on;
    on.reserve(pts.size());
    double along = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        const QLineF seg(pts[i - 1], pts[i]);
        const double length = seg.length();
        bool drawn = true;
        if (period > 0) {
            double at = std::fmod(along + length / 2, period);
            for (size_t k = 0; k < pattern.size(); ++k) {
                if (at < pattern[k]) {
                    drawn = k % 2 == 0;
                    break;
                }
                at -= pattern[k];
            }
        }
        if (drawn) on.push_back(seg);
        along += length;
    }
    p.setPen(QPen(color, kWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawLines(on.data(), static_cast<int>(on.size()));
}

// A line of more points than the plot has pixels across, as few points as draw the same: in each
// column of pixels its first, lowest, highest and last point, in their order. A long game's line
// is drawn from a few hundred points rather than thousands.
std::vector<QPointF> thinned(const std::vector<QPointF>& pts) {
    std::vector<QPointF> out;
    out.reserve(pts.size() / 2);
    for (size_t i = 0; i < pts.size();) {
        const double column = std::floor(pts[i].x());
        size_t end = i, low = i, high = i;
        for (; end < pts.size() && std::floor(pts[end].x()) == column; ++end) {
            if (pts[end].y() < pts[low].y()) low = end;
            if (pts[end].y() > pts[high].y()) high = end;
        }
        for (size_t k : {i, std::min(low, high), std::max(low, high), end - 1})
            if (out.empty() || out.back() != pts[k]) out.push_back(pts[k]);
        i = end;
    }
    return out;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleOn(const QColor& line, const QColor& ground) {
    const QColor far = contrastRatio(ground, Qt::black) > contrastRatio(ground, Qt::white)
                           ? QColor(Qt::black)
                           : QColor(Qt::white);
    QColor c = line;
    for (int step = 1; step <= 20 && contrastRatio(c, ground) < 3.0; ++step) {
        const double t = step / 20.0;
        c = QColor::fromRgbF(static_cast<float>(line.redF() * (1 - t) + far.redF() * t),
                             static_cast<float>(line.greenF() * (1 - t) + far.greenF() * t),
                             static_cast<float>(line.blueF() * (1 - t) + far.blueF() * t));
    }
    return c;
}

QString groupedNumber(qint64 v) {
    QString digits = QString::number(v < 0 ? -v : v);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QChar(0x2009));
    return v < 0 ? "-" + digits : digits;
}

namespace {

// The data given to Chart::setData, kept by the chart.
class OwnData : public ChartSource {
public:
    OwnData(QStringList labels, std::vector<std::vector<double>> values, std::vector<int> quarters)
        : labels_(std::move(labels)), values_(std::move(values)), quarters_(std::move(quarters)) {}
    int points() const override { return static_cast<int>(labels_.size()); }
    QString label(int point) const override { return labels_[point]; }
    bool timed() const override {
        return !quarters_.empty() && quarters_.size() == static_cast<size_t>(labels_.size());
    }
    int quarter(int point) const override { return quarters_[static_cast<size_t>(point)]; }
    double value(size_t line, int point) const override {
        return values_[line][static_cast<size_t>(point)];
    }
    int length(size_t line) const override {
        return std::min(points(), static_cast<int>(values_[line].size()));
    }

private:
    QStringList labels_;
    std::vector<std::vector<double>> values_;
    std::vector<int> quarters_;
};

}  // namespace

Chart::Chart(QWidget* parent)
    : QWidget(parent),
      own_(std::make_unique<OwnData>(QStringList(), std::vector<std::vector<double>>(),
                                     std::vector<int>())),
      source_(own_.get()) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    markRole(this, QAccessible::Chart);
}

Chart::~Chart() = default;

int Chart::widestLabel() const {
    if (widestLabel_ < 0) {
        const QFontMetrics fm = fontMetrics();
        widestLabel_ = 0;
        for (int i = 0; i < source_->points(); ++i)
            widestLabel_ = std::max(widestLabel_, fm.horizontalAdvance(source_->label(i)));
    }
    return widestLabel_;
}

int Chart::firstQuarter() const {
    return source_->timed() && source_->points() > 0 ? source_->quarter(0) : 0;
}

int Chart::lastQuarter() const {
    return source_->timed() && source_->points() > 0 ? source_->quarter(source_->points() - 1) : 0;
}

bool Chart::byYears() const { return yearStarts_ >= 2 && source_->timed(); }

QStringList Chart::labels() const {
    QStringList out;
    for (int i = 0; i < source_->points(); ++i) out << source_->label(i);
    return out;
}

std::vector<double> Chart::values(size_t line) const {
    std::vector<double> out;
    for (int i = 0; i < source_->length(line); ++i) out.push_back(source_->value(line, i));
    return out;
}

std::vector<int> Chart::quarters() const {
    std::vector<int> out;
    if (source_->timed())
        for (int i = 0; i < source_->points(); ++i) out.push_back(source_->quarter(i));
    return out;
}

void Chart::setData(QStringList labels, std::vector<ChartSeries> series,
                    std::vector<int> quarters) {
    std::vector<std::vector<double>> values;
    for (ChartSeries& s : series) values.push_back(std::move(s.values));
    auto own = std::make_unique<OwnData>(std::move(labels), std::move(values), std::move(quarters));
    series_ = std::move(series);
    source_ = own.get();
    own_ = std::move(own);
    known_ = 0;
    grown();
}

void Chart::setSource(const ChartSource* source, std::vector<ChartSeries> lines) {
    for (ChartSeries& l : lines) l.values.clear();
    series_ = std::move(lines);
    own_.reset();
    source_ = source;
    known_ = 0;
    grown();
}

void Chart::grown() {
    const int from = known_;
    if (from > 0 && source_->points() == from) return;  // nothing new to draw
    if (from == 0) {
        ++generation_;
        widestLabel_ = -1;
        yearStarts_ = 0;
        min_ = max_ = 0;
    }
    const double oldMin = min_, oldMax = max_;
    takeIn(from);
    if (from == 0 || min_ != oldMin || max_ != oldMax) fitAxis();
    update();
}

void Chart::takeIn(int from) {
    const int n = source_->points();
    for (int i = from; i < n; ++i) {
        if (source_->timed() && floorMod(source_->quarter(i), 4) == 0) ++yearStarts_;
        if (widestLabel_ >= 0)
            widestLabel_ =
                std::max(widestLabel_, fontMetrics().horizontalAdvance(source_->label(i)));
        for (size_t k = 0; k < series_.size(); ++k)
            if (i < source_->length(k)) {
                const double v = source_->value(k, i);
                min_ = std::min(min_, v);
                max_ = std::max(max_, v);
            }
    }
    known_ = n;
}

void Chart::setLogScale(bool on) {
    if (log_ == on) return;
    log_ = on;
    fitAxis();
    update();
}

double Chart::scaled(double v) const {
    return log_ ? std::copysign(std::log10(1 + std::fabs(v)), v) : v;
}

void Chart::fitAxis() {
    if (log_) {
        lo_ = std::floor(scaled(min_));
        hi_ = std::ceil(scaled(max_));
        if (hi_ == lo_) hi_ = lo_ + 1;
        step_ = std::max(1.0, std::ceil((hi_ - lo_) / 8));
        return;
    }
    double lo = min_, hi = max_;
    if (hi == lo) hi = lo + 1;
    step_ = niceStep(hi - lo, 5);
    lo_ = std::floor(lo / step_) * step_;
    hi_ = std::ceil(hi / step_) * step_;
}

std::vector<QPointF> Chart::legendPlaces(double* height) const {
    if (legend_.generation != generation_ || legend_.width != width()) {
        const QFontMetrics fm = fontMetrics();
        legend_.places.clear();
        double x = 8, y = 6;
        for (const ChartSeries& s : series_) {
            const double w = 30 + fm.horizontalAdvance(s.name) + 16;
            if (x > 8 && x + w > width() - 8) {
                x = 8;
                y += fm.height() + 4;
            }
            legend_.places.emplace_back(x, y);
            x += w;
        }
        legend_.height = y + fm.height() + 8;
        legend_.generation = generation_;
        legend_.width = width();
    }
    *height = legend_.height;
    return legend_.places;
}

QRectF Chart::plotRect() const {
    // Everything the plot's place depends on; the place is measured again only when one changes.
    const PlotKey key{generation_, size(),         lo_,          hi_, log_, source_->points(),
                      yearStarts_, firstQuarter(), lastQuarter()};
    if (plot_ && plot_->first == key) return plot_->second;
    plot_ = {key, measurePlot()};
    return plot_->second;
}

QRectF Chart::measurePlot() const {
    const QFontMetrics fm = fontMetrics();
    const double widestValue =
        std::max(std::fabs(tickValue(lo_, log_)), std::fabs(tickValue(hi_, log_)));
    const double values = fm.horizontalAdvance(groupedNumber(static_cast<qint64>(widestValue))) +
                          fm.horizontalAdvance("-") + 14;
    // A label stands centred under its point, so the first and the last need half their width
    // beyond the plot.
    double halfLabel = 0;
    if (byYears()) {
        const int first = floorDiv(firstQuarter(), 4), last = floorDiv(lastQuarter(), 4);
        halfLabel = std::max(fm.horizontalAdvance(QString::number(first)),
                             fm.horizontalAdvance(QString::number(last))) /
                        2.0 +
                    4;
    } else {
        halfLabel = widestLabel() / 2.0 + 4;
    }
    const double left = std::max(values, halfLabel);
    const double right = std::max(16.0, halfLabel);
    double legend = 0;
    legendPlaces(&legend);
    return QRectF(left, legend + 6, std::max(10.0, width() - left - right),
                  std::max(10.0, height() - legend - 6 - fm.height() * 2.0 - 10));
}

std::vector<Chart::Tick> Chart::ticks() const {
    const int n = source_->points();
    if (n == 0) return {};
    const QRectF plot = plotRect();
    if (n == 1) return {{0, source_->label(0)}};
    const QFontMetrics fm = fontMetrics();
    const double spacing = plot.width() / (n - 1);  // between two neighbouring points

    // Whole years, once the data holds two years' first seasons: every year while they fit,
    // otherwise every 2, 5, 10, 20, 50... years.
    if (byYears()) {
        std::vector<int> starts;
        for (int i = 0; i < n; ++i)
            if (floorMod(source_->quarter(i), 4) == 0) starts.push_back(i);
        const int yearWidth =
            std::max(fm.horizontalAdvance(QString::number(floorDiv(firstQuarter(), 4))),
                     fm.horizontalAdvance(QString::number(floorDiv(lastQuarter(), 4)))) +
            kLabelGap;
        for (int m = 0;; ++m) {
            const int step = (m % 3 == 0   ? 1
                              : m % 3 == 1 ? 2
                                           : 5) *
                             static_cast<int>(std::pow(10, m / 3));
            std::vector<Tick> out;
            int previous = -1;
            bool fits = true;
            for (int i : starts) {
                const int year = floorDiv(source_->quarter(i), 4);
                if (floorMod(year, step) != 0) continue;
                if (previous >= 0 && (i - previous) * spacing < yearWidth) fits = false;
                previous = i;
                out.push_back({i, QString::number(year)});
            }
            if (fits || out.size() <= 1) return out;
        }
    }

    // Few seasons: their own labels, as many as fit side by side.
    const double widest = widestLabel() + kLabelGap;
    const int every = std::max(1, static_cast<int>(std::ceil(widest / spacing)));
    std::vector<Tick> out;
    for (int i = 0; i < n; i += every) out.push_back({i, source_->label(i)});
    return out;
}

QRectF Chart::labelRect(const Tick& t) const {
    const QFontMetrics fm = fontMetrics();
    const QRectF plot = plotRect();
    const double x = xOf(t.index, plot);
    const double w = fm.horizontalAdvance(t.text) + 2;
    return QRectF(x - w / 2, plot.bottom() + 6, w, fm.height());
}

QPointF Chart::pointAt(size_t s, int index) const {
    const QRectF plot = plotRect();
    return QPointF(xOf(index, plot), yOf(source_->value(s, index), plot));
}

double Chart::yOf(double v, const QRectF& plot) const {
    return plot.bottom() - (scaled(v) - lo_) / (hi_ - lo_) * plot.height();
}

double Chart::xOf(int i, const QRectF& plot) const {
    const int n = source_->points();
    return n <= 1 ? plot.center().x() : plot.left() + plot.width() * i / (n - 1);
}

int Chart::indexAt(int x) const {
    const int n = source_->points();
    if (n == 0) return -1;
    const QRectF plot = plotRect();
    if (n == 1) return 0;
    const double t = (x - plot.left()) / plot.width() * (n - 1);
    return std::clamp(static_cast<int>(std::lround(t)), 0, n - 1);
}

QString Chart::describe(int index) const {
    if (index < 0 || index >= source_->points()) return {};
    QString text = "<b>" + source_->label(index).toHtmlEscaped() + "</b>";
    for (size_t k = 0; k < series_.size(); ++k)
        if (const ChartSeries& s = series_[k]; index < source_->length(k))
            text += QString("<br><span style='color:%1'>&#9632;</span> %2: %3")
                        .arg(s.color.name(), s.name.toHtmlEscaped(),
                             groupedNumber(static_cast<qint64>(source_->value(k, index))));
    return text;
}

void Chart::showPoint(int index) {
    current_ = index;
    const QString text = describe(index);
    QTextDocument doc;
    doc.setHtml(text);
    setAccessibleDescription(doc.toPlainText().replace('\n', "; "));
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    const QPointF at = series_.empty() ? QPointF(rect().center()) : pointAt(0, index);
    QToolTip::showText(mapToGlobal(at.toPoint()), text, this);
}

bool Chart::event(QEvent* e) {
    // The arrows walk the seasons; Tab is left alone, so the chart never holds the focus.
    if (e->type() == QEvent::KeyPress && source_->points() > 0) {
        const int last = source_->points() - 1;
        int to = -1;
        switch (static_cast<QKeyEvent*>(e)->key()) {
            case Qt::Key_Left:
                to = current_ < 0 ? last : std::max(0, current_ - 1);
                break;
            case Qt::Key_Right:
                to = current_ < 0 ? 0 : std::min(last, current_ + 1);
                break;
            case Qt::Key_Home:
                to = 0;
                break;
            case Qt::Key_End:
                to = last;
                break;
            default:
                break;
        }
        if (to >= 0) {
            showPoint(to);
            return true;
        }
    }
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

void Chart::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        ++generation_;
        widestLabel_ = -1;
    }
    QWidget::changeEvent(e);
}

void Chart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    const QRectF plot = plotRect();
    const QColor ink = palette().color(QPalette::Text);
    const QColor ground = palette().color(QPalette::Base);
    QColor grid = ink;
    grid.setAlpha(40);

    // The grid, the axes and their ticks lie on whole pixels, drawn sharp: smoothing a straight
    // line only blurs it over two rows, and costs the most of the chart's drawing.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF sharp(std::round(plot.left()), std::round(plot.top()),
                       std::round(plot.right()) - std::round(plot.left()),
                       std::round(plot.bottom()) - std::round(plot.top()));

    // The value axis: round steps or powers of ten, thin-spaced numbers, a stronger line at zero.
    for (double t = lo_; t <= hi_ + step_ / 2; t += step_) {
        const double v = tickValue(t, log_);
        const double y = yOf(v, plot);
        p.setPen(QPen(std::fabs(t) < step_ / 2 ? ink : grid, 1));
        p.drawLine(QPointF(sharp.left(), std::round(y)), QPointF(sharp.right(), std::round(y)));
        p.setPen(ink);
        p.drawText(QRectF(0, y - fm.height() / 2.0, plot.left() - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, groupedNumber(static_cast<qint64>(v)));
    }

    // The label axis.
    const int n = source_->points();
    p.setPen(ink);
    for (const Tick& tick : ticks()) {
        const double x = std::round(xOf(tick.index, plot));
        p.drawLine(QPointF(x, sharp.bottom()), QPointF(x, sharp.bottom() + 4));
        p.drawText(labelRect(tick), Qt::AlignHCenter | Qt::AlignTop, tick.text);
    }
    p.setPen(QPen(ink, 1));
    p.drawLine(sharp.bottomLeft(), sharp.bottomRight());
    p.drawLine(sharp.bottomLeft(), sharp.topLeft());
    p.setRenderHint(QPainter::Antialiasing);

    // The lines, each with its dash and its marks; marks of different lines fall on different
    // points, so that lines lying on one another still show each of them.
    int marksEvery = std::max(1, (n + kMostMarks - 1) / kMostMarks);
    const int lines = static_cast<int>(series_.size());
    if (lines > 1 && n >= 4 * lines) marksEvery = std::max(marksEvery, lines);
    for (size_t k = 0; k < series_.size(); ++k) {
        const ChartSeries& s = series_[k];
        std::vector<QPointF> pts;
        const int length = source_->length(k);
        pts.reserve(static_cast<size_t>(length));
        for (int i = 0; i < length; ++i)
            pts.emplace_back(xOf(i, plot), yOf(source_->value(k, i), plot));
        p.setBrush(Qt::NoBrush);
        const QColor color = legibleOn(s.color, ground);
        drawSeriesLine(p, pts.size() > 2 * static_cast<size_t>(plot.width()) ? thinned(pts) : pts,
                       color, s.dash);
        p.setPen(QPen(color, 1.6));
        p.setBrush(ground);
        const size_t phase =
            k * static_cast<size_t>(marksEvery) / std::max<size_t>(1, series_.size());
        std::vector<QPointF> marks;
        for (size_t i = phase; i < pts.size(); i += static_cast<size_t>(marksEvery))
            marks.push_back(pts[i]);
        drawMarkers(p, s.marker, marks, 3.2);
    }

    // The legend across the top: each line's colour, dash and mark.
    double legendHeight = 0;
    const std::vector<QPointF> places = legendPlaces(&legendHeight);
    for (size_t i = 0; i < series_.size(); ++i) {
        const QPointF at = places[i];
        const double mid = at.y() + fm.height() / 2.0;
        const QColor color = legibleOn(series_[i].color, ground);
        p.setPen(QPen(color, 2.2, series_[i].dash, Qt::FlatCap));
        p.drawLine(QPointF(at.x(), mid), QPointF(at.x() + 24, mid));
        p.setPen(QPen(color, 1.6));
        p.setBrush(ground);
        drawMarkers(p, series_[i].marker, {QPointF(at.x() + 12, mid)}, 3.2);
        p.setPen(ink);
        p.drawText(QPointF(at.x() + 30, at.y() + fm.ascent()), series_[i].name);
    }
    if (n == 0) {
        p.setPen(ink);
        p.drawText(plot, Qt::AlignCenter, "Пока не сыграно ни одного сезона");
    }
}

}  // namespace torvel
