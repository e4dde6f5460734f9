#!/usr/bin/env bash
# Calls point down, checked on the built objects: every symbol an object of the given libraries
# uses and another of them defines must be defined in the user's layer or below it (in the
# subsystems' tiers, in the user's folder or one below it in the tier's order), by the rules of
# the include check (layers.awk), so no declaration in a lower layer can hide a call or a variable
# of a higher one. Fails naming the source file, the symbol and the source that defines it. An
# object is placed by its source's path under src/ (base names are unique across the tree), or, for
# a unity batch of the folders given with --batches (cmake/Hadou4Unity.cmake), by the folder its
# members share: the layers are a matter of folders, so a batch is judged as each of its sources
# would be. The sources a refusal names in a batch are those of the functions and variables whose
# code refers to the symbol, and of its definition, by the batch's debug information; a use only
# from a header's inline function names the batch. It fails, rather than pass on nothing, when a
# library is not a static archive of objects or places none of its objects, and it refuses a
# symbolic link under SRC as the include check does.
#   tests/build/symbol_layers.sh [--batches DIR]... SRC LIBRARY...
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=batches.sh
source "$here/batches.sh"
batch_dirs=()
while [ "${1:-}" = --batches ]; do
    batch_dirs+=("$2")
    shift 2
done
[ $# -ge 2 ] || { echo "usage: $0 [--batches DIR]... SRC LIBRARY..." >&2; exit 2; }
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
# The unity batches: the object of build/unity/t/unity_x.cpp is unity_x.cpp.o; its members share
# one folder, which places the batch.
$1 == "batch" {
    base = $2
    sub(/\.o$/, "", base)
    batch[base] = $3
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
        if ((b in source) || (b in batch))
            ++placed
    }
    type = $(NF - 1)
    name = $NF
    base = object
    sub(/\.o$/, "", base)
    if (type == "U") {
        ++uses
        use_object[uses] = base
        use_library[uses] = where[1]
        use_name[uses] = name
    } else if (type ~ /^[TDBRGSVWiu]$/) {
        # A weak or vague definition (an inline function, a template) sits in every object that
        # uses it: the first strong one is the definition that counts.
        if (!(name in definer) || (definer_weak[name] && type !~ /^[VW]$/)) {
            definer[name] = base
            definer_library[name] = where[1]
            definer_weak[name] = type ~ /^[VW]$/
        }
    }
}
function path_of(base) {
    return (base in source) ? source[base] : (base in batch) ? batch[base] : ""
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
        if (why == "")
            continue
        # A batch's sources are told apart afterwards, from its debug information.
        if ((use_object[i] in batch) || (definer[name] in batch))
            printf "batch\t%s\t%s.o\t%s\t%s\t%s.o\t%s\t%s\t%s\n", use_library[i], use_object[i], user, \
                definer_library[name], definer[name], owner, name, why
        else
            printf "src/%s: uses %s, defined in src/%s: %s\n", user, name, owner, why
    }
}
EOF
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
batch_members "$src" "${batch_dirs[@]}" | sed 's/^/batch\t/' >"$work/batches"
status=0
{
    (cd "$src" && find . -type f -name '*.cpp' -printf 'source\t%P\n')
    cat "$work/batches"
    for lib in "$@"; do
        nm -A "$lib"
    done
} | awk -f "$here/layers.awk" -f <(printf '%s\n' "$check") >"$work/report" || status=$?
if [ $status -ne 0 ]; then
    c++filt <"$work/report"
    exit $status
fi

# The source of a symbol in an object: its own for a plain object; in a batch, the member the
# debug information names, else the batch's folder and members.
members_of() {  # OBJECT: the members of a batch, or nothing
    awk -F'\t' -v o="$1" '$2 == o { printf "%s%s", n++ ? " " : "", $3 }' "$work/batches"
}
placed_in() {  # LIBRARY OBJECT PLAIN SYMBOL MODE(use|definition)
    local members
    members=$(members_of "$2")
    if [ -z "$members" ]; then
        echo "$3"
        return
    fi
    ar p "$1" "$2" >"$work/object.o"
    local found
    if [ "$5" = use ]; then
        found=$(batch_users "$src" "$work/object.o" "$4")
    else
        found=$(batch_symbol_files "$src" "$work/object.o" | awk -F'\t' -v s="$4" '$1 == s { print $2 }')
    fi
    found=$(for f in $found; do [[ " $members " == *" $f "* ]] && echo "$f"; done)
    if [ -n "$found" ]; then
        echo "$found"
    else
        echo "${3%%/*}/ (the batch of $members)"
    fi
}
while IFS= read -r line; do
    if [[ "$line" != batch$'\t'* ]]; then
        echo "$line"
        continue
    fi
    IFS=$'\t' read -r _ ulib uobj user dlib dobj owner name why <<<"$line"
    mapfile -t owners < <(placed_in "$dlib" "$dobj" "$owner" "$name" definition)
    while IFS= read -r u; do
        echo "src/$u: uses $name, defined in src/${owners[0]}: $why"
    done < <(placed_in "$ulib" "$uobj" "$user" "$name" use)
done <"$work/report" | c++filt >"$work/named"
cat "$work/named"
bad=$(grep -c . "$work/named" || true)
if [ "$bad" -ne 0 ]; then
    echo "$bad use(s) of a symbol break the layers. Define a seam table's defaults in the layer that"
    echo "declares it (the shell installs its own at start-up), or move the code down."
    exit 1
fi
