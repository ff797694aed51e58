#!/usr/bin/python3
# Drives the real program through the desktop's accessibility bus, as a screen reader sees it:
# a result spoken from the status line as a notification, and a button's Alt letter as the
# reader says it. Run by atspi_check.sh inside a private D-Bus session on an Xvfb display.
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
sys.exit(1 if failures else 0)
