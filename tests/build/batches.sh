# shellcheck shell=bash
# Sourced by the symbol checks (symbol_layers.sh, state_symbols.sh): the unity batches of a build
# (cmake/Hadou4Unity.cmake), whose objects each hold several sources of one folder of src/, and the
# places of symbols within such an object, read from its debug information.

# batch_members SRC DIR...: one line `OBJECT<TAB>MEMBER` for every source a batch under the folders
# includes, OBJECT being the batch's object name (unity_x.cpp.o) and MEMBER its path under SRC.
# Batches of sources outside SRC (the tests') are left out. A batch whose members lie in more than
# one folder, or two batches of one name, cannot be placed: the function fails naming them.
batch_members() {
    local src=$1 dir batch object here member rel folder first status=0
    shift
    declare -A seen=()
    src=$(cd "$src" && pwd -P)
    for dir in "$@"; do
        [ -d "$dir" ] || continue
        while IFS= read -r -d '' batch; do
            object="$(basename "$batch").o"
            here=$(dirname "$batch")
            first=""
            local lines=()
            while IFS= read -r member; do
                member=$(realpath -m "$here/$member")
                rel=${member#"$src"/}
                [ "$rel" != "$member" ] || continue
                folder=${rel%%/*}
                [ "$folder" != "$rel" ] || folder=.
                if [ -z "$first" ]; then
                    first=$folder
                elif [ "$folder" != "$first" ]; then
                    echo "batch check: $batch holds sources of src/$first/ and src/$folder/" >&2
                    status=2
                fi
                lines+=("$object"$'\t'"$rel")
            done < <(sed -n 's/^#include "\(.*\)"$/\1/p' "$batch")
            [ ${#lines[@]} -gt 0 ] || continue
            if [ -n "${seen[$object]:-}" ]; then
                echo "batch check: two batches named $object ($batch, ${seen[$object]})" >&2
                status=2
                continue
            fi
            seen[$object]=$batch
            printf '%s\n' "${lines[@]}"
        done < <(find "$dir" -type f -name 'unity_*.cpp' -print0 | sort -z)
    done
    return $status
}

# batch_symbol_files SRC OBJECT: one line `MANGLED<TAB>FILE` for every symbol the object file
# defines, FILE its source under SRC by the debug information (a function's own line, a variable's
# declaration), or the path the debug information gives when outside SRC (a header's inline member),
# or empty without debug information.
batch_symbol_files() {
    local physical logical
    physical=$(cd "$1" && pwd -P)
    logical=$(cd "$1" && pwd)
    nm -l --defined-only "$2" 2>/dev/null | awk -F'\t' -v p="$physical/" -v l="$logical/" '
        {
            n = split($1, f, " ")
            file = $2
            sub(/:[0-9]+$/, "", file)
            # The debug information names a member from its batch: build/unity/x/../../../src/y.cpp.
            while (file ~ /\/[^\/]+\/\.\.\//)
                sub(/\/[^\/]+\/\.\.\//, "/", file)
            if (index(file, p) == 1)
                file = substr(file, length(p) + 1)
            else if (index(file, l) == 1)
                file = substr(file, length(l) + 1)
            print f[n] "\t" file
        }'
}

# batch_users SRC OBJECT SYMBOL: the sources under SRC, one a line, whose functions or variables
# in the object file refer to SYMBOL (mangled), each placed as batch_symbol_files places the
# function or variable whose bytes hold the reference; a reference from code placed outside SRC (a
# header's inline function) names no source.
batch_users() {
    local src=$1 object=$2 symbol=$3
    {
        objdump -r "$object" | awk -v sym="$symbol" '
            /^RELOCATION RECORDS FOR \[/ { sec = $4; sub(/^\[/, "", sec); sub(/\]:$/, "", sec); next }
            NF == 3 && $1 ~ /^[0-9a-f]+$/ {
                v = $3
                sub(/[-+]0x[0-9a-f]+$/, "", v)
                if (v == sym) print "use\t" sec "\t" $1
            }'
        # objdump -t: VALUE FLAGS SECTION<TAB>SIZE NAME for each function and variable.
        objdump -t "$object" | awk -F'\t' '
            $1 ~ / [FO] [^ ]+$/ {
                n = split($1, h, " ")
                m = split($2, s, " ")
                print "sym\t" h[n] "\t" h[1] "\t" s[1] "\t" s[m]
            }'
        batch_symbol_files "$src" "$object" | sed 's/^/file\t/'
    } | awk -F'\t' '
        function hex(x,    i, v) {
            v = 0
            for (i = 1; i <= length(x); ++i) v = v * 16 + index("0123456789abcdef", substr(x, i, 1)) - 1
            return v
        }
        $1 == "use" { ++uses; use_sec[uses] = $2; use_at[uses] = hex($3) }
        $1 == "sym" { ++syms; sym_sec[syms] = $2; sym_at[syms] = hex($3); sym_size[syms] = hex($4); sym_name[syms] = $5 }
        $1 == "file" { file[$2] = $3 }
        END {
            for (u = 1; u <= uses; ++u)
                for (s = 1; s <= syms; ++s)
                    if (sym_sec[s] == use_sec[u] && sym_at[s] <= use_at[u] && use_at[u] < sym_at[s] + sym_size[s] \
                        && file[sym_name[s]] != "" && file[sym_name[s]] !~ /^\//)
                        print file[sym_name[s]]
        }' | sort -u
}
