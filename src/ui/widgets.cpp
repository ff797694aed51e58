// Named controls and twips.
#include "ui/widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace torvel {

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const {
    const std::array<int, 5> shape = {margin(), indent(), static_cast<int>(textFormat()),
                                      static_cast<int>(alignment()) | (wordWrap() ? 1 << 30 : 0),
                                      static_cast<int>(textInteractionFlags())};
    if (const QString now = text(); now != text_ || shape != shape_) {
        text_ = now;
        shape_ = shape;
        known_.fill({});
    }
    for (const Known& k : known_)
        if (k.width == width) return k.height;
    const int height = QLabel::heightForWidth(width);
    known_[next_] = {width, height};
    next_ = (next_ + 1) % known_.size();
    return height;
}

void WrappedLabel::changeEvent(QEvent* e) {
    switch (e->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ContentsRectChange:
        case QEvent::PaletteChange:
            known_.fill({});
            break;
        default:
            break;
    }
    QLabel::changeEvent(e);
}

namespace {

constexpr const char* kSelectableOnUse = "torvelSelectableOnUse";

// Gives a label its selection at the first press or focus, then lets it be.
class SelectOnUse : public QObject {
public:
    static SelectOnUse& one() {
        static auto* filter = new SelectOnUse(QCoreApplication::instance());
        return *filter;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::FocusIn)
            return false;
        auto* label = qobject_cast<QLabel*>(watched);
        if (!label) return false;
        label->removeEventFilter(this);
        const Qt::FocusPolicy policy = label->focusPolicy();
        label->setTextInteractionFlags(
            Qt::TextInteractionFlags(label->property(kSelectableOnUse).toInt()));
        label->setFocusPolicy(policy);
        return false;
    }

private:
    using QObject::QObject;
};

}  // namespace

void selectableOnUse(QLabel* label, Qt::TextInteractionFlags how) {
    label->setProperty(kSelectableOnUse, static_cast<int>(how));
    label->installEventFilter(&SelectOnUse::one());
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* makeField(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

double pointsOf(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

int scaled(const QWidget* w, int pixels) {
    return static_cast<int>(std::lround(pixels * pointsOf(w->font()) / kDrawnForPoints));
}

int tw(const QWidget* in, int twips) {
    return static_cast<int>(std::lround(tw(twips) * pointsOf(in->window()->font()) / kTwipsPoints));
}

void place(QWidget* w, int left, int top, int width, int height) {
    // Edges are scaled, not lengths, so that neighbours still meet where they met.
    const int x = tw(w, left), y = tw(w, top);
    w->setGeometry(x, y, tw(w, left + width) - x, tw(w, top + height) - y);
}

QFont compactFont() {
    QFont f("DejaVu Sans");
    f.setStretch(QFont::Condensed);
    f.setPointSizeF(pointsOf(QApplication::font()) * kTwipsPoints / kDrawnForPoints);
    return f;
}

QSize placeInRows(const QList<QWidget*>& items, int gap, int width) {
    QPoint at;
    int rowHeight = 0;
    QSize taken;
    for (QWidget* w : items) {
        if (at.x() > 0 && at.x() + w->width() > width) {
            at = QPoint(0, at.y() + rowHeight + gap);
            rowHeight = 0;
        }
        w->move(at);
        taken = taken.expandedTo(QSize(at.x() + w->width(), at.y() + w->height()));
        rowHeight = std::max(rowHeight, w->height());
        at.rx() += w->width() + gap;
    }
    return taken;
}

QLayout* rowOrRows(const QList<QWidget*>& items, int width) {
    auto* grid = new QGridLayout;
    const int gap = QApplication::style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    int row = 0, column = 0, used = 0;
    for (QWidget* w : items) {
        const int needs = w->sizeHint().expandedTo(w->minimumSizeHint()).width();
        if (column > 0 && used + gap + needs > width) {
            ++row;
            column = used = 0;
        }
        used += (column > 0 ? gap : 0) + needs;
        grid->addWidget(w, row, column++);
    }
    return grid;
}

void compact(QLineEdit* box) {
    // Text margins, not a style sheet: the same pixels, without a sheet's polish and rule lookups
    // at every paint of every box.
    box->setTextMargins(kCompactInset, 0, kCompactInset, 0);
    box->setContentsMargins(0, 0, 0, 0);
}

namespace {

// Whether the box shows the whole of its text: the caret goes from the first character to the
// last without the text scrolling under it.
bool showsWhole(QLineEdit* box) {
    auto caret = [box] { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
    box->setCursorPosition(0);
    const int start = caret().center().x();
    box->setCursorPosition(static_cast<int>(box->text().size()));
    const QRect end = caret();
    return end.center().x() - start >= box->fontMetrics().horizontalAdvance(box->text()) - 1 &&
           box->rect().contains(end.center());
}

}  // namespace

namespace {

// What a box's room for text depends on: its width and its text margins.
qint64 roomKey(const QLineEdit* box) {
    const QMargins m = box->textMargins();
    return (static_cast<qint64>(box->width()) << 32) | static_cast<quint32>(m.left() + m.right());
}

// A figure beyond what its box is laid out for is written smaller rather than cut: the windows
// keep their layout, and the player still reads every digit. The box takes its own font again
// whenever its text fits.
void fitFont(QLineEdit* box) {
    const QVariant own = box->property("ownFont");
    if (own.isValid()) box->setFont(own.value<QFont>());
    // A text no wider than one that has shown whole in the same room shows whole too: the caret
    // need not be walked over it.
    const qint64 room = roomKey(box);
    const int advance = box->fontMetrics().horizontalAdvance(box->text());
    if (box->property("fitRoom").toLongLong() == room &&
        advance <= box->property("fitAdvance").toInt()) {
        box->setCursorPosition(0);
        return;
    }
    if (showsWhole(box)) {
        const bool sameRoom = box->property("fitRoom").toLongLong() == room;
        box->setProperty("fitRoom", room);
        box->setProperty("fitAdvance", sameRoom
                                           ? std::max(advance, box->property("fitAdvance").toInt())
                                           : advance);
    } else {
        if (!own.isValid()) box->setProperty("ownFont", box->font());
        QFont smaller = box->font();
        for (int step = 0; step < 6 && !showsWhole(box); ++step) {
            smaller.setPointSizeF(smaller.pointSizeF() * 0.88);
            box->setFont(smaller);
        }
    }
    box->setCursorPosition(0);
}

// The width a box is measured against is only known once its layout has placed it, and it
// changes with the window: the font is decided again at every resize, and when a hidden box is
// shown.
class FitOnResize : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            auto* box = static_cast<QLineEdit*>(watched);
            if (!box->text().isEmpty() || box->property("ownFont").isValid()) fitFont(box);
        }
        return false;
    }
};

}  // namespace

void setText(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    box->setText(text);
    if (!box->property("fitsOnResize").toBool()) {
        box->installEventFilter(new FitOnResize(box));
        box->setProperty("fitsOnResize", true);
    }
    // A hidden box has no room of its own yet: it is fitted when it is shown.
    if (box->isVisible()) fitFont(box);
}

}  // namespace torvel
