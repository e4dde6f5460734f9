#!/usr/bin/env bash
# The include lines between the folders of the subsystems (layer 5, both tiers), counted folder to
# folder as the layer check reads them: "from -> to  count  tiers", marked "against the ranks" where
# a folder includes one placed above it in its tier (layers.awk), which the layer check refuses. A
# look at the structure; run it from anywhere.
#   tests/build/folder_includes.sh [SRC]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src=${1:-"$here/../../src"}
cd "$src"

count=$(cat <<'EOF'
BEGIN { layers_init() }
{
    path = $1
    sub(/^\.\//, "", path)
    name = $3
    if (name !~ /^["<]/ || index(name, "/") == 0)
        next
    name = substr(name, 2, length(name) - 2)
    from = layer_folder(path)
    to = layer_folder(name)
    if (from == to || layer_rank(from) < 5 || layer_rank(from) > 6 || layer_rank(to) < 5 ||
        layer_rank(to) > 6)
        next
    n[from " -> " to]++
    tier[from " -> " to] = (layer_rank(from) == 5 ? "5a" : "5b") "->" (layer_rank(to) == 5 ? "5a" : "5b")
    if (layer_rank(from) == layer_rank(to) &&
        (!layer_tier_rank(from) || !layer_tier_rank(to) || layer_tier_rank(to) > layer_tier_rank(from)))
        against[from " -> " to] = "  against the ranks"
}
END {
    for (k in n)
        printf "%-36s %4d  %s%s\n", k, n[k], tier[k], against[k]
}
EOF
)

find . -type f -print0 | sort -z | xargs -0 -r awk -f "$here/include_lines.awk" \
    | awk -F '\t' -f "$here/layers.awk" -f <(printf '%s\n' "$count") | sort
