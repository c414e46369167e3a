#!/usr/bin/env bash
# Reads the import table and PE header of Windows programs and DLLs with the cross
# binutils and fails, naming program and function, on any import that Windows 98 or
# NT 4.0 lacks, that is not in the table of system exports or has no source there,
# on an operating-system or subsystem version other than 4.0, and on a DLL that holds
# thread-local data or callbacks beyond the runtime's.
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

# The 32-bit words at a virtual address of the program, as decimal numbers.
read_words() {  # program address count
    local start=$(($2)) stop=$(($2 + 4 * $3))
    "$objdump" -s --start-address="$start" --stop-address="$stop" "$1" 2>/dev/null |
        awk '/^ [0-9a-f]+ / {  # address, up to four words, two blanks, the bytes as text
            n = split(substr($0, 1, index($0, "  ") - 1), part, " ")
            for (i = 2; i <= n; i++) print part[i]
        }' |
        while read -r word; do
            echo $((16#${word:6:2}${word:4:2}${word:2:2}${word:0:2}))
        done
}

# A DLL's thread-local data beyond the runtime's empty directory (4 bytes of
# marker, no zero fill, its two callbacks). Before Vista the loader sets up no
# thread-local data for a DLL loaded with LoadLibrary, so code that uses it fails there.
check_tls() {  # program dump
    local base rva size
    base=$(awk '/^ImageBase/ { print $2 }' <<<"$2")
    read -r rva size < <(awk '/Thread Storage Directory/ { print $3, $4 }' <<<"$2")
    [ -n "$rva" ] && [ $((16#$size)) -gt 0 ] || return 0
    local words
    mapfile -t words < <(read_words "$1" $((16#$base + 16#$rva)) 6)
    [ ${#words[@]} -eq 6 ] || { echo "cannot read its thread-local storage directory"; return; }
    local data=$((words[1] - words[0])) callbacks=0 address=${words[3]}
    [ "$data" -le 4 ] || echo "holds $data bytes of thread-local data (the runtime's directory has 4)"
    [ "${words[4]}" -eq 0 ] || echo "holds ${words[4]} bytes of zero-filled thread-local data"
    if [ "$address" -ne 0 ]; then
        for word in $(read_words "$1" "$address" 16); do
            [ "$word" -eq 0 ] && break
            callbacks=$((callbacks + 1))
        done
    fi
    [ $callbacks -le 2 ] || echo "has $callbacks thread-local storage callbacks (the runtime's directory has 2)"
}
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
    if [[ ${name,,} == *.dll ]]; then
        tls=$(check_tls "$program" "$dump")
        if [ -n "$tls" ]; then
            printf '%s\n' "$tls" | sed "s/^/$name: /"
            status=1
        fi
    fi
    printf '%s\n' "$result" | grep -v '^#imports '
    imports=$((imports + $(printf '%s\n' "$result" | sed -n 's/^#imports //p')))
    [ $status -eq 0 ] || failures=$((failures + 1))
done

if [ $failures -gt 0 ]; then
    echo "import check: $failures of ${#programs[@]} programs FAILED"
    exit 1
fi
echo "import check: ${#programs[@]} programs, $imports imports, all on Windows 98 and NT 4.0, PE versions 4.0, no thread-local data in DLLs"
