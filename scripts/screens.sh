#!/usr/bin/env bash
# Plays the demo labs of both programs and the guide's lab headless and copies
# every screenshot into OUT_DIR, so that two builds can be compared picture by
# picture (cmp -s). Usage: scripts/screens.sh BUILD_DIR OUT_DIR
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "$1" && pwd)"
mkdir -p "$2"
OUT="$(cd "$2" && pwd)"
play() {  # NAME PROGRAM SCRIPT [ENV...]
  local name=$1 program=$2 script=$3
  shift 3
  local work
  work="$(mktemp -d)"
  (cd "$work" && env LQ_VIDEO=headless LQ_CLOCK=36000 LQ_INPUT="$script" "$@" \
      "$BUILD/$program/$program" >/dev/null 2>&1) || true
  for f in "$work"/*.png; do
    [[ -e "$f" ]] && cp "$f" "$OUT/$name-$(basename "$f")"
  done
  rm -rf "$work"
}
play demo-lq8 lq8 "$ROOT/scripts/demo/lq8.lqs"
play demo-lq_8 lq_8 "$ROOT/scripts/demo/lq_8.lqs"
play guide lq8 "$ROOT/docs/screens/lq8.lqs" LQ_SCREEN=1024x768
ls "$OUT" | wc -l
