#!/usr/bin/env bash
# The headless driver's --start on a scenario with a damaged table, one row per damage: the game
# names the file and the record in its box, goes back to its title, and the driver prints the text
# and exits 1.
# Usage: headless_damaged.sh DRIVER DATA
set -u
driver=${1:?path to hadou4_headless}
data=$(cd "${2:?data folder}" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# Each row: the file of rhgs1, the offset, the bytes written there (printf), the message.
# Castle 1's province 65 (the castle record is 272 bytes, its province at 10); house 10's rank 7
# (the house record is 4024 bytes, its rank at 16); a year of 65535 in the system record.
while IFS='|' read -r file at bytes message; do
  copy="$work/data"
  rm -rf "$copy"
  mkdir -p "$copy/rhgs1"
  for entry in "$data"/*; do
    [ "$(basename "$entry")" = rhgs1 ] || ln -s "$entry" "$copy/$(basename "$entry")"
  done
  for entry in "$data"/rhgs1/*; do
    ln -s "$entry" "$copy/rhgs1/$(basename "$entry")"
  done
  rm "$copy/rhgs1/$file"
  cp "$data/rhgs1/$file" "$copy/rhgs1/$file"
  # shellcheck disable=SC2059
  printf "$bytes" | dd of="$copy/rhgs1/$file" bs=1 seek="$at" conv=notrunc status=none
  "$driver" --data "$copy" --start 1:10 --frames 10 >"$work/out" 2>"$work/err"
  got=$?
  if [ "$got" -ne 1 ] || ! grep -qF "$message" "$work/err"; then
    echo "rhgs1/$file at $at: status $got, not 1 with the message $message:" >&2
    cat "$work/err" >&2
    status=1
  fi
done <<'ROWS'
siro.dat|282|\x41|「rhgs1\siro.dat」が壊れています(城1番)
daimyouk.dat|40256|\x07|「rhgs1\daimyouk.dat」が壊れています(大名家10番)
sys.dat|0|\xff\xff|「rhgs1\sys.dat」が壊れています(システム)
ROWS
exit $status
