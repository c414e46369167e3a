#!/usr/bin/env bash
# Builds both presets and runs every test through CTest. Exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh || exit 1

if [ -z "${DISPLAY:-}" ]; then
  # Windows under Wine needs a display for anything that opens a window.
  display=:$((90 + RANDOM % 9))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null' EXIT
  export DISPLAY=$display
fi

jobs=$(nproc)
set -e
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
cmake --preset windows >/dev/null
# The template prefix is made before the build, so nothing half-boots it.
scripts/wine-template.sh build/windows/wine/template
cmake --build --preset windows -j "$jobs"
set +e

status=0
echo "== native tests"
ctest --preset native -j "$jobs" --timeout 120 || status=1
echo "== Windows tests under Wine"
# A Windows test that fails is run once more, and both runs are in the log: under Wine on a
# loaded machine a robot test can miss its moment (wizard_walk_win7 hung once in about ten
# full runs); a fault of ours fails both times.
ctest --preset windows -j "$jobs" --timeout 300 --repeat until-pass:2 || status=1
[ $status -eq 0 ] && echo "ALL TESTS PASSED" || echo "SOME TESTS FAILED"
exit $status
