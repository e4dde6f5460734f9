#!/usr/bin/env bash
# The symbol check itself: on a small tree compiled into a library it passes the uses the layers
# allow and names every planted use of a symbol defined higher up (a higher layer, or higher in the
# order of its tier), and a base name used twice.
#   tests/build/symbol_layers_test.sh CXX
set -euo pipefail
cxx=${1:-c++}
check="$(cd "$(dirname "$0")" && pwd)/symbol_layers.sh"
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

# Each source compiled alone, then each folder's sources in one batch.
for batched in 0 1; do
    rm -rf "$work/src"
    batches=()
    [ "$batched" = 0 ] || batches=(--batches "$work/unity")
    # Allowed: down a layer, a screen calling a rule, rules calling each other, a seam table defined
    # where it is declared and set by the shell, a function inline in a header of a higher layer's
    # user (a copy in every object that uses it).
    put core/table.cpp 'int core_table = 1;'
    put gfx/device.cpp 'extern int core_table;' 'int gfx_reload(int (*r)()) { return r ? r() : core_table; }' \
        'int (*gfx_calls)() = nullptr;'
    put commands/exec.cpp 'extern int core_table;' 'int Exec() { return core_table; }'
    put cmdscreen_rules/lists.cpp 'int Exec();' 'int Lists() { return Exec(); }'
    put cmdscreen/screen.cpp 'int Lists();' 'inline int Twice(int x) { return 2 * x; }' \
        'int Screen() { return Twice(Lists()); }'
    put shell/install.cpp 'extern int (*gfx_calls)();' 'int Screen();' \
        'void Install() { gfx_calls = Screen; }' 'inline int Twice(int x) { return 2 * x; }' \
        'int Shell() { return Twice(1); }'
    build ok.a
    if ! out=$("$check" "${batches[@]}" "$work/src" "$work/ok.a"); then
        echo "the symbol check refused a tree that keeps the layers:"
        echo "$out"
        exit 1
    fi

    # Planted: a variable the shell defines for gfx/, a screen's function a rule calls, a call from
    # core/ into data/, a drawing call from a rule, calls up the order of each tier.
    planted=(
        'src/gfx/seam.cpp: uses shell_reload_calls, defined in src/shell/service.cpp'
        'src/commands/refresh.cpp: uses Screen(), defined in src/cmdscreen/screen.cpp'
        'src/core/registry.cpp: uses Rules_Reset(), defined in src/data/rules.cpp'
        'src/update_rules/draw.cpp: uses Picture_Draw(), defined in src/gfx/picture.cpp'
        'src/commands/list_call.cpp: uses Lists(), defined in src/cmdscreen_rules/lists.cpp'
        'src/map/screen_call.cpp: uses Screen(), defined in src/cmdscreen/screen.cpp'
    )
    put shell/service.cpp 'int shell_reload_calls = 3;'
    put gfx/seam.cpp 'extern int shell_reload_calls;' 'int Seam() { return shell_reload_calls; }'
    put commands/refresh.cpp 'int Screen();' 'int Refresh() { return Screen(); }'
    put data/rules.cpp 'void Rules_Reset() {}'
    put core/registry.cpp 'void Rules_Reset();' 'void Registry_Reset() { Rules_Reset(); }'
    put gfx/picture.cpp 'void Picture_Draw() {}'
    put update_rules/draw.cpp 'void Picture_Draw();' 'void Decide() { Picture_Draw(); }'
    put commands/list_call.cpp 'int Lists();' 'int List_Call() { return Lists(); }'
    put map/screen_call.cpp 'int Screen();' 'int Screen_Call() { return Screen(); }'
    build planted.a

    status=0
    out=$("$check" "${batches[@]}" "$work/src" "$work/planted.a") || status=$?
    planted_named symbol "" "$status" "$out"

    # Two sources of one base name cannot be told apart by their objects.
    put update/draw.cpp 'int Other() { return 0; }'
    out=$("$check" "${batches[@]}" "$work/src" "$work/planted.a") || true
    if ! grep -qF "its base name is also" <<<"$out"; then
        echo "a base name used twice was not named"
        fault=1
    fi
    # A library that is not a static archive, or places no object under the folder, cannot be checked:
    # the check fails rather than passing on nothing. A symbolic link is refused.
    printf 'not an archive' >"$work/shared.so"
    mkdir -p "$work/elsewhere"
    for case in "$work/src $work/shared.so" "$work/elsewhere $work/ok.a"; do
        status=0
        # shellcheck disable=SC2086  # the case is a folder and a library
        "$check" "${batches[@]}" $case >/dev/null 2>&1 || status=$?
        if [ $status -ne 2 ]; then
            echo "the symbol check answered $status, not 2, on $case"
            fault=1
        fi
    done
    ln -s ../core/table.cpp "$work/src/gfx/linked.cpp"
    status=0
    out=$("$check" "${batches[@]}" "$work/src" "$work/ok.a") || status=$?
    if [ $status -ne 1 ] || ! grep -q '^src/gfx/linked.cpp: a symbolic link' <<<"$out"; then
        echo "a symbolic link was not refused (answer $status)"
        fault=1
    fi
    if [ $fault -ne 0 ]; then
        echo "the symbol check said:"
        echo "$out"
        exit 1
    fi
done
