#!/usr/bin/env bash
# Reads the link maps of programs and fails, naming program and part, where the C
# runtime's formatted printing or number conversion was linked in (about 36 KB that
# our own bounded formatting and decimal reading replace).
# Usage: check_linked_runtime.sh MAP...
set -uo pipefail
[ $# -gt 0 ] || { echo "check_linked_runtime: no link maps given" >&2; exit 2; }
parts='mingw_pformat|mingw_[a-z]*printf|strtod|strtof|gdtoa|gethex|hexnan'
failures=0
for map in "$@"; do
    name=$(basename "$map" .map)
    found=$(grep -oE "\((lib32_libmingwex_a-)?[a-z_]*($parts)[a-z_]*\.o\)" "$map" | sort -u | tr -d '()')
    if [ -n "$found" ]; then
        echo "$name: links the C runtime's $(tr '\n' ' ' <<<"$found")"
        failures=$((failures + 1))
    fi
done
if [ $failures -gt 0 ]; then
    echo "runtime check: $failures of $# programs FAILED"
    exit 1
fi
echo "runtime check: $# programs without the C runtime's formatted printing and number conversion"
