// The keys' table (core/keys.h) made into the windows' keys.
#pragma once

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/keys.h"

namespace torvel {

// A binding's keys as Qt reads them.
QKeySequence sequenceOf(const KeyBinding& b);
// The binding of `action` in `window`: its first, where there are several.
const KeyBinding& bindingOf(KeyAction action, KeyWindow window);
// True when the key pressed is the binding's: the keypad's part in it aside, and Shift's in a
// sign that is typed with it ("+" on many keyboards).
bool isKey(const QKeyEvent* e, const KeyBinding& b);

// A control tells its keys (keysSaid) where its help is read: in its description, which
// otherwise is its hover help; where the description is a sentence of its own, in its hover help.
void tellKeys(QWidget* control, const std::string& said);

// Calls `act` with each of `which`'s bindings whose key is pressed in `window`, wherever the
// focus is within it, before the control in focus sees the key; a key `act` takes (returns
// true) goes no further.
void onKeys(QWidget* window, KeyWindow which, std::function<bool(const KeyBinding&)> act);

// One row of a window of rows: its controls in Tab order, and its buy and sell buttons.
struct KeyRow {
    std::vector<QWidget*> controls;
    QPushButton* buy;
    QPushButton* sell;
};
// The rows are walked by the table's row keys, the focus keeping its column where the next row
// has it shown, and the row in focus is bought and sold by its keys (a hidden button is not
// pressed). Each buy and sell button tells its keys.
void walkRows(QWidget* window, KeyWindow which, std::vector<KeyRow> rows);

}  // namespace torvel
