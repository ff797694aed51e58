#!/usr/bin/env bash
# Installs the game into a temporary prefix, makes the prefix read-only, and starts the
# installed program offscreen to its main window as an ordinary user: it must run, and keep its
# files in the player's own data directory. Usage: install_check.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
chmod 755 "$root"
prefix=$root/prefix
home=$root/home
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$home"
chmod -R a-w "$prefix"

for f in share/applications/ru.torvel.Torvel.desktop share/metainfo/ru.torvel.Torvel.metainfo.xml \
         share/icons/hicolor/scalable/apps/torvel.svg share/icons/hicolor/48x48/apps/torvel.png; do
  test -f "$prefix/$f" || { echo "not installed: $f"; exit 1; }
done

# Root writes through any permission bits: the check runs as nobody when it can.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$home"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
out=$(env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" \
      XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
      "${as_player[@]}" "$prefix/bin/torvel" --start-check 2>/dev/null)
echo "$out"
grep -qx "Главное окно: открыто" <<<"$out"
grep -qx "Таблица рекордов: $home/data/torvel" <<<"$out"
grep -qx "Таблица рекордов лежит: в каталоге данных пользователя" <<<"$out"
test -d "$home/data/torvel"

# Root may write beside the program, yet the table goes to root's own data directory: no file
# that no package owns appears in the program's directory.
chmod u+w "$prefix/bin"
out=$(env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/root-data" \
      XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen "$prefix/bin/torvel" --start-check 2>/dev/null)
grep -qx "Таблица рекордов: $home/root-data/torvel" <<<"$out"
test "$(ls "$prefix/bin")" = torvel
# A copy carried with its table keeps it beside the program.
printf ' 0 \r\n' >"$prefix/bin/data.dng"
out=$(env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/root-data" \
      XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen "$prefix/bin/torvel" --start-check 2>/dev/null)
grep -qx "Таблица рекордов лежит: рядом с программой" <<<"$out"
echo "install check: ok"
