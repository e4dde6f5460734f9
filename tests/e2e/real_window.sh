#!/usr/bin/env bash
# The real game under an X display, on a demo data folder: an 800x600 client window titled
# 覇道連環Ⅳ opens, centred on the screen, and shows the game's frames; a second copy started
# meanwhile exits with 0 at once without a window.
# Usage: real_window.sh HADOU4 DEMODATA
# Skipped (exit 77) when no X display can be reached.
set -u
game=${1:?path to hadou4}
demodata=${2:?path to the demo data tool}
title='覇道連環Ⅳ'

if [ -z "${DISPLAY:-}" ] || ! command -v xwininfo >/dev/null 2>&1 || ! command -v xwd >/dev/null 2>&1 ||
  ! xwininfo -root >/dev/null 2>&1; then
  echo "no X display (or no xwininfo or xwd): skipped"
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
"$demodata" "$work/data" >/dev/null || { echo "the demo data tool failed"; exit 1; }
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

(cd "$work/data" && exec "$game") &
pid=$!

. "$(dirname "$0")/x11_window.sh"

info=
wid=
for _ in $(seq "$(scaled 300)"); do
  if wid=$(viewable_window "$title") && info=$(xwininfo -id "$wid" 2>/dev/null); then
    break
  fi
  info=
  kill -0 "$pid" 2>/dev/null || { echo "the game ended before its window appeared"; exit 1; }
  sleep 0.1
done
[ -n "$info" ] || { echo "no window titled $title"; exit 1; }
echo "$info"

field() { echo "$info" | sed -n "s/^ *$1: *\(-\{0,1\}[0-9]*\).*/\1/p" | head -1; }
width=$(field Width)
height=$(field Height)
[ "$width" = 800 ] && [ "$height" = 600 ] || { echo "client area ${width}x${height}, not 800x600"; exit 1; }
read -r screen_w screen_h < <(xwininfo -root | sed -n 's/^ *\(Width\|Height\): *\([0-9]*\)/\2/p' | tr '\n' ' ')
x=$(field "Absolute upper-left X")
y=$(field "Absolute upper-left Y")
if [ "$x" != $((screen_w / 2 - 400)) ] || [ "$y" != $((screen_h / 2 - 300)) ]; then
  echo "window at $x,$y, not centred on ${screen_w}x${screen_h}"
  exit 1
fi

# Prints "<distinct pixel values, at most 2> <digest>" of the game's window, looked up again when
# the one seen before has gone.
capture() {
  if ! window_pixels "$wid" "$work/shot"; then
    wid=$(viewable_window "$title") && window_pixels "$wid" "$work/shot" || return 1
  fi
  echo "$(distinct_pixels "$work/shot" 2) $(cksum <"$work/shot" | cut -d' ' -f1)"
}

# The game's frames reach the window: within thirty seconds of the opening a capture that is not
# one flat colour, and captures that differ as the opening moves on.
drawn=0
first=
changed=0
for _ in $(seq "$(scaled 120)"); do
  shot=$(capture) || { echo "cannot capture window $wid"; exit 1; }
  read -r distinct digest <<<"$shot"
  [ "$distinct" -ge 2 ] && drawn=1
  [ -z "$first" ] && first=$digest
  [ "$digest" != "$first" ] && changed=1
  [ "$drawn" = 1 ] && [ "$changed" = 1 ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the game ended during the opening"; exit 1; }
  sleep 0.25
done
[ "$drawn" = 1 ] || { echo "the window shows one flat colour: no frame of the opening reached it"; exit 1; }
[ "$changed" = 1 ] || { echo "the window never changed: the opening's frames do not reach it"; exit 1; }
echo "the window shows the opening's frames"

start=$(date +%s%N)
(cd "$work/data" && timeout "$(scaled 20)" "$game")
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" = 0 ] || { echo "the second copy exited with $status"; exit 1; }
[ "$elapsed_ms" -lt "$(scaled 10000)" ] || { echo "the second copy took ${elapsed_ms} ms"; exit 1; }
kill -0 "$pid" 2>/dev/null || { echo "the first copy has gone"; exit 1; }
windows=$(xwininfo -root -tree | grep -c "\"$title\"")
[ "$windows" = 1 ] || { echo "$windows windows titled $title"; exit 1; }
echo "second copy exited 0 after ${elapsed_ms} ms"
