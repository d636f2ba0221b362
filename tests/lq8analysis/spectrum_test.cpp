// The spectrum object and the spectrum of the realisation.
#include "classes/spectrum.h"

#include <cmath>

#include "analysis_fixture.h"
#include "lq8/spectr.h"

namespace {

using lq8test::AnalysisTest;
using lq8test::kTwoPi;

// The mean's amplitude is the absolute value, and its phase stays 0 for a negative constant too,
// where atan2 would give pi.
TEST(Lq8Spectrum, ConstantHasOnlyTheMeanLine) {
    for (float c : {2.5f, -2.5f, 0.0f}) {
        classes::SPECTRUM sp(256);
        std::vector<float> s(256, c);
        sp.Calc(s.data(), 10.0f);
        EXPECT_FLOAT_EQ(sp.AMPL[0], std::fabs(c));
        EXPECT_EQ(sp.PHASE[0], 0.0f);
        for (int i = 1; i < 256; ++i) EXPECT_NEAR(sp.AMPL[i], 0.0f, 1e-5f) << i;
        EXPECT_EQ(s[7], c);  // the input is not changed
    }
}

TEST(Lq8Spectrum, LinesOfCosinesAndSines) {
    struct Case {
        int N, m;
        double a, b;  // cosine and sine amplitudes
        float re, im, phase;
    };
    const double pi = std::acos(-1.0);
    const Case cases[] = {
        {128, 1, 1.0, 0.0, 1.0f, 0.0f, 0.0f},
        {128, 63, 0.5, 0.0, 0.5f, 0.0f, 0.0f},
        {1024, 100, 3.0, 0.0, 3.0f, 0.0f, 0.0f},
        {4096, 2047, 0.01, 0.0, 0.01f, 0.0f, 0.0f},
        {256, 5, 0.0, 2.0, 0.0f, -2.0f, float(-pi / 2)},
        {1024, 17, 0.0, 1.0, 0.0f, -1.0f, float(-pi / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N=" << c.N << " m=" << c.m);
        classes::SPECTRUM sp(c.N);
        std::vector<float> s(c.N);
        AnalysisTest::FillWave(s.data(), c.N, c.m, c.a, c.b, 0.0);
        sp.Calc(s.data(), 10.0f);
        // In every case one of the two amplitudes is zero, so their sum is the height of the line.
        const float amp = static_cast<float>(c.a + c.b);
        EXPECT_NEAR(sp.RE[c.m], c.re, 2e-5 * amp);
        EXPECT_NEAR(sp.IM[c.m], c.im, 2e-5 * amp);
        EXPECT_NEAR(sp.AMPL[c.m], amp, 2e-5 * amp);
        // The input is real, so line N - m mirrors line m with the same amplitude.
        EXPECT_NEAR(sp.AMPL[c.N - c.m], amp, 2e-5 * amp);
        EXPECT_NEAR(sp.PHASE[c.m], c.phase, 1e-4);
        for (int k = 1; k < c.N / 2; ++k) {
            if (k == c.m) continue;
            EXPECT_NEAR(sp.AMPL[k], 0.0f, 2e-5 * amp) << k;
        }
    }
}

TEST(Lq8Spectrum, TinyLinesHavePhaseZero) {
    // Real and imaginary parts below 0.01: no phase; just above: atan2.
    classes::SPECTRUM sp(128);
    std::vector<float> s(128);
    // Each part is 0.007, but the amplitude is about 0.0099 and the threshold looks at the parts
    // one by one. The sine coefficient is negative so that IM comes out positive.
    AnalysisTest::FillWave(s.data(), 128, 3, 0.007, -0.007, 0.0);
    sp.Calc(s.data(), 1.0f);
    EXPECT_NEAR(sp.RE[3], 0.007f, 1e-6f);
    EXPECT_NEAR(sp.IM[3], 0.007f, 1e-6f);
    for (int k = 0; k < 128; ++k) EXPECT_EQ(sp.PHASE[k], 0.0f) << k;

    // With RE near zero, IM = 0.0101 alone passes the threshold and the phase becomes pi/2.
    AnalysisTest::FillWave(s.data(), 128, 3, 0.0, -0.0101, 0.0);
    sp.Calc(s.data(), 1.0f);
    EXPECT_NEAR(sp.PHASE[3], std::acos(-1.0) / 2, 1e-4);
}

// Line i lies at i / Ta whatever the signal is. The object is used again for each span, so Calc
// must renew Ta and F every time.
TEST(Lq8Spectrum, FrequenciesAreLinesOverTheSpan) {
    classes::SPECTRUM sp(128);
    std::vector<float> s(128, 1.0f);
    for (float ta : {10.0f, 0.3f, 7.0f}) {
        sp.Calc(s.data(), ta);
        EXPECT_EQ(sp.Ta, ta);
        for (int i = 0; i < 128; ++i) EXPECT_EQ(sp.F[i], static_cast<float>(i / double(ta)));
        EXPECT_EQ(std::memcmp(sp.SIGNAL, s.data(), sizeof(float) * 128), 0);
    }
    EXPECT_FLOAT_EQ(sp.F[1], 1 / 7.0f);
}

// Sig does not restore the signal but gives 2s/Ta: the same values for Ta = 2, 0.4s for 5 and 4s
// for 0.5. The tolerance grows with that factor.
TEST(Lq8Spectrum, SigInvertsCalcUpToTwoOverTa) {
    for (float ta : {2.0f, 5.0f, 0.5f}) {
        classes::SPECTRUM sp(512);
        std::vector<float> s(512), back(512);
        AnalysisTest::FillNoise(s.data(), 512, 7);
        sp.Calc(s.data(), ta);
        sp.Sig(back.data());
        for (int n = 0; n < 512; ++n) EXPECT_NEAR(back[n], 2 * s[n] / ta, 2e-5 * (2 / ta)) << n;
    }
}

TEST(Lq8Spectrum, ObjectHoldsItsOwnCount) {
    classes::SPECTRUM sp(4096);
    EXPECT_EQ(sp.Npixel, 4096.0f);
    // N2 is the exponent of the point count, 2^12 = 4096, held as a float like Npixel.
    EXPECT_EQ(sp.N2, 12.0f);
    for (int i = 0; i < 4096; ++i) ASSERT_EQ(sp.RE[i] + sp.IM[i] + sp.AMPL[i] + sp.F[i], 0.0f);
}

class Lq8CalcSpectr : public AnalysisTest {};

// CalcSpectr works on the global Y and copies the object's amplitudes and frequencies to S and F.
// For 128 points over a span of 10 the lines are 0.1 apart and MaxFq is 64 / 10 = 6.4.
TEST_F(Lq8CalcSpectr, PublishesLinesAndHalfTheSamplingRate) {
    Init(128);
    lq8::X0 = 0.0f;
    lq8::X1 = 10.0f;
    FillWave(lq8::Y, 128, 5, 2.0, 0.0, 0.25);
    EXPECT_EQ(lq8::CalcSpectr(), 0);
    EXPECT_EQ(lq8::F[1], 0.1f);
    EXPECT_EQ(lq8::MaxFq, lq8::F[64]);
    EXPECT_FLOAT_EQ(lq8::MaxFq, 6.4f);
    EXPECT_EQ(std::memcmp(lq8::S, lq8::SP->AMPL, sizeof(float) * 128), 0);
    EXPECT_EQ(std::memcmp(lq8::F, lq8::SP->F, sizeof(float) * 128), 0);
    EXPECT_NEAR(lq8::S[5], 2.0f, 1e-5f);
    EXPECT_NEAR(lq8::S[0], 0.25f, 1e-6f);
    // The span is X1 - X0, not X1.
    lq8::X0 = 2.0f;
    lq8::X1 = 12.0f;
    lq8::CalcSpectr();
    EXPECT_FLOAT_EQ(lq8::MaxFq, 6.4f);
}

// F1 at or above MaxFq becomes 0; F2 not above F1, or above MaxFq, becomes MaxFq. F1 has to be
// corrected first: for (6.4, 3) it drops to 0 and F2 = 3 may stay, while a comparison with the old
// F1 would have moved F2 to 6.4. A negative F1 is left alone.
TEST_F(Lq8CalcSpectr, KeepsTheFilterEdgesInsideTheSpectrum) {
    struct Case {
        float f1, f2, f1_out, f2_out;
    };
    // N = 128 over 10 ms: MaxFq = 6.4.
    const float m = 6.4f;
    const Case cases[] = {
        {m, 3.0f, 0.0f, 3.0f},     // F1 not below MaxFq
        {0.0f, 0.0f, 0.0f, m},     // F2 not above F1
        {1.0f, 2.0f, 1.0f, 2.0f},  // inside: both stay
        {7.0f, 8.0f, 0.0f, m},    {2.0f, 2.0f, 2.0f, m},
        {3.0f, 1.0f, 3.0f, m},    {1.0f, m, 1.0f, m},  // F2 equal to MaxFq stays
        {1.0f, 6.5f, 1.0f, m},    {-1.0f, 0.5f, -1.0f, 0.5f},
    };
    Init(128);
    std::vector<std::pair<float, float>> shown;
    lq8::SetFilterEdgeView([&](float f1, float f2) { shown.emplace_back(f1, f2); });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f1 << " " << c.f2);
        lq8::Filter_F1 = c.f1;
        lq8::Filter_F2 = c.f2;
        lq8::CalcSpectr();
        EXPECT_FLOAT_EQ(lq8::Filter_F1, c.f1_out);
        EXPECT_FLOAT_EQ(lq8::Filter_F2, c.f2_out);
        ASSERT_FALSE(shown.empty());
        // The view has to receive the edges after correction, not the ones that were entered.
        EXPECT_EQ(shown.back(), std::make_pair(lq8::Filter_F1, lq8::Filter_F2));
    }
    // The view is called once for each CalcSpectr, also when both edges stayed as they were.
    EXPECT_EQ(shown.size(), std::size(cases));
}

}  // namespace
