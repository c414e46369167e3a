#!/usr/bin/env bash
# Times unattended installs against a plain copy of the same 33 files under the same Wine.
# Each round takes a fresh copy of the template prefix, then runs, pinned to one CPU and
# interleaved: the setup with "/silent /desktop=1 /thumbs=1 /group=1 /assoc=1", and
# `xcopy` of an installed folder into a new folder. Prints minimum and median of each.
# Usage: bench/install_bench.sh [ROUNDS (15)] [BUILD_DIR (build/windows)] [CPU (1)]
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-15}
build=$(cd "${2:-$here/build/windows}" && pwd)
cpu=${3:-1}
setup=$build/fotoquill_setup.exe
[ -f "$setup" ] || { echo "no $setup: build the windows preset first" >&2; exit 1; }
root=$build/wine
"$here/scripts/wine-template.sh" "$root/template"
source "$here/scripts/wine-env.sh"
arguments=(/silent /desktop=1 /thumbs=1 /group=1 /assoc=1)
work=$(mktemp -d "$root/bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

fresh_prefix() {
    local prefix=$1
    rm -rf "$prefix"
    mkdir -p "$prefix"
    tar -C "$root/template" --exclude=./drive_c/windows/system32 -cf - . | tar -C "$prefix" -xf -
    cp -al "$root/template/drive_c/windows/system32" "$prefix/drive_c/windows/"
    # The template's user folders link to its own home; the links of a run stay in the run.
    for link in "$prefix"/drive_c/users/*/*; do
        if [ -L "$link" ]; then rm "$link" && mkdir "$link"; fi
    done
    export WINEPREFIX=$prefix HOME=$prefix/home
    mkdir -p "$HOME"
    wineserver -p 30 </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

# Wall time of one Wine program in milliseconds.
time_ms() {
    local start end
    start=$(date +%s%N)
    taskset -c "$cpu" wine "$@" </dev/null >/dev/null 2>&1
    local rc=$?
    end=$(date +%s%N)
    echo $(((end - start) / 1000000)) $rc
}

# The source of the copies: one installed folder, kept outside the prefixes.
fresh_prefix "$work/prefix"
wine "$setup" "${arguments[@]}" '/folder=C:\source' </dev/null >/dev/null 2>&1 || {
    echo "the setup failed (exit $?)" >&2
    exit 1
}
cp -a "$work/prefix/drive_c/source" "$work/source"
count=$(find "$work/source" -type f | grep -vc '\.ini$')
echo "rounds: $rounds, CPU $cpu, files copied: $count (the settings file left out)"
rm -f "$work/source/fqshow32.ini"

setup_times=()
copy_times=()
for ((i = 1; i <= rounds; i++)); do
    fresh_prefix "$work/prefix"
    read -r ms rc < <(time_ms "$setup" "${arguments[@]}")
    [ "$rc" = 0 ] || echo "round $i: setup exit $rc" >&2
    setup_times+=("$ms")
    cp -a "$work/source" "$work/prefix/drive_c/source"
    read -r ms rc < <(time_ms xcopy /E /I /Q /Y 'C:\source' 'C:\copy')
    [ "$rc" = 0 ] || echo "round $i: xcopy exit $rc" >&2
    copy_times+=("$ms")
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1 || true
done

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
minimum() { sort -n | head -1; }
setup_median=$(printf '%s\n' "${setup_times[@]}" | median)
copy_median=$(printf '%s\n' "${copy_times[@]}" | median)
printf 'setup %s:  min %5d ms  median %7.1f ms\n' "${arguments[*]}" \
    "$(printf '%s\n' "${setup_times[@]}" | minimum)" "$setup_median"
printf 'xcopy of the same files:  min %5d ms  median %7.1f ms\n' \
    "$(printf '%s\n' "${copy_times[@]}" | minimum)" "$copy_median"
awk -v s="$setup_median" -v c="$copy_median" 'BEGIN { printf "ratio of medians: %.2f\n", s / c }'
