#!/usr/bin/env bash
# Fails when a source file includes from a folder above its own. Includes point down only:
# a folder may include its own files and those of the folders on lower layers.
set -euo pipefail
cd "$(dirname "$0")/../src"

# The layers, lowest first; folders on one line share a layer and do not include each other.
layers=(
  "screen"
  "core"
  "ui"
  "bank market exchange casino"
  "persistence"
  "fate"
  "game"
)

declare -A layer
for i in "${!layers[@]}"; do
  for d in ${layers[$i]}; do layer[$d]=$i; done
done

bad=0
while IFS= read -r -d '' file; do
  dir=${file%%/*}
  [ "$dir" = "$file" ] && dir=top  # main.cpp composes everything
  if [ "$dir" != top ] && [ -z "${layer[$dir]+x}" ]; then
    echo "$file: folder '$dir' has no layer in scripts/check_includes.sh"; bad=1; continue
  fi
  while IFS= read -r inc; do
    target=${inc%%/*}
    [ "$target" = "$inc" ] && continue  # a header without a folder: not ours
    [ "$target" = "$dir" ] && continue
    if [ -z "${layer[$target]+x}" ]; then
      echo "$file: includes \"$inc\" from unknown folder '$target'"; bad=1; continue
    fi
    [ "$dir" = top ] && continue
    if [ "${layer[$target]}" -ge "${layer[$dir]}" ]; then
      echo "$file: includes \"$inc\", but '$target' is not below '$dir'"; bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | tr '\n' '\0')

if [ $bad -ne 0 ]; then echo "include layout: FAILED"; exit 1; fi
echo "include layout: ok"
