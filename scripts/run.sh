#!/usr/bin/env bash
# Builds the setup and runs it under Wine in the project's sandbox prefix
# (build/windows/wine/sandbox, never ~/.wine), then shows what it left.
# Usage: scripts/run.sh                     the wizard: on your display when there is one;
#                                           without one, the robot installs with it on a
#                                           virtual display and saves a picture of every page
#                                           and message box in build/screenshots/
#        scripts/run.sh [setup arguments]   e.g. scripts/run.sh /silent /desktop=1 /group=1
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/bootstrap.sh || exit 1
cmake --preset windows >/dev/null || exit 1
scripts/wine-template.sh build/windows/wine/template || exit 1
cmake --build --preset windows --target fotoquill_setup fq_robot || exit 1

sandbox=build/windows/wine/sandbox
if [ ! -d "$sandbox" ]; then
  cp -a build/windows/wine/template "$sandbox"
  rm -f "$sandbox/.ready"
fi
source scripts/wine-env.sh
export WINEPREFIX=$root/$sandbox HOME=$root/$sandbox/home
robot=""
if [ -z "${DISPLAY:-}" ]; then
  # No display of the user's: a virtual one, on which the robot plays the user.
  for n in $(seq 90 99); do [ -e /tmp/.X11-unix/X$n ] || { display=:$n; break; }; done
  Xvfb "${display:-:97}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=${display:-:97}
  sleep 1
  [ $# -eq 0 ] && robot=1
fi

# The setup's start directory, where an unattended run appends its log.
workdir=$root/build/windows/run
mkdir -p "$workdir"
cd "$workdir"
# Wine's services start detached first, or they would hold our output open.
wineserver -p 5 </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
setup_exe=$root/build/windows/fotoquill_setup.exe
marker=$(mktemp)
trap 'rm -f "$marker"; [ -n "${xvfb_pid:-}" ] && kill $xvfb_pid 2>/dev/null' EXIT
status=0
if [ $# -gt 0 ]; then
  wine "$setup_exe" "$@"
  status=$?
elif [ -n "$robot" ]; then
  shots=$root/build/screenshots
  rm -rf "$shots" && mkdir -p "$shots"
  echo "No display: the robot installs with the wizard on a virtual display ($DISPLAY)."
  # A virtual desktop, so that the pictures show the windows' frames and title bars.
  robot_exe=$(winepath -w "$root/build/windows/tests/robot/fq_robot.exe")
  wine explorer /desktop=Fotoquill,1024x768 "$robot_exe" "$(winepath -w "$setup_exe")" \
    "$(winepath -w "$shots")" 2>/dev/null | iconv -f cp1252 -t utf-8 | tr -d '\r' |
    tee "$shots/robot.txt"
  grep -q '^robot: ' "$shots/robot.txt" && status=1
  echo "== pictures"
  for bmp in "$shots"/*.bmp; do
    [ -e "$bmp" ] || continue
    convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp" && echo "${bmp%.bmp}.png"
  done
else
  echo "The wizard opens on $DISPLAY."
  wine "$setup_exe"
  status=$?
fi

# What the install left: the folder the uninstall entry names (the default when there is none).
folder='C:\Program Files\Fotoquill'
for a in "$@"; do
  case $a in /folder=*) folder=${a#/folder=}; folder=${folder%\"}; folder=${folder#\"} ;; esac
done
if [ $# -eq 0 ]; then
  registered=$(wine reg query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Fotoquill' \
    /v InstallLocation 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p')
  [ -n "$registered" ] && folder=$registered
fi
unix_folder=$(wine winepath -u "$folder" 2>/dev/null | tr -d '\r')
echo
echo "== exit status: $status"
echo "== files under $folder"
[ -d "$unix_folder" ] && (cd "$unix_folder" && find . -type f -printf '%8s  %p\n' | sort -k2) ||
  echo "(no such folder)"
echo "== settings file fqshow32.ini"
settings=$unix_folder/fqshow32.ini
[ -f "$settings" ] && iconv -f cp1252 -t utf-8 "$settings" | tr -d '\r' || echo "(none)"
appdata=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
appdata_ini=$(wine winepath -u "$appdata\\Fotoquill\\fqshow32.ini" 2>/dev/null | tr -d '\r')
if grep -q INI_Folder "$unix_folder/fqshow32.ini" 2>/dev/null && [ -f "$appdata_ini" ]; then
  echo "== settings file in effect: $appdata_ini"
  iconv -f cp1252 -t utf-8 "$appdata_ini" | tr -d '\r'
fi
echo "== links made by this run"
find -L "$WINEPREFIX/drive_c" -name '*.lnk' -newer "$marker" 2>/dev/null |
  sed "s|^$WINEPREFIX/drive_c/|C:/|" | sort
echo "== log $workdir/Fotoquill_Install.log"
[ -f Fotoquill_Install.log ] && iconv -f cp1252 -t utf-8 Fotoquill_Install.log | tr -d '\r' ||
  echo "(none)"
wineserver -k >/dev/null 2>&1
exit $status
