# Shared by the real-window tests (sourced): find the game's window and read its pixels.
#
# SDL may replace the X window it first created (a renderer that needs another visual recreates
# it), so an id seen once can go stale: callers look the window up again whenever a capture fails.

# Prints the id of a viewable top-level window named $1, or nothing.
viewable_window() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\"" | sed -n 's/^ *\(0x[0-9a-fA-F]*\) .*/\1/p'); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Writes the client area of window $1 to file $2 as raw 32-bit pixels, row after row (the XWD
# header's fields are big-endian). Fails when the window cannot be captured or is not 32-bit.
window_pixels() {
  local shot="$2.xwd"
  xwd -silent -id "$1" >"$shot" 2>/dev/null || return 1
  field32() { od -An -tu1 -j $(($1 * 4)) -N4 "$shot" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }
  local header_size height bits line ncolours
  header_size=$(field32 0)
  height=$(field32 5)
  bits=$(field32 11)
  line=$(field32 12)
  ncolours=$(field32 19)
  [ "$bits" = 32 ] || { echo "unexpected XWD pixel size $bits" >&2; return 1; }
  tail -c +$((header_size + ncolours * 12 + 1)) "$shot" | head -c $((line * height)) >"$2"
}

# The number of distinct pixel values in raw pixel file $1, counting at most $2.
distinct_pixels() {
  od -An -v -tx4 -w4 "$1" | sort -u | head -"$2" | wc -l
}
