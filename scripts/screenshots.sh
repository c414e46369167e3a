#!/usr/bin/env bash
# The wizard's five pages as the robot sees them during a complete install, at 96 and at
# 144 pixels per inch, in fresh prefix copies: docs/wizard-<dpi>-<n>-<page>.png.
# Usage: scripts/screenshots.sh   (after a Windows build; starts Xvfb when there is no display)
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$root/build/windows
[ -x "$build/tests/robot/fq_robot.exe" ] || { echo "build the windows preset first" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 99); do [ -e /tmp/.X11-unix/X$n ] || { display=:$n; break; }; done
  Xvfb "${display:-:97}" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null' EXIT
  export DISPLAY=${display:-:97}
  sleep 1
fi
status=0
for dpi in 96 144; do
  shots=$build/screenshots-$dpi
  rm -rf "$shots" && mkdir -p "$shots"
  scripts/wine-test.sh --dpi $dpi --desktop 1280x1024 -- "$build/tests/robot/fq_robot.exe" \
    "Z:${build//\//\\}\\fotoquill_setup.exe" "Z:${shots//\//\\}" |
    iconv -f cp1252 -t utf-8 | tr -d '\r' > "$shots/robot.txt"
  if grep -q '^robot: ' "$shots/robot.txt"; then cat "$shots/robot.txt"; status=1; continue; fi
  n=0
  for page in welcome whats-new associations ready finish; do
    n=$((n + 1))
    bmp=$(ls "$shots"/*-$page.bmp 2>/dev/null | head -1)
    [ -n "$bmp" ] || { echo "no picture of $page at $dpi dpi" >&2; status=1; continue; }
    # Without time stamps, so that the same picture makes the same file.
    png=docs/wizard-$dpi-$n-$page.png
    convert "$bmp" -define png:exclude-chunks=date,time "$png" && echo "$png"
  done
done
exit $status
