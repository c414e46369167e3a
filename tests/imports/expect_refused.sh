#!/usr/bin/env bash
# Runs the import check over one program and passes only when the check fails and
# names each of the given texts for that program.
# Usage: expect_refused.sh [--table FILE] PROGRAM TEXT...
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
options=()
if [ "$1" = --table ]; then
    options=(--table "$2")
    shift 2
fi
program=$1
shift
output=$("$here/check_imports.sh" "${options[@]}" "$program")
status=$?
printf '%s\n' "$output"
[ $status -eq 1 ] || { echo "expected the check to fail (exit 1), got exit $status"; exit 1; }
name=$(basename "$program")
for text in "$@"; do
    grep -qF "$name: $text" <<<"$output" || { echo "expected a line naming \"$name: $text\""; exit 1; }
done
echo "refused as expected"
