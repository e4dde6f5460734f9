#!/usr/bin/env bash
# The state check itself: on a small tree compiled into a library it passes core/'s tables, the
# platform's objects, constant tables and what the allow list names, and names every planted
# variable kept elsewhere, a function's static among them.
#   tests/build/state_symbols_test.sh CXX
set -euo pipefail
cxx=${1:-c++}
check="$(cd "$(dirname "$0")" && pwd)/state_symbols.sh"
# shellcheck source=planted_named.sh
source "$(dirname "$0")/planted_named.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

put() {  # put FILE LINE...: a source under the small tree
    mkdir -p "$(dirname "$work/src/$1")"
    local f=$1
    shift
    printf '%s\n' "$@" >"$work/src/$f"
}
build() {  # build LIBRARY: every source of the tree compiled into the library
    rm -f "$work/$1"
    local objects=()
    while IFS= read -r -d '' f; do
        local o
        o="$work/obj/$(basename "$f").o"
        mkdir -p "$work/obj"
        "$cxx" -std=c++20 -c "$f" -o "$o"
        objects+=("$o")
    done < <(find "$work/src" -name '*.cpp' -print0 | sort -z)
    ar rcs "$work/$1" "${objects[@]}"
    rm -rf "$work/obj"
}

# Allowed: a table of core/, a device of the platform, a constant table of names, a seam table the
# allow list names with its reason.
put core/table.cpp 'int core_table[4] = {1, 2, 3, 4};' 'int core_count;'
put platform/device.cpp 'namespace { int device_open; }' 'int Device() { return ++device_open; }'
put ui/names.cpp 'extern const char* const kNames[] = {"a", "b"};' 'const int kSizes[] = {1, 2};' \
    'int Size(int i) { return kSizes[i]; }'
put gfx/seam.cpp 'int (*gfx_calls)() = nullptr;'
printf '%s\n' '# seams' 'gfx/* *_calls -- a seam table installed at start-up' >"$work/allow"
build ok.a
if ! out=$("$check" "$work/src" "$work/allow" "$work/ok.a"); then
    echo "the state check refused a tree that keeps its state in core/:"
    echo "$out"
    exit 1
fi

# Planted: a variable of a screen, a wait kept in an unnamed namespace, a function's static that
# remembers the last answer, a scratch array kept static.
planted=(
    'src/flow/menu.cpp: keeps menu_saved_house'
    'src/ui/wait.cpp: keeps (anonymous namespace)::wait_start'
    'src/commands/last.cpp: keeps Kanou_Last()::last'
    'src/ai_plan/list.cpp: keeps List_Make(int)::castles'
)
put flow/menu.cpp 'signed char menu_saved_house = -1;'
put ui/wait.cpp 'namespace { unsigned wait_start; }' 'void Wait_Set(unsigned t) { wait_start = t; }'
put commands/last.cpp 'int Kanou_Last() { static int last = -1; return ++last; }'
put ai_plan/list.cpp 'int List_Make(int n) { static short castles[600]; castles[n] = 1; return castles[0]; }'
build planted.a
status=0
out=$("$check" "$work/src" "$work/allow" "$work/planted.a") || status=$?
planted_named state "" "$status" "$out"

# An allowed variable without its reason, a library that is not a static archive and a folder that
# places none of its objects cannot be checked: the check answers 2 rather than passing.
printf '%s\n' 'gfx/* *_calls' >"$work/noreason"
printf 'not an archive' >"$work/shared.so"
mkdir -p "$work/elsewhere"
for case in "$work/src $work/noreason $work/ok.a" "$work/src $work/allow $work/shared.so" \
    "$work/elsewhere $work/allow $work/ok.a"; do
    status=0
    # shellcheck disable=SC2086  # the case is a folder, a list and a library
    "$check" $case >/dev/null 2>&1 || status=$?
    if [ $status -ne 2 ]; then
        echo "the state check answered $status, not 2, on $case"
        fault=1
    fi
done
if [ $fault -ne 0 ]; then
    echo "the state check said:"
    echo "$out"
    exit 1
fi
