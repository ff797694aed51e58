#!/usr/bin/env bash
# A display that cannot be opened, whatever names it, is refused in Russian with exit code 1,
# never with Qt's abort; Qt's own options are let through to Qt. Usage: display_check.sh TORVEL
set -uo pipefail
torvel=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failed=0
start() {
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home" "$@" timeout 30 "$torvel" \
    --start-check 2>&1
}
# Each case: the environment that names a display nobody answers for.
while IFS='|' read -r what vars; do
  # shellcheck disable=SC2086  # the variables are words of their own
  out=$(start $vars)
  rc=$?
  if [ "$rc" -ne 1 ] || ! grep -q "^Не удалось открыть экран: " <<<"$out"; then
    echo "$what: exit $rc: $out"
    failed=1
  fi
done <<'CASES'
a DISPLAY naming no server|DISPLAY=:97
a WAYLAND_DISPLAY without a compositor|WAYLAND_DISPLAY=nowhere-97
a WAYLAND_DISPLAY without a compositor, asked for by name|WAYLAND_DISPLAY=nowhere-97 QT_QPA_PLATFORM=wayland
a platform Qt does not have|QT_QPA_PLATFORM=nonesuch
CASES
# -platform on the command line counts as the platform; a wrong one is refused the same way.
out=$(env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home" DISPLAY=:97 \
      timeout 30 "$torvel" --start-check -platform nonesuch 2>&1)
rc=$?
[ "$rc" -eq 1 ] || { echo "-platform nonesuch: exit $rc: $out"; failed=1; }
# Qt's options reach Qt: the game starts under them.
for args in "-platform offscreen" "-platform offscreen -reverse" "-platform offscreen -style Windows" \
            "--platform offscreen -stylesheet=$home/none.qss -widgetcount"; do
  # shellcheck disable=SC2086
  out=$(env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home" \
        timeout 30 "$torvel" --start-check $args 2>/dev/null)
  rc=$?
  if [ "$rc" -ne 0 ] || ! grep -qx "Главное окно: открыто" <<<"$out"; then
    echo "torvel --start-check $args: exit $rc: $out"
    failed=1
  fi
done
exit $failed
