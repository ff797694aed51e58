#!/usr/bin/python3
# Drives the real program through the desktop's accessibility bus, as a screen reader sees it:
# a result spoken from the status line as a notification, a button's Alt letter as the reader
# says it, and a season's end, whose results window is read line by line and closed by its "OK".
# Run by atspi_check.sh inside a private D-Bus session on an Xvfb display.
import sys
import time

import pyatspi
from gi.repository import GLib

heard = []


def listen(event):
    source = event.source
    try:
        heard.append((event.type, source.getRoleName(), source.name, event.detail1))
    except Exception:  # an object gone before it was asked
        pass


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, find, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        pump(0.2)
    sys.exit("not found: " + what)


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "torvel":
            return a
    return None


def window(title_start):
    a = app()
    if a is None:
        return None
    for w in a:
        if w is not None and w.name.startswith(title_start):
            return w
    return None


def settle(find, seconds=5):
    # Like wait_for, but a thing that does not come is a failed check rather than the end.
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        pump(0.1)
    return None


def states(o):
    return {pyatspi.stateToString(s) for s in o.getState().getStates()}


def find(root, role, name_start):
    return pyatspi.findDescendant(
        root, lambda o: o is not None and o.getRoleName() == role and o.name.startswith(name_start)
    )


failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


pyatspi.Registry.registerEventListener(
    listen, "object:state-changed:showing", "object:property-change:accessible-name"
)
main = wait_for("the main window", lambda: window("Торвель"))
status = wait_for("the status line", lambda: find(main, "status bar", ""))
print("status line:", repr(status.name))

# A deposit made in the bank window: the result is said in words.
find(main, "push button", "Банк").queryAction().doAction(0)
bank = wait_for("the bank window", lambda: window("Банк"))
heard.clear()
find(bank, "push button", "Сделать вклад 10000").queryAction().doAction(0)
said = "В банк положено 10 000"
pump(1.0)
for e in heard:
    print("heard:", e)
check(
    any(t.startswith("object:state-changed:showing") and r == "notification" and n == said and d == 1
        for t, r, n, d in heard),
    "a notification «%s» appears on the bus" % said,
)
check(status.name == said, "the status line reads «%s»" % status.name)

# The help button's Alt letter, as the reader says it.
help_button = find(main, "push button", "Помощь")
binding = help_button.queryAction().getKeyBinding(0)
print("key binding of «Помощь»:", repr(binding))
check("Alt" in binding and binding.lower().endswith("п"), "«Помощь» is Alt+П to the reader")

# The season ended by its button; a message box on the way, if any, is answered by its button.
pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused")
find(main, "push button", "Конец сезона").queryAction().doAction(0)


def results_window():
    found = window("Итоги сезона:")
    for w in [] if found is not None else app() or []:
        asks = w is not None and w.getRoleName() in ("alert", "dialog")
        button = find(w, "push button", "") if asks else None
        if button is not None:
            print("answered:", repr(w.name), "with", repr(button.name))
            button.queryAction().doAction(0)
    return found


results = wait_for("the season's results", results_window)
print("results window:", results.getRoleName(), repr(results.name))
events = wait_for("the season's lines", lambda: find(results, "list", "События сезона"))
money = wait_for("the season's money", lambda: find(results, "list", "Деньги сезона"))
lines = [item.name for item in events if item.name]
cash = [item.name for item in money if item.name]
said = results.description.split("\n")
for line in said:
    print("said:", repr(line))
# The description is every line the window shows, in order: the lines, what else befell the
# player, and the money under its title.
shown = list(lines)
other = find(results, "list", "Ещё в этом сезоне")
if other is not None:
    shown += ["Ещё в этом сезоне:"] + [item.name for item in other if item.name]
shown += ["Деньги сезона:"] + cash
check(bool(lines) and said == shown, "the window's description reads every line it shows")
check(cash[:1] == ["Наличные в начале сезона: 1 000 000"]
      and "Банк: вклады, снятия, кредит: -10 000" in cash
      and any(c.startswith("Наличные в конце сезона: ") for c in cash),
      "the money tells the cash at the start, the deposit made and the cash at the end")

# The keyboard: the focus is on "OK"; Tab comes to the first line and Down to the next.
ok = wait_for("«OK»", lambda: find(results, "push button", "OK"))
check(settle(lambda: "focused" in states(ok)) is not None, "«OK» has the focus as the window opens")
heard.clear()
pyatspi.Registry.generateKeyboardEvent(0xFF09, None, pyatspi.KEY_SYM)  # Tab
check(settle(lambda: "focused" in states(events[0])) is not None,
      "Tab from «OK» comes to the first line, «%s»" % events[0].name)
if len(lines) > 1:
    pyatspi.Registry.generateKeyboardEvent(0xFF54, None, pyatspi.KEY_SYM)  # Down
    check(settle(lambda: "focused" in states(events[1])) is not None,
          "Down comes to the second line, «%s»" % events[1].name)
for e in heard:
    if e[0].startswith("object:state-changed:focused") and e[3] == 1:
        print("heard:", e)

ok.queryAction().doAction(0)
check(settle(lambda: window("Итоги сезона:") is None) is not None, "«OK» closes the results")
sys.exit(1 if failures else 0)
