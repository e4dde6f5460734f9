#!/usr/bin/env bash
# The format and tidy gates of scripts/test fail on planted violations, naming them and what to
# run, and pass the same sources once clean.
#   tests/build/gates_test.sh BUILD   (a configured build folder: its compile database)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export HADOU4_BUILD=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/.clang-format" "$work/"

expect() {  # expect STATUS TEXT COMMAND...: the command answers STATUS and says TEXT
    local want=$1 text=$2 status=0 out
    shift 2
    out=$("$@" 2>&1) || status=$?
    if [ $status -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
        echo "$* answered $status (expected $want, saying \"$text\"):"
        echo "$out"
        exit 1
    fi
}

printf 'int Good(int a) {\n    return a + 1;\n}\n' >"$work/good.cpp"
printf 'int  Bad(int a){return a+1;}\n' >"$work/bad.cpp"
expect 1 "$work/bad.cpp" "$root/scripts/format" --check "$work"
expect 1 "To fix: scripts/format" "$root/scripts/format" --check "$work"
if "$root/scripts/format" --check "$work" | grep -qF good.cpp; then
    echo "the format check named a formatted file"
    exit 1
fi
expect 0 "" "$root/scripts/format" --check "$work/good.cpp"

printf 'const char* Planted() {\n    return 0;\n}\n' >"$work/null.cpp"
expect 1 "modernize-use-nullptr" "$root/scripts/tidy" "$work/null.cpp" "$work/good.cpp"
expect 1 "To fix:" "$root/scripts/tidy" "$work/null.cpp"
expect 0 "" "$root/scripts/tidy" "$work/good.cpp"

# With no file named, the tidy gate checks the sources whole, a unity batch of the build at a time
# (cmake/Hadou4Unity.cmake): it names the planted line of a batch's member, and passes once clean.
mkdir -p "$work/tree/src/x" "$work/tree/build/unity/t"
cp "$work/good.cpp" "$work/tree/src/x/a.cpp"
cp "$work/null.cpp" "$work/tree/src/x/b.cpp"
batch=$work/tree/build/unity/t/unity_x_0.cpp
printf '#include "../../../src/x/%s"\n' a.cpp b.cpp >"$batch"
printf '[{"directory": "%s", "command": "c++ -std=c++20 -c %s -o x.o", "file": "%s"}]\n' \
    "$work/tree/build" "$batch" "$batch" >"$work/tree/build/compile_commands.json"
whole=(env HADOU4_BUILD="$work/tree/build" HADOU4_TIDY_SRC="$work/tree/src" "$root/scripts/tidy")
expect 1 "src/x/b.cpp:2:12: error: use nullptr [modernize-use-nullptr" "${whole[@]}"
printf 'int Other(int a) {\n    return a - 1;\n}\n' >"$work/tree/src/x/b.cpp"
expect 0 "" "${whole[@]}"

# A whole check with a record of what it found clean leaves out, the next time, the units whose
# text and command are unchanged, and checks a changed one again; a failing check keeps the record.
recorded=(env HADOU4_TIDY_RECORD="$work/record" "${whole[@]}")
expect 0 "0 of 1 units unchanged" "${recorded[@]}"
[ -s "$work/record" ] || { echo "a clean whole check wrote no record"; exit 1; }
cp "$work/record" "$work/record.before"
expect 0 "1 of 1 units unchanged" "${recorded[@]}"
cp "$work/null.cpp" "$work/tree/src/x/a.cpp"
expect 1 "src/x/a.cpp:2:12: error: use nullptr [modernize-use-nullptr" "${recorded[@]}"
cmp -s "$work/record" "$work/record.before" || { echo "a failing check changed the record"; exit 1; }
