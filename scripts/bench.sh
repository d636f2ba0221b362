#!/usr/bin/env bash
# Runs every benchmark from the release build and prints one table of their
# ratios (median of alternating rounds, with the quartiles), headed by the
# date and the machine's load; also times LQ8 from start to its first
# settled screen, headless. Usage: scripts/bench.sh [BUILD_DIR] [MIN_TIME]
# (default build/release, 0.5 seconds per benchmark). Needs /usr/bin/python3
# (with numpy for the model's peer).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${1:-$ROOT/build/release}")"
MIN_TIME="${2:-0.5}"
if [[ ! -f "$BUILD/build.ninja" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD" -j6 >/dev/null
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

echo "date: $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "load: $(uptime | sed 's/.*load average/load average/')"
echo "cpu:  $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //') ($(nproc) threads)"
for bench in gfx/bench_gfx lq8model/bench_lq8model lq8/bench_lq8_repaint \
             lq8popups/bench_lq8_popups lq_8/bench_lq_8 win/win_repaint_bench; do
  program="$BUILD/bench/$bench"
  [[ -x "$program" ]] || { echo "(not built: $bench)"; continue; }
  "$program" --benchmark_min_time="$MIN_TIME" --benchmark_out="$OUT/$(basename "$bench").json" \
      --benchmark_out_format=json >/dev/null 2>"$OUT/$(basename "$bench").err" || true
done

/usr/bin/python3 - "$OUT" "$BUILD/lq8/lq8" <<'PY'
import glob, json, os, statistics, subprocess, sys, tempfile, time

out, lq8 = sys.argv[1], sys.argv[2]
print()
print("| program | benchmark | counter | median | q1 | q3 |")
print("|---|---|---|---|---|---|")
for path in sorted(glob.glob(os.path.join(out, "*.json"))):
    program = os.path.basename(path)[:-len(".json")]
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    for run in runs:
        if "error_message" in run:
            print(f"| {program} | {run['name']} | error: {run['error_message']} | | | |")
            continue
        for key in run:
            if key + "_q1" in run:
                print(f"| {program} | {run['name']} | {key} | {run[key]:.3f} | {run[key + '_q1']:.3f} "
                      f"| {run[key + '_q3']:.3f} |")

# LQ8 headless, from start to its first settled screen: an empty input
# script ends the program as soon as nothing is left to do.
with tempfile.TemporaryDirectory() as work:
    script = os.path.join(work, "empty.lqs")
    open(script, "w").close()
    env = dict(os.environ, LQ_VIDEO="headless", LQ_INPUT=script)
    times = []
    for _ in range(31):
        start = time.perf_counter()
        subprocess.run([lq8], env=env, cwd=work, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
times.sort()
print(f"| lq8 | start to first settled screen, headless | seconds | "
      f"{statistics.median(times):.4f} | {times[len(times) // 4]:.4f} | "
      f"{times[3 * len(times) // 4]:.4f} |")
PY
