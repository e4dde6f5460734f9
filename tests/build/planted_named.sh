# Sourced by the checks' own tests. planted_named WHAT PREFIX STATUS OUTPUT: the check (WHAT, e.g.
# "layer") must answer 1 and name each entry of the array `planted` (looked for as PREFIX entry)
# once, on a line of its own beginning with src/. Sets `fault` to 1 when it did not; exits at once
# when the check did not fail.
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
