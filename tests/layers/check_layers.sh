#!/usr/bin/env bash
# Derives which folder includes which from the sources and holds every arrow
# against the layer table: an include that runs up (or sideways where the table
# does not allow it) is named with its file and line, and the check fails. A top
# folder with sources that the table does not know fails too, so that a new room
# cannot slip past the check.
# Usage: check_layers.sh SOURCE_DIR TABLE
set -uo pipefail
root=$1
table=$2

declare -A allowed
folders=()
while IFS=$'\t' read -r folder may; do
  case "$folder" in '' | '#'*) continue ;; esac
  allowed[$folder]=" $may "
  folders+=("$folder")
done <"$table"

status=0
for dir in "$root"/*/; do
  folder=$(basename "$dir")
  [ -n "${allowed[$folder]+set}" ] && continue
  if [ -n "$(find "$dir" \( -name '*.cpp' -o -name '*.h' -o -name '*.rc' \) -print -quit)" ]; then
    echo "$folder/: holds sources but is no layer of the table"
    status=1
  fi
done

# Table order, so that the report reads the same on every machine.
for folder in "${folders[@]}"; do
  # "*" marks what stands outside the house (tests, benchmarks): it may include anything.
  [ "${allowed[$folder]}" = " * " ] && continue
  [ -d "$root/$folder" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)\/.*/\1/p' <<<"${rest#*:}")
    [ -z "$target" ] || [ "$target" = "$folder" ] && continue
    if [ -z "${allowed[$target]+set}" ] || [ "${allowed[$target]}" = " * " ]; then
      echo "${file#"$root"/}:$line: includes $target/, which is no layer of the table"
      status=1
    elif [[ "${allowed[$folder]}" != *" $target "* ]]; then
      echo "${file#"$root"/}:$line: $folder/ includes $target/, which the layer table does not allow"
      status=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$root/$folder" \
    --include='*.cpp' --include='*.h' --include='*.rc' 2>/dev/null | sort -t: -k1,1 -k2,2n)
done
[ $status -eq 0 ] && echo "every include points down or across"
exit $status
