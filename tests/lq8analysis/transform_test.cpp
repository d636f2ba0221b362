// Ideal filters and the limiter.
#include <cmath>

#include "analysis_fixture.h"
#include "classes/spectrum.h"
#include "lq8/filter.h"
#include "lq8/ogran.h"

namespace {

using lq8test::AnalysisTest;

TEST(Lq8FilterRule, EdgesAlwaysPass) {
    struct Case {
        int16_t kind;
        float f;
        bool stops;
    };
    // Edges 1 and 2.
    const Case cases[] = {
        {lq8::kLowPass, 0.5f, false},
        {lq8::kLowPass, 1.0f, false},
        {lq8::kLowPass, 1.5f, true},
        {lq8::kHighPass, 0.5f, true},
        {lq8::kHighPass, 1.0f, false},
        {lq8::kHighPass, 3.0f, false},
        {lq8::kBandPass, 0.5f, true},
        {lq8::kBandPass, 1.0f, false},
        {lq8::kBandPass, 1.5f, false},
        {lq8::kBandPass, 2.0f, false},
        {lq8::kBandPass, 2.5f, true},
        {lq8::kBandStop, 0.5f, false},
        {lq8::kBandStop, 1.0f, false},
        {lq8::kBandStop, 1.5f, true},
        {lq8::kBandStop, 2.0f, false},
        {lq8::kBandStop, 2.5f, false},
        {0, 1.5f, false},
        {345, 1.5f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lq8::FilterStops(c.kind, c.f, 1.0f, 2.0f), c.stops) << c.kind << " " << c.f;
}

class Lq8Filter : public AnalysisTest {
  public:
    // Runs the filter and returns the amplitude spectrum of the result.
    std::vector<float> FilterAndAnalyse(int16_t kind, float f1, float f2) {
        // Kind and edges reach the filter through globals, and the samples are filtered in place
        // in lq8::Y, so a test must fill Y before the call and fill it again before an independent
        // second run.
        lq8::CurFilter = kind;
        lq8::Filter_F1 = f1;
        lq8::Filter_F2 = f2;
        EXPECT_EQ(lq8::Filtering(), 0);
        classes::SPECTRUM sp(lq8::Npixel);
        // The spectrum is taken from the filtered Y over the span X1 - X0, which puts line k at
        // the frequency k / (X1 - X0).
        sp.Calc(lq8::Y, static_cast<float>(double(lq8::X1) - lq8::X0));
        return std::vector<float>(sp.AMPL, sp.AMPL + lq8::Npixel);
    }
};

// High-pass with its edge at 0 stops no line, so only the rounding of the transform there and back
// may change the samples.
TEST_F(Lq8Filter, PassingEverythingKeepsTheRealisation) {
    FillNoise(lq8::Y, 1024, 9);
    const std::vector<float> before(lq8::Y, lq8::Y + 1024);
    FilterAndAnalyse(lq8::kHighPass, 0.0f, 0.0f);
    for (int i = 0; i < 1024; ++i) ASSERT_NEAR(lq8::Y[i], before[i], 2e-6) << i;
    EXPECT_EQ(lq8::IsSignalConverted, 1);
    // The frequency axis is compared exactly: over a span of 10, line i lies at i / 10.
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(lq8::F[i], static_cast<float>(i / 10.0));
}

TEST_F(Lq8Filter, LowPassAtZeroLeavesTheMean) {
    FillNoise(lq8::Y, 1024, 4);
    double mean = 0;
    for (int i = 0; i < 1024; ++i) mean += lq8::Y[i];
    mean /= 1024;
    FilterAndAnalyse(lq8::kLowPass, 0.0f, 0.0f);
    for (int i = 0; i < 1024; ++i) ASSERT_NEAR(lq8::Y[i], mean, 1e-6) << i;
    // Every line but the mean, the middle one included, was set to zero.
    for (int k = 1; k < 1024; ++k) ASSERT_EQ(lq8::SP->RE[k], 0.0f) << k;
}

TEST_F(Lq8Filter, LinesOnTheEdgePassWithTheirPhase) {
    const int m = 40;  // 4 kHz over 10 ms
    FillWave(lq8::Y, 1024, m, 1.0, 1.0, 0.0);
    const std::vector<float> wave(lq8::Y, lq8::Y + 1024);
    FilterAndAnalyse(lq8::kLowPass, m / 10.0f, 0.0f);
    for (int i = 0; i < 1024; ++i) ASSERT_NEAR(lq8::Y[i], wave[i], 1e-5) << i;
    // The first run overwrote Y; the second one starts again from the same wave.
    std::memcpy(lq8::Y, wave.data(), sizeof(float) * 1024);
    FilterAndAnalyse(lq8::kLowPass, std::nextafter(m / 10.0f, 0.0f), 0.0f);
    for (int i = 0; i < 1024; ++i) ASSERT_NEAR(lq8::Y[i], 0.0f, 1e-5) << i;
}

TEST_F(Lq8Filter, BandFiltersKeepTheirLines) {
    // T = 10: lines 10 and 20 lie on the edges 1 and 2.
    struct Case {
        int16_t kind;
        int lo, hi;  // lines lo ... hi pass (band-pass) or stop (band-stop)
    };
    for (const Case& c : {Case{lq8::kBandPass, 10, 20}, Case{lq8::kBandStop, 11, 19}}) {
        SCOPED_TRACE(c.kind);
        FillNoise(lq8::Y, 1024, 21);
        classes::SPECTRUM before(1024);
        before.Calc(lq8::Y, 10.0f);
        const std::vector<float> ampl = FilterAndAnalyse(c.kind, 1.0f, 2.0f);
        for (int k = 1; k < 512; ++k) {
            const bool inside = k >= c.lo && k <= c.hi;
            const bool passes = c.kind == lq8::kBandPass ? inside : !inside;
            const float want = passes ? before.AMPL[k] : 0.0f;
            ASSERT_NEAR(ampl[k], want, 1e-5) << k;
            ASSERT_NEAR(ampl[1024 - k], want, 1e-5) << k;
        }
    }
}

TEST_F(Lq8Filter, MiddleLineFollowsTheRule) {
    // (-1)^n lies on line N/2, at MaxFq = 51.2 kHz for 1024 points over 10 ms.
    struct Case {
        int16_t kind;
        float f1, f2;
        bool passes;
    };
    const float mid = 51.2f;
    const Case cases[] = {
        {lq8::kLowPass, 50.0f, 0.0f, false}, {lq8::kLowPass, mid, 0.0f, true},
        {lq8::kHighPass, 50.0f, 0.0f, true}, {lq8::kBandPass, 1.0f, 50.0f, false},
        {lq8::kBandPass, 1.0f, mid, true},   {lq8::kBandStop, 1.0f, mid, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.f1 << " " << c.f2);
        // Y is refilled for each case because the filter overwrites it. Alternating signs put the
        // signal on the middle line alone, so the output is either the input or zero.
        for (int n = 0; n < 1024; ++n) lq8::Y[n] = n % 2 ? -0.5f : 0.5f;
        FilterAndAnalyse(c.kind, c.f1, c.f2);
        for (int n = 0; n < 1024; ++n)
            ASSERT_NEAR(lq8::Y[n], c.passes ? (n % 2 ? -0.5f : 0.5f) : 0.0f, 1e-6) << n;
    }
}

TEST_F(Lq8Filter, FilteringTwiceIsFilteringOnce) {
    Init(2048);
    lq8::X1 = 5.0f;
    FillNoise(lq8::Y, 2048, 2);
    FilterAndAnalyse(lq8::kLowPass, 30.0f, 0.0f);
    const std::vector<float> once(lq8::Y, lq8::Y + 2048);
    // The second run gets a signal whose stopped lines are already empty up to rounding, so it may
    // change the samples by no more than rounding.
    FilterAndAnalyse(lq8::kLowPass, 30.0f, 0.0f);
    for (int i = 0; i < 2048; ++i) ASSERT_NEAR(lq8::Y[i], once[i], 2e-6) << i;
}

class Lq8Ogran : public AnalysisTest {};

TEST_F(Lq8Ogran, ClipsByKind) {
    struct Case {
        int kind;
        std::vector<float> out;
    };
    const std::vector<float> in = {2.0f, -3.0f, 0.5f, 1.0f, -1.0f};
    const Case cases[] = {
        {lq8::kOgranBoth, {1.0f, -1.0f, 0.5f, 1.0f, -1.0f}},
        {lq8::kOgranMax, {1.0f, -3.0f, 0.5f, 1.0f, -1.0f}},
        {lq8::kOgranMin, {2.0f, -1.0f, 0.5f, 1.0f, -1.0f}},
        {0, in},
        {346, in},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<float> y = in;
        // The flag is cleared in each round so that the check below proves that this call set it,
        // even for the kinds 0 and 346, which change no sample.
        lq8::IsSignalConverted = 0;
        EXPECT_EQ(lq8::CalcOgran(y.data(), 5, c.kind, -1.0f, 1.0f), 0);
        EXPECT_EQ(y, c.out);
        EXPECT_EQ(lq8::IsSignalConverted, 1);
        // Limiting again changes nothing more.
        lq8::CalcOgran(y.data(), 5, c.kind, -1.0f, 1.0f);
        EXPECT_EQ(y, c.out);
    }
}

TEST_F(Lq8Ogran, UpperBoundComesFirst) {
    // With the bounds crossed, the lower bound has the last word.
    std::vector<float> y = {5.0f, 0.0f, -5.0f};
    // The arguments give the lower bound 1 and the upper bound -1. Sample 5 is first cut to -1 and
    // then raised to 1; 0 goes the same way, and -5 is only raised. Applied in the other order,
    // all three would end at -1.
    lq8::CalcOgran(y.data(), 3, lq8::kOgranBoth, 1.0f, -1.0f);
    EXPECT_EQ(y, (std::vector<float>{1.0f, 1.0f, 1.0f}));
    // Only Npixel samples are touched.
    std::vector<float> z = {5.0f, 5.0f};
    lq8::CalcOgran(z.data(), 1, lq8::kOgranMax, -1.0f, 1.0f);
    EXPECT_EQ(z, (std::vector<float>{1.0f, 5.0f}));
}

}  // namespace
