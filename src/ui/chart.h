// A line chart drawn with QPainter: several series over one row of labels, with axes, a legend
// and the figures of the point under the mouse or reached with the arrow keys.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace torvel {

// The mark drawn on a line's points, so that lines of one value stay apart without colour.
enum class Marker { Circle, Square, Triangle, Diamond, Cross };

struct ChartSeries {
    QString name;
    QColor color;
    std::vector<double> values;  // one a label, where the chart is given its data
    Qt::PenStyle dash = Qt::SolidLine;
    Marker marker = Marker::Circle;
};

// Points a chart reads where they are kept, rather than from a copy of its own: a long game's
// charts would otherwise hold every season twice over.
class ChartSource {
public:
    virtual ~ChartSource() = default;
    virtual int points() const = 0;
    virtual QString label(int point) const = 0;
    // The point's place in time in seasons (year × 4 + season − 1), for the year ticks; a source
    // without places in time gives none.
    virtual bool timed() const = 0;
    virtual int quarter(int point) const = 0;
    virtual double value(size_t line, int point) const = 0;
    // How many points of `line` have a value: all, but for data given short.
    virtual int length(size_t line) const {
        (void)line;
        return points();
    }
};

// The contrast of two colours as WCAG counts it, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);
// `line` as drawn on `ground`: itself where it stands out at least 3 : 1, else taken toward black
// or white, whichever the ground is further from, until it does.
QColor legibleOn(const QColor& line, const QColor& ground);

// Whole numbers with thin spaces between the thousands: 10 000 000.
QString groupedNumber(qint64 v);

class Chart : public QWidget {
    Q_OBJECT
public:
    // A tick of the label axis: the point it stands at and what it says.
    struct Tick {
        int index;
        QString text;
        bool operator==(const Tick&) const = default;
    };

    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;
    // The chart's own data: the labels, the lines with their values, and (as `quarters`) each
    // point's place in time in seasons (year × 4 + season − 1), so that the label axis can tick
    // whole years; without it every label is a tick candidate.
    void setData(QStringList labels, std::vector<ChartSeries> series,
                 std::vector<int> quarters = {});
    // Points read from `source`, which outlives the chart or is set anew; the lines' own values
    // are not used.
    void setSource(const ChartSource* source, std::vector<ChartSeries> lines);
    // The source has points added at its end.
    void grown();
    // A scale in powers of ten (signed, through zero), where a series in thousands stays visible
    // beside one in hundreds of millions.
    void setLogScale(bool on);
    bool logScale() const { return log_; }

    int points() const { return source_->points(); }
    QStringList labels() const;
    // The lines: their names and looks; their values are read through values().
    const std::vector<ChartSeries>& series() const { return series_; }
    std::vector<double> values(size_t line) const;
    std::vector<int> quarters() const;
    // The ticks of the label axis at the present width, and where a tick's label is written.
    std::vector<Tick> ticks() const;
    QRectF labelRect(const Tick& t) const;
    // Where point `index` of series `s` is drawn.
    QPointF pointAt(size_t s, int index) const;

    // What the tooltip says of point `index`; empty outside the data.
    QString describe(int index) const;
    // The point nearest to a position across the plot; -1 when there is none.
    int indexAt(int x) const;
    // The point the arrow keys have reached; -1 before the first key. The keys tell it as the
    // tooltip does, and a screen reader reads it as the chart's description.
    int current() const { return current_; }
    QSize sizeHint() const override { return {640, 360}; }
    QSize minimumSizeHint() const override { return {320, 200}; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Where each legend entry starts, rows wrapping at the widget's width; and its height.
    std::vector<QPointF> legendPlaces(double* height) const;
    QRectF plotRect() const;
    QRectF measurePlot() const;
    // The value as placed on the axis: itself, or its signed power of ten.
    double scaled(double v) const;
    double yOf(double v, const QRectF& plot) const;
    double xOf(int i, const QRectF& plot) const;
    // The axis from the data's extremes.
    void fitAxis();
    void showPoint(int index);
    // The widest label, measured when first needed: a long series is ticked by its years and
    // never needs it.
    int widestLabel() const;
    // The label axis ticks whole years once the points hold two years' first seasons; until then
    // it writes the points' own labels.
    bool byYears() const;
    // The first and the last point's place in time; 0 without.
    int firstQuarter() const;
    int lastQuarter() const;

    // Extends the data's extremes over the points from `from` on.
    void takeIn(int from);

    std::vector<ChartSeries> series_;
    std::unique_ptr<ChartSource> own_;  // the data given to setData
    const ChartSource* source_;
    int known_ = 0;  // points taken into the extremes
    bool log_ = false;
    double min_ = 0, max_ = 0;  // the data's extremes, zero always included
    double lo_ = 0, hi_ = 1, step_ = 1;
    mutable int widestLabel_ = -1;  // -1 until measured
    int yearStarts_ = 0;            // points that are a year's first season
    int current_ = -1;

    // What was measured for the present data, font and size: the plot's place and the legend's.
    // A paint asks for them many times over; measuring shapes every text anew.
    int generation_ = 0;  // a step for every change of series or font
    struct PlotKey {
        int generation;
        QSize size;
        double lo, hi;
        bool log;
        int labels, yearStarts, firstQuarter, lastQuarter;
        bool operator==(const PlotKey&) const = default;
    };
    mutable std::optional<std::pair<PlotKey, QRectF>> plot_;
    struct Legend {
        int generation = -1;
        int width = -1;
        std::vector<QPointF> places;
        double height = 0;
    };
    mutable Legend legend_;
};

}  // namespace torvel
