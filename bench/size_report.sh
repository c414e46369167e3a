#!/usr/bin/env bash
# How much the setup carries beside its payload: the setup's size, the raw bytes of
# the 33 payload files, the difference against the goal of at most 128 KB, the
# setup's sections, and the size of every shipped program.
# Usage: bench/size_report.sh [BUILD_DIR (build/windows)]
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build/windows}" && pwd)
setup=$build/fotoquill_setup.exe
payload=$build/resources/payload/built
[ -f "$setup" ] && [ -d "$payload" ] || { echo "build the windows preset first" >&2; exit 1; }

setup_bytes=$(stat -c %s "$setup")
files=$(find "$payload" -type f | wc -l)
payload_bytes=$(find "$payload" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
over=$((setup_bytes - payload_bytes))
goal=$((128 * 1024))
printf 'setup                  %9d bytes\n' "$setup_bytes"
printf 'payload (%d files)     %9d bytes\n' "$files" "$payload_bytes"
printf 'setup over payload     %9d bytes (%.1f KB; goal at most %d KB: %s)\n' "$over" \
    "$(awk -v o="$over" 'BEGIN { print o / 1024 }')" $((goal / 1024)) \
    "$([ $over -le $goal ] && echo met || echo "missed by $((over - goal)) bytes")"
echo
echo "sections of the setup (.rsrc holds the payload, the artwork and the texts):"
i686-w64-mingw32-size -A "$setup" | awk 'NR > 2 && $2 > 0 { printf "  %-10s %9d\n", $1, $2 }'
echo
echo "shipped programs:"
if [ -f "$build/shipped_programs.txt" ]; then
    while read -r program; do
        printf '  %9d  %s\n' "$(stat -c %s "$program")" "${program#"$build"/}"
    done <"$build/shipped_programs.txt"
fi
