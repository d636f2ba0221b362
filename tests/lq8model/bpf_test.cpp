// The complex transform: its identities for every length, and bit equality
// with the transform computed step by step as its algorithm states it.
#include "classes/bpf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "tests/lq8model/bpf_reference.h"
#include "tests/support/random.h"

namespace {

// The same shortened value of 2 pi as in BpfReference, so that expected angles agree with those of
// the transform.
constexpr double kBpfTwoPi = 6.283185306;

struct Signal {
    std::vector<float> re, im;
};

// Real and imaginary parts are drawn in turn from one seeded generator, so changing the order of
// the draws changes the signal of each test.
Signal Noise(int n, unsigned seed) {
    lqtest::SeededRandom random(seed);
    Signal s{std::vector<float>(n), std::vector<float>(n)};
    for (int i = 0; i < n; ++i) {
        s.re[i] = static_cast<float>(3 * random.Signed());
        s.im[i] = static_cast<float>(3 * random.Signed());
    }
    return s;
}

// Comparing bytes is stricter than comparing floats: 0.0 and -0.0 count as different, and a NaN
// matches only the same NaN pattern. The size check comes first and keeps memcmp within both
// arrays.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// One case: the fast transform and the step-by-step one on the same noise.
void ExpectSameBits(int npow, int16_t sign, float T, classes::BpfUnit unit) {
    classes::BpfUseUnit(unit);
    const int n = 1 << npow;
    Signal fast = Noise(n, 100 + npow);
    // The copy is made before the call because both transforms overwrite their input.
    Signal slow = fast;
    classes::Bpf(sign, T, fast.re.data(), fast.im.data(), int16_t(npow));
    bpftest::BpfReference(sign, T, slow.re.data(), slow.im.data(), int16_t(npow));
    EXPECT_TRUE(SameBits(fast.re, slow.re) && SameBits(fast.im, slow.im))
        << "Npow " << npow << " sign " << sign << " T " << T << " vector unit " << int(unit);
    // The chosen unit stays in force after the call, so the widest one is selected again for
    // whatever runs next.
    classes::BpfUseUnit(classes::BpfUnit::Avx512);
}

TEST(Bpf, SameBitsAsTheStepByStepAlgorithm) {
    // On every vector unit (one the processor lacks falls back to a narrower
    // one), for every length, both directions.
    for (classes::BpfUnit unit :
         {classes::BpfUnit::Avx512, classes::BpfUnit::Avx2, classes::BpfUnit::Scalar})
        for (int npow = 0; npow <= classes::kBpfMaxPow; ++npow)
            for (int16_t sign : {int16_t(-1), int16_t(1)})
                for (float T : {1.0f, 0.37f, 20.0f}) ExpectSameBits(npow, sign, T, unit);
}

TEST(Bpf, RepeatedCallsGiveTheSameBits) {
    // Whatever the transform keeps between calls must not change its results.
    Signal a = Noise(4096, 7), b = a;
    classes::Bpf(-1, 2.0f, a.re.data(), a.im.data(), 12);
    // This call uses 1024 points where the others use 4096. The contents of a are not compared;
    // its two calls only leave behind whatever state the transform keeps.
    classes::Bpf(1, 2.0f, a.re.data(), a.im.data(), 10);  // another length in between
    // Both b and c hold the untouched noise here, so the two calls below have the same input.
    Signal c = b;
    classes::Bpf(-1, 2.0f, b.re.data(), b.im.data(), 12);
    classes::Bpf(-1, 2.0f, c.re.data(), c.im.data(), 12);
    EXPECT_TRUE(SameBits(b.re, c.re) && SameBits(b.im, c.im));
}

TEST(Bpf, ForwardThenInverseReturnsTheInputForEveryLength) {
    // Length 1 is left out because the bound below is 0 for npow = 0 and the comparison is strict.
    for (int npow = 1; npow <= classes::kBpfMaxPow; ++npow) {
        const int n = 1 << npow;
        const Signal in = Noise(n, npow);
        Signal s = in;
        classes::Bpf(-1, 0.25f, s.re.data(), s.im.data(), int16_t(npow));
        // T must be the same in both calls: the forward scale T and the inverse scale 1 / (n * T)
        // multiply to 1 / n, which cancels the factor n gained by transforming twice.
        classes::Bpf(1, 0.25f, s.re.data(), s.im.data(), int16_t(npow));
        double worst = 0;
        for (int i = 0; i < n; ++i)
            worst = std::max({worst, std::fabs(double(s.re[i]) - in.re[i]),
                              std::fabs(double(s.im[i]) - in.im[i])});
        // Single-precision rounding in each of 2 * Npow stages of values of size 3.
        EXPECT_LT(worst, 3e-7 * 3 * 2 * npow * std::sqrt(double(npow))) << "Npow " << npow;
    }
}

TEST(Bpf, MatchesTheDefiningSum) {
    // The direct sum takes n * n terms, hence the short lengths.
    for (int npow : {3, 6, 9}) {
        const int n = 1 << npow;
        for (int16_t sign : {int16_t(-1), int16_t(1)}) {
            const float T = 1.5f;
            const Signal in = Noise(n, 40 + npow);
            Signal s = in;
            classes::Bpf(sign, T, s.re.data(), s.im.data(), int16_t(npow));
            const double delta = sign < 0 ? T : 1.0 / (n * double(T));
            for (int k = 0; k < n; ++k) {
                std::complex<double> sum = 0;
                for (int m = 0; m < n; ++m)
                    sum += std::complex<double>(in.re[m], in.im[m]) *
                           std::polar(1.0, sign * kBpfTwoPi * m * k / n);
                sum *= delta;
                // Sums of n random terms of size 3 grow like 3 * sqrt(n), so the tolerance follows
                // length and scale. For n = 64 and the forward direction the scale is 1.5 * 3 * 8
                // = 36 and the tolerance 3.6e-4.
                const double scale = delta * 3 * std::sqrt(double(n));
                ASSERT_NEAR(s.re[k], sum.real(), 1e-5 * scale) << n << " " << k;
                ASSERT_NEAR(s.im[k], sum.imag(), 1e-5 * scale) << n << " " << k;
            }
        }
    }
}

TEST(Bpf, ConstantInputGoesToTheFirstLine) {
    const int n = 1024;
    const float T = 0.5f, c = 1.25f;
    std::vector<float> re(n, c), im(n, 0.0f);
    classes::Bpf(-1, T, re.data(), im.data(), 10);
    // The first line is 0.5 * 1024 * 1.25 = 640; on all others the terms cancel up to rounding.
    EXPECT_FLOAT_EQ(re[0], T * n * c);
    for (int k = 1; k < n; ++k) {
        ASSERT_NEAR(re[k], 0.0f, 1e-3) << k;
        ASSERT_NEAR(im[k], 0.0f, 1e-3) << k;
    }
}

TEST(Bpf, UnitImpulseAtOneGivesTheKernel) {
    const int n = 256;
    for (int16_t sign : {int16_t(-1), int16_t(1)}) {
        std::vector<float> re(n, 0.0f), im(n, 0.0f);
        // With the only sample at index 1, line k is the single factor at angle sign * 2 pi * k /
        // n. An impulse at index 0 would give the same value on each line and hide a wrong sign.
        re[1] = 1.0f;
        classes::Bpf(sign, 1.0f, re.data(), im.data(), 8);
        const double scale = sign < 0 ? 1.0 : 1.0 / n;
        for (int k = 0; k < n; ++k) {
            ASSERT_NEAR(re[k], scale * std::cos(sign * kBpfTwoPi * k / n), 1e-6 * scale) << k;
            ASSERT_NEAR(im[k], scale * std::sin(sign * kBpfTwoPi * k / n), 1e-6 * scale) << k;
        }
    }
}

TEST(Bpf, SmallestLengths) {
    float re[2] = {3.0f, 1.0f}, im[2] = {-2.0f, 0.5f};
    classes::Bpf(-1, 2.0f, re, im, 1);
    EXPECT_EQ(re[0], 8.0f);   // 2 * (3 + 1)
    EXPECT_EQ(im[0], -3.0f);  // 2 * (-2 + 0.5)
    // The second line is the difference: 2 * (3 - 1) = 4 and 2 * (-2 - 0.5) = -5. These values are
    // exact in binary, so equality can be demanded.
    EXPECT_EQ(re[1], 4.0f);
    EXPECT_EQ(im[1], -5.0f);
    // Going back, (8 + 4) / 4 = 3 and (8 - 4) / 4 = 1.
    classes::Bpf(1, 2.0f, re, im, 1);  // divided by 2 * 2
    EXPECT_EQ(re[0], 3.0f);
    EXPECT_EQ(im[0], -2.0f);
    EXPECT_EQ(re[1], 1.0f);
    EXPECT_EQ(im[1], 0.5f);

    float one[1] = {3.0f}, oneIm[1] = {1.0f};
    // A single point has no butterflies and is only scaled: 3 * 0.5 = 1.5, and 1.5 / 0.5 = 3 on
    // the way back.
    classes::Bpf(-1, 0.5f, one, oneIm, 0);
    EXPECT_EQ(one[0], 1.5f);
    EXPECT_EQ(oneIm[0], 0.5f);
    classes::Bpf(1, 0.5f, one, oneIm, 0);  // 1 / (1 * 0.5)
    EXPECT_EQ(one[0], 3.0f);
}

TEST(Bpf, ExponentOutsideItsRangeLeavesTheArraysAlone) {
    float re[4] = {1, 2, 3, 4}, im[4] = {0, 0, 0, 0};
    classes::Bpf(-1, 1.0f, re, im, -1);
    // Were 14 accepted, the transform would run over 16384 elements of arrays that hold 4.
    classes::Bpf(-1, 1.0f, re, im, 14);
    EXPECT_EQ(re[0], 1.0f);
    EXPECT_EQ(re[3], 4.0f);
}

}  // namespace
