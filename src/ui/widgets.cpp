// Named controls and twips.
#include "ui/widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <optional>

namespace torvel {

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

namespace {

// Whether QLabel lays the label's text out as plain text of its own, from its left edge: not as a
// document (rich or selectable text), not indented by a frame, not moved by a right alignment or a
// right-to-left text. Such a label is measured here as QLabel would measure it.
bool laidOutPlain(const QLabel* l) {
    const bool plain = l->textFormat() == Qt::PlainText ||
                       (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()));
    const bool selectable =
        l->textInteractionFlags() &
        (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable);
    const Qt::Alignment across = l->alignment() & Qt::AlignHorizontal_Mask;
    return plain && !selectable && l->frameWidth() == 0 && l->indent() <= 0 &&
           (across == Qt::AlignLeft || across == Qt::AlignHCenter) && !l->text().isRightToLeft() &&
           l->layoutDirection() == Qt::LeftToRight;
}

}  // namespace

void WrappedLabel::forget() const {
    known_.fill({});
    measured_ = false;
}

const WrapMeasure* WrappedLabel::measure() const {
    const std::array<int, 5> shape = {margin(), indent(), static_cast<int>(textFormat()),
                                      static_cast<int>(alignment()) | (wordWrap() ? 1 << 30 : 0),
                                      static_cast<int>(textInteractionFlags())};
    if (const QString now = text(); now != text_ || shape != shape_ || font() != font_) {
        text_ = now;
        shape_ = shape;
        font_ = font();
        forget();
    }
    // A mnemonic's hidden ampersand is not measured here.
    if (!laidOutPlain(this) || !wordWrap() || buddy()) return nullptr;
    if (!measured_) {
        wrap_.prepare(text_, font_);
        measured_ = true;
    }
    return wrap_.prepared() ? &wrap_ : nullptr;
}

std::optional<QSize> WrappedLabel::sizeForWidth(int width) const {
    const WrapMeasure* wrap = measure();
    if (!wrap) return std::nullopt;
    if (minimumWidth() > 0) width = std::max(width, minimumWidth());
    const QMargins m = contentsMargins();
    const int extra = 2 * margin();
    const QFontMetrics metrics = fontMetrics();
    const bool tryWidth = width < 0;
    if (tryWidth) width = std::min(metrics.averageCharWidth() * 80, maximumWidth());
    width -= extra + m.left() + m.right();
    std::optional<QSize> size = wrap->bounds(width);
    // The narrower tries of QLabel's size hint: a short text is given a narrower box.
    if (size && tryWidth && size->height() < 4 * metrics.lineSpacing() && size->width() > width / 2)
        size = wrap->bounds(width / 2);
    if (size && tryWidth && size->height() < 2 * metrics.lineSpacing() && size->width() > width / 4)
        size = wrap->bounds(width / 4);
    if (!size) return std::nullopt;
    return (*size + QSize(extra + m.left() + m.right(), extra + m.top() + m.bottom()))
        .expandedTo(minimumSize());
}

std::optional<WrappedLabel::Hints> WrappedLabel::hints() const {
    ensurePolished();
    const std::optional<QSize> preferred = sizeForWidth(-1);
    const std::optional<QSize> oneLine = sizeForWidth(QWIDGETSIZE_MAX);
    const std::optional<QSize> narrowest = sizeForWidth(0);
    if (!preferred || !oneLine || !narrowest) return std::nullopt;
    return Hints{*preferred,
                 QSize(narrowest->width(), std::min(oneLine->height(), preferred->height()))};
}

QSize WrappedLabel::sizeHint() const {
    const std::optional<Hints> h = hints();
    return h ? h->preferred : QLabel::sizeHint();
}

QSize WrappedLabel::minimumSizeHint() const {
    const std::optional<Hints> h = hints();
    return h ? h->least : QLabel::minimumSizeHint();
}

int WrappedLabel::heightForWidth(int width) const {
    if (const std::optional<QSize> size = sizeForWidth(width)) return size->height();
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
            forget();
            break;
        default:
            break;
    }
    QLabel::changeEvent(e);
}

std::optional<QSize> Caption::size() const {
    ensurePolished();
    if (!laidOutPlain(this) || wordWrap() || (alignment() & Qt::AlignBottom) || text().isEmpty())
        return std::nullopt;
    // QLabel hides a mnemonic's ampersand only where a buddy takes its key.
    const bool mnemonic = buddy() && text().contains(u'&');
    const QMargins m = contentsMargins();
    const std::array<int, 7> shape = {
        m.left() + m.right(), m.top() + m.bottom(), margin(),       static_cast<int>(alignment()),
        mnemonic ? 1 : 0,     minimumWidth(),       minimumHeight()};
    if (size_ && text() == text_ && font() == font_ && shape == shape_) return size_;
    text_ = text();
    font_ = font();
    shape_ = shape;
    // As QLabel measures a line that does not wrap, at the width it tries for its size hint.
    const int extra = 2 * margin();
    int flags = static_cast<int>(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    if (mnemonic) flags |= Qt::TextShowMnemonic;
    const QRect bounds =
        fontMetrics().boundingRect(0, 0, 2000 - extra - m.left() - m.right(), 2000, flags, text_);
    size_ = QSize(bounds.width() + extra + m.left() + m.right(),
                  bounds.height() + extra + m.top() + m.bottom())
                .expandedTo(minimumSize());
    return size_;
}

QSize Caption::sizeHint() const {
    const std::optional<QSize> s = size();
    return s ? *s : QLabel::sizeHint();
}

QSize Caption::minimumSizeHint() const {
    const std::optional<QSize> s = size();
    return s ? *s : QLabel::minimumSizeHint();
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

// A figure beyond what its box is laid out for is written smaller rather than cut: the windows
// keep their layout, and the player still reads every digit. The box takes its own font again
// whenever its text fits.
//
// The width a box is measured against is only known once its layout has placed it, and it changes
// with the window: the font is decided again at every resize, and when a hidden box is shown.
class BoxFit : public QObject {
public:
    explicit BoxFit(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

    static BoxFit* of(QLineEdit* box) {
        for (QObject* child : box->children())
            if (auto* fit = dynamic_cast<BoxFit*>(child)) return fit;
        return nullptr;
    }

    void fit() {
        if (ownFont_) box_->setFont(*ownFont_);
        // A text no wider than one that has shown whole in the same room shows whole too: the
        // caret need not be walked over it.
        const qint64 room = roomKey();
        const int advance = advanceOf(box_->text());
        if ((room == fitRoom_ && advance <= fitAdvance_) || surelyShows(advance)) {
            box_->setCursorPosition(0);
            return;
        }
        if (showsWhole()) {
            if (room != fitRoom_ || advance > fitAdvance_) fitAdvance_ = advance;
            fitRoom_ = room;
        } else {
            if (!ownFont_) ownFont_ = box_->font();
            QFont smaller = box_->font();
            for (int step = 0; step < 6 && !showsWhole(); ++step) {
                smaller.setPointSizeF(smaller.pointSizeF() * 0.88);
                box_->setFont(smaller);
            }
        }
        box_->setCursorPosition(0);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) &&
            (!box_->text().isEmpty() || ownFont_))
            fit();
        return false;
    }

private:
    // What the box's room for text depends on: its width and its text margins.
    qint64 roomKey() const {
        const QMargins m = box_->textMargins();
        return (static_cast<qint64>(box_->width()) << 32) |
               static_cast<quint32>(m.left() + m.right());
    }

    // The text's advance in the box's font. The last few are kept for all boxes: a resize or a
    // show asks again for the same, many boxes show the same figure, and each measure shapes the
    // text.
    int advanceOf(const QString& text) const {
        // Fonts by their keys: a font kept past the application's end would outlive Qt's fonts.
        struct Measured {
            QString text, font;
            int advance = 0;
        };
        static std::array<Measured, 8> kept;
        static size_t next = 0;
        const QString font = box_->font().key();
        for (const Measured& m : kept)
            if (m.text == text && m.font == font) return m.advance;
        Measured& m = kept[next];
        next = (next + 1) % kept.size();
        m = {text, font, box_->fontMetrics().horizontalAdvance(text)};
        return m.advance;
    }

    // Whether a text of this advance shows whole without walking the caret: it leaves room to
    // spare inside the frame, the text margins, the box's own inner margins and the caret.
    bool surelyShows(int advance) const {
        constexpr int kInnerAndCaret = 8;
        const QMargins m = box_->textMargins();
        const int frame = box_->hasFrame() ? box_->style()->pixelMetric(
                                                 QStyle::PM_DefaultFrameWidth, nullptr, box_)
                                           : 0;
        return advance + kInnerAndCaret + 2 * frame + m.left() + m.right() < box_->width();
    }

    // Whether the box shows the whole of its text: the caret goes from the first character to the
    // last without the text scrolling under it.
    bool showsWhole() {
        auto caret = [this] { return box_->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
        box_->setCursorPosition(0);
        const int start = caret().center().x();
        box_->setCursorPosition(static_cast<int>(box_->text().size()));
        const QRect end = caret();
        return end.center().x() - start >= advanceOf(box_->text()) - 1 &&
               box_->rect().contains(end.center());
    }

    QLineEdit* box_;
    std::optional<QFont> ownFont_;
    qint64 fitRoom_ = -1;
    int fitAdvance_ = 0;
};

}  // namespace

void setText(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    box->setText(text);
    BoxFit* fit = BoxFit::of(box);
    if (!fit) fit = new BoxFit(box);
    // A hidden box has no room of its own yet: it is fitted when it is shown.
    if (box->isVisible()) fit->fit();
}

}  // namespace torvel
