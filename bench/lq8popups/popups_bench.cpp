// Repainting LQ8's modelling window (statistics, realisation and histogram)
// and its filter window (the spectrum with the band markers, which computes
// the spectrum on every repaint) for a realisation of 4096 points, each
// beside one fill of the whole 1024 x 768 screen measured in the same loop.
// The "ratio" counter is the repaint's time over the fill's (target: at most
// 3). Only the painting into the windows' backing stores is counted.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/common/lq8_start.h"
#include "bench/common/over_fill.h"
#include "lq8/initapp.h"
#include "lq8/w_main.h"
#include "platform/win/core/window.h"

namespace {

// LQ8 on 4096 points after modelling, with the low-pass filter window open.
bool StartOnce() {
    static bool modelled = false;
    if (!bench::StartLq8(4096)) return false;
    if (modelled) return true;
    // A realisation of 4096 points: a tone and a deterministic noise.
    for (int i = 0; i < lq8::Npixel; ++i) {
        lq8::A[i] = static_cast<float>(double(lq8::X1) * i / lq8::Npixel);
        lq8::Y[i] = static_cast<float>(std::sin(0.05 * i) +
                                       0.3 * std::sin(i * 12.9898) * std::cos(i * 78.233));
    }
    lq8::IsModeled = 1;
    lq8::IsSignalConverted = 1;  // no theoretical density over a sum of two tones
    lq8::UpdateModelWindow();
    lq8::CurFilter = 341;
    lq8::Filter_F1 = 50;
    win::ShowWindow(lq8::Hwnd[lq8::kSlotFilter], win::SW_SHOW);
    win::UpdateWindow(lq8::Hwnd[lq8::kSlotFilter]);
    modelled = true;
    return true;
}

void Repaint(int slot) {
    win::RedrawWindow(
        lq8::Hwnd[slot], nullptr,
        win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
    benchmark::DoNotOptimize(win::WindowStore(lq8::Hwnd[slot]));
}

// The fill and a repaint of SLOT, alternately in one loop.
void RepaintOverFill(benchmark::State& state, int slot) {
    if (!StartOnce()) {
        state.SkipWithError("the windowing layer did not start");
        return;
    }
    bench::OverFill(state, [slot] { Repaint(slot); });
}

void BM_ModellingWindowOverFill(benchmark::State& state) {
    RepaintOverFill(state, 20);
}
void BM_FilterWindowOverFill(benchmark::State& state) {
    RepaintOverFill(state, 28);
}

BENCHMARK(BM_ModellingWindowOverFill);
BENCHMARK(BM_FilterWindowOverFill);

}  // namespace

BENCHMARK_MAIN();
