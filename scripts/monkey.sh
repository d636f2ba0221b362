#!/usr/bin/env bash
# Random-use runs of both programs (tests/monkey/monkey.py) against the
# sanitizer build in build/test, which it builds when needed.
#   scripts/monkey.sh                 seeds 1-2000 of each program
#   scripts/monkey.sh --ci            the fixed set of the test command (LQ8's
#                                     screenshots also compared with drawing
#                                     everything anew); a
#                                     fault listed in tests/monkey/known_open
#                                     is reported but does not fail it
#   scripts/monkey.sh ARGS...         monkey.py's own arguments, e.g.
#                                     --seeds 5000-9000 --program lq8 --actions 200
# A failing seed is printed with its shrunk script; the exit status is then 1.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build/test"
if [[ ! -x "$BUILD/lq8/lq8" || ! -x "$BUILD/lq_8/lq_8" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLQ_SANITIZE=ON >/dev/null
fi
cmake --build "$BUILD" -j"${BUILD_JOBS:-6}" --target lq8 lq_8 >/dev/null
args=("$@")
if [[ "${1:-}" == "--ci" ]]; then
  args=(--seeds 1-150 --actions 80 --timeout 60 --shrink-seconds 120 --compare-drawn
        --known "$ROOT/tests/monkey/known_open")
elif [[ $# -eq 0 ]]; then
  args=(--seeds 1-2000)
fi
exec python3 "$ROOT/tests/monkey/monkey.py" --build "$BUILD" "${args[@]}"
