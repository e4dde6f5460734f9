#!/usr/bin/env bash
# Includes point down. Reads every file under the given folder (default: the project's src/),
# whatever its name, finds its include directives as the preprocessor does (include_lines.awk), and
# fails naming each one, by file and line, that points up a layer or from a rule (layer 5a) to a
# screen or the flow (5b), sideways where the layers forbid it, or up the order of the folders of
# its tier (layers.awk). A project folder
# named in <…> counts as in "…"; a path that climbs out with .. or starts at / is refused, and so is
# an include computed by a macro, but for the FreeType headers' own (FT_…_H) in platform/. A rule
# includes only the platform headers that decide nothing about the screen (layers.awk). core/
# includes only platform headers and the standard library, so its <…> includes are standard headers
# only. A symbolic link under the folder is refused: what it points at would escape the check.
#   tests/build/layer_check.sh [SRC]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src=${1:-"$here/../../src"}
[ -d "$src" ] || { echo "layer check: no folder $src" >&2; exit 2; }
cd "$src"

check=$(cat <<'EOF'
BEGIN {
    layers_init()
    bad = 0
}
$1 == "top" { top[$2] = 1; next }
$1 == "file" { file[$2] = 1; next }
function fail(msg) {
    print msg
    ++bad
}
# The path relative to src/ of what a directive in `from_file` names, "" for a system header.
function resolve(from_file, operand,    name, dir) {
    name = substr(operand, 2, length(operand) - 2)
    if (substr(operand, 1, 1) == "\"") {
        dir = from_file
        if (!sub(/\/[^\/]*$/, "", dir))
            dir = ""
        if (dir != "" && (dir "/" name) in file)
            return dir "/" name
        if (index(name, "/") == 0)
            return dir == "" ? name : dir "/" name
        return name
    }
    if (name in file || (index(name, "/") && layer_folder(name) in top))
        return name
    return ""
}
{
    path = $1
    sub(/^\.\//, "", path)
    line = $2
    operand = $3
    text = $4
    from = layer_folder(path)
    where = "src/" path ":" line ": " text
    if (!layer_rank(from)) {
        fail(where ": src/" from " is in no layer (add it to tests/build/layers.awk)")
        next
    }
    if (operand !~ /^(".*"|<.*>)$/) {
        if (from != "platform" || operand !~ /^FT_[A-Z0-9_]+_H$/)
            fail(where ": an include computed by a macro hides what it includes (only platform/ may, for the FreeType headers)")
        next
    }
    name = substr(operand, 2, length(operand) - 2)
    if (name ~ /^\// || name ~ /(^|\/)\.\.(\/|$)/) {
        fail(where ": names a file by a path that leaves its folder; name it from src/")
        next
    }
    target = resolve(path, operand)
    if (target == "") {
        if (from == "core" && name ~ /[.\/]/)
            fail(where ": core includes only platform headers and the standard library")
        next
    }
    to = layer_folder(target)
    if (!layer_rank(to)) {
        fail(where ": " to "/ is in no layer")
        next
    }
    why = layer_refusal(from, to)
    if (why == "")
        why = layer_platform_refusal(from, target)
    if (why != "")
        fail(where ": " why)
}
END {
    if (bad) {
        print bad " include line(s) break the layers (bottom to top: platform; core; gfx, sound, ui; data;"
        print "the rules of the subsystems; their screens and the flow; shell; main.cpp). Move the code or"
        print "the table it needs down, see the source section of the README."
        exit 1
    }
}
EOF
)

# A symbolic link is neither read nor followed: it is refused.
links=$(find . -type l -printf 'src/%P\n' | sort)
if [ -n "$links" ]; then
    while IFS= read -r l; do
        echo "$l: a symbolic link; the layer check reads only plain files, so put the file itself there"
    done <<<"$links"
    exit 1
fi

# The project's folders and files (to tell <folder/…> of ours from a system header), then the
# include directives.
{
    find . -mindepth 1 -maxdepth 1 -printf 'top\t%P\n'
    find . -type f -printf 'file\t%P\n'
    find . -type f -print0 | sort -z | xargs -0 -r awk -f "$here/include_lines.awk"
} | awk -F '\t' -f "$here/layers.awk" -f <(printf '%s\n' "$check")
