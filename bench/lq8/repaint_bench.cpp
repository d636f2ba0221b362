// Repainting LQ8's main window with ten laws in the table (the picture
// strip, the title row and fifteen cells, five of them with density plots),
// beside one fill of the whole 1024 x 768 screen measured in the same run.
// The "ratio" counter of the repaint is its time over the fill's. The repaint
// is the painting into the window's backing store; putting the stores on the
// screen is the host's presentation and is not counted here.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/models.h"
#include "lq8/table.h"
#include "lq8/vars.h"
#include "platform/gfx/painter.h"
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
    lq8::RegisterResources();
    static int instance;
    lq8::hInst = reinterpret_cast<win::HINSTANCE>(&instance);
    lq8::greenpen = win::CreatePen(win::PS_SOLID, 1, win::RGB(0, 128, 0));
    lq8::CreateModelObjects();
    lq8::InitApp();
    lq8::CreateWins();
    // Ten laws, one of each kind and two more uniform ones.
    const int kinds[10] = {311, 312, 313, 314, 315, 316, 912, 911, 311, 312};
    for (int kind : kinds) {
        lq8::ZT.Add(lq8::Hwnd[0], static_cast<unsigned>(kind));
        lq8::ZT.setP1(1);
        lq8::ZT.setP2(kind == 912 ? 0.5f : 2);
        lq8::ZT.setP3(8);
    }
    started = true;
    return true;
}

void BM_FullScreenFill(benchmark::State& state) {
    gfx::Bitmap screen(1024, 768, gfx::PixelFormat::Rgb);
    gfx::Painter p(screen);
    gfx::Color c = 0;
    for (auto _ : state) {
        p.FillRect(screen.bounds(), c++ & 0xFFFFFF);
        benchmark::DoNotOptimize(screen.data());
    }
}

void BM_RepaintMainWindowTenLaws(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the windowing layer did not start");
        return;
    }
    for (auto _ : state) {
        win::RedrawWindow(lq8::Hwnd[0], nullptr,
                          win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
        benchmark::ClobberMemory();
    }
}

// The fill and the repaint, alternately in one loop: the ratio of their times.
void BM_RepaintOverFill(benchmark::State& state) {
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
        win::RedrawWindow(lq8::Hwnd[0], nullptr,
                          win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
        benchmark::ClobberMemory();
        auto t2 = std::chrono::steady_clock::now();
        fill += std::chrono::duration<double>(t1 - t0).count();
        repaint += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = fill > 0 ? repaint / fill : 0;  // target: at most 3
}

BENCHMARK(BM_FullScreenFill);
BENCHMARK(BM_RepaintMainWindowTenLaws);
BENCHMARK(BM_RepaintOverFill);

}  // namespace

BENCHMARK_MAIN();
