// The windows' keys, caught where the focus is: a read-only figure box would otherwise keep a
// sign or a digit to itself.
#include "ui/keyboard.h"

#include <QEvent>
#include <algorithm>

#include "ui/widgets.h"

namespace torvel {

QKeySequence sequenceOf(const KeyBinding& b) {
    // Portable text is the locale-independent form of a key name, so the table reads the same
    // whatever the system's language.
    return QKeySequence::fromString(b.keys, QKeySequence::PortableText);
}

const KeyBinding& bindingOf(KeyAction action, KeyWindow window) {
    for (const KeyBinding& b : keyBindings())
        if (b.action == action && b.window == window) return b;
    // With no match the table's first entry is returned, so the table must not be empty.
    return keyBindings().front();
}

bool isKey(const QKeyEvent* e, const KeyBinding& b) {
    const QKeySequence s = sequenceOf(b);
    if (s.isEmpty()) return false;
    // Only the sequence's first chord is compared.
    const QKeyCombination want = s[0];
    Qt::KeyboardModifiers held = e->modifiers() & ~Qt::KeypadModifier;
    const int key = e->key();
    // Codes below Escape are printable characters, so a sign is one that is neither letter nor
    // digit. For example, "+" typed as Shift+= arrives as '+' with Shift held; a binding of plain
    // "+" has no Shift, so Shift is dropped and the key matches.
    const bool sign = key < Qt::Key_Escape && !QChar(key).isLetterOrNumber();
    if (sign && !(want.keyboardModifiers() & Qt::ShiftModifier)) held &= ~Qt::ShiftModifier;
    return key == want.key() && held == want.keyboardModifiers();
}

void tellKeys(QWidget* control, const std::string& said) {
    if (said.empty()) return;
    const QString keys = "Клавиши: " + qs(said) + ".";
    // With no description yet, the description becomes the tooltip plus the keys: tooltip "Buy"
    // with said "B" gives "Buy. Клавиши: B.".
    if (control->accessibleDescription().isEmpty())
        control->setAccessibleDescription(control->toolTip() + ". " + keys);
    else
        control->setToolTip(control->toolTip() + ". " + keys);
}

namespace {

class KeyCatcher : public QObject {
public:
    KeyCatcher(QWidget* window, KeyWindow which, std::function<bool(const KeyBinding&)> act)
        : QObject(window), which_(which), act_(std::move(act)) {
        window->installEventFilter(this);
        // Only widgets that exist now are watched, so onKeys must be called after the window's
        // controls are made.
        for (QWidget* w : window->findChildren<QWidget*>()) w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* e = static_cast<QKeyEvent*>(event);
        for (const KeyBinding& b : keyBindings())
            if (b.window == which_ && isKey(e, b) && act_(b)) return true;
        return false;
    }

private:
    KeyWindow which_;
    std::function<bool(const KeyBinding&)> act_;
};

bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

}  // namespace

void onKeys(QWidget* window, KeyWindow which, std::function<bool(const KeyBinding&)> act) {
    // The catcher is parented to the window and goes with it.
    new KeyCatcher(window, which, std::move(act));
}

void walkRows(QWidget* window, KeyWindow which, std::vector<KeyRow> rows) {
    for (const KeyRow& r : rows) {
        tellKeys(r.buy,
                 keysSaid({KeyAction::Buy, KeyAction::PreviousRow, KeyAction::NextRow}, which));
        tellKeys(r.sell, keysSaid({KeyAction::Sell}, which));
    }
    onKeys(window, which, [window, rows = std::move(rows)](const KeyBinding& b) {
        QWidget* focus = window->focusWidget();
        size_t at = 0, column = 0;
        for (; at < rows.size(); ++at) {
            const std::vector<QWidget*>& c = rows[at].controls;
            // The focus is located by row and by its index within that row, so row moves can keep
            // the column.
            if (const auto it = std::find(c.begin(), c.end(), focus); it != c.end()) {
                column = static_cast<size_t>(it - c.begin());
                break;
            }
        }
        // With the focus outside every row, the key passes on to the control.
        if (at == rows.size()) return false;
        const KeyRow& row = rows[at];
        switch (b.action) {
            case KeyAction::Buy:
                if (usable(row.buy)) row.buy->click();
                // The key is taken even when the button is hidden or disabled.
                return true;
            case KeyAction::Sell:
                if (usable(row.sell)) row.sell->click();
                return true;
            case KeyAction::PreviousRow:
            case KeyAction::NextRow: {
                // The next row with a control to stand on, in the same column where it can.
                const bool down = b.action == KeyAction::NextRow;
                // Going down continues while a row exists below, going up while one exists above.
                // With five rows and the focus in row 2, a row with nothing usable is skipped, so
                // the focus lands in row 4, or stays put.
                for (size_t to = at; down ? to + 1 < rows.size() : to > 0;) {
                    to = down ? to + 1 : to - 1;
                    const std::vector<QWidget*>& next = rows[to].controls;
                    QWidget* land =
                        column < next.size() && usable(next[column]) ? next[column] : nullptr;
                    for (QWidget* w : next)
                        if (!land && usable(w)) land = w;
                    if (land) {
                        // Tab as the reason lets HoverHelp explain the control it lands on.
                        land->setFocus(Qt::TabFocusReason);
                        break;
                    }
                }
                return true;
            }
            default:
                // Other actions are left to later bindings or to the control.
                return false;
        }
    });
}

}  // namespace torvel
