#!/usr/bin/env bash
# Runs one Windows program in a fresh copy of the template prefix and returns
# its exit status. The copy is removed afterwards unless FQ_KEEP_PREFIX is set.
# Usage: wine-test.sh [--winver VERSION] [--dpi N] [--desktop WxH] [--own-display] [--keep]
#                     -- PROGRAM [ARGS...]
#   VERSION: win2k, winxp, win2003, vista, win7, win8, win10, nt40, win98, ...
#   --dpi: the display's pixels per inch; --desktop: a virtual desktop of that size
#   --drive f:=/some/dir: an extra drive letter for a folder of the host (repeatable)
#   --own-display: a private Xvfb display, so that no other test's windows cover ours
#                  (pictures, focus) when tests run in parallel
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${FQ_WINE_ROOT:-$here/../build/windows/wine}
winver=""
dpi=""
desktop=""
drives=()
keep=${FQ_KEEP_PREFIX:-}
own_display=""
while [ $# -gt 0 ]; do
  case $1 in
    --winver) winver=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    --desktop) desktop=$2; shift 2 ;;
    --drive) drives+=("$2"); shift 2 ;;
    --keep) keep=1; shift ;;
    --own-display) own_display=1; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--winver V] -- PROGRAM [ARGS...]" >&2; exit 64; }

"$here/wine-template.sh" "$root/template"
source "$here/wine-env.sh"
mkdir -p "$root/runs"
prefix=$(mktemp -d "$root/runs/$(basename "$1" .exe).XXXXXX")
# The system DLLs are only read, so they are hard-linked; all else is a real copy.
tar -C "$root/template" --exclude=./drive_c/windows/system32 -cf - . | tar -C "$prefix" -xf -
cp -al "$root/template/drive_c/windows/system32" "$prefix/drive_c/windows/"
rm -f "$prefix/.ready"
now=$(date +%s)  # keys older than the prefix's own would be ignored
if [ -n "$winver" ]; then
  # The reported Windows release of the whole prefix.
  printf '\n[Software\\\\Wine] %s\n"Version"="%s"\n' "$now" "$winver" >> "$prefix/user.reg"
fi
if [ -n "$dpi" ]; then
  printf '\n[Control Panel\\\\Desktop] %s\n"LogPixels"=dword:%08x\n' "$now" "$dpi" >> "$prefix/user.reg"
fi
if [ -n "$desktop" ]; then
  printf '\n[Software\\\\Wine\\\\Explorer] %s\n"Desktop"="Default"\n' "$now" >> "$prefix/user.reg"
  printf '\n[Software\\\\Wine\\\\Explorer\\\\Desktops] %s\n"Default"="%s"\n' "$now" "$desktop" >> "$prefix/user.reg"
fi
for drive in "${drives[@]}"; do
  ln -sfn "${drive#*=}" "$prefix/dosdevices/${drive%%=*}"
done
if [ -n "$own_display" ]; then
  # Xvfb picks a free display number itself and writes it to fd 3.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$prefix/.display" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
  trap 'exit 143' TERM INT
  for _ in $(seq 100); do [ -s "$prefix/.display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -1 "$prefix/.display")
fi
export WINEPREFIX=$prefix
export HOME=$prefix/home
export FQ_WINE_PREFIX=$prefix
# Start the server detached first, or Wine's services inherit our output pipe and ctest waits.
wineserver -p 30 </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
wine "$@"
rc=$?
wineserver -k >/dev/null 2>&1
wineserver -w >/dev/null 2>&1 || true
if [ -z "$keep" ]; then rm -rf "$prefix"; else echo "prefix kept: $prefix" >&2; fi
exit $rc
