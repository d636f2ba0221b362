// LQ_8's modelling and its two result screens, each reported as a ratio to
// one full-screen fill of the 640 × 350 screen, the two timed alternately in
// one loop (counter "per_fill": how many screen fills one operation costs,
// the median over the rounds with its quartiles).
#include <benchmark/benchmark.h>

#include "bench/common/paired.h"
#include "lq_8/getgist.h"
#include "lq_8/putscr2.h"
#include "lq_8/putscr3.h"
#include "lq_8/random.h"
#include "lq_8/val.h"
#include "lq_8/vars.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/host_link.h"

namespace {

bool OpenScreen() {
    static bool open = false;
    if (!open) {
        bgi::UseInputScript("");
        int driver = bgi::EGA, mode = bgi::EGAHI;
        bgi::initgraph(&driver, &mode, "");
        if (bgi::graphresult() != bgi::grOk) return false;
        lq_8::SetScreenMetrics();
        open = true;
    }
    return true;
}

void EightLaws() {
    using namespace lq_8;
    SetStartValues();
    const int16_t kinds[8] = {kUniform, kNormal,  kExponential, kArcsine,
                              kPoisson, kWeibull, kNormal,      kUniform};
    const float p0[8] = {-1, 0, 1, 2, 3, 1, 2, 0};
    const float p1[8] = {1, 1, 0, 1.5f, 0, 2, 0.5f, 3};
    for (int i = 0; i < 8; ++i) {
        Type[i] = kinds[i];
        X[0][i] = p0[i];
        X[1][i] = p1[i];
    }
    N = 8;
    Npixel = 4096;
    lq_8::srand(36000);
}

void FullScreenFill() {
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::BLUE);
    bgi::bar(0, 0, 639, 349);
}

// Runs one screen fill and `op` alternately, once each per iteration, and
// reports the median ratio of their times with its quartiles.
template <typename Op>
void AgainstFill(benchmark::State& state, Op op) {
    if (!OpenScreen()) {
        state.SkipWithError("no graphics screen");
        return;
    }
    EightLaws();
    lq_8::Val();
    lq_8::GetE();
    lq_8::GetGist();
    bench::Paired(state, "per_fill", op, [] {
        FullScreenFill();
        benchmark::ClobberMemory();
    });
}

void BM_ValEightLaws4096(benchmark::State& state) {
    AgainstFill(state, [] {
        lq_8::Val();
        benchmark::DoNotOptimize(lq_8::Y[4095]);
    });
}
BENCHMARK(BM_ValEightLaws4096)->Unit(benchmark::kMicrosecond);

void BM_RealisationScreen(benchmark::State& state) {
    AgainstFill(state, [] { lq_8::PutScr2(0); });
}
BENCHMARK(BM_RealisationScreen)->Unit(benchmark::kMicrosecond);

void BM_HistogramScreen(benchmark::State& state) {
    AgainstFill(state, [] { lq_8::PutScr3(); });
}
BENCHMARK(BM_HistogramScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
