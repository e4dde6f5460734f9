#!/usr/bin/env bash
# scripts/demo rewrites what the demo data tool writes when the tool changes, and leaves what the
# game wrote (saves, history, the font-choice file) byte for byte. A small stand-in plays the tool.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/build"
out="$work/demo"

fail() {
  echo "$*"
  exit 1
}

# tool GENERATION [EXTRA]: a demodata stand-in writing its generation into rhgs1/ and Qov4s.dll,
# empty save/ and rhist/, and the top-level file EXTRA when given.
tool() {
  cat >"$work/build/demodata" <<EOF
#!/usr/bin/env bash
set -e
mkdir -p "\$1/rhgs1" "\$1/save" "\$1/rhist"
echo "tables $1" >"\$1/rhgs1/busho.dat"
echo "pack $1" >"\$1/Qov4s.dll"
[ -z "${2:-}" ] || echo "$1" >"\$1/${2:-}"
EOF
  chmod +x "$work/build/demodata"
}

tool 1 old.dll
"$root/scripts/demo" "$work/build" "$out"
[ "$(cat "$out/rhgs1/busho.dat")" = "tables 1" ] || fail "the first run did not write the tool's files"
[ -d "$out/save" ] && [ -d "$out/rhist" ] || fail "no save/ or rhist/"

# What a player's games leave: a save with its history copies, the working history, the fonts.
mkdir -p "$work/mine"
head -c 4096 /dev/urandom >"$work/mine/qov4.sv0"
printf 'turns\0\1\2' >"$work/mine/ayud.dat"
printf 'fonts\r\n0\r\n' >"$work/mine/FontSelectList.ini"
cp "$work/mine/qov4.sv0" "$out/save/qov4.sv0"
cp "$work/mine/ayud.dat" "$out/save/ayud.sv0"
cp "$work/mine/ayud.dat" "$out/rhist/ayud.dat"
cp "$work/mine/FontSelectList.ini" "$out/FontSelectList.ini"
echo "left by the player" >"$out/rhgs1/note.txt"

# Unchanged tool: nothing is rewritten.
"$root/scripts/demo" "$work/build" "$out"
[ -f "$out/rhgs1/note.txt" ] || fail "an unchanged tool rewrote the folder"

# A rebuilt tool (its stamp changes) that writes other tables and no longer writes old.dll.
tool 2
"$root/scripts/demo" "$work/build" "$out"
[ "$(cat "$out/rhgs1/busho.dat")" = "tables 2" ] || fail "the changed tool's tables were not written"
[ "$(cat "$out/Qov4s.dll")" = "pack 2" ] || fail "the changed tool's pack was not written"
[ ! -e "$out/rhgs1/note.txt" ] || fail "a file in a folder of the tool's survived the rewrite"
[ ! -e "$out/old.dll" ] || fail "a file the tool no longer writes was left"
cmp "$work/mine/qov4.sv0" "$out/save/qov4.sv0" || fail "the save changed"
cmp "$work/mine/ayud.dat" "$out/save/ayud.sv0" || fail "the save's history changed"
cmp "$work/mine/ayud.dat" "$out/rhist/ayud.dat" || fail "the history changed"
cmp "$work/mine/FontSelectList.ini" "$out/FontSelectList.ini" || fail "the font choice changed"
[ ! -e "$out.tmp" ] || fail "the temporary folder was left"
echo "ok"
