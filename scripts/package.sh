#!/usr/bin/env bash
# Builds the release and packs it as a Debian package (dependencies from the
# libraries the programs link, through dpkg-shlibdeps). Prints the .deb's path.
#   scripts/package.sh [OUT_DIR]     default: build/package
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="${1:-$ROOT/build/package}"
"$ROOT/scripts/deps.sh"
command -v dpkg-shlibdeps >/dev/null || {
  echo "package.sh: dpkg-shlibdeps is missing: apt-get install dpkg-dev" >&2
  exit 1
}
BUILD="$ROOT/build/release"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
mkdir -p "$OUT"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$OUT" >/dev/null
ls "$OUT"/*.deb
