// Repainting LQ8's main window with ten laws in the table (the picture
// strip, the title row and fifteen cells, five of them with density plots),
// beside one fill of the whole 1024 x 768 screen and one copy of its bytes,
// timed alternately in the same loop (counters "ratio" and "copies", see
// bench/common/over_fill.h). The repaint includes what the user waits for
// after the painting: composing the windows' stores into the screen.
#include <benchmark/benchmark.h>

#include "bench/common/lq8_start.h"
#include "bench/common/over_fill.h"
#include "lq8/initapp.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/window.h"

namespace {

// LQ8 at its start, with ten laws in the table: one of each kind and two more.
bool StartOnce() {
    if (!bench::StartLq8(1024)) return false;
    bench::AddTenLaws();
    return true;
}

void Repaint() {
    win::RedrawWindow(
        lq8::Hwnd[lq8::kSlotMain], nullptr,
        win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
    benchmark::DoNotOptimize(&win::ComposeScreen());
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

// The fill, the repaint and the copy, in turn in one loop (target: a ratio of
// at most 2.5).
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
