#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (build/fuzz: every
# library instrumented, AddressSanitizer and UndefinedBehaviorSanitizer on)
# and runs them.
#   scripts/fuzz.sh                  every target for 60 s, in parallel
#   scripts/fuzz.sh TARGET [SECONDS] one target (sig, png, ... or all)
#   scripts/fuzz.sh --ci             every target for 30 s (the test command),
#                                    except those with an open finding
#                                    (tests/fuzz/ci_skip)
#   scripts/fuzz.sh --findings       replays the open findings (tests/fuzz/findings)
# Environment: FUZZ_JOBS (parallel runs, default: all targets at once),
# FUZZ_FORK (libFuzzer worker processes per target, default 1).
# Each target grows its corpus in build/fuzz/corpus/TARGET on top of the seeds
# in tests/fuzz/corpus/TARGET. A finding (crash, sanitizer report, broken
# property, hang, runaway memory) is kept in build/fuzz/findings/, printed
# with the command that reproduces it, and makes the script fail.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build/fuzz"
SRC="$ROOT/tests/fuzz"

target="all"
seconds=60
mode="run"
if [[ "${1:-}" == "--ci" ]]; then
  seconds=30
  mode="ci"
elif [[ "${1:-}" == "--findings" ]]; then
  mode="findings"
elif [[ $# -ge 1 ]]; then
  target="$1"
  seconds="${2:-60}"
fi

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is needed (scripts/deps.sh test installs it)" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLQ_FUZZ=ON -DLQ_BUILD_TESTS=OFF -DLQ_BUILD_BENCH=OFF >/dev/null
skipped() { grep -E "^$1[[:space:]]" "$SRC/ci_skip" 2>/dev/null | sed -E 's/^[^[:space:]]+[[:space:]]+//'; }
targets=()
for src in "$SRC"/*_fuzz.cpp; do
  name="$(basename "$src" _fuzz.cpp)"
  [[ "$target" == "all" || "$target" == "$name" ]] || continue
  if [[ "$mode" == "ci" && -n "$(skipped "$name")" ]]; then
    echo "$name: not run (open finding: $(skipped "$name"))"
    continue
  fi
  targets+=("$name")
done
[[ ${#targets[@]} -gt 0 ]] || { echo "fuzz.sh: no target '$target'" >&2; exit 2; }
cmake --build "$BUILD" -j"${BUILD_JOBS:-6}" --target "${targets[@]/#/fuzz_}" >/dev/null

export LQ_VIDEO=headless
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

if [[ "$mode" == "findings" ]]; then
  open=0
  for file in "$SRC"/findings/*/*; do
    [[ -f "$file" && "$file" != *.md ]] || continue
    name="$(basename "$(dirname "$file")")"
    if "$BUILD/tests/fuzz/fuzz_$name" "$file" >/dev/null 2>&1; then
      echo "fixed:  $name/$(basename "$file")"
    else
      echo "open:   $name/$(basename "$file")"
      open=1
    fi
  done
  exit $open
fi
mkdir -p "$BUILD/findings" "$BUILD/logs"
# The readers' input files go to memory where the machine has it: a save's
# fsync on a disk would cost more than the rest of a run.
scratch="$(mktemp -d -p /dev/shm lq8-fuzz.XXXXXX 2>/dev/null || mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

run_one() {
  local name="$1" corpus="$BUILD/corpus/$1" log="$BUILD/logs/$1.log"
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$BUILD/findings/$name-")
  [[ -f "$SRC/$name.dict" ]] && args+=(-dict="$SRC/$name.dict")
  [[ "${FUZZ_FORK:-1}" -gt 1 ]] && args+=(-fork="$FUZZ_FORK" -ignore_crashes=0)
  mkdir -p "$corpus" "$scratch/$name"
  # The readers write their input to a file of their own: keep those apart.
  if (cd "$scratch/$name" && TMPDIR="$scratch/$name" \
        "$BUILD/tests/fuzz/fuzz_$name" "${args[@]}" "$corpus" "$SRC/corpus/$name") >"$log" 2>&1; then
    echo "$name: $(grep -a -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | awk '{print $2}') runs," \
         "$(grep -a -o 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}') edges, no finding"
    return 0
  fi
  echo "$name: FINDING"
  grep -a -E "ERROR|property broken|runtime error|SUMMARY|Test unit written" "$log" | head -12 | sed 's/^/  /'
  local unit
  unit="$(grep -a -o "Test unit written to .*" "$log" | tail -1 | sed 's/Test unit written to //')"
  if [[ -n "$unit" ]]; then
    echo "  reproduce: $BUILD/tests/fuzz/fuzz_$name $unit"
    echo "  input (hex): $(head -c 256 "$unit" | od -An -tx1 | tr -d ' \n')"
  fi
  echo "  log: $log"
  return 1
}

jobs_max="${FUZZ_JOBS:-${#targets[@]}}"
pids=()
for name in "${targets[@]}"; do
  while [[ $(jobs -rp | wc -l) -ge $jobs_max ]]; do wait -n || true; done
  run_one "$name" >"$scratch/$name.result" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed=1
  cat "$scratch/${targets[$i]}.result"
done
exit $failed
