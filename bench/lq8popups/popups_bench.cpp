// Repainting LQ8's popups for a realisation of 4096 points: the modelling
// window (statistics, realisation and histogram), the filter window (the
// spectrum with the band markers, computed on every repaint), the spectrum,
// correlation, nonlinear element and limiter windows; and one frame of a
// popup dragged across the main window. Each is timed beside one fill of the
// whole 1024 x 768 screen and one copy of its bytes, alternately in the same
// loop (counters "ratio" and "copies", see bench/common/over_fill.h; targets:
// a ratio of at most 2.5 for the modelling window, 2 for the other windows,
// 1.5 for a frame of the drag). Every repaint includes composing the
// windows' stores into the screen, which the user waits for. A plot whose
// data, range and markers are those of its last painting copies what it kept
// of it (as when a window is uncovered or brought back); the "Anew" rounds
// drop what was kept before each repaint, so that every plot is drawn as
// after a new realisation or a moved marker.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <utility>

#include "bench/common/lq8_start.h"
#include "bench/common/over_fill.h"
#include "lq8/initapp.h"
#include "lq8/kor.h"
#include "lq8/paint_cache.h"
#include "lq8/w_main.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/window.h"

namespace {

enum Slot {
    kModelling = lq8::kSlotModelling,
    kSpectrum = lq8::kSlotSpectrum,
    kElement = lq8::kSlotNe,
    kFilter = lq8::kSlotFilter,
    kLimiter = lq8::kSlotOgran,
    kCorrelation = lq8::kSlotKor
};

constexpr int kPopups[] = {kSpectrum, kCorrelation, kElement, kLimiter, kFilter};

// LQ8 on 4096 points after modelling, with the modelling window open.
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
    lq8::CalcAutoKor();
    lq8::CurFilter = 341;
    lq8::Filter_F1 = 50;
    lq8::CurOgran = 347;
    modelled = true;
    return true;
}

// Shows SLOT's popup over the modelling window (or over the main window
// when SLOT is 0), every other popup hidden, and paints the screen.
void ShowOnly(int slot) {
    win::ShowWindow(lq8::Hwnd[kModelling], slot == 0 ? win::SW_HIDE : win::SW_SHOW);
    for (int popup : kPopups)
        if (popup != slot) win::ShowWindow(lq8::Hwnd[popup], win::SW_HIDE);
    if (slot != 0) win::ShowWindow(lq8::Hwnd[slot], win::SW_SHOW);
    win::SettleScreen();
}

void Repaint(int slot, bool anew) {
    if (anew) lq8::ForgetKeptPaintings();
    win::RedrawWindow(
        lq8::Hwnd[slot], nullptr,
        win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
    benchmark::DoNotOptimize(&win::ComposeScreen());
}

// The fill, a repaint of SLOT and the copy, in turn in one loop.
void RepaintOverFill(benchmark::State& state, int slot, bool anew) {
    if (!StartOnce()) {
        state.SkipWithError("the windowing layer did not start");
        return;
    }
    ShowOnly(slot);
    bench::OverFill(state, [=] { Repaint(slot, anew); });
}

// BM_<window>WindowOverFill for each window, or BM_<window>WindowAnewOverFill.
bool RegisterWindows(bool anew) {
    const std::pair<const char*, int> windows[] = {
        {"Modelling", kModelling},     {"Filter", kFilter},   {"Spectrum", kSpectrum},
        {"Correlation", kCorrelation}, {"Element", kElement}, {"Limiter", kLimiter}};
    for (const auto& [name, slot] : windows) {
        const std::string bm =
            std::string("BM_") + name + (anew ? "WindowAnewOverFill" : "WindowOverFill");
        benchmark::RegisterBenchmark(bm.c_str(), [slot = slot, anew](benchmark::State& state) {
            RepaintOverFill(state, slot, anew);
        });
    }
    return true;
}

// One frame of dragging the filter window across the main window with ten
// laws in its table: the
// window moved by a few pixels, everything uncovered or moved painted and
// the screen composed, as the user sees it on the next frame.
void BM_DragPopupFrameOverFill(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the windowing layer did not start");
        return;
    }
    bench::AddTenLaws();
    ShowOnly(0);
    win::ShowWindow(lq8::Hwnd[kFilter], win::SW_SHOW);
    win::RECT r;
    win::GetWindowRect(lq8::Hwnd[kFilter], &r);
    int frame = 0;
    bench::OverFill(state, [&] {
        // Back and forth over 400 pixels, 4 pixels a frame.
        const int step = frame++ % 200;
        const int dx = 4 * (step < 100 ? step : 200 - step);
        win::MoveWindow(lq8::Hwnd[kFilter], 100 + dx, r.top, r.right - r.left, r.bottom - r.top,
                        win::TRUE);
        benchmark::DoNotOptimize(&win::SettleScreen());
    });
}

// In this order: the windows, the drag, the windows drawn anew.
const bool kWindows = RegisterWindows(false);
BENCHMARK(BM_DragPopupFrameOverFill);
const bool kWindowsAnew = RegisterWindows(true);

}  // namespace

BENCHMARK_MAIN();
