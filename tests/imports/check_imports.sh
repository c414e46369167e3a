#!/usr/bin/env bash
# Reads the import table and PE header of Windows programs and DLLs with the cross
# binutils and fails, naming program and function, on any import that Windows 98 or
# NT 4.0 lacks, that is not in the table of system exports or has no source there,
# and on an operating-system or subsystem version other than 4.0.
# Usage: check_imports.sh [--table FILE] [--floors FILE] (--list FILE | PROGRAM...)
#   --list FILE: the programs, one path a line (the build's shipped_programs.txt)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
table=$here/system_exports.tsv
floors=$here/later_floors.tsv
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
programs=()
while [ $# -gt 0 ]; do
    case $1 in
        --table) table=$2; shift 2 ;;
        --floors) floors=$2; shift 2 ;;
        --list) mapfile -t -O ${#programs[@]} programs < <(grep -v '^$' "$2"); shift 2 ;;
        *) programs+=("$1"); shift ;;
    esac
done
[ ${#programs[@]} -gt 0 ] || { echo "check_imports: no programs given" >&2; exit 2; }

failures=0
imports=0
for program in "${programs[@]}"; do
    name=$(basename "$program")
    if ! dump=$("$objdump" -p "$program" 2>&1); then
        echo "$name: cannot read: $dump"
        failures=$((failures + 1))
        continue
    fi
    result=$(printf '%s\n' "$dump" | awk -F'\t' -v program="$name" -v table="$table" -v floors="$floors" '
        BEGIN {
            while ((getline line < table) > 0) {
                if (line ~ /^#/ || line == "") continue
                split(line, f, "\t")
                key = tolower(f[1]) "!" f[2]
                line9x[key] = f[3]; lineNt[key] = f[4]; checked[key] = f[6]
            }
            while ((getline line < floors) > 0) {
                if (line ~ /^#/ || line == "") continue
                split(line, f, "\t")
                later[f[1] "!" tolower(f[2])] = 1
            }
            ok9x["95"] = ok9x["98"] = 1
            okNt["3.1"] = okNt["3.5"] = okNt["3.51"] = okNt["4.0"] = 1
            want["MajorOSystemVersion"] = want["MajorSubsystemVersion"] = 4
            want["MinorOSystemVersion"] = want["MinorSubsystemVersion"] = 0
        }
        function fail(text) { print program ": " text; failed++ }
        /^(Major|Minor)(OSystem|Subsystem)Version/ {
            split($0, v, /[ \t]+/)
            seen[v[1]] = 1
            if (v[2] + 0 != want[v[1]]) fail(v[1] " is " v[2] ", not " want[v[1]])
        }
        /DLL Name:/ { dll = tolower($0); sub(/.*dll name: /, "", dll); inList = 0; next }
        /vma: +Hint\/Ord Member-Name/ { inList = 1; next }
        inList && /^[ \t]*$/ { inList = 0; next }
        inList {
            count++
            n = split($0, part, /[ \t]+/)
            function_name = part[n]
            if (n < 4 || function_name ~ /^[0-9]+$/) { fail(dll " imported by ordinal: " $0); next }
            key = dll "!" function_name
            if (!(key in line9x)) { fail(key " is not in the table of system exports"); next }
            if (checked[key] == "unsourced") { fail(key " has no source in the table"); next }
            if ((program "!" dll) in later) next
            if (!(line9x[key] in ok9x)) fail(key " is missing on Windows 98 (first on that line: " line9x[key] ")")
            if (!(lineNt[key] in okNt)) fail(key " is missing on Windows NT 4.0 (first on that line: " lineNt[key] ")")
        }
        END {
            for (k in want) if (!(k in seen)) fail("no " k " in the PE header")
            print "#imports " count + 0
            exit failed > 0
        }')
    status=$?
    printf '%s\n' "$result" | grep -v '^#imports '
    imports=$((imports + $(printf '%s\n' "$result" | sed -n 's/^#imports //p')))
    [ $status -eq 0 ] || failures=$((failures + 1))
done

if [ $failures -gt 0 ]; then
    echo "import check: $failures of ${#programs[@]} programs FAILED"
    exit 1
fi
echo "import check: ${#programs[@]} programs, $imports imports, all on Windows 98 and NT 4.0, PE versions 4.0"
