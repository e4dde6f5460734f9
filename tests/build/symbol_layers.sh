#!/usr/bin/env bash
# Calls point down, checked on the built objects: every symbol an object of the given libraries
# uses and another of them defines must be defined in the user's layer or below it (in the
# subsystems' tiers, in the user's folder or one below it in the tier's order), by the rules of
# the include check (layers.awk), so no declaration in a lower layer can hide a call or a variable
# of a higher one. Fails naming the source file, the symbol and the source that defines it. An
# object is placed by its source's path under src/ (base names are unique across the tree). It
# fails, rather than pass on nothing, when a library is not a static archive of objects or places
# none of its objects, and it refuses a symbolic link under SRC as the include check does.
#   tests/build/symbol_layers.sh SRC LIBRARY...
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -ge 2 ] || { echo "usage: $0 SRC LIBRARY..." >&2; exit 2; }
src=$1
shift
[ -d "$src" ] || { echo "symbol check: no folder $src" >&2; exit 2; }
for lib in "$@"; do
    if [ "$(head -c 8 "$lib" 2>/dev/null)" != '!<arch>' ]; then
        echo "symbol check: $lib is not a static library of objects, so its calls cannot be checked" >&2
        exit 2
    fi
done
links=$(cd "$src" && find . -type l -printf 'src/%P\n' | sort)
if [ -n "$links" ]; then
    while IFS= read -r l; do
        echo "$l: a symbolic link; the symbol check places objects only by plain files"
    done <<<"$links"
    exit 1
fi

check=$(cat <<'EOF'
BEGIN {
    layers_init()
    bad = 0
}
# The sources: the object of src/x/y.cpp is y.cpp.o (y.o for a plain compile).
$1 == "source" {
    base = $2
    sub(/^.*\//, "", base)
    if (base in source && source[base] != $2) {
        print "src/" $2 ": its base name is also src/" source[base] "'s; objects are told apart by it"
        ++bad
    }
    source[base] = $2
    next
}
# nm -A: LIBRARY:OBJECT: [VALUE] TYPE NAME
{
    split($1, where, ":")
    object = where[2]
    if (!(object in seen_object)) {
        seen_object[object] = 1
        b = object
        sub(/\.o$/, "", b)
        if (b in source)
            ++placed
    }
    type = $(NF - 1)
    name = $NF
    base = object
    sub(/\.o$/, "", base)
    if (type == "U") {
        ++uses
        use_object[uses] = base
        use_name[uses] = name
    } else if (type ~ /^[TDBRGSVWiu]$/) {
        # A weak or vague definition (an inline function, a template) sits in every object that
        # uses it: the first strong one is the definition that counts.
        if (!(name in definer) || (definer_weak[name] && type !~ /^[VW]$/)) {
            definer[name] = base
            definer_weak[name] = type ~ /^[VW]$/
        }
    }
}
function path_of(base) {
    return (base in source) ? source[base] : ""
}
END {
    if (placed == 0) {
        print "symbol check: no object of the libraries comes from a source under the folder"
        exit 2
    }
    for (i = 1; i <= uses; ++i) {
        name = use_name[i]
        if (!(name in definer))
            continue
        user = path_of(use_object[i])
        owner = path_of(definer[name])
        if (user == "" || owner == "")
            continue
        why = layer_refusal(layer_folder(user), layer_folder(owner))
        if (why != "") {
            printf "src/%s: uses %s, defined in src/%s: %s\n", user, name, owner, why
            ++bad
        }
    }
    if (bad) {
        print bad " use(s) of a symbol break the layers. Define a seam table's defaults in the layer that"
        print "declares it (the shell installs its own at start-up), or move the code down."
        exit 1
    }
}
EOF
)

{
    (cd "$src" && find . -type f -name '*.cpp' -printf 'source\t%P\n')
    for lib in "$@"; do
        nm -A "$lib"
    done
} | awk -f "$here/layers.awk" -f <(printf '%s\n' "$check") | c++filt
