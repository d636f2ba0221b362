#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test; then every fuzz target for
# 30 s (scripts/fuzz.sh, a clang build in build/fuzz) and a fixed set of
# random-use runs of both programs (scripts/monkey.sh). Exits non-zero on any
# failure or finding.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/deps.sh" test
"$ROOT/scripts/check_format.sh"
"$ROOT/scripts/check_includes.sh"

BUILD="$ROOT/build/test"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLQ_SANITIZE=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export LQ_VIDEO=headless
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)"
"$ROOT/scripts/fuzz.sh" --ci
"$ROOT/scripts/monkey.sh" --ci
