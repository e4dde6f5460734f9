#!/usr/bin/env bash
# A static library links silently when two of its objects define the same function and only one
# of them is pulled in: a placeholder left beside the real function would go unnoticed. Fails on
# any strong global symbol defined in more than one object of the given libraries.
set -euo pipefail
dups=$(for lib in "$@"; do nm -A --defined-only -g "$lib"; done 2>/dev/null \
  | awk '$(NF-1) ~ /^[TDBRGS]$/ { print $NF }' | sort | uniq -d)
if [ -n "$dups" ]; then
  echo "defined in more than one object:"
  echo "$dups" | c++filt
  exit 1
fi
