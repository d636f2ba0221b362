// Side-by-side timing: two pieces of work run alternately, round after
// round, in one loop, so that both see the same state of a loaded machine.
// Each round gives one ratio (the first's time over the second's); a
// benchmark reports their median and the quartiles around it, as counters
// "NAME" (median), "NAME_q1" and "NAME_q3".
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

// Seconds one call of WORK takes.
template <class Work>
double Seconds(Work&& work) {
    const auto t0 = std::chrono::steady_clock::now();
    work();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(t1 - t0).count();
}

// The ratios of the rounds of one comparison.
class Ratios {
  public:
    void Add(double ours, double theirs) {
        if (theirs > 0) ratios_.push_back(ours / theirs);
    }
    // The value below which the fraction Q of the ratios lie (0 without any).
    double Quantile(double q) {
        if (ratios_.empty()) return 0;
        std::sort(ratios_.begin(), ratios_.end());
        const size_t at =
            std::min(ratios_.size() - 1, size_t(q * double(ratios_.size() - 1) + 0.5));
        return ratios_[at];
    }
    void Report(benchmark::State& state, const std::string& name) {
        state.counters[name] = Quantile(0.5);
        state.counters[name + "_q1"] = Quantile(0.25);
        state.counters[name + "_q3"] = Quantile(0.75);
    }

  private:
    std::vector<double> ratios_;
};

// OURS and THEIRS alternately, once each per iteration of the benchmark's
// loop, each returning the seconds it took; reports the ratio as NAME.
template <class Ours, class Theirs>
void PairedSeconds(benchmark::State& state, const std::string& name, Ours&& ours, Theirs&& theirs) {
    Ratios ratios;
    for (auto _ : state) {
        const double a = ours();
        const double b = theirs();
        ratios.Add(a, b);
    }
    ratios.Report(state, name);
}

// OURS and THEIRS alternately, timed here; reports the ratio as NAME.
template <class Ours, class Theirs>
void Paired(benchmark::State& state, const std::string& name, Ours&& ours, Theirs&& theirs) {
    PairedSeconds(
        state, name, [&] { return Seconds(ours); }, [&] { return Seconds(theirs); });
}

}  // namespace bench
