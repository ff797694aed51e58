// A line chart drawn with QPainter: several series over one row of labels, with axes, a legend
// and the figures of the point under the mouse.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace torvel {

struct ChartSeries {
    QString name;
    QColor color;
    std::vector<double> values;  // one a label
};

// Whole numbers with thin spaces between the thousands: 10 000 000.
QString groupedNumber(qint64 v);

class Chart : public QWidget {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);
    void setData(QStringList labels, std::vector<ChartSeries> series);
    // What the tooltip says of point `index`; empty outside the data.
    QString describe(int index) const;
    // The point nearest to a position across the plot; -1 when there is none.
    int indexAt(int x) const;
    QSize sizeHint() const override { return {640, 360}; }
    QSize minimumSizeHint() const override { return {320, 200}; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    // Where each legend entry starts, rows wrapping at the widget's width; and its height.
    std::vector<QPointF> legendPlaces(double* height) const;
    QRectF plotRect() const;
    double yOf(double v, const QRectF& plot) const;
    double xOf(int i, const QRectF& plot) const;

    QStringList labels_;
    std::vector<ChartSeries> series_;
    double lo_ = 0, hi_ = 1, step_ = 1;
};

}  // namespace torvel
