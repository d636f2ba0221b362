// What the repaint benchmarks share: one fill of a whole 1024 x 768 RGB
// screen, the yardstick every repaint is measured against, and the loop that
// times a piece of work and that fill alternately, so that both see the same
// state of a loaded machine. The "ratio" counter is the work's time over the
// fill's.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/painter.h"

namespace bench {

// One full-screen fill, a new colour each time.
class ScreenFill {
  public:
    ScreenFill() : screen_(1024, 768, gfx::PixelFormat::Rgb), painter_(screen_) {}
    void operator()() {
        painter_.FillRect(screen_.bounds(), colour_++ & 0xFFFFFF);
        benchmark::DoNotOptimize(screen_.data());
    }

  private:
    gfx::Bitmap screen_;
    gfx::Painter painter_;
    gfx::Color colour_ = 0;
};

// The fill alone, to be read beside the ratios.
inline void FullScreenFill(benchmark::State& state) {
    ScreenFill fill;
    for (auto _ : state) fill();
}

// WORK and the fill alternately in one loop; "ratio" is WORK's time over the fill's.
template <class Work>
void OverFill(benchmark::State& state, Work&& work) {
    ScreenFill fill;
    double filling = 0, working = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        fill();
        const auto t1 = std::chrono::steady_clock::now();
        work();
        const auto t2 = std::chrono::steady_clock::now();
        filling += std::chrono::duration<double>(t1 - t0).count();
        working += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = filling > 0 ? working / filling : 0;
}

}  // namespace bench
