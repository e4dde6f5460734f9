#!/usr/bin/env bash
# Without a display the game says so on stderr and exits 1, before touching its folder; the test
# scripts' own SDL_VIDEODRIVER must not hide that. A driver without a display chosen by name
# (here SDL's offscreen one) still runs the game, and SIGTERM ends it with 0.
# Usage: no_display.sh HADOU4 DATA
set -u
set -m
game=${1:?path to hadou4}
data=${2:?demo data folder}
line='no display: set DISPLAY or WAYLAND_DISPLAY, or use scripts/headless'

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/time_limits.sh"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp -rs "$(cd "$data" && pwd)/." "$work/data" || { echo "cannot link the data folder"; exit 1; }

# With and without XDG_RUNTIME_DIR: without it the Wayland library would complain first.
for unset in "" "-u XDG_RUNTIME_DIR"; do
  # shellcheck disable=SC2086
  (cd "$work/data" && exec timeout "$(scaled 20)" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $unset "$game") \
    >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" = 1 ] || { echo "status $status, not 1"; cat "$work/err"; exit 1; }
  [ "$(cat "$work/err")" = "$line" ] || { echo "stderr is not the no-display line ($unset):"; cat "$work/err"; exit 1; }
  [ ! -s "$work/out" ] || { echo "stdout is not empty"; exit 1; }
  [ ! -e "$work/data/FontSelectList.ini" ] || { echo "the folder was written"; exit 1; }
  echo "no display ($unset): status 1, $(cat "$work/err")"
done

# Chosen by name: the game runs (unseen) until stopped, and exits clean.
(cd "$work/data" && exec env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "$game") 2>"$work/err" &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { echo "the offscreen driver chosen by name did not run"; cat "$work/err"; exit 1; }
kill -TERM "$pid"
for _ in $(seq "$(scaled 100)"); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$pid" 2>/dev/null && { echo "SIGTERM did not end the offscreen run"; exit 1; }
wait "$pid"
status=$?
pid=
[ "$status" = 0 ] || { echo "offscreen: status $status, not 0"; cat "$work/err"; exit 1; }
! grep -q "Sanitizer" "$work/err" || { echo "offscreen: sanitizer report"; cat "$work/err"; exit 1; }
echo "offscreen chosen by name: ran, SIGTERM gave 0"
