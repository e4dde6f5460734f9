#!/usr/bin/env bash
# Includes point down. Reads every #include "…" line of the sources under the given folder (default:
# the project's src/) and fails naming each one that points up a layer, or sideways between two
# folders below the subsystems (only ui/ may include gfx/ and sound/), and each include of gfx/ or
# ui/ from data/, which draws nothing. core/ includes only platform headers and the standard
# library, so its <…> includes are standard headers only.
#   tests/build/layer_check.sh [SRC]
set -euo pipefail
src=${1:-"$(dirname "$0")/../../src"}
[ -d "$src" ] || { echo "layer check: no folder $src" >&2; exit 2; }
cd "$src"

# path relative to src, line number, include line
# (grep answers 1 for a batch without includes, which is no failure)
{ find . -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z \
    | xargs -0 -r grep -Hn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' || true; } \
  | awk '
BEGIN {
    # Bottom to top. Layer 5 folders may include each other; main.cpp stands on top of all.
    split("platform", l1); for (i in l1) layer[l1[i]] = 1
    layer["core"] = 2
    layer["gfx"] = 3; layer["sound"] = 3; layer["ui"] = 3
    layer["data"] = 4
    n = split("map commands cmdscreen screens_politics screens_military battle siege update " \
              "ai_plan ai_phase battle_ai flow tracelog battle_rules siege_rules cmdscreen_rules", l5)
    for (i = 1; i <= n; ++i) layer[l5[i]] = 5
    layer["shell"] = 6
    layer["main.cpp"] = 7
    sideways["ui gfx"] = 1; sideways["ui sound"] = 1
    bad = 0
}
function folder_of(path,   parts) {
    split(path, parts, "/")
    return parts[1]
}
function fail(msg) {
    print msg
    ++bad
}
{
    # ./data/foo.cpp:12:#include "gfx/bar.h"
    colon1 = index($0, ":")
    file = substr($0, 3, colon1 - 3)
    rest = substr($0, colon1 + 1)
    colon2 = index(rest, ":")
    line = substr(rest, 1, colon2 - 1)
    text = substr(rest, colon2 + 1)
    from = folder_of(file)
    where = "src/" file ":" line ": " text
    if (!(from in layer)) {
        fail(where ": src/" from " is in no layer (add it to tests/build/layer_check.sh)")
        next
    }
    if (match(text, /<[^>]*>/)) {
        name = substr(text, RSTART + 1, RLENGTH - 2)
        if (from == "core" && name ~ /[.\/]/)
            fail(where ": core includes only platform headers and the standard library")
        next
    }
    if (!match(text, /"[^"]*"/))
        next
    name = substr(text, RSTART + 1, RLENGTH - 2)
    to = (index(name, "/") ? folder_of(name) : from)
    if (!(to in layer)) {
        fail(where ": " to "/ is in no layer")
        next
    }
    if (to == from)
        next
    # Rules and queries draw nothing: data/ stands above the presentation services but uses none.
    if (from == "data" && (to == "gfx" || to == "ui")) {
        fail(where ": data/ holds no drawing, so it includes nothing of " to "/")
        next
    }
    if (layer[to] > layer[from])
        fail(where ": points up from " from "/ (layer " layer[from] ") to " to "/ (layer " layer[to] ")")
    else if (layer[to] == layer[from] && layer[from] != 5 && !((from " " to) in sideways))
        fail(where ": points sideways from " from "/ to " to "/ (layer " layer[from] ")")
}
END {
    if (bad) {
        print bad " include line(s) break the layers (bottom to top: platform; core; gfx, sound, ui; data;"
        print "the subsystems; shell; main.cpp). Move the code or the table it needs down, see the layout"
        print "section of the engineering guide."
        exit 1
    }
}'
