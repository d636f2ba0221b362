// Speed of the raster core, each figure as a ratio to one full-screen memset
// of the same bitmap timed alternately in the same loop (counter "x_memset",
// the median over the rounds).
//
// Targets: a full-screen fill about 1; a 4096-segment polyline (a plotted
// signal: a sine with noise across the screen) at most 1; a line of 80
// characters of text at most 0.2; a line far outside the bitmap about 0
// (clipping solves for the visible part instead of walking the line).
//
//   build/<dir>/bench/gfx/bench_gfx
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/common/paired.h"
#include "platform/gfx/font.h"
#include "platform/gfx/painter.h"

namespace {

gfx::Bitmap MakeScreen(bool indexed) {
    return indexed ? gfx::Bitmap(640, 350, gfx::PixelFormat::Indexed)
                   : gfx::Bitmap(1024, 768, gfx::PixelFormat::Rgb);
}

// Times `op` and a full-screen memset of the same bitmap in turn, once each
// per iteration; x_memset is the median ratio of their times over the
// iterations (with quartiles x_memset_q1 and x_memset_q3), op_ns the mean
// time of `op` alone.
template <class Op>
void Measure(benchmark::State& state, gfx::Bitmap& bm, Op op) {
    double op_total = 0;
    int fill = 0;
    bench::Ratios ratios;
    for (auto _ : state) {
        const double op_seconds = bench::Seconds([&] {
            op();
            benchmark::ClobberMemory();
        });
        const double memset_seconds = bench::Seconds([&] {
            std::memset(bm.data(), (++fill) & 7, bm.size_bytes());
            benchmark::ClobberMemory();
        });
        op_total += op_seconds;
        ratios.Add(op_seconds, memset_seconds);
    }
    ratios.Report(state, "x_memset");
    state.counters["op_ns"] = state.iterations() ? op_total * 1e9 / double(state.iterations()) : 0;
}

void BM_FullScreenFill(benchmark::State& state) {
    gfx::Bitmap bm = MakeScreen(state.range(0) != 0);
    gfx::Painter p(bm);
    gfx::Color c = 1;
    Measure(state, bm, [&] { p.FillRect(bm.bounds(), c ^= 3); });
}

// A plotted signal of 4097 points across the screen: a sine with noise of
// 1/noise_div of the height (128: a smooth curve, segments of about 2 pixels;
// 16: a noisy one whose pixels, not its segments, take the time).
void BM_Polyline4096(benchmark::State& state) {
    gfx::Bitmap bm = MakeScreen(state.range(0) != 0);
    const int noise_div = int(state.range(1));
    gfx::Painter p(bm);
    std::vector<gfx::Point> pts(4097);
    uint32_t seed = 1;
    const int w = bm.width(), h = bm.height();
    for (int i = 0; i <= 4096; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double noise = (double((seed >> 8) & 0xFFFF) / 65535.0 - 0.5) * h / noise_div;
        pts[size_t(i)] = {int(i * int64_t(w - 1) / 4096),
                          int(h / 2 + h / 4 * std::sin(i * 2 * M_PI / 1024) + noise)};
    }
    Measure(state, bm, [&] { p.Polyline(pts.data(), int(pts.size()), 4); });
}

void BM_Text80(benchmark::State& state) {
    const bool indexed = state.range(0) != 0;
    gfx::Bitmap bm = MakeScreen(indexed);
    gfx::Painter p(bm);
    std::string err;
    std::unique_ptr<gfx::PsfFont> vga;
    if (indexed && !(vga = gfx::PsfFont::Open(&err))) {
        state.SkipWithError(err.c_str());
        return;
    }
    const gfx::Face* face =
        indexed ? static_cast<const gfx::Face*>(vga.get()) : &gfx::BakedFace::System();
    // 80 characters, Cyrillic and Latin.
    const std::string line =
        "Моделирование случайного процесса: N = 1024, M = 0.000, D = 1.000, закон №3 !!";
    Measure(state, bm, [&] { face->Draw(p, {4, 100}, line, 15); });
}

void BM_LineFarOutside(benchmark::State& state) {
    gfx::Bitmap bm = MakeScreen(state.range(0) != 0);
    gfx::Painter p(bm);
    Measure(state, bm, [&] {
        p.Line({-32768, -32768}, {32767, -30000}, 2);                   // above the screen
        p.Line({-32768, 32767}, {32767, -32768}, 2, {.thickness = 3});  // corner to corner, misses
    });
}

void BM_LineFarAcross(benchmark::State& state) {
    gfx::Bitmap bm = MakeScreen(state.range(0) != 0);
    gfx::Painter p(bm);
    // Enters and leaves the screen far away: only the visible part costs.
    Measure(state, bm, [&] { p.Line({-32768, 100}, {32767, 300}, 2); });
}

}  // namespace

BENCHMARK(BM_FullScreenFill)->ArgName("indexed")->Arg(0)->Arg(1);
BENCHMARK(BM_Polyline4096)->ArgNames({"indexed", "noise_div"})->ArgsProduct({{0, 1}, {128, 16}});
BENCHMARK(BM_Text80)->ArgName("indexed")->Arg(0)->Arg(1);
BENCHMARK(BM_LineFarOutside)->ArgName("indexed")->Arg(0)->Arg(1);
BENCHMARK(BM_LineFarAcross)->ArgName("indexed")->Arg(0)->Arg(1);

BENCHMARK_MAIN();
