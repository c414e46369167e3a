#!/usr/bin/env bash
# Builds the setup and runs it under Wine in the project's sandbox prefix
# (build/windows/wine/sandbox, never ~/.wine), then shows what it left.
# Usage: scripts/run.sh [setup arguments...], e.g. scripts/run.sh /silent /desktop=1 /group=1
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/bootstrap.sh || exit 1
cmake --preset windows >/dev/null || exit 1
scripts/wine-template.sh build/windows/wine/template || exit 1
cmake --build --preset windows --target fotoquill_setup || exit 1

sandbox=build/windows/wine/sandbox
if [ ! -d "$sandbox" ]; then
  cp -a build/windows/wine/template "$sandbox"
  rm -f "$sandbox/.ready"
fi
source scripts/wine-env.sh
export WINEPREFIX=$root/$sandbox HOME=$root/$sandbox/home
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :97 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  trap 'kill $! 2>/dev/null' EXIT
  export DISPLAY=:97
fi

args=("$@")
if [ ${#args[@]} -eq 0 ]; then
  args=(/silent /desktop=1 /thumbs=1 /group=1)
  echo "No arguments: the wizard is not built yet, so this runs a demonstration unattended install: ${args[*]}"
fi

# The setup's start directory, where an unattended run appends its log.
workdir=$root/build/windows/run
mkdir -p "$workdir"
cd "$workdir"
# Wine's services start detached first, or they would hold our output open.
wineserver -p 5 </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
wine "$root/build/windows/fotoquill_setup.exe" "${args[@]}"
status=$?

folder='C:\Program Files\Fotoquill'
for a in "${args[@]}"; do
  case $a in /folder=*) folder=${a#/folder=}; folder=${folder%\"}; folder=${folder#\"} ;; esac
done
unix_folder=$(wine winepath -u "$folder" 2>/dev/null | tr -d '\r')
echo
echo "== exit status: $status"
echo "== files under $folder"
[ -d "$unix_folder" ] && (cd "$unix_folder" && find . -type f -printf '%8s  %p\n' | sort -k2) || echo "(no such folder)"
echo "== settings file fqshow32.ini"
[ -f "$unix_folder/fqshow32.ini" ] && iconv -f cp1252 -t utf-8 "$unix_folder/fqshow32.ini" | tr -d '\r' || echo "(none)"
echo "== log $workdir/Fotoquill_Install.log"
[ -f Fotoquill_Install.log ] && iconv -f cp1252 -t utf-8 Fotoquill_Install.log | tr -d '\r' || echo "(none)"
wineserver -k >/dev/null 2>&1
exit $status
