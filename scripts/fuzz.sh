#!/usr/bin/env bash
# Runs every libFuzzer target of the native build for a while.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET=600] [JOBS=1] [TARGET...]
# Findings (crash-*, leak-*, timeout-*) land in build/native/fuzz-findings/<target>/.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
jobs=${2:-1}
shift $(( $# > 2 ? 2 : $# ))
bash scripts/bootstrap.sh || exit 1
cmake --preset native >/dev/null && cmake --build --preset native >/dev/null || exit 1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in build/native/tests/native/fuzz/fuzz_*; do targets+=("$(basename "$exe" | sed 's/^fuzz_//')"); done
fi

run_one() {
  local name=$1 exe=build/native/tests/native/fuzz/fuzz_$1
  local found=build/native/fuzz-corpus/$name findings=build/native/fuzz-findings/$name
  mkdir -p "$found" "$findings"
  ASAN_OPTIONS=detect_leaks=1 "$exe" -max_total_time="$seconds" -artifact_prefix="$findings/" -print_final_stats=1 \
    "$found" "tests/native/fuzz/corpus/$name" > "build/native/fuzz-$name.log" 2>&1
  local status=$?
  local execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/native/fuzz-$name.log" | grep -o '[0-9]*$')
  local cov=$(grep -o 'cov: [0-9]*' "build/native/fuzz-$name.log" | tail -1)
  printf '%-16s status %d, %s executions, %s, findings: %s\n' "$name" "$status" "${execs:-?}" "${cov:-cov: ?}" \
    "$(ls "$findings" | wc -l)"
}
export -f run_one
export seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
