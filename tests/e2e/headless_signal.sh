#!/usr/bin/env bash
# The headless driver stopped from outside: SIGTERM ends a long run in order (status 0, the quit
# reported) and SIGINT likewise, after which the driver dies of SIGINT (130); either way its
# temporary copy of the data folder is removed.
# Usage: headless_signal.sh DRIVER DATA
set -u
# Job control: a background job of a non-interactive shell starts with SIGINT ignored (and the
# driver keeps an ignored signal ignored).
set -m
driver=${1:?path to hadou4_headless}
data=${2:?data folder}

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
export TMPDIR="$work/tmp"

for case in "TERM 0" "INT 130"; do
  read -r sig want <<<"$case"
  rm -rf "$TMPDIR"
  mkdir -p "$TMPDIR"
  "$driver" --data "$data" --frames 100000000 --trace >"$work/out" 2>"$work/err" &
  pid=$!
  # The game has started once it wrote its font-choice file into the copy.
  started=
  for _ in $(seq "$(scaled 600)"); do
    if compgen -G "$TMPDIR/hadou4-headless-*/FontSelectList.ini" >/dev/null; then
      started=1
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$started" ] || { echo "SIG$sig: the run did not start"; cat "$work/err"; exit 1; }
  sleep 0.5
  kill -"$sig" "$pid"
  # A hang guard, not a timing: a stopped run ends at its next frame.
  for _ in $(seq "$(scaled 200)"); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "SIG$sig: the run went on"
    exit 1
  fi
  wait "$pid"
  status=$?
  pid=
  [ "$status" = "$want" ] || { echo "SIG$sig: status $status, not $want"; cat "$work/err"; exit 1; }
  left=$(ls -A "$TMPDIR")
  [ -z "$left" ] || { echo "SIG$sig: the temporary folder was left behind: $left"; exit 1; }
  grep -q "^frame 0 scene 2 state 1 sub 0$" "$work/out" || { echo "SIG$sig: the trace was lost"; exit 1; }
  grep -q "^quit at frame [0-9]*$" "$work/err" || { echo "SIG$sig: no quit line"; cat "$work/err"; exit 1; }
  if grep -q "Sanitizer" "$work/err"; then
    echo "SIG$sig: sanitizer report"
    cat "$work/err"
    exit 1
  fi
  echo "SIG$sig: status $status, $(cat "$work/err")"
done
