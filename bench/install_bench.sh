#!/usr/bin/env bash
# Times unattended installs against a bare program making the same writes and against a plain
# copy of the same 33 files, under the same Wine. The bare program (bench/bare_install.cpp)
# writes the payload, the settings keys, the registry values one setup run wrote (found by
# comparing the prefix's registry before and after, bench/registry_writes.py) and the links.
# Each round takes a fresh copy of the template prefix, then runs, pinned to one CPU and
# interleaved: the setup with "/silent /desktop=1 /thumbs=1 /group=1 /assoc=1", the bare
# program, and `xcopy` of an installed folder into a new folder. The update round runs the
# setup and the bare program a second time over the complete installation each has just
# made. Prints minimum and median of each and the setup's ratio to the others.
# Run it under a display (Xvfb will do): without one Wine's desktop process fails to start and
# every program tries again, which swamps what is measured.
# Usage: bench/install_bench.sh [ROUNDS (15)] [BUILD_DIR (build/windows)] [CPU (1)]
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-15}
build=$(cd "${2:-$here/build/windows}" && pwd)
cpu=${3:-1}
setup=${FQ_BENCH_SETUP:-$build/fotoquill_setup.exe}  # another setup build to compare, if set
bare=$build/bench/bare_install.exe
[ -n "${DISPLAY:-}" ] || echo "warning: no DISPLAY; the figures will mostly show Wine's desktop start" >&2
[ -f "$setup" ] && [ -f "$bare" ] || { echo "no $setup or $bare: build the windows preset first" >&2; exit 1; }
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
    # The server shares the programs' CPU: a server free to move made the runs vary twice as much.
    taskset -c "$cpu" wineserver -p 30 </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1
    # Wine starts its desktop process (explorer.exe, 100 to 300 ms) for the first program that
    # needs a window; on Windows it is always running, so it is started before the clock.
    wine rundll32.exe user32.dll,MessageBeep </dev/null >/dev/null 2>&1
    server=""
    for pid in $(pgrep -x wineserver32) $(pgrep -x wineserver); do
        if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "WINEPREFIX=$prefix"; then server=$pid; fi
    done
}

# Nanoseconds the prefix's server has spent on the CPU.
server_ns() {
    if [ -n "$server" ]; then cut -d' ' -f1 "/proc/$server/schedstat"; else echo 0; fi
}

# Wall time of one Wine program in milliseconds, its exit status, and the CPU time in
# milliseconds that it (its process tree, through perf) and the Wine server spent: on a shared
# machine the steadier figure, since waiting for the CPU does not count. "-" without perf.
perf=$(command -v perf || true)
time_ms() {
    local start end rc cpu_time=- server_before
    server_before=$(server_ns)
    start=$(date +%s%N)
    if [ -n "$perf" ]; then
        taskset -c "$cpu" "$perf" stat -x, -o "$work/perf.txt" -e task-clock wine "$@" </dev/null >/dev/null 2>&1
    else
        taskset -c "$cpu" wine "$@" </dev/null >/dev/null 2>&1
    fi
    rc=$?
    end=$(date +%s%N)
    if [ -n "$perf" ]; then
        local client
        client=$(awk -F, '/task-clock/ { printf "%d", $1 }' "$work/perf.txt")
        cpu_time=$((client + ($(server_ns) - server_before) / 1000000))
    fi
    echo $(((end - start) / 1000000)) $rc $cpu_time
}

# One run of the setup in a prefix of its own gives the source of the copies and the list of
# registry values the bare program writes.
fresh_prefix "$work/prefix"
wineserver -k >/dev/null 2>&1
wineserver -w >/dev/null 2>&1 || true
mkdir -p "$work/before" "$work/after"
cp "$work/prefix/system.reg" "$work/prefix/user.reg" "$work/before/"
wine "$setup" "${arguments[@]}" </dev/null >/dev/null 2>&1 || {
    echo "the setup failed (exit $?)" >&2
    exit 1
}
wineserver -k >/dev/null 2>&1
wineserver -w >/dev/null 2>&1 || true
cp "$work/prefix/system.reg" "$work/prefix/user.reg" "$work/after/"
python3 "$here/bench/registry_writes.py" "$work/before" "$work/after" >"$work/writes.txt"
installed=$(find "$work/prefix/drive_c" -maxdepth 3 -type d -name Fotoquill -path '*/Program Files*/Fotoquill' | head -1)
[ -n "$installed" ] || { echo "no installation folder found" >&2; exit 1; }
target="C:\\${installed#"$work/prefix/drive_c/"}\\"
target=${target//\//\\}
cp -a "$installed" "$work/source"
count=$(find "$work/source" -type f | grep -vc '\.ini$\|\.dat$')
echo "rounds: $rounds, CPU $cpu, files copied: $count (the settings file and the install record left out)," \
    "registry values: $(wc -l <"$work/writes.txt"), bare target: $target"
rm -f "$work/source/fqshow32.ini"
# The install record is one of the setup's writes; the bare program writes the same bytes.
mv "$work/source/fq_uninstall.dat" "$work/source.record"
cp "$work/writes.txt" "$work/source.writes"

setup_times=()
update_times=()
bare_times=()
bare_update_times=()
copy_times=()
setup_cpu=()
bare_cpu=()
for ((i = 1; i <= rounds; i++)); do
    fresh_prefix "$work/prefix"
    read -r ms rc used < <(time_ms "$setup" "${arguments[@]}")
    [ "$rc" = 0 ] || echo "round $i: setup exit $rc" >&2
    setup_times+=("$ms")
    setup_cpu+=("$used")
    read -r ms rc _ < <(time_ms "$setup" "${arguments[@]}")
    [ "$rc" = 0 ] || echo "round $i: setup over the installation exit $rc" >&2
    update_times+=("$ms")
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1 || true
    fresh_prefix "$work/prefix"
    cp "$work/source.writes" "$work/prefix/drive_c/writes.txt"
    cp "$work/source.record" "$work/prefix/drive_c/record.dat"
    read -r ms rc used < <(time_ms "$bare" "$target" 'C:\writes.txt' 'C:\record.dat')
    [ "$rc" = 0 ] || echo "round $i: bare program exit $rc" >&2
    bare_times+=("$ms")
    bare_cpu+=("$used")
    read -r ms rc _ < <(time_ms "$bare" "$target" 'C:\writes.txt' 'C:\record.dat')
    [ "$rc" = 0 ] || echo "round $i: bare program over the installation exit $rc" >&2
    bare_update_times+=("$ms")
    cp -a "$work/source" "$work/prefix/drive_c/source"
    read -r ms rc _ < <(time_ms xcopy /E /I /Q /Y 'C:\source' 'C:\copy')
    [ "$rc" = 0 ] || echo "round $i: xcopy exit $rc" >&2
    copy_times+=("$ms")
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1 || true
done

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
minimum() { sort -n | head -1; }
# "median A/B, min A/B" of two series of the same length, given as A1..An B1..Bn.
ratios() {
    local n=$(($# / 2))
    local a=("${@:1:n}") b=("${@:n+1}")
    local am bm an bn
    am=$(printf '%s\n' "${a[@]}" | median) bm=$(printf '%s\n' "${b[@]}" | median)
    an=$(printf '%s\n' "${a[@]}" | minimum) bn=$(printf '%s\n' "${b[@]}" | minimum)
    awk -v am="$am" -v bm="$bm" -v an="$an" -v bn="$bn" 'BEGIN { printf "median %.2f, min %.2f", am / bm, an / bn }'
}
report() {
    local name=$1
    shift
    printf '%-52s min %5d ms  median %7.1f ms\n' "$name:" "$(printf '%s\n' "$@" | minimum)" \
        "$(printf '%s\n' "$@" | median)"
}
report "setup ${arguments[*]}" "${setup_times[@]}"
report "bare program, the same writes" "${bare_times[@]}"
report "xcopy of the same files" "${copy_times[@]}"
echo "setup / bare program: $(ratios "${setup_times[@]}" "${bare_times[@]}")"
echo "setup / xcopy:        $(ratios "${setup_times[@]}" "${copy_times[@]}")"
report "update: setup over a complete installation" "${update_times[@]}"
report "update: bare program over its installation" "${bare_update_times[@]}"
echo "update, setup / bare program: $(ratios "${update_times[@]}" "${bare_update_times[@]}")"
if [ -n "$perf" ]; then
    report "CPU time, setup (program and Wine server)" "${setup_cpu[@]}"
    report "CPU time, bare program (program and Wine server)" "${bare_cpu[@]}"
    echo "setup / bare program, CPU time: $(ratios "${setup_cpu[@]}" "${bare_cpu[@]}")"
fi
