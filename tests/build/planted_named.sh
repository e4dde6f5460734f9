# Sourced by the checks' own tests.

# build LIBRARY: every source of the small tree under $work/src compiled by $cxx into the library
# $work/LIBRARY; with $batched at 1, the sources of a folder that has several as one unity batch
# under $work/unity, as the dev build compiles them (with debug information, by which the checks
# tell a batch's sources apart).
build() {
    rm -f "$work/$1"
    rm -rf "$work/obj" "$work/unity"
    mkdir -p "$work/obj" "$work/unity"
    local objects=() folder f
    while IFS= read -r -d '' folder; do
        local sources=()
        while IFS= read -r -d '' f; do sources+=("$f"); done < <(find "$folder" -maxdepth 1 -name '*.cpp' -print0 | sort -z)
        if [ "$batched" = 1 ] && [ ${#sources[@]} -gt 1 ]; then
            local b
            b="$work/unity/unity_src_$(basename "$folder")_0.cpp"
            for f in "${sources[@]}"; do printf '#include "../src/%s"\n' "${f#"$work/src/"}"; done >"$b"
            sources=("$b")
        fi
        for f in "${sources[@]}"; do
            "$cxx" -std=c++20 -g -c "$f" -o "$work/obj/$(basename "$f").o"
            objects+=("$work/obj/$(basename "$f").o")
        done
    done < <(find "$work/src" -mindepth 1 -type d -print0 | sort -z)
    ar rcs "$work/$1" "${objects[@]}"
    rm -rf "$work/obj"
}

# planted_named WHAT PREFIX STATUS OUTPUT: the check (WHAT, e.g. "layer") must answer 1 and name
# each entry of the array `planted` (looked for as PREFIX entry) once, on a line of its own
# beginning with src/. Sets `fault` to 1 when it did not; exits at once when the check did not fail.
planted_named() {
    local what=$1 prefix=$2 status=$3 out=$4 p named
    if [ "$status" -ne 1 ]; then
        echo "the $what check answered $status on planted lines that break the layers:"
        echo "$out"
        exit 1
    fi
    fault=0
    for p in "${planted[@]}"; do
        if ! grep -qF "$prefix$p" <<<"$out"; then
            echo "not named: $p"
            fault=1
        fi
    done
    named=$(grep -c '^src/' <<<"$out" || true)
    if [ "$named" -ne ${#planted[@]} ]; then
        echo "named $named, planted ${#planted[@]}"
        fault=1
    fi
}
