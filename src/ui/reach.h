// Every window usable by keyboard alone, readable by a screen reader and within the screen: the
// one place that gives the game's windows their keys, their roles and their room.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include "screen/screen.h"

namespace torvel {

enum class WindowKind {
    Main,       // the main window: Escape does not end the game
    Secondary,  // left by Escape and the platform's close shortcut, as by its exit button
    Question,   // a window that waits for an answer and closes only by its buttons
};

// Call at the end of a top-level window's constructor. The window then
// - is a window (or dialog) to the accessibility bus;
// - is left by Escape or the close shortcut when it is secondary;
// - presses the focused button on Enter;
// - shows which control has the focus (see focusmark.h);
// - lets Tab leave tables and text boxes, whose arrows move inside;
// - scrolls its content when the screen is too small for it, and opens no larger than the screen.
void makeReachable(QWidget* window, WindowKind kind);

// The room a window may take on the screen it is on, less the window manager's frame.
QSize screenRoom(const QWidget* w);

// Gives every button, check box and tab of the window an Alt mnemonic of its own, unique within
// the window: the first free letter that begins a word of its caption, else any free letter of
// it; the caption keeps its words, "&" is all that is added. A caption without a letter (a sign,
// a number) is left as it is. makeReachable calls it; a message box calls it itself.
void giveMnemonics(QWidget* window);
// A caption's mnemonic letter, upper-case; none when it has none.
QChar mnemonicOf(const QString& caption);

// Gives a widget the role a screen reader should know it by, where Qt would see a mere filler.
void markRole(QWidget* w, QAccessible::Role role);

// A drawn picture is an image to the screen reader, named by what it shows.
void markImage(QWidget* picture, const QString& what);

// The labels inside `container` are read as the items of a list named `name`; an empty label
// is not announced.
void markList(QWidget* container, const QString& name);

// A widget the screen reader passes over: the number of a place nobody holds, or a line whose
// words are read one by one from the labels it holds.
void markQuiet(QWidget* w);

// The line becomes the window's status line: a screen reader knows it as such and reads its text
// as its name.
void markStatusLine(QLineEdit* line);
// Writes a result into the status line and has a screen reader speak it at once, wherever the
// focus is. Qt 6.4 has no announcement event on Linux: a notification (the role a reader speaks
// as it appears) beside the line is shown anew, named by the result.
void announce(QLineEdit* statusLine, const QString& result);

// The game's message box over `over`. A window's own style never reaches it: it is parented to
// the nearest window that has none. The icon is named for the screen reader.
QMessageBox* makeMessageBox(QWidget* over, const QString& title, const QString& text, Icon icon);

}  // namespace torvel
