// Lines a window tells (the season's results, the summary of a game) walked by the keyboard.
#pragma once

#include <QString>
#include <QWidget>

namespace torvel {

// The labels inside `list` with a text are read as the items of a list named `name` (as
// markList), and the keyboard reaches them: Tab comes to the line last visited (the first, to
// begin with), the arrow keys, Home and End walk the lines, and the line in focus is framed.
// `help` is every line's hover help: how to walk them.
void walkLines(QWidget* list, const QString& name, const QString& help);

}  // namespace torvel
