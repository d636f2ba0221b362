#!/usr/bin/env bash
# Regenerates the pictures of the student's guide (docs/img) by scripted
# headless runs of the programs, so that the pictures show what the programs
# really do. Usage: docs/make_screens.sh [BUILD_DIR]  (default: build/release,
# configured and built here when missing).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build/release}"
if [[ ! -x "$BUILD/lq8/lq8" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$BUILD" --target lq8 >/dev/null
fi
OUT="$ROOT/docs/img"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

# LQ8: the lab of docs/screens/lq8.lqs; it ends with Esc ("Выход").
(cd "$WORK" && LQ_VIDEO=headless LQ_SCREEN=1024x768 LQ_INPUT="$ROOT/docs/screens/lq8.lqs" "$BUILD/lq8/lq8")
cp "$WORK"/lq8_*.png "$OUT"/
echo "make_screens.sh: pictures written to $OUT" >&2
