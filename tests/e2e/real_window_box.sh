#!/usr/bin/env bash
# The real game in an empty folder, on an X server of its own that has only its built-in core
# fonts (no Japanese ones): the missing-data box appears inside the game's window, drawn with the
# game's fonts, and no second top-level window opens; SIGTERM while the box is up ends the game
# at once (status 1: the start failed) with no sanitizer report.
# Usage: real_window_box.sh HADOU4
# Skipped (exit 77) without xvfb-run, xwininfo or xwd.
set -u
game=${1:?path to hadou4}
title='覇道連環Ⅳ'
box_title='覇道連環IV'

if [ -z "${HADOU4_BOX_DISPLAY:-}" ]; then
  for tool in xvfb-run xwininfo xwd; do
    command -v "$tool" >/dev/null 2>&1 || { echo "no $tool: skipped"; exit 77; }
  done
  HADOU4_BOX_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -fp built-ins -noreset" "$0" "$@"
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

export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/empty"
(cd "$work/empty" && exec env SDL_VIDEODRIVER=x11 "$game") 2>"$work/err" &
pid=$!

. "$(dirname "$0")/x11_window.sh"

wid=
drawn=
for _ in $(seq "$(scaled 300)"); do
  # Looked up again until the box is seen: the first window SDL opens may be replaced.
  wid=$(viewable_window "$title")
  # A black window with a box on it: the frame, the body, the buttons and the text's shades.
  if [ -n "$wid" ] && window_pixels "$wid" "$work/shot" && [ "$(distinct_pixels "$work/shot" 8)" -ge 8 ]; then
    drawn=1
    break
  fi
  kill -0 "$pid" 2>/dev/null || { echo "the game ended before its box was seen"; cat "$work/err"; exit 1; }
  sleep 0.1
done
[ -n "$wid" ] || { echo "no window titled $title"; cat "$work/err"; exit 1; }
if [ -z "$drawn" ]; then
  echo "the window never showed the box"
  [ -f "$work/shot" ] && echo "last capture: $(distinct_pixels "$work/shot" 8) distinct pixel values"
  xwininfo -root -tree
  cat "$work/err"
  exit 1
fi
windows=$(xwininfo -root -tree | grep -c -e "\"$title\"" -e "\"$box_title\"")
[ "$windows" = 1 ] || { echo "$windows top-level windows of the game, not 1:"; xwininfo -root -tree; exit 1; }
echo "the box is drawn inside the window"

start=$(date +%s%N)
kill -TERM "$pid"
for _ in $(seq "$(scaled 100)"); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
if kill -0 "$pid" 2>/dev/null; then
  echo "the game still runs ${elapsed_ms} ms after SIGTERM"
  exit 1
fi
wait "$pid"
status=$?
pid=
[ "$status" = 1 ] || { echo "status $status, not 1"; cat "$work/err"; exit 1; }
if grep -q "Sanitizer" "$work/err"; then
  echo "sanitizer report"
  cat "$work/err"
  exit 1
fi
[ -z "$(ls -A "$work/empty")" ] || { echo "the game wrote into the empty folder:"; ls -A "$work/empty"; exit 1; }
echo "SIGTERM ended the game after ${elapsed_ms} ms with status $status"
