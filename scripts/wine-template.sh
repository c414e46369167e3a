#!/usr/bin/env bash
# Makes the template Wine prefix once per build tree: wineboot, then the keys
# that every Windows since Vista has but a fresh prefix lacks.
# Usage: wine-template.sh DIR
set -euo pipefail
dir=$1
[ -f "$dir/.ready" ] && exit 0
source "$(dirname "$0")/wine-env.sh"
rm -rf "$dir"
mkdir -p "$dir"
export WINEPREFIX=$(cd "$dir" && pwd)
export HOME="$WINEPREFIX/home"
mkdir -p "$HOME"
wineboot --init </dev/null >/dev/null 2>&1
wine reg add 'HKLM\Software\RegisteredApplications' /f </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d '' /f </dev/null >/dev/null 2>&1
wineserver -w
touch "$dir/.ready"
