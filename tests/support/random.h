// Seeded pseudo-random numbers for tests: the same sequence on every machine
// and standard library, so that a failure can be repeated.
#pragma once

#include <cstdint>

namespace lqtest {

class SeededRandom {
  public:
    explicit SeededRandom(uint32_t seed) : state_(seed) {}

    // A whole number in [lo, hi].
    int Between(int lo, int hi) { return lo + int(Next() % uint32_t(hi - lo + 1)); }
    // A whole number in [0, n).
    int Below(int n) { return Between(0, n - 1); }
    // A number in [-1, 1).
    double Signed() { return Next() / double(1 << 23) - 1.0; }

  private:
    // A linear congruential step; the low bits are the weakest, so 24 of
    // the high ones are used.
    uint32_t Next() {
        state_ = state_ * 1103515245u + 12345u;
        return state_ >> 8;
    }

    uint32_t state_;
};

}  // namespace lqtest
