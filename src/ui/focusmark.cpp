// One filter over the whole application: a control that holds the focus is painted as its style
// paints it, then its ring is drawn over its edge. Styles draw their own focus marks one pixel
// wide and faint (Fusion's is a light blue line), and not at all until Tab has been used.
#include "ui/focusmark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <algorithm>
#include <cmath>

namespace torvel {

namespace {

constexpr const char* kOwnMarks = "torvelOwnFocusMarks";
constexpr int kRingWidth = 2;

double luminance(const QColor& c) {
    auto channel = [](double s) {
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where the ring goes: round the control, or round the current tab of a tab bar; inside the
// outermost pixel, which the styles give the control's outline and a neighbour may overlap.
QRect ringAround(const QWidget* focus) {
    if (auto* bar = qobject_cast<const QTabBar*>(focus); bar && bar->currentIndex() >= 0)
        return bar->tabRect(bar->currentIndex()).adjusted(1, 1, -1, -1);
    return focus->rect().adjusted(1, 1, -1, -1);
}

void drawRing(QPainter& p, const QRect& r, const QColor& colour) {
    const int w = std::min({kRingWidth, r.width() / 2, r.height() / 2});
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), colour);
    p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour);
}

class FocusMarks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        QWidget* focus = w->window()->focusWidget();
        // A control's parts (a list's viewport, a box's editor) are painted over its edge after
        // it: the ring goes over them too.
        if (!focus || !focus->hasFocus() || (w != focus && !focus->isAncestorOf(w)) ||
            focus->window()->property(kOwnMarks).toBool())
            return false;
        // The control paints itself first, its own filters included (a scroll area paints its
        // viewport through one); the ring goes over what it drew.
        if (painting_.contains(watched)) return false;
        painting_.insert(watched);
        QCoreApplication::sendEvent(watched, event);
        painting_.remove(watched);
        QPainter p(w);
        const QRect ring = ringAround(focus);
        drawRing(p, ring.translated(w->mapFrom(focus, QPoint(0, 0))),
                 focusRingColour(focus->palette()));
        return true;
    }

private:
    QSet<QObject*> painting_;
};

// Redraws the controls that lose and take the focus, so the ring moves with it.
void follow(QWidget* from, QWidget* to) {
    for (QWidget* w : {from, to})
        if (w) {
            w->update();
            for (QWidget* part : w->findChildren<QWidget*>()) part->update();
        }
}

}  // namespace

QColor focusRingColour(const QPalette& palette) {
    const QColor ground = palette.color(QPalette::Active, QPalette::Window);
    const QColor toward = luminance(ground) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    // The ring crosses a list's selected row too: it must stand out from the selection as well.
    const QColor selection = palette.color(QPalette::Active, QPalette::Highlight);
    QColor ring = selection;
    for (int step = 0; step < 40 && (contrast(ring, ground) < 7 || contrast(ring, selection) < 3);
         ++step)
        ring = QColor::fromRgbF(ring.redF() * 0.85f + toward.redF() * 0.15f,
                                ring.greenF() * 0.85f + toward.greenF() * 0.15f,
                                ring.blueF() * 0.85f + toward.blueF() * 0.15f);
    return ring;
}

void showFocusMarks() {
    static QPointer<FocusMarks> marks;
    if (marks || !qApp) return;
    marks = new FocusMarks(qApp);
    qApp->installEventFilter(marks);
    QObject::connect(qApp, &QApplication::focusChanged, marks, follow);
}

void drawsOwnFocusMarks(QWidget* window) { window->setProperty(kOwnMarks, true); }

}  // namespace torvel
