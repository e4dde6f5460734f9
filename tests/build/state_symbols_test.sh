#!/usr/bin/env bash
# The state check itself: on a small tree compiled into a library it passes the tables core/'s
# registry lists, the platform's objects, constant tables and what the allow list names, and names
# every planted variable kept elsewhere, a function's static and a variable of core/ the registry
# does not list among them.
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

# Each source compiled alone, then each folder's sources in one batch.
for batched in 0 1; do
    rm -rf "$work/src"
    batches=()
    [ "$batched" = 0 ] || batches=(--batches "$work/unity")
    # Allowed: the tables core/'s registry lists, a device of the platform, a constant table of names, a seam table the
    # allow list names with its reason, a class's inline member of a header the list names for its
    # folder (kept in every object that uses it); in a batch with sources that keep nothing.
    put core/table.cpp 'int core_table[4] = {1, 2, 3, 4};' 'int core_count;'
    put core/table_registry.cpp 'extern int core_table[4];' 'extern int core_count;' \
        '#define TABLE(name, fill) &(name)' '#define TABLE_START(name, fill, start) &(name)' \
        'extern const void* const kTables[] = {TABLE(core_table, 0), TABLE_START(core_count, 0, nullptr)};'
    put platform/device.cpp 'namespace { int device_open; }' 'int Device() { return ++device_open; }'
    put ui/names.cpp 'extern const char* const kNames[] = {"a", "b"};' 'const int kSizes[] = {1, 2};' \
        'int Size(int i) { return kSizes[i]; }'
    put gfx/seam.cpp '#include "stamp.h"' 'int (*gfx_calls)() = nullptr;' 'int Seam() { return ++Stamp::last; }'
    put gfx/stamp.h '#pragma once' 'struct Stamp { static inline int last = 0; };'
    put gfx/probe.cpp '#include "stamp.h"' 'int Probe() { return Stamp::last; }'
    put commands/plain.cpp 'const int kPlain[] = {1, 2};' 'int Plain(int i) { return kPlain[i]; }'
    printf '%s\n' '# seams' 'gfx/* *_calls -- a seam table installed at start-up' \
        'gfx/* Stamp::last -- the drawing device'"'"'s stamp' \
        'commands/plain.cpp *::last -- an entry of one source, which another of its batch may not use' >"$work/allow"
    build ok.a
    if ! out=$("$check" "${batches[@]}" "$work/src" "$work/allow" "$work/ok.a"); then
        echo "the state check refused a tree that keeps its state in core/:"
        echo "$out"
        exit 1
    fi

    # Planted: a variable of a screen, a wait kept in an unnamed namespace, a function's static that
    # remembers the last answer, a scratch array kept static, a variable of core/ beside its
    # registered tables that the registry does not list.
    planted=(
        'src/core/loose.cpp: keeps core_last_house'
        'src/flow/menu.cpp: keeps menu_saved_house'
        'src/ui/wait.cpp: keeps (anonymous namespace)::wait_start'
        'src/commands/last.cpp: keeps Kanou_Last()::last'
        'src/ai_plan/list.cpp: keeps List_Make(int)::castles'
    )
    put core/loose.cpp 'signed char core_last_house = -1;'
    put flow/menu.cpp 'signed char menu_saved_house = -1;'
    put ui/wait.cpp 'namespace { unsigned wait_start; }' 'void Wait_Set(unsigned t) { wait_start = t; }'
    put commands/last.cpp 'int Kanou_Last() { static int last = -1; return ++last; }'
    put ai_plan/list.cpp 'int List_Make(int n) { static short castles[600]; castles[n] = 1; return castles[0]; }'
    build planted.a
    status=0
    out=$("$check" "${batches[@]}" "$work/src" "$work/allow" "$work/planted.a") || status=$?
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
        "$check" "${batches[@]}" $case >/dev/null 2>&1 || status=$?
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
done
