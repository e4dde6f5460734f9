#!/usr/bin/env bash
# The demo data tool's command line: --help and -h print the usage and exit 0, an unknown option or
# a wrong count of arguments prints it on stderr and exits 2, and none of them writes anything.
# Usage: demodata_args_test.sh DEMODATA
set -u
tool=${1:?path to the demo data tool}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/cwd"
failed=0

# run STATUS STREAM ARGS...: the tool run in an empty folder exits with STATUS, prints the usage on
# STREAM (out or err) and leaves the folder empty.
run() {
  local want=$1 stream=$2
  shift 2
  (cd "$work/cwd" && "$tool" "$@" >"$work/out" 2>"$work/err")
  local status=$?
  local label="demodata $*"
  [ "$status" = "$want" ] || { echo "$label: status $status, not $want"; failed=1; }
  grep -q '^usage: demodata OUTDIR' "$work/$stream" || { echo "$label: no usage on std$stream"; failed=1; }
  if [ -n "$(ls -A "$work/cwd")" ]; then
    echo "$label: wrote $(ls -A "$work/cwd" | tr '\n' ' ')"
    failed=1
    rm -rf "$work/cwd" && mkdir "$work/cwd"
  fi
}

run 0 out --help
run 0 out -h
run 2 err -x
grep -q 'unknown option -x' "$work/err" || { echo "demodata -x: the option is not named"; failed=1; }
run 2 err --frames
run 2 err
run 2 err a b
run 2 err --help extra
[ "$failed" = 0 ] && echo "the tool's command line writes nothing but the folder it is given"
exit "$failed"
