#!/usr/bin/env bash
# Makes the template Wine prefix once per build tree: wineboot, then the keys
# that every Windows since Vista has but a fresh prefix lacks.
# Usage: wine-template.sh DIR
set -euo pipefail
dir=$1

# Wine links the user's Desktop, Documents, ... to the Unix home folder; every
# copy of the prefix would share those, so they become folders of the prefix.
own_user_folders() {
  local link
  for link in "$1"/drive_c/users/*/*; do
    if [ -L "$link" ]; then rm "$link" && mkdir "$link"; fi
  done
}

if [ -f "$dir/.ready" ]; then
  own_user_folders "$dir"
  exit 0
fi
source "$(dirname "$0")/wine-env.sh"
rm -rf "$dir"
mkdir -p "$dir"
export WINEPREFIX=$(cd "$dir" && pwd)
export HOME="$WINEPREFIX/home"
mkdir -p "$HOME"
wineboot --init </dev/null >/dev/null 2>&1
# Wine's own fonts (MS Sans Serif, Tahoma, ...) from the fonts-wine package: this
# Wine does not find them in its data folder, and dialogs laid out for MS Sans
# Serif would otherwise get a wider substitute and be cut off.
if [ -d /usr/share/wine/fonts ]; then
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
fi
wine reg add 'HKLM\Software\RegisteredApplications' /f </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d '' /f </dev/null >/dev/null 2>&1
# Wine's shell writes this default the first time all known folders are listed (the
# uninstaller does so); Windows never writes it, so the prefix has it from the start.
wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion' /v Users /t REG_EXPAND_SZ \
  /d '%SystemDrive%\Users' /f </dev/null >/dev/null 2>&1
wineserver -w
own_user_folders "$dir"
touch "$dir/.ready"
