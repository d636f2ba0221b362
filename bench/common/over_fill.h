// What the repaint benchmarks share: the two yardsticks every repaint is
// measured against, one fill of a whole 1024 x 768 screen and one copy of its
// 1024 x 768 x 4 bytes (closer to what the memory can do at best), and the
// loop that times a piece of work and both yardsticks alternately, so that
// all three see the same state of a loaded machine.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/common/paired.h"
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

// One copy of a whole screen's bytes into another.
class ScreenCopy {
  public:
    ScreenCopy() : from_(kBytes, 1), to_(kBytes) {}
    void operator()() {
        std::memcpy(to_.data(), from_.data(), kBytes);
        benchmark::DoNotOptimize(to_.data());
        benchmark::ClobberMemory();
    }

  private:
    static constexpr size_t kBytes = 1024 * 768 * 4;
    std::vector<unsigned char> from_, to_;
};

// The fill alone, to be read beside the ratios.
inline void FullScreenFill(benchmark::State& state) {
    ScreenFill fill;
    for (auto _ : state) fill();
}

// The fill, WORK and the copy in turn in one loop. Counters: "ratio", WORK's
// time over the fill's, and "copies", WORK's time over the copy's (each the
// median over the rounds, with quartiles).
template <class Work>
void OverFill(benchmark::State& state, Work&& work) {
    ScreenFill fill;
    ScreenCopy copy;
    Ratios over_fill, over_copy;
    for (auto _ : state) {
        const double filling = Seconds(fill);
        const double working = Seconds(work);
        const double copying = Seconds(copy);
        over_fill.Add(working, filling);
        over_copy.Add(working, copying);
    }
    over_fill.Report(state, "ratio");
    over_copy.Report(state, "copies");
}

}  // namespace bench
