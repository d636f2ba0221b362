#!/bin/sh
# The same numbers in the browser's build as on the desktop: runs the numbers
# harness (numbers_harness.cpp) natively and under node with the same seed and
# compares every part of every run's results bit for bit.
#   tests/webnumbers/run.sh BUILD_NATIVE [BUILD_WEB [RUNS [SEED]]]
# BUILD_NATIVE is a CMake build tree of the project (it holds
# tests/webnumbers/numbers_harness); BUILD_WEB (default build/web-numbers) is
# brought up to date by build_web.sh. Exit status 0 when all runs agree.
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
NATIVE=$1
WEB=${2:-$ROOT/build/web-numbers}
RUNS=${3:-300}
SEED=${4:-1}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

"$ROOT/tests/webnumbers/build_web.sh" "$WEB" >/dev/null
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
TMPDIR=$TMP "$NATIVE/tests/webnumbers/numbers_harness" "$RUNS" "$SEED" - >"$TMP/native.txt"
TMPDIR=$TMP node "$WEB/numbers_harness.js" "$RUNS" "$SEED" - >"$TMP/web.txt"

# Each differing run, with the parts of its results that differ
# ("lq8.density").
awk 'NR == FNR { native[FNR] = $0; next }
     $0 != native[FNR] {
         split(native[FNR], a, " "); n = split($0, b, " "); parts = ""
         for (i = 2; i <= n; ++i) {
             if (b[i] !~ /=/) { program = b[i]; continue }
             if (a[i] != b[i]) parts = parts " " program "." substr(b[i], 1, index(b[i], "=") - 1)
         }
         print "run " $1 " differs:" parts; bad++ }
     END { print (bad + 0) " of " FNR " runs differ"; exit bad > 0 }' \
    "$TMP/native.txt" "$TMP/web.txt"
test "$(wc -l <"$TMP/native.txt")" -eq "$RUNS" && test "$(wc -l <"$TMP/web.txt")" -eq "$RUNS"
