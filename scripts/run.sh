#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts LQ8
# (or LQ_8 with the argument "lq_8"; further arguments go to the program).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PROGRAM=lq8
if [[ "${1:-}" == "lq_8" || "${1:-}" == "LQ_8" ]]; then PROGRAM=lq_8; shift; fi
if [[ "${1:-}" == "lq8" || "${1:-}" == "LQ8" ]]; then shift; fi

"$ROOT/scripts/deps.sh"
BUILD="$ROOT/build/release"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j"$(nproc)" >/dev/null

EXE="$BUILD/$PROGRAM/$PROGRAM"

# LQ_8's usage text needs no screen at all.
if [[ "$PROGRAM" == "lq_8" && "${1:-}" == "?" ]]; then exec "$EXE" "$@"; fi

# Without a display, run the built-in demo lab headless and keep its screenshots.
if [[ "${LQ_VIDEO:-}" != "headless" && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  DEMO="$ROOT/scripts/demo/$PROGRAM.lqs"
  OUT="$(pwd)/${PROGRAM}-demo-screens"
  echo "run.sh: no display found; running the demo lab of $PROGRAM headless" >&2
  mkdir -p "$OUT"
  cd "$OUT"
  status=0
  LQ_VIDEO=headless LQ_INPUT="$DEMO" LQ_CLOCK="${LQ_CLOCK:-36000}" "$EXE" "$@" || status=$?
  # The demo ends with its script (status 3): that is its normal end.
  [[ $status -eq 3 ]] && status=0
  echo "run.sh: demo screenshots are in $OUT" >&2
  exit $status
fi
exec "$EXE" "$@"
