// The random source and the process generator: the sequence of draws, bit
// for bit, and the corner cases of every law.
#include <cmath>
#include <cstdint>

#include "classes/poisson.h"
#include "tests/lq8model/model_fixture.h"

namespace {

using namespace lq8;

using Lq8Val = ModelTest;

constexpr uint32_t kA = 22695477u;
constexpr uint32_t kAInverse = 690295837u;
static_assert(kA * kAInverse == 1u, "the inverse of the multiplier mod 2^32");

// The state whose next draws are the given generator states, last first:
// StateBefore(s) is the state that one rand() call turns into s.
uint32_t StateBefore(uint32_t s) {
    return (s - 1u) * kAInverse;
}

// Generator state after `count` draws from `state`.
uint32_t Advance(uint32_t state, long count) {
    for (long i = 0; i < count; ++i) state = state * kA + 1u;
    return state;
}

TEST_F(Lq8Val, RandReproducesTheStartSequence) {
    const int16_t expected[] = {346, 130, 10982, 1090, 11656, 7117, 17595, 6415, 22948, 31126};
    for (int16_t e : expected) EXPECT_EQ(lq8::rand(), e);
}

TEST_F(Lq8Val, RandomScalesAndTruncates) {
    struct Case {
        uint32_t next;  // generator state produced by the draw
        int16_t num;
        int16_t value;
    };
    const Case cases[] = {
        {0x00000000u, 32000, 0},       {0x00010000u, 32000, 0},  // rand() 0 and 1 both give 0
        {0x00020000u, 32000, 1},       {0x7FFF0000u, 32000, 31999}, {0xFFFF0000u, 32000, 31999},
        {0x7FFF0000u, 0, 0},           {0x40000000u, 7, 3},         {0x7FFF0000u, 32767, 32766},
        {0x7FFF0000u, -32768, -32767},
    };
    for (const Case& c : cases) {
        SetRandState(StateBefore(c.next));
        EXPECT_EQ(lq8::random(c.num), c.value) << std::hex << c.next;
    }
}

TEST_F(Lq8Val, EmptyTableGivesZerosAndTheTimeAxis) {
    Resize(128);
    Val();
    for (int i = 0; i < 128; ++i) ASSERT_EQ(Y[i], 0.0f);
    EXPECT_EQ(A[0], 0.0f);
    EXPECT_EQ(A[127], 10.0f);
    EXPECT_EQ(A[1], static_cast<float>(10.0 / 127));
    EXPECT_EQ(GetRandState(), Advance(1, 1));  // the phase is drawn every call
}

TEST_F(Lq8Val, TwoHarmonicsOfOneFrequencyShareThePhase) {
    AddLaw(ZAK_ARCSIN, 0.7f, 1.0f);
    AddLaw(ZAK_ARCSIN, 0.7f, 2.0f);
    Val();
    const auto sum = Realisation();
    ZT.ClearAll();
    AddLaw(ZAK_ARCSIN, 0.7f, 3.0f);
    SetRandState(1);
    Val();
    for (int i = 0; i < Npixel; ++i) ASSERT_NEAR(sum[i], Y[i], 2e-6) << i;
}

TEST_F(Lq8Val, PoissonBeforeHarmonicKeepsItsPhase) {
    AddLaw(ZAK_ARCSIN, 0.3f, 1.5f);
    Val();
    const auto harmonic = Realisation();
    ZT.ClearAll();
    AddLaw(ZAK_PUASSON, 4.0f);
    SetRandState(1);
    Val();
    const auto poisson = Realisation();
    ZT.ClearAll();
    AddLaw(ZAK_PUASSON, 4.0f);
    AddLaw(ZAK_ARCSIN, 0.3f, 1.5f);
    SetRandState(1);
    Val();
    for (int i = 0; i < Npixel; ++i)
        ASSERT_EQ(Y[i], static_cast<float>(double(harmonic[i]) + poisson[i])) << i;
}

// At the largest accepted lambda e^-lambda is the smallest positive float:
// every count ends, and the mean is still lambda.
TEST_F(Lq8Val, PoissonAtTheLargestLambdaEndsNearIt) {
    Resize(1024);
    AddLaw(ZAK_PUASSON, classes::kPoissonMaxLambda);
    Val();
    double sum = 0;
    for (int i = 0; i < Npixel; ++i) sum += Y[i];
    EXPECT_NEAR(sum / Npixel, classes::kPoissonMaxLambda, 1.5);
}

TEST_F(Lq8Val, HarmonicStepDividesByThePointCount) {
    Resize(128);
    X0 = 2.0f;
    X1 = 6.0f;
    AddLaw(ZAK_ARCSIN, 1.0f, 1.0f);
    Val();
    SetRandState(1);
    const float phi =
        static_cast<float>(random(32000) / 32000.0 * 6.283185307179586 - 3.141592653589793);
    const float tLast = static_cast<float>(2.0 + 127 * 4.0 / 128);
    EXPECT_EQ(Y[127], static_cast<float>(std::cos(6.283185307179586 * tLast + phi)));
    EXPECT_EQ(A[127], 6.0f);
}

TEST_F(Lq8Val, UniformSamplesAreMultiplesOfTheDrawStep) {
    AddLaw(ZAK_RAVNOM, 0.0f, 1.0f);
    Val();
    for (int i = 0; i < Npixel; ++i) {
        ASSERT_GE(Y[i], 0.0f);
        ASSERT_LE(Y[i], 0.99997f);
        const double cells = double(Y[i]) * 32000;
        ASSERT_NEAR(cells, std::round(cells), 1e-3) << i;
    }
    EXPECT_EQ(GetRandState(), Advance(1, 1 + Npixel));
}

TEST_F(Lq8Val, NormalSamplesStayWithinTwelveDraws) {
    AddLaw(ZAK_NORMAL, 5.0f, 1.0f);
    Val();
    for (int i = 0; i < Npixel; ++i) {
        ASSERT_GE(Y[i], 5.0f - 6.0f);
        ASSERT_LE(Y[i], 5.0f + 5.9996f);
    }
    EXPECT_EQ(GetRandState(), Advance(1, 1 + 12L * Npixel));
}

TEST_F(Lq8Val, NormalSampleIsTheRoundedSumOfTwelveDraws) {
    Resize(100);  // not a multiple of any block size
    AddLaw(ZAK_NORMAL, 0.5f, 2.0f);
    Val();
    SetRandState(1);
    random(32000);  // the phase
    for (int i = 0; i < 100; ++i) {
        float r = 0.0f;
        for (int n = 0; n < 12; ++n) r = static_cast<float>(r + random(32000) / 32000.0);
        r = static_cast<float>(r - 6.0);
        ASSERT_EQ(Y[i], static_cast<float>(0.5 + 2.0 * r)) << i;
    }
}

TEST_F(Lq8Val, PoissonWithNegativeLambdaIsZeroWithOneDrawPerSample) {
    AddLaw(ZAK_PUASSON, -2.0f);
    Val();
    for (int i = 0; i < Npixel; ++i) ASSERT_EQ(Y[i], 0.0f);
    EXPECT_EQ(GetRandState(), Advance(1, 1 + Npixel));
}

TEST_F(Lq8Val, PoissonDrawsItsValuePlusOne) {
    AddLaw(ZAK_PUASSON, 100.0f);  // the largest lambda the dialog accepts
    Val();
    long draws = 1;
    double mean = 0;
    for (int i = 0; i < Npixel; ++i) {
        ASSERT_EQ(Y[i], std::floor(Y[i]));
        draws += long(Y[i]) + 1;
        mean += Y[i] / Npixel;
    }
    EXPECT_EQ(GetRandState(), Advance(1, draws));
    EXPECT_NEAR(mean, 100.0, 1.5);
}

TEST_F(Lq8Val, PoissonLoopIsBoundedBeyondTheDialogLimit) {
    // exp(-200) is 0 as a float: as written the loop would never end.
    Resize(128);
    AddLaw(ZAK_PUASSON, 200.0f);
    Val();
    for (int i = 0; i < 128; ++i) ASSERT_EQ(Y[i], 32767.0f);
}

TEST_F(Lq8Val, ZeroDrawGivesAFiniteSampleWithoutAnExtraDraw) {
    // Make the second draw of the call (the first sample) a 0.
    const uint32_t second = 0x00010000u;  // rand() = 1, random(32000) = 0
    const uint32_t start = StateBefore(StateBefore(second));
    Resize(128);
    struct Case {
        int16_t kind;
        float p1, p2;
        double first;
    };
    const double lnCell = -std::log(0.5 / 32000.0);
    const Case cases[] = {
        {ZAK_EXPONENT, 2.0f, 0.0f, 2.0 * lnCell},
        {ZAK_VEYBUL, 1.5f, 2.0f, 1.5 * std::pow(double(static_cast<float>(lnCell)), 0.5)},
    };
    for (const Case& c : cases) {
        ZT.ClearAll();
        AddLaw(c.kind, c.p1, c.p2);
        SetRandState(start);
        Val();
        EXPECT_EQ(Y[0], static_cast<float>(c.first)) << c.kind;
        for (int i = 0; i < 128; ++i) ASSERT_TRUE(std::isfinite(Y[i])) << c.kind << " " << i;
        EXPECT_EQ(GetRandState(), Advance(start, 1 + 128)) << c.kind;
    }
}

TEST_F(Lq8Val, TelegraphWithMoreSymbolsThanPoints) {
    Resize(128);
    AddLaw(ZAK_SYNCHRO, 2.0f, 0.5f, 200.0f);  // TT = 0, t0 = 0
    Val();
    EXPECT_EQ(std::fabs(Y[0]), 2.0f);
    for (int i = 1; i < 128; ++i) ASSERT_EQ(Y[i], 0.0f) << i;
    // Draws: phase, t0, the first level, then one per k = 0 ... 200 (all at 0).
    EXPECT_EQ(GetRandState(), Advance(1, 1 + 1 + 1 + 201));
}

TEST_F(Lq8Val, TelegraphCertainLevels) {
    AddLaw(ZAK_SYNCHRO, 1.5f, 1.0f, 16.0f);
    Val();
    for (int i = 0; i < Npixel; ++i) ASSERT_EQ(Y[i], 1.5f) << i;
    ZT.ClearAll();
    AddLaw(ZAK_SYNCHRO, 1.5f, 0.0f, 16.0f);
    Val();
    for (int i = 0; i < Npixel; ++i) ASSERT_EQ(Y[i], -1.5f) << i;
}

TEST_F(Lq8Val, TelegraphLevelZeroDrawIsPlusEvenForProbabilityZero) {
    // P = 0: a level is -U unless its draw is 0. Make t0's draw and the
    // first level's draw come out 0.
    const uint32_t zero = 0x00000000u;
    Resize(128);
    AddLaw(ZAK_SYNCHRO, 1.0f, 0.0f, 4.0f);  // TT = 32
    // Draw order: phase, t0 = random(32), the initial level, the symbols;
    // the third draw yields state 0, so the initial level's draw is 0.
    const uint32_t start = StateBefore(StateBefore(StateBefore(zero)));
    SetRandState(start);
    Val();
    SetRandState(start);
    random(32000);
    const int16_t t0 = random(32);
    EXPECT_EQ(random(32000), 0);
    ASSERT_GT(t0, 0);
    // State 0 is followed by state 1, whose output is 0 again: the first
    // symbol's draw is 0 as well. Later draws are not.
    for (int i = 0; i < t0 + 32; ++i) ASSERT_EQ(Y[i], 1.0f) << i;
    for (int i = t0 + 32; i < 128; ++i) ASSERT_EQ(Y[i], -1.0f) << i;
}

TEST_F(Lq8Val, TelegraphWithHalfASymbol) {
    // N = 0.5 at 1024 points: TT = 2048, the offset may lie past the end.
    AddLaw(ZAK_SYNCHRO, 1.0f, 0.5f, 0.5f);
    for (int run = 0; run < 20; ++run) {
        const uint32_t start = GetRandState();
        Val();
        const uint32_t after = GetRandState();
        SetRandState(start);
        random(32000);
        const int16_t t0 = random(2048);
        const float first = random(32000) > 16000.0 ? -1.0f : 1.0f;
        for (int i = 0; i < std::min<int>(t0, 1024); ++i) ASSERT_EQ(Y[i], first);
        for (int i = t0; i < 1024; ++i) ASSERT_EQ(Y[i], Y[t0]);
        SetRandState(after);
    }
}

TEST_F(Lq8Val, TelegraphSurvivesAPointCountBeyondItsRule) {
    // Accepted at 1024 points (TT = 20480), then the count grows to 4096.
    AddLaw(ZAK_SYNCHRO, 1.0f, 0.5f, 0.05f);
    Resize(4096);
    Val();
    for (int i = 0; i < 4096; ++i) ASSERT_EQ(std::fabs(Y[i]), 1.0f);
    // And a symbol count the counter could not reach ends at 32767.
    ZT.ClearAll();
    AddLaw(ZAK_SYNCHRO, 1.0f, 0.5f, 1e9f);
    Val();
    EXPECT_EQ(std::fabs(Y[0]), 1.0f);
}

TEST_F(Lq8Val, PhototelegraphWithoutChangesIsConstant) {
    AddLaw(ZAK_FOTO, 0.8f, 0.0f);
    Val();
    EXPECT_EQ(std::fabs(Y[0]), 0.8f);
    for (int i = 1; i < Npixel; ++i) ASSERT_EQ(Y[i], Y[0]);
    EXPECT_EQ(GetRandState(), Advance(1, 1 + Npixel));
}

TEST_F(Lq8Val, PhototelegraphChangesSignAboutKTimes) {
    AddLaw(ZAK_FOTO, 1.0f, 50.0f);
    int changes = 0;
    for (int run = 0; run < 10; ++run) {
        Val();
        for (int i = 1; i < Npixel; ++i) changes += Y[i] != Y[i - 1];
    }
    EXPECT_NEAR(changes / 10.0, 50.0, 10.0);
}

TEST_F(Lq8Val, SameCommandsAfterStartGiveTheSameRealisations) {
    AddLaw(ZAK_NORMAL, 0.0f, 1.0f);
    AddLaw(ZAK_EXPONENT, 1.0f);
    Val();
    const auto first = Realisation();
    Val();
    const auto second = Realisation();
    EXPECT_NE(first, second);
    SetRandState(1);
    Val();
    EXPECT_EQ(Realisation(), first);
    Val();
    EXPECT_EQ(Realisation(), second);
}

TEST_F(Lq8Val, WeibullSamplesStayAfterMoreShapesThanTheTableHolds) {
    // The powers of each shape are kept for the latest shapes only: a shape
    // used again after eleven others gives the same samples as at first.
    AddLaw(ZAK_VEYBUL, 2.0f, 0.7f);
    Val();
    const auto first = Realisation();
    for (int k = 0; k < 11; ++k) {
        ZT.setP2(1.0f + 0.25f * float(k));
        Val();
    }
    ZT.setP2(0.7f);
    SetRandState(1);
    Val();
    EXPECT_EQ(Realisation(), first);
    // The same draws with the shape changed give other samples.
    ZT.setP2(0.8f);
    SetRandState(1);
    Val();
    EXPECT_NE(Realisation(), first);
}

TEST_F(Lq8Val, HugeParametersGiveInfinitiesNotCrashes) {
    AddLaw(ZAK_NORMAL, 3e38f, 3e38f);
    AddLaw(ZAK_RAVNOM, -3e38f, 3e38f);
    AddLaw(ZAK_EXPONENT, 3e38f);
    AddLaw(ZAK_VEYBUL, 3e38f, 1e-30f);
    AddLaw(ZAK_ARCSIN, 3e38f, 3e38f);
    Val();
    bool infinite = false;
    for (int i = 0; i < Npixel; ++i) infinite |= std::isinf(Y[i]) || std::isnan(Y[i]);
    EXPECT_TRUE(infinite);
}

}  // namespace
