#!/usr/bin/env bash
# Starts the game offscreen playing seasons by itself, kills it with SIGKILL, and starts it
# again: the offer to go on must come, and "да" must give the last season it ended.
# Usage: resume_check.sh PROGRAM (the program as installed, with the self-play hook)
set -euo pipefail
program=$1
root=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$root"' EXIT
mkdir -m 700 "$root/run"
export HOME=$root XDG_DATA_HOME=$root/data XDG_RUNTIME_DIR=$root/run QT_QPA_PLATFORM=offscreen
kept=$root/data/torvel/resume.zvk

fail() { echo "resume check: $*"; for f in "$root"/*.out; do echo "== $f"; tail -4 "$f"; done; exit 1; }

# Starts the program with a script ("да:N" or "нет:N") and more arguments, output into $1.
start() {
  local out=$1 script=$2
  shift 2
  : >"$out"
  TORVEL_SELF_PLAY=$script "$program" "$@" >"$out" 2>"$out.err" &
  pid=$!
}
# Waits until the output holds a line beginning with $2, at most ten seconds.
await() {
  for _ in $(seq 200); do
    grep -q "^$2" "$1" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended before «$2»"
    sleep 0.05
  done
  fail "no «$2» within ten seconds"
}
killnow() { kill -KILL "$pid"; wait "$pid" 2>/dev/null || true; pid=; }
# The game told on the first line beginning with $2.
game() { grep "^$2" "$1" | head -1 | sed 's/^[^:]*: //'; }

# A first game, killed between its third and fourth season.
start "$root/1.out" "нет:3"
await "$root/1.out" "сезон 3:"
killnow
grep -q "^вопрос" "$root/1.out" && fail "a question without a kept game"
third=$(game "$root/1.out" "сезон 3:")

# The next start asks, and "да" gives the third season whole.
start "$root/2.out" "да:0"
await "$root/2.out" "начало:"
killnow
grep -q "^вопрос: Продолжить игру? | Продолжить игру?//Игрок: Кузьма Заречный/Сезон: Зима 1999/" \
  "$root/2.out" || fail "no question with the name and the season"
[ "$(game "$root/2.out" "начало:")" = "$third" ] || fail "the game went on from elsewhere"

# Killed at any moment while seasons follow one another: the next start has the last season
# told, whole with its history, or the season after it, whose end was written but not yet told.
start "$root/3.out" "да:10000"
await "$root/3.out" "сезон 20:"
killnow
last=$(grep "^сезон" "$root/3.out" | tail -1 | sed 's/^[^:]*: //')
start "$root/4.out" "да:0"
await "$root/4.out" "начало:"
killnow
grep "^сообщение" "$root/4.out" | grep -qv "История сезонов не прочитана" &&
  fail "the kept game was damaged by the kill"
resumed=$(game "$root/4.out" "начало:")
digest() { sed 's/.* | //' <<<"$1"; }
season() { cut -d'|' -f2 <<<"$1" | xargs; }
next() {
  local name=${1% *} year=${1#* }
  case $name in
    Весна) echo "Лето $year" ;; Лето) echo "Осень $year" ;; Осень) echo "Зима $year" ;;
    Зима) echo "Весна $((year + 1))" ;;
  esac
}
if [ "$(digest "$resumed")" = "$(digest "$last")" ]; then
  [ "$resumed" = "$last" ] || fail "the last season told came back without its history: «$resumed»"
  grep -q "^сообщение" "$root/4.out" && fail "a word on the history of a season kept whole"
else
  # Killed between the save's rename and its history's, the history of the season before is
  # set aside with a word.
  [ "$(season "$resumed")" = "$(next "$(season "$last")")" ] ||
    fail "after «$last» the start gave «$resumed»"
fi

# "нет" starts the described game and leaves the kept one; --new does not ask.
before=$(sha1sum <"$kept")
start "$root/5.out" "нет:0"
await "$root/5.out" "начало:"
killnow
grep -q "^вопрос" "$root/5.out" || fail "no question"
game "$root/5.out" "начало:" | grep -q "| Весна 1999 |" || fail "«нет» did not start anew"
[ "$(sha1sum <"$kept")" = "$before" ] || fail "«нет» changed the kept game"
start "$root/6.out" "да:0" --new
await "$root/6.out" "начало:"
killnow
grep -q "^вопрос" "$root/6.out" && fail "--new asked"
# A save named on the command line is what the player asked for: no question either.
cp "$kept" "$root/partia.zvk"
start "$root/7.out" "да:0" "$root/partia.zvk"
await "$root/7.out" "начало:"
killnow
grep -q "^вопрос" "$root/7.out" && fail "asked with a save named"

# A second copy beside a running one neither offers nor touches the kept game: it says once
# that it will not keep this game, and plays on.
before=$(sha1sum <"$kept")
start "$root/first.out" "нет:0"
await "$root/first.out" "начало:"
first=$pid
start "$root/second.out" "да:3"
await "$root/second.out" "сезон 3:"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=$first
killnow
grep -q "^вопрос" "$root/second.out" && fail "the second copy offered the kept game"
[ "$(grep -c "^сообщение: .*другая копия игры" "$root/second.out")" = 1 ] ||
  fail "the second copy did not say once that it keeps nothing"
[ "$(sha1sum <"$kept")" = "$before" ] || fail "the second copy changed the kept game"

# SIGTERM, as a shutdown sends it, ends the program as a closed window does, and SIGINT (Ctrl+C in a
# terminal) the same: the game as it stood, its play clock a second on, is kept.
signal_keeps() {
  local signal=$1 first=$2 second=$3
  start "$root/$first.out" "да:0"
  await "$root/$first.out" "начало:"
  sleep 1.2
  kill -"$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "SIG$signal ended the program with status $status"
  start "$root/$second.out" "да:0"
  await "$root/$second.out" "начало:"
  killnow
  before=$(game "$root/$first.out" "начало:")
  after=$(game "$root/$second.out" "начало:")
  [ "${before% | *}" = "${after% | *}" ] || fail "SIG$signal kept another game: «$after»"
  [ "$before" != "$after" ] || fail "SIG$signal kept nothing: the clock did not move"
}
signal_keeps TERM 8 9
signal_keeps INT 10 11

# A keep that fails as a signal ends the program is said in the error output with its reason
# (and sent to the system log), not lost without a word.
history=${kept%.zvk}.zvh
mv "$history" "$root/saved.zvh"
mkdir "$history"
start "$root/12.out" "нет:0"
await "$root/12.out" "начало:"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=
grep -q "Игра не сохранена для продолжения: .*«resume.zvh»: это каталог, а не файл" \
  "$root/12.out.err" || fail "a failed keep at SIGTERM was not told: $(cat "$root/12.out.err")"
rmdir "$history"
mv "$root/saved.zvh" "$history"

# Whatever stands at the lock's path, the game starts at once, takes the lock, offers the kept
# game and keeps the next season: a FIFO and a link to /dev/zero once held the start for ever,
# and a directory or a link to /dev/urandom passed for a running copy.
lock=$kept.lock
for what in fifo zero directory urandom; do
  rm -rf "$lock"
  case $what in
    fifo) mkfifo "$lock" ;;
    zero) ln -s /dev/zero "$lock" ;;
    directory) mkdir "$lock" ;;
    urandom) ln -s /dev/urandom "$lock" ;;
  esac
  before=$(sha1sum <"$kept")
  started=$(date +%s%N)
  start "$root/lock-$what.out" "да:1"
  for _ in $(seq 20); do
    grep -q "^начало:" "$root/lock-$what.out" && break
    sleep 0.05
  done
  grep -q "^начало:" "$root/lock-$what.out" || fail "$what at the lock: no start within a second"
  elapsed=$((($(date +%s%N) - started) / 1000000))
  await "$root/lock-$what.out" "сезон 1:"
  killnow
  grep -q "^вопрос" "$root/lock-$what.out" || fail "$what at the lock: the kept game not offered"
  grep -q "другая копия" "$root/lock-$what.out" && fail "$what at the lock passed for a copy"
  [ "$(sha1sum <"$kept")" != "$before" ] || fail "$what at the lock: the season was not kept"
  [ -f "$lock" ] && [ ! -L "$lock" ] || fail "$what at the lock: no lock file left by the kill"
  echo "resume check: $what at the lock: started in $elapsed ms"
done
echo "resume check: ok"
