// The keyboard's focus is always seen: the focused control of the active window wears a ring two
// pixels wide in a colour that stands out from the window's background, whatever the style.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace torvel {

// From now on every focused control is drawn with its ring. Called once or many times.
void showFocusMarks();

// A window whose style sheet gives its controls a focus look of their own (the casino's felt, on
// which no colour of the desktop's palette is sure to show) wears no ring.
void drawsOwnFocusMarks(QWidget* window);

// The ring's colour: the palette's highlight, darkened on a light window and lightened on a dark
// one until it stands 7 : 1 from the window's background, and so 3 : 1 from the controls' edges.
QColor focusRingColour(const QPalette& palette);

}  // namespace torvel
