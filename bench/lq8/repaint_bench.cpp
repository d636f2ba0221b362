// Repainting LQ8's main window with ten laws in the table (the picture
// strip, the title row and fifteen cells, five of them with density plots),
// beside one fill of the whole 1024 x 768 screen measured in the same run.
// The "ratio" counter of the repaint is its time over the fill's. The repaint
// is the painting into the window's backing store; putting the stores on the
// screen is the host's presentation and is not counted here.
#include <benchmark/benchmark.h>

#include "bench/common/lq8_start.h"
#include "bench/common/over_fill.h"
#include "lq8/initapp.h"
#include "lq8/table.h"
#include "platform/win/core/window.h"

namespace {

// LQ8 at its start, with ten laws in the table: one of each kind and two more.
bool StartOnce() {
    static bool filled = false;
    if (!bench::StartLq8(1024)) return false;
    if (filled) return true;
    const int kinds[10] = {311, 312, 313, 314, 315, 316, 912, 911, 311, 312};
    for (int kind : kinds) {
        lq8::ZT.Add(static_cast<unsigned>(kind));
        lq8::ZT.setP1(1);
        lq8::ZT.setP2(kind == 912 ? 0.5f : 2);
        lq8::ZT.setP3(8);
    }
    filled = true;
    return true;
}

void Repaint() {
    win::RedrawWindow(
        lq8::Hwnd[lq8::kSlotMain], nullptr,
        win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
    benchmark::ClobberMemory();
}

void BM_FullScreenFill(benchmark::State& state) {
    bench::FullScreenFill(state);
}

void BM_RepaintMainWindowTenLaws(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the windowing layer did not start");
        return;
    }
    for (auto _ : state) Repaint();
}

// The fill and the repaint, alternately in one loop: the ratio of their times
// (target: at most 3).
void BM_RepaintOverFill(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the windowing layer did not start");
        return;
    }
    bench::OverFill(state, Repaint);
}

BENCHMARK(BM_FullScreenFill);
BENCHMARK(BM_RepaintMainWindowTenLaws);
BENCHMARK(BM_RepaintOverFill);

}  // namespace

BENCHMARK_MAIN();
