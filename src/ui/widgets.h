// The thin layer over Qt that every window shares: texts, twips, named controls, the window bus.
#pragma once

#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "ui/wrapmeasure.h"

namespace torvel {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }
inline QString qnum(qint64 v) { return QString::number(v); }

// Window positions are given in twips: 15 to a pixel at 96 dpi.
inline int tw(int twips) { return (twips + 7) / 15; }

// The font size the windows' pixel sizes were drawn for; a larger font of the user's grows them.
constexpr double kDrawnForPoints = 9;
// The size of the compact font that twips layouts were drawn for.
constexpr double kTwipsPoints = 8.5;
// A font's size in points, also when it is given in pixels.
double pointsOf(const QFont& font);
// A length in pixels drawn for the default font, grown or shrunk with the user's font.
int scaled(const QWidget* w, int pixels);
// Twips in pixels, grown with the compact font of the widget's window.
int tw(const QWidget* in, int twips);

// The signals that the rules' screen sends to the windows.
class WindowBus : public QObject {
    Q_OBJECT
signals:
    void changed();
    void clockSwitched(bool running);
    void tradeWindowsClosed();
    void gameEnded();
    // A result in words for the main window's status line.
    void told(const QString& result);
};

// A word-wrapped label measured from one shaping of its text. Qt lays the whole text out afresh
// for every width its layouts ask about and for each of its size hints; a plain, unselectable,
// unframed label is measured here instead (WrapMeasure), and any other falls back to Qt, keeping
// its height at the last few widths asked until its text, font or margins change. It is a QLabel
// to everything else: the same class name, look and accessibility.
class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(const QString& text = {}, QWidget* parent = nullptr);
    explicit WrappedLabel(QWidget* parent) : WrappedLabel(QString(), parent) {}
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* e) override;

private:
    struct Hints {
        QSize preferred, least;
    };
    // The measure of the text as it stands, or nothing when Qt must measure it.
    const WrapMeasure* measure() const;
    // What QLabel's own sizeForWidth gives; -1 tries the widths QLabel tries for its size hint.
    std::optional<QSize> sizeForWidth(int width) const;
    std::optional<Hints> hints() const;
    void forget() const;

    struct Known {
        int width = -1, height = 0;
    };
    mutable QString text_;
    mutable QFont font_;
    mutable std::array<int, 5> shape_{};  // margin, indent, format, alignment and interaction
    mutable std::array<Known, 4> known_{};
    mutable size_t next_ = 0;
    mutable WrapMeasure wrap_;
    mutable bool measured_ = false;  // wrap_ is for text_ and font_
};

// A one-line label measured once for both its size hints. QLabel lays its text out three times
// for them, though a line that does not wrap has one size; a plain, unselectable, unframed,
// left-aligned caption is measured here once a text and font, and any other by QLabel.
class Caption : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    std::optional<QSize> size() const;

    mutable QString text_;
    mutable QFont font_;
    mutable std::array<int, 7> shape_{};  // margins, alignment, mnemonic and minimum size
    mutable std::optional<QSize> size_;
};

// Lets the label's text be selected as `how` says, from the first press or focus on: a label
// that can be selected lays its text out as a whole document, many times dearer to measure and
// to draw, and most lines are only ever read. The label's focus policy stays as it is set.
void selectableOnUse(QLabel* label, Qt::TextInteractionFlags how);

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);
// A read-only figure box.
QLineEdit* makeField(QWidget* parent, const QString& name);
// Places a control by twips inside its parent, grown with its window's font.
void place(QWidget* w, int left, int top, int width, int height);
// The narrow font of the windows laid out in twips, where every pixel of width counts: a little
// smaller than the user's font.
QFont compactFont();
// Moves widgets of fixed size, in their order, into rows no wider than `width`, `gap` apart;
// returns the size they take.
QSize placeInRows(const QList<QWidget*>& items, int gap, int width);
// A layout of the widgets side by side, or, where `width` cannot hold them at their sizes, in
// as many rows as it needs.
QLayout* rowOrRows(const QList<QWidget*>& items, int width);
// A figure box of a twips layout: no inner margins, so that seven digits fit. Its text keeps
// kCompactInset pixels from either side, beside the box's own margin.
void compact(QLineEdit* box);
constexpr int kCompactInset = 1;

// Sets a box's text only when it differs, so the caret and selection stay put. A text wider than
// the box is written in a smaller font, so that it is never cut; the font is decided again
// whenever the box is resized, and is the box's own whenever the text fits.
void setText(QLineEdit* box, const QString& text);

}  // namespace torvel
