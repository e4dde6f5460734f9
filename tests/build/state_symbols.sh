#!/usr/bin/env bash
# Game state lives in core/'s registered records (and the platform's own objects), so a new game
# and a load start from the registry's reset and nothing carries over from an earlier game: checked
# on the built objects, every writable variable (a data or bss symbol, a function's static
# included) defined by an object whose source is outside src/platform/ must be on the allow list,
# or, for a source under src/core/, be a table the registry lists (a TABLE line of
# core/table_registry.cpp). Fails naming the source and the variable. An object is placed by its source's path
# under src/ (base names are unique across the tree); a variable of a unity batch of the folders
# given with --batches (cmake/Hadou4Unity.cmake) by the member that declares it, by the batch's
# debug information. A variable declared in a header (a class's inline static member) is the
# batch's: it passes when the allow list names it for one of the batch's members.
#   tests/build/state_symbols.sh [--batches DIR]... SRC ALLOW LIBRARY...
# ALLOW has one entry a line: `SOURCE SYMBOL -- why it is not game state`, SOURCE and SYMBOL shell
# patterns matched against the source under src/ and the demangled name; # starts a comment line.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=batches.sh
source "$here/batches.sh"
batch_dirs=()
while [ "${1:-}" = --batches ]; do
    batch_dirs+=("$2")
    shift 2
done
[ $# -ge 3 ] || { echo "usage: $0 [--batches DIR]... SRC ALLOW LIBRARY..." >&2; exit 2; }
src=$1
allow=$2
shift 2
[ -d "$src" ] || { echo "state check: no folder $src" >&2; exit 2; }
[ -f "$allow" ] || { echo "state check: no allow list $allow" >&2; exit 2; }
for lib in "$@"; do
    if [ "$(head -c 8 "$lib" 2>/dev/null)" != '!<arch>' ]; then
        echo "state check: $lib is not a static library of objects, so its variables cannot be read" >&2
        exit 2
    fi
done

# The allow list: a pattern pair and its reason, each entry with a reason.
allow_source=()
allow_symbol=()
line_no=0
while IFS= read -r line || [ -n "$line" ]; do
    line_no=$((line_no + 1))
    [[ -z "${line// /}" || "$line" == \#* ]] && continue
    entry=${line%% -- *}
    reason=${line#* -- }
    if [[ "$entry" == "$line" || -z "${reason// /}" ]]; then
        echo "$allow:$line_no: an allowed variable without its reason (SOURCE SYMBOL -- reason)" >&2
        exit 2
    fi
    allow_source+=("${entry%% *}")
    allow_symbol+=("${entry#* }")
done <"$allow"

# The tables the registry lists, by the names its TABLE lines give them.
declare -A registered=()
if [ -f "$src/core/table_registry.cpp" ]; then
    while IFS= read -r name; do
        registered[$name]=1
    done < <(grep -oE '\bTABLE(_[A-Z]+)?\(\s*[A-Za-z_][A-Za-z0-9_]*\s*,' "$src/core/table_registry.cpp" |
        sed -E 's/^[^(]*\(\s*//; s/\s*,$//')
fi

# Object base name -> source path under src/.
declare -A source
while IFS= read -r p; do
    source[$(basename "$p").o]=$p
done < <(cd "$src" && find . -type f -name '*.cpp' -printf '%P\n')

# Batch object -> its members under src/, and each variable of a batch -> the file declaring it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
declare -A members=()
batch_members "$src" "${batch_dirs[@]}" >"$work/batches"
while IFS=$'\t' read -r object member; do
    members[$object]+="${members[$object]:+ }$member"
done <"$work/batches"
declare -A declared=()
for lib in "$@"; do
    while IFS= read -r object; do
        [ -n "${members[$object]:-}" ] || continue
        ar p "$lib" "$object" >"$work/object.o"
        while IFS=$'\t' read -r name file; do
            declared[$object$'\t'$name]=$file
        done < <(batch_symbol_files "$src" "$work/object.o" | c++filt)
    done < <(ar t "$lib")
done

allowed() {  # SOURCE NAME: whether the allow list names the variable for the source
    local i
    for i in "${!allow_source[@]}"; do
        # shellcheck disable=SC2053  # the entries are patterns
        [[ "$1" == ${allow_source[$i]} && "$2" == ${allow_symbol[$i]} ]] && return 0
    done
    return 1
}

placed=0
bad=0
while IFS=$'\t' read -r object name; do
    where=${source[$object]:-}
    candidates=()
    if [ -n "${members[$object]:-}" ]; then
        # shellcheck disable=SC2206  # the members are paths without spaces
        candidates=(${members[$object]})
        file=${declared[$object$'\t'$name]:-}
        if [ -z "$file" ]; then
            echo "state check: the batch $object has no debug information placing $name; build it with -g" >&2
            exit 2
        fi
        if [[ " ${members[$object]} " == *" $file "* ]]; then
            candidates=("$file")
        fi
        where=${candidates[0]}
    fi
    [ -n "$where" ] || continue
    placed=1
    case $where in platform/*) continue ;; esac
    if [[ $where == core/* && -n "${registered[$name]:-}" ]]; then
        continue
    fi
    [ ${#candidates[@]} -gt 0 ] || candidates=("$where")
    ok=0
    for c in "${candidates[@]}"; do
        if allowed "$c" "$name"; then
            ok=1
            break
        fi
    done
    if [ $ok -eq 0 ]; then
        if [ ${#candidates[@]} -gt 1 ]; then
            echo "src/${where%%/*}/ (the batch of ${members[$object]}): keeps $name outside core/'s registered records"
        else
            echo "src/$where: keeps $name outside core/'s registered records"
        fi
        bad=$((bad + 1))
    fi
done < <(
    for lib in "$@"; do
        objdump -t -C "$lib"
    done | awk '
        # objdump -t: an object heads its table, then VALUE FLAGS SECTION<TAB>SIZE NAME per symbol.
        / file format / { object = $1; sub(/:$/, "", object); next }
        !/\t/ { next }
        {
            split($0, part, "\t")
            n = split(part[1], head, " ")
            section = head[n]
            if (head[n - 1] != "O") next
            if (section !~ /^\.(data|bss|tdata|tbss)(\.|$)/ || section ~ /^\.data\.rel\.ro/) next
            name = part[2]
            sub(/^[0-9a-f]+ +/, "", name)
            sub(/^\.hidden /, "", name)
            # What the compiler adds beside a variable: the sanitizer'"'"'s marks, the personality
            # reference of the unwinder, the guard of a static that is named on its own.
            if (name ~ /^(__odr_asan|__asan|DW\.ref\.)/ || name ~ /^guard variable for /) next
            print object "\t" name
        }'
)
if [ $placed -eq 0 ]; then
    echo "state check: no object of the libraries comes from a source under the folder"
    exit 2
fi
if [ $bad -ne 0 ]; then
    echo "$bad variable(s) outside core/'s registered records. State that lives across frames is a"
    echo "field of a registered record of core/ (a TABLE line of core/table_registry.cpp: the registry"
    echo "resets it for each new game and load); scratch data are locals."
    exit 1
fi
