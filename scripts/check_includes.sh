#!/usr/bin/env bash
# Checks that every include of the programs' code goes down the layers, never
# up or sideways. Usage: scripts/check_includes.sh [ROOT] (default: this
# repository). Prints each offending include and exits 1 if there is one.
#
# The allowed graph, written down here once (docs/architecture.md draws it):
# a layer may include its own headers and those of the layers it is built
# on, directly or further down. Tests and benchmarks sit above everything and
# are not checked here; the build limits each of them to what it links.
set -euo pipefail
ROOT="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"

# layer: the layers it is built on
declare -A BUILT_ON=(
  [util]=""
  [gfx]="util"
  [host]="gfx"
  [win_core]="host"
  [win_ui]="win_core"
  [win]="win_ui"  # what the programs link: the core and the UI
  [bgi]="host"
  [classes]="util"
  [classes_win]="classes win win_ui"
  [resources]="classes_win lq8core"
  [lq8core]="classes"
  [lq8win]="lq8core resources"
  [lq8]="lq8win"
  [lq_8kit]="bgi classes"
  [lq_8lab]="lq_8kit"
  [lq_8]="lq_8lab"
)

# Folders of the layers, the most specific first.
FOLDERS=(
  platform/util:util
  platform/gfx:gfx
  platform/host:host
  platform/win/core:win_core
  platform/win/ui:win_ui
  platform/win:win
  platform/bgi:bgi
  classes/win:classes_win
  classes:classes
  resources:resources
  lq8:lq8
  lq_8:lq_8
)

# In a folder that holds several libraries, a unit (x.cpp and x.h) belongs to
# the library whose source list in the folder's CMakeLists.txt names it; the
# folder's other files belong to its program.
declare -A UNIT_LAYER=()
units_of() {  # FOLDER LIBRARY
  sed -n "/add_library($2 /,/)/p" "$ROOT/$1/CMakeLists.txt" | grep -o '[A-Za-z0-9_]*\.cpp' |
    sed 's/\.cpp$//'
}
for split in lq8:lq8core lq8:lq8win lq_8:lq_8kit lq_8:lq_8lab; do
  folder="${split%%:*}" library="${split#*:}"
  for unit in $(units_of "$folder" "$library"); do UNIT_LAYER["$folder/$unit"]="$library"; done
done

# Sets LAYER to the layer of the file at PATH (relative to ROOT), or nothing.
layer_of() {
  local path="$1" entry folder unit
  LAYER=""
  for entry in "${FOLDERS[@]}"; do
    folder="${entry%%:*}"
    if [[ "$path" == "$folder/"* ]]; then
      unit="${path%.*}"
      LAYER="${UNIT_LAYER[$unit]:-${entry#*:}}"
      return
    fi
  done
}

# Sets ALLOWED to LAYER and every layer below it.
declare -A ALLOWED
allow_below() {
  local below
  ALLOWED["$1"]=1
  for below in ${BUILT_ON[$1]}; do
    [[ -n "${ALLOWED[$below]:-}" ]] || allow_below "$below"
  done
}

status=0
cd "$ROOT"
current=""
while IFS=: read -r file line header; do
  if [[ "$file" != "$current" ]]; then
    current="$file"
    layer_of "$file"
    from="$LAYER"
    ALLOWED=()
    [[ -z "$from" ]] || allow_below "$from"
  fi
  [[ -n "$from" ]] || continue
  # A name without a folder is the including file's neighbour.
  [[ "$header" == */* ]] || header="${file%/*}/$header"
  layer_of "$header"
  to="$LAYER"
  if [[ -z "$to" ]]; then
    echo "$file:$line: includes \"$header\", which belongs to no layer of the programs"
    status=1
  elif [[ -z "${ALLOWED[$to]:-}" ]]; then
    echo "$file:$line: $from includes \"$header\" of $to, which is not below it"
    status=1
  fi
done < <(find platform classes resources lq8 lq_8 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
           sort -z | xargs -0 grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
           sed 's/^\([^:]*\):\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2:\3/')
exit $status
