#!/bin/sh
# Turns a UTF-8 text with LF line ends into Windows-1252 with CR LF line ends.
# A character that Windows-1252 lacks stops the build instead of going missing.
# Usage: to_windows_text.sh [--no-final-line-end] INPUT OUTPUT
set -eu
final=1
if [ "$1" = "--no-final-line-end" ]; then
    final=0
    shift
fi
iconv -f UTF-8 -t WINDOWS-1252 "$1" > "$2.tmp"
LC_ALL=C awk -v final=$final '
    { sub(/\r$/, ""); if (NR > 1) printf "\r\n"; printf "%s", $0 }
    END { if (final && NR > 0) printf "\r\n" }' "$2.tmp" > "$2"
rm -f "$2.tmp"
