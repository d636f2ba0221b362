// The random source of the numbers comparison and the libm sweep
// (splitmix64): the same sequence on every platform and C library, from
// integer operations and exact scalings only, so that a native and a browser
// run draw the same arguments.
#pragma once

#include <cmath>
#include <cstdint>

namespace webnumbers {

class Draw {
  public:
    explicit Draw(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // A whole number in [lo, hi].
    int Int(int lo, int hi) { return lo + int(Next() % uint64_t(hi - lo + 1)); }
    // A double in [lo, hi) from 53 random bits.
    double Uniform(double lo, double hi) {
        return lo + (hi - lo) * (double(Next() >> 11) / 9007199254740992.0);
    }
    // Spread evenly over the binary magnitudes 2^lo ... 2^hi, by exact
    // operations only (no function of the library under test).
    double LogUniform(int lo, int hi) {
        const int e = lo + int(Next() % uint64_t(hi - lo));
        return std::ldexp(Uniform(1, 2), e);
    }
    // A float in [lo, hi), rounded to a few decimals as a student types it,
    // or with all its bits now and then.
    float Real(double lo, double hi) {
        const double v = Uniform(lo, hi);
        if (Next() % 4 == 0) return float(v);
        return float(std::round(v * 1000.0) / 1000.0);
    }

  private:
    uint64_t state_;
};

}  // namespace webnumbers
