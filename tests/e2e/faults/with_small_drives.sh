#!/usr/bin/env bash
# Mounts a small file system (F:, 512 KiB: fills up during extraction), a
# read-only one holding an installation folder (G:) and an empty read-only one
# (H:, a start directory without write access) and one with room for one release
# of the payload but not for a second staged beside it (I:), then runs a test program under
# Wine with those drives. Exits 77 (skipped) where mounting is not permitted.
# Usage: with_small_drives.sh MOUNT_ROOT WINE_RUNNER PROGRAM [ARGS...]
set -uo pipefail
root=$1 runner=$2
shift 2
mkdir -p "$root/full" "$root/readonly" "$root/startdir" "$root/update"
cleanup() { umount "$root/full" "$root/readonly" "$root/startdir" "$root/update" 2>/dev/null; }
trap cleanup EXIT
cleanup
if ! mount -t tmpfs -o size=512k tmpfs "$root/full" 2>/dev/null; then
  echo "cannot mount file systems here (needs root): skipped" >&2
  exit 77
fi
mount -t tmpfs -o size=4m tmpfs "$root/readonly"
mkdir -p "$root/readonly/Fotoquill"
printf 'alte Datei' > "$root/readonly/Fotoquill/fq_about.txt"
mount -o remount,ro "$root/readonly"
mount -t tmpfs -o size=64k,ro tmpfs "$root/startdir"
mount -t tmpfs -o size=1200k tmpfs "$root/update"
"$runner" --drive "f:=$root/full" --drive "g:=$root/readonly" --drive "h:=$root/startdir" \
  --drive "i:=$root/update" -- "$@"
