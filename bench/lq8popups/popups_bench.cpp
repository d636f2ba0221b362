// Repainting LQ8's modelling window (statistics, realisation and histogram)
// and its filter window (the spectrum with the band markers, which computes
// the spectrum on every repaint) for a realisation of 4096 points, each
// beside one fill of the whole 1024 x 768 screen measured in the same loop.
// The "ratio" counter is the repaint's time over the fill's (target: at most
// 3). Only the painting into the windows' backing stores is counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/models.h"
#include "lq8/vars.h"
#include "lq8/w_main.h"
#include "platform/gfx/painter.h"
#include "platform/win/dialog_layer.h"
#include "platform/win/gdi.h"
#include "platform/win/layer.h"
#include "platform/win/window.h"
#include "resources/resources.h"

namespace {

bool StartOnce() {
    static bool started = false;
    if (started) return true;
    host::Settings settings;
    settings.headless = true;
    win::LayerOptions options;
    options.settings = settings;
    std::string error;
    if (!win::StartLayer(options, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    win::InstallDialogLayer();
    lq8::RegisterResources();
    static int instance;
    lq8::hInst = reinterpret_cast<win::HINSTANCE>(&instance);
    lq8::redpen = win::CreatePen(win::PS_SOLID, 1, win::RGB(255, 0, 0));
    lq8::violpen = win::CreatePen(win::PS_SOLID, 1, win::RGB(255, 0, 255));
    lq8::greenpen = win::CreatePen(win::PS_SOLID, 1, win::RGB(0, 128, 0));
    lq8::Npixel = 4096;
    lq8::CreateModelObjects();
    lq8::InitApp();
    lq8::CreateWins();
    // A realisation of 4096 points: a tone and a deterministic noise.
    for (int i = 0; i < lq8::Npixel; ++i) {
        lq8::A[i] = static_cast<float>(double(lq8::X1) * i / lq8::Npixel);
        lq8::Y[i] = static_cast<float>(std::sin(0.05 * i) + 0.3 * std::sin(i * 12.9898) * std::cos(i * 78.233));
    }
    lq8::IsModeled = 1;
    lq8::IsSignalConverted = 1;  // no theoretical density over a sum of two tones
    lq8::UpdateModelWindow();
    lq8::CurFilter = 341;
    lq8::Filter_F1 = 50;
    win::ShowWindow(lq8::Hwnd[28], win::SW_SHOW);
    win::UpdateWindow(lq8::Hwnd[28]);
    started = true;
    return true;
}

void Repaint(int slot) {
    win::RedrawWindow(lq8::Hwnd[slot], nullptr,
                      win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
    benchmark::DoNotOptimize(win::WindowStore(lq8::Hwnd[slot]));
}

// The fill and a repaint of SLOT, alternately in one loop.
void RepaintOverFill(benchmark::State& state, int slot) {
    if (!StartOnce()) {
        state.SkipWithError("the windowing layer did not start");
        return;
    }
    gfx::Bitmap screen(1024, 768, gfx::PixelFormat::Rgb);
    gfx::Painter p(screen);
    double fill = 0, repaint = 0;
    gfx::Color c = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        p.FillRect(screen.bounds(), c++ & 0xFFFFFF);
        benchmark::DoNotOptimize(screen.data());
        auto t1 = std::chrono::steady_clock::now();
        Repaint(slot);
        auto t2 = std::chrono::steady_clock::now();
        fill += std::chrono::duration<double>(t1 - t0).count();
        repaint += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = fill > 0 ? repaint / fill : 0;
}

void BM_ModellingWindowOverFill(benchmark::State& state) { RepaintOverFill(state, 20); }
void BM_FilterWindowOverFill(benchmark::State& state) { RepaintOverFill(state, 28); }

BENCHMARK(BM_ModellingWindowOverFill);
BENCHMARK(BM_FilterWindowOverFill);

}  // namespace

BENCHMARK_MAIN();
