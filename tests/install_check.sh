#!/usr/bin/env bash
# Installs the game into a temporary prefix, makes the prefix read-only, and starts the
# installed program offscreen to its main window as an ordinary user: it must run, keep its
# files in the player's own data directory, and open a saved game named on its command line.
# Around that: the manual page renders, the saved games' type is known once installed, and a
# wrong command line is refused with no display at all. Usage: install_check.sh BUILD_DIR
set -euo pipefail
build=$1
fixtures=$(cd "$(dirname "$0")/fixtures" && pwd)
root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
chmod 755 "$root"
prefix=$root/prefix
home=$root/home
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$home"

for f in games/torvel share/man/man6/torvel.6.gz share/applications/ru.torvel.Torvel.desktop \
         share/mime/packages/torvel.xml share/metainfo/ru.torvel.Torvel.metainfo.xml \
         share/doc/torvel/copyright share/doc/torvel/changelog.gz \
         share/icons/hicolor/scalable/apps/torvel.svg share/icons/hicolor/48x48/apps/torvel.png; do
  test -f "$prefix/$f" || { echo "not installed: $f"; exit 1; }
done

# The manual page renders without a complaint and lists what --help lists.
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man6/torvel.6.gz" \
       2>"$root/man.err")
if [ -s "$root/man.err" ]; then cat "$root/man.err"; exit 1; fi
help=$("$prefix/games/torvel" --help)
for opt in $(grep -o -- '--[a-z-]*' <<<"$help" | sort -u); do
  grep -q -- "$opt" <<<"$page" || { echo "the manual page lacks $opt"; exit 1; }
done

# The type of saved games: the database takes it without a word, and a ".zvk" file is named
# by it. (The cache is built in the prefix as a package's trigger would build it.)
XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime" 2>"$root/mime.err" >&2
if [ -s "$root/mime.err" ]; then cat "$root/mime.err"; exit 1; fi
cp "$fixtures/golden.zvk" "$home/partia.zvk"
if command -v xdg-mime >/dev/null; then
  type=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION XDG_DATA_HOME="$home/data" \
         XDG_DATA_DIRS="$prefix/share:/usr/share" xdg-mime query filetype "$home/partia.zvk")
  [ "$type" = application/x-torvel-save ] || { echo "partia.zvk is of type '$type'"; exit 1; }
fi
entry=$prefix/share/applications/ru.torvel.Torvel.desktop
grep -qx 'MimeType=application/x-torvel-save;' "$entry"
# The entry names the program by its whole path where the build installs it, so that no PATH
# is needed: a session without the games' directory on it opens a saved game all the same.
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
grep -qx "Exec=$configured/games/torvel %f" "$entry" ||
  { echo "the menu entry does not name the installed program: $(grep ^Exec= "$entry")"; exit 1; }

# A wrong command line is answered before any display is asked for: none is there.
set +e
out=$(env -i PATH=/usr/bin:/bin HOME="$home" "$prefix/games/torvel" --bogus 2>&1)
rc=$?
set -e
[ "$rc" -eq 2 ] || { echo "--bogus without a display: exit $rc: $out"; exit 1; }
grep -q "^Неизвестный параметр «bogus»\.$" <<<"$out" || { echo "--bogus: $out"; exit 1; }
# Help and version need no display either; a start without one is refused in Russian, before
# Qt can abort in English.
for opt in --help --version; do
  env -i PATH=/usr/bin:/bin HOME="$home" "$prefix/games/torvel" "$opt" >/dev/null 2>&1 ||
    { echo "$opt without a display failed"; exit 1; }
done
for args in "" "--start-check" "$home/partia.zvk"; do
  set +e
  # shellcheck disable=SC2086  # the empty case is no argument at all
  out=$(env -i PATH=/usr/bin:/bin HOME="$home" timeout 30 "$prefix/games/torvel" $args 2>&1)
  rc=$?
  set -e
  [ "$rc" -eq 1 ] || { echo "torvel $args without a display: exit $rc: $out"; exit 1; }
  grep -q "^Не найден экран: игре нужен графический сеанс\.$" <<<"$out" ||
    { echo "torvel $args without a display: $out"; exit 1; }
done

chmod -R a-w "$prefix"
chmod 755 "$home"
printf 'not a saved game\r\n' >"$home/broken.zvk"

# Root writes through any permission bits: the check runs as nobody when it can.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$home"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
start_check() {
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" \
      XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
      "${as_player[@]}" timeout 30 "$prefix/games/torvel" --start-check "$@" 2>"$root/start.err"
}
out=$(start_check)
echo "$out"
grep -qx "Главное окно: открыто" <<<"$out"
grep -qx "Таблица рекордов: $home/data/torvel" <<<"$out"
grep -qx "Таблица рекордов лежит: в каталоге данных пользователя" <<<"$out"
test -d "$home/data/torvel"

# A saved game named on the command line is the game that starts...
out=$(cd "$home" && start_check partia.zvk)
grep -qx "Главное окно: открыто" <<<"$out"
grep -qx "Загружена игра: $home/partia.zvk" <<<"$out" || { echo "not loaded: $out"; exit 1; }
# ...and one that cannot be read is refused with its reason, and a new game starts.
out=$(start_check "$home/broken.zvk")
grep -qx "Главное окно: открыто" <<<"$out"
! grep -q "Загружена игра" <<<"$out" || { echo "broken.zvk was loaded"; exit 1; }
grep -q "^Игра не загружена: Игра «$home/broken.zvk» не загружена: .\+" "$root/start.err" ||
  { echo "no reason given for broken.zvk:"; cat "$root/start.err"; exit 1; }
# A FIFO in the place of a save's history never holds the start: the game loads and says why its
# history is gone.
mkfifo "$home/partia.zvh"
out=$(start_check "$home/partia.zvk")
grep -qx "Загружена игра: $home/partia.zvk" <<<"$out" || { echo "not loaded: $out"; exit 1; }
grep -q "^Игра загружена: История сезонов не прочитана" "$root/start.err" ||
  { echo "no word on the history:"; cat "$root/start.err"; exit 1; }
rm "$home/partia.zvh"

# Root may write beside the program, yet the table goes to root's own data directory: no file
# that no package owns appears in the program's directory.
chmod u+w "$prefix/games"
out=$(env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/root-data" \
      XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen "$prefix/games/torvel" --start-check 2>/dev/null)
grep -qx "Таблица рекордов: $home/root-data/torvel" <<<"$out"
test "$(ls "$prefix/games")" = torvel
# A copy carried with its table keeps it beside the program.
printf ' 0 \r\n' >"$prefix/games/data.dng"
out=$(env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/root-data" \
      XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen "$prefix/games/torvel" --start-check 2>/dev/null)
grep -qx "Таблица рекордов лежит: рядом с программой" <<<"$out"
echo "install check: ok"
