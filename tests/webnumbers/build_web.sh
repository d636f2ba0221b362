#!/bin/sh
# Builds the numbers harness, the libm sweep and the job peer of the speed
# benchmark for the browser's C library with Emscripten, to be run by node:
# BUILD_WEB/numbers_harness.js, libm_sweep.js, job_peer.js and
# job_peer_asyncify.js (linked with Asyncify as the programs are). The numeric libraries compile on their own, without
# any platform layer; their source lists are read from their CMakeLists.txt.
#   tests/webnumbers/build_web.sh [BUILD_WEB]   (default build/web-numbers)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT=${1:-$ROOT/build/web-numbers}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
command -v em++ >/dev/null || { echo "em++ not found: scripts/deps.sh installs emscripten" >&2; exit 1; }

# The sources of one add_library(NAME ...) of a CMakeLists.txt.
sources() {
    sed -n "/^add_library($2 /,/)/p" "$ROOT/$1/CMakeLists.txt" |
        grep -o '[a-z_0-9]*\.cpp' | sed "s|^|$ROOT/$1/|"
}
LIBS="$(sources classes classes) $(sources lq8 lq8core) $(sources platform/util util)"
LQ_8="$ROOT/lq_8/vars.cpp $ROOT/lq_8/random.cpp $ROOT/lq_8/val.cpp $ROOT/lq_8/getgist.cpp"
FLAGS="-std=c++20 -O3 -Wall -Wextra -Werror -ffp-contract=off -I$ROOT"
# The programs' Asyncify settings (CMakeLists.txt, lq_web_program).
ASYNCIFY="-sASYNCIFY -sASYNCIFY_IMPORTS=['lq_web_wait_event','lq_web_yield','lq_web_clipboard_read'] -sASYNCIFY_STACK_SIZE=262144"
LINK="-sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1"

# Nothing to do when no source or header changed since the last build.
STAMP="$OUT/built.stamp"
if [ -f "$STAMP" ] && [ -f "$OUT/job_peer_asyncify.js" ] &&
    ! find "$ROOT/classes" "$ROOT/lq8" "$ROOT/lq_8" "$ROOT/platform/util" \
            "$ROOT/tests/webnumbers" "$ROOT/bench/webnumbers" "$ROOT/bench/common" -newer "$STAMP" | grep -q .; then
    echo "$OUT/numbers_harness.js $OUT/libm_sweep.js"
    exit 0
fi

touch "$STAMP.new"  # what changes during the build is seen by the next one

# One object per source, rebuilt when the source or any header is newer.
objects=""
for src in $LIBS $LQ_8 "$ROOT/tests/webnumbers/numbers_harness.cpp" \
    "$ROOT/bench/webnumbers/libm_sweep.cpp" "$ROOT/bench/webnumbers/job_peer.cpp"; do
    obj="$OUT/obj/$(echo "${src#$ROOT/}" | tr / _).o"
    mkdir -p "$OUT/obj"
    if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || find "$ROOT/classes" "$ROOT/lq8" "$ROOT/lq_8" \
        "$ROOT/platform/util" "$ROOT/bench/common" -name '*.h' -newer "$obj" | grep -q .; then
        em++ $FLAGS -c "$src" -o "$obj"
    fi
    case "$src" in
        *numbers_harness.cpp) harness=$obj ;;
        *libm_sweep.cpp) sweep=$obj ;;
        *job_peer.cpp) peer=$obj ;;
        *) objects="$objects $obj" ;;
    esac
done
em++ $FLAGS $LINK $objects "$harness" -o "$OUT/numbers_harness.js"
em++ $FLAGS $LINK $objects "$sweep" -o "$OUT/libm_sweep.js"
em++ $FLAGS $LINK $objects "$peer" -o "$OUT/job_peer.js"
em++ $FLAGS $LINK $ASYNCIFY $objects "$peer" -o "$OUT/job_peer_asyncify.js"
mv "$STAMP.new" "$STAMP"
echo "$OUT/numbers_harness.js $OUT/libm_sweep.js"
