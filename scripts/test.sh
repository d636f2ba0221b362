#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test; then every fuzz target for
# 30 s (scripts/fuzz.sh, a clang build in build/fuzz) and a fixed set of
# random-use runs of both programs (scripts/monkey.sh); then the web edition:
# both programs built for the browser (scripts/web.sh --build-only), the
# model's numbers under node against the desktop's (tests/webnumbers/run.sh)
# and the browser tests of tests/web in Debian's chromium (LQ_TEST_WEB=0
# skips this stage).
# Exits non-zero on any failure or finding.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WEB="${LQ_TEST_WEB:-1}"
if [[ "$WEB" != 0 ]]; then
  "$ROOT/scripts/deps.sh" test web
else
  "$ROOT/scripts/deps.sh" test
fi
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

if [[ "$WEB" != 0 ]]; then
  "$ROOT/scripts/web.sh" --build-only
  # The model's numbers in WebAssembly against this build's, run by run.
  "$ROOT/tests/webnumbers/run.sh" "$BUILD"
  # One file at a time: each starts its own browser; the desktop programs
  # of this build give the expected screens and files.
  for t in "$ROOT"/tests/web/*.test.mjs; do
    LQ_NATIVE_BUILD="$BUILD" node --test --test-reporter=tap "$t"
  done
fi
