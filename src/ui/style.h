// The game's widget style: the desktop's chosen style (Fusion unless told otherwise), with the
// texts and line-edit frames it draws kept as pictures and drawn again from them.
#pragma once

#include <QProxyStyle>

namespace torvel {

// A style that draws exactly as `base` does, but draws a text of the style (a label, a button's
// caption, a box's title) and a line edit's frame only once for each look and size: Qt shapes a
// text anew at every paint, and the frames are drawn with anti-aliasing, which together cost the
// windows most of their redrawing. What cannot be drawn the same from a picture (a turned or
// scaled painter, a fractional screen scale, a see-through painter, a disabled text) is drawn
// directly.
class CachedStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit CachedStyle(QStyle* base);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Sets the application's style: the one named (Fusion when none is), drawn through CachedStyle.
void useGameStyle(const QString& name = QString());

// Emphasis in colour, drawn from the desktop's palette and following it when it changes: in the
// font's own face, since a bold face is a second font to load and costs the start more than the
// rest of a window's texts.
//
// A warning's text in red, dark on a light window and light on a dark one.
void markWarning(QWidget* w);
// A window's main button tinted with the desktop's highlight.
void markMainAction(QWidget* button);

}  // namespace torvel
