#!/usr/bin/env bash
# Builds the shipped programs a second time, from a copy of the sources in another folder
# into another build folder, and compares them byte for byte with those of the first build:
# the setup, the uninstaller and every payload program.
# Usage: check_reproducible.sh SOURCE_DIR BUILD_DIR BUILD_TYPE
set -euo pipefail
src=$1
build=$(cd "$2" && pwd)
build_type=$3
list=$build/shipped_programs.txt
[ -s "$list" ] || { echo "no shipped programs listed in $list" >&2; exit 1; }

second=$(mktemp -d "$build/reproducible.XXXXXX")
trap 'rm -rf "$second"' EXIT
# A cached object would carry the first build's bytes and hide a difference.
export CCACHE_DISABLE=1
# The sources as they stand (build trees and Git's own files aside), so neither the source
# nor the build path is shared with the first build.
mkdir "$second/source"
tar -C "$src" --exclude=./build --exclude=./.git -cf - . | tar -C "$second/source" -xf -
cmake -S "$second/source" -B "$second/shipped" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$second/source/cmake/mingw-i686.cmake" \
  -DFQ_THREAD_MODEL=win32 -DFQ_SHIPPED_BUILD=ON -DFQ_SHIPPED_OUTPUT_DIR="$second" \
  -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
nice cmake --build "$second/shipped" --parallel 2 >/dev/null

status=0
count=0
while read -r program; do
  [ -n "$program" ] || continue
  relative=${program#"$build"/}
  count=$((count + 1))
  if ! cmp -s "$program" "$second/$relative"; then
    echo "differs: $relative" >&2
    cmp "$program" "$second/$relative" | head -1 >&2 || true
    status=1
  fi
done <"$list"
echo "$count programs compared"
exit $status
