#!/usr/bin/env bash
# The real game stopped from outside during its opening, on a copy of the demo data folder under
# an X display: SIGTERM 3 s after the window appears ends it at once with status 0 and no
# sanitizer report; SIGINT likewise, the shell then reporting 130 (the game dies of SIGINT after
# its shut-down).
# Usage: real_window_stop.sh HADOU4 DATA
# Skipped (exit 77) when no X display can be reached.
set -u
# Job control: a background job of a non-interactive shell starts with SIGINT ignored, and the
# game keeps an ignored signal ignored.
set -m
game=${1:?path to hadou4}
data=${2:?demo data folder}
title='覇道連環Ⅳ'

if [ -z "${DISPLAY:-}" ] || ! command -v xwininfo >/dev/null 2>&1 || ! xwininfo -root >/dev/null 2>&1; then
  echo "no X display (or no xwininfo): skipped"
  exit 77
fi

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

# A lock folder of its own, so a game running elsewhere on this machine does not interfere.
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The files linked, the folders made: what the game writes stays here.
cp -rs "$(cd "$data" && pwd)/." "$work/data" || { echo "cannot link the data folder"; exit 1; }

for case in "TERM 0" "INT 130"; do
  read -r sig want <<<"$case"
  (cd "$work/data" && exec "$game") 2>"$work/err" &
  pid=$!
  shown=
  for _ in $(seq "$(scaled 300)"); do
    if xwininfo -name "$title" >/dev/null 2>&1; then
      shown=1
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$shown" ] || { echo "SIG$sig: no window titled $title"; cat "$work/err"; exit 1; }
  sleep 3
  kill -0 "$pid" 2>/dev/null || { echo "SIG$sig: the game ended during the opening"; cat "$work/err"; exit 1; }
  start=$(date +%s%N)
  kill -"$sig" "$pid"
  # A hang guard: without the signal handling the opening would go on for two minutes.
  for _ in $(seq "$(scaled 100)"); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
  if kill -0 "$pid" 2>/dev/null; then
    echo "SIG$sig: the game still runs ${elapsed_ms} ms after the signal"
    exit 1
  fi
  wait "$pid"
  status=$?
  pid=
  [ "$status" = "$want" ] || { echo "SIG$sig: status $status, not $want"; cat "$work/err"; exit 1; }
  if grep -q "Sanitizer" "$work/err"; then
    echo "SIG$sig: sanitizer report"
    cat "$work/err"
    exit 1
  fi
  if xwininfo -name "$title" >/dev/null 2>&1; then
    echo "SIG$sig: the window is still there"
    exit 1
  fi
  echo "SIG$sig: ended after ${elapsed_ms} ms with status $status"
done
