#!/usr/bin/env bash
# Reads the disassembly of Windows programs and DLLs with the cross binutils and
# fails, naming program and instruction, on any instruction that a Pentium Pro lacks:
# MMX, SSE and later vector registers, and the later instructions outside them.
# tzcnt is allowed: it is "rep bsf", which older processors run as bsf, and GCC only
# uses it where both give the same result.
# Usage: check_instructions.sh (--list FILE | PROGRAM...)
#   --list FILE: the programs, one path a line (the build's shipped_programs.txt)
set -uo pipefail
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
programs=()
while [ $# -gt 0 ]; do
    case $1 in
        --list) mapfile -t -O ${#programs[@]} programs < <(grep -v '^$' "$2"); shift 2 ;;
        *) programs+=("$1"); shift ;;
    esac
done
[ ${#programs[@]} -gt 0 ] || { echo "check_instructions: no programs given" >&2; exit 2; }

registers='%(mm|xmm|ymm|zmm)[0-9]+|%k[0-7]\b'
mnemonics='prefetch[a-z0-9]*|[lsm]fence|movnti|clflush[a-z]*|[ls]dmxcsr|fxsave|fxrstor|sysenter|sysexit|emms|femms|popcnt|lzcnt|movbe|crc32[bwl]?|rdrand|rdseed|rdtscp|xgetbv|xsave[a-z]*|xrstor[a-z]*|andn|bextr|blsi|blsmsk|blsr|bzhi|pdep|pext|mulx|rorx|sarx|shlx|shrx|adcx|adox'
failures=0
for program in "${programs[@]}"; do
    name=$(basename "$program")
    if ! listing=$("$objdump" -d --no-show-raw-insn "$program" 2>&1); then
        echo "$name: cannot read: $listing"
        failures=$((failures + 1))
        continue
    fi
    found=$(grep -E "^ +[0-9a-f]+:" <<<"$listing" | grep -E "$registers|\b($mnemonics)\b")
    if [ -n "$found" ]; then
        count=$(wc -l <<<"$found")
        echo "$name: $count instructions a Pentium Pro lacks, the first:"
        head -5 <<<"$found" | sed "s/^ */  /"
        failures=$((failures + 1))
    fi
done
if [ $failures -gt 0 ]; then
    echo "instruction check: $failures of ${#programs[@]} programs FAILED"
    exit 1
fi
echo "instruction check: ${#programs[@]} programs, nothing beyond the Pentium Pro"
