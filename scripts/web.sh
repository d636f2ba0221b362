#!/usr/bin/env bash
# The web edition: builds both programs with Emscripten into build/web/ (the
# page, lq8.js/.wasm, lq_8.js/.wasm and the demo scripts in demo/), then
# serves build/web on 127.0.0.1 at a free port and prints the address.
#   scripts/web.sh               build and serve
#   scripts/web.sh --build-only  build only
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_ONLY=0
for arg in "$@"; do
  case "$arg" in
    --build-only) BUILD_ONLY=1 ;;
    *) echo "usage: scripts/web.sh [--build-only]" >&2; exit 2 ;;
  esac
done

"$ROOT/scripts/deps.sh" web
# Debian's Emscripten runs its tools with node, which looks for their
# modules only here.
export NODE_PATH=/usr/share/nodejs
JOBS="${LQ_JOBS:-4}"

# The native tools the cross build runs: the glyph baker.
TOOLS="$ROOT/build/web-tools"
cmake -S "$ROOT" -B "$TOOLS" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLQ_BUILD_TESTS=OFF -DLQ_BUILD_BENCH=OFF >/dev/null
cmake --build "$TOOLS" --target lq_bake_glyphs -j"$JOBS"

# The programs in WebAssembly.
CROSS="$ROOT/build/web-cmake"
emcmake cmake -S "$ROOT" -B "$CROSS" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLQ_GLYPH_BAKER="$TOOLS/platform/gfx/bake/lq_bake_glyphs" >/dev/null
cmake --build "$CROSS" --target lq8 lq_8 -j"$JOBS"

# The site: the page, the two modules and the demo scripts.
OUT="$ROOT/build/web"
rm -rf "$OUT"
mkdir -p "$OUT/demo"
if [[ -d "$ROOT/web" ]]; then
  cp -R "$ROOT/web/." "$OUT/"
fi
for program in lq8 lq_8; do
  cp "$CROSS/$program/$program.js" "$CROSS/$program/$program.wasm" "$OUT/"
done
cp "$ROOT/scripts/demo/lq8.lqs" "$ROOT/scripts/demo/lq_8.lqs" "$OUT/demo/"
cp "$ROOT/docs/screens/lq8.lqs" "$OUT/demo/guide.lqs"
for f in lq8.wasm lq8.js lq_8.wasm lq_8.js; do
  printf '%-10s %8d bytes\n' "$f" "$(stat -c %s "$OUT/$f")"
done
[[ $BUILD_ONLY -eq 1 ]] && exit 0

exec node "$OUT/serve.mjs" "$OUT"
