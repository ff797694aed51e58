#!/usr/bin/env bash
# The real program on an Xvfb display, its accessibility bus in a private D-Bus session, read by
# atspi_check.py as a screen reader would read it. Skipped (77) where the bus's tools are
# missing. Usage: atspi_check.sh TORVEL FIXTURES_DIR
set -uo pipefail
torvel=$1
fixtures=$2
for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi: skipped"; exit 77; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
# The golden game, with a million in cash (its eighth line) to act with, and a life long and
# healthy enough (its 41st and 42nd lines) to see the season's end.
sed '8s/^-2147483648 /1000000 /; 41s/^ 41 / 90 /; 42s/^-5 / 5 /' "$fixtures/golden.zvk" \
  >"$home/golden.zvk"
cat >"$home/session.sh" <<SESSION
cd "$home"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus is up before the game asks for it.
/usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' >/dev/null
"$torvel" --new golden.zvk >"$home/game.log" 2>&1 &
game=\$!
/usr/bin/python3 "$(dirname "$(readlink -f "$0")")/atspi_check.py"
status=\$?
kill \$game 2>/dev/null
[ \$status -eq 0 ] || cat "$home/game.log"
exit \$status
SESSION
timeout 90 xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- bash "$home/session.sh" 2> >(grep -v '^dbus-daemon' >&2)
