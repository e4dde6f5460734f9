#!/usr/bin/env bash
# The real game under an X display: an 800x600 client window titled 覇道連環Ⅳ opens, centred on
# the screen, and a second copy started meanwhile exits with 0 at once without a window.
# Skipped (exit 77) when no X display can be reached.
set -u
game=${1:?path to hadou4}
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

# A lock folder of its own, so a game running elsewhere on this machine does not interfere.
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$work/data/save" "$work/data/rhist"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

(cd "$work/data" && exec "$game") &
pid=$!

info=
for _ in $(seq 300); do
  if info=$(xwininfo -name "$title" 2>/dev/null); then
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

start=$(date +%s%N)
(cd "$work/data" && timeout 20 "$game")
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" = 0 ] || { echo "the second copy exited with $status"; exit 1; }
[ "$elapsed_ms" -lt 10000 ] || { echo "the second copy took ${elapsed_ms} ms"; exit 1; }
kill -0 "$pid" 2>/dev/null || { echo "the first copy has gone"; exit 1; }
windows=$(xwininfo -root -tree | grep -c "\"$title\"")
[ "$windows" = 1 ] || { echo "$windows windows titled $title"; exit 1; }
echo "second copy exited 0 after ${elapsed_ms} ms"
