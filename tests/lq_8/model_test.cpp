// The numbers of LQ_8's model: the random source, the generator of
// realisations with its order of draws, the statistics and the histogram,
// the texts and acceptance rules of the law table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "classes/poisson.h"
#include "lq_8/getgist.h"
#include "lq_8/lawtext.h"
#include "lq_8/random.h"
#include "lq_8/text.h"
#include "lq_8/val.h"
#include "lq_8/vars.h"

namespace {

using namespace lq_8;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Resets the model to its start values, then appends the rows, with N as the index of the next
// free one. A test that wants another Npixel has to set it after this call.
void SetTable(std::initializer_list<std::tuple<int16_t, float, float>> rows) {
    SetStartValues();
    for (const auto& [kind, p0, p1] : rows) {
        Type[N] = kind;
        X[0][N] = p0;
        X[1][N] = p1;
        ++N;
    }
}

// A seed whose draw number `index` (from 0) gives the uniform variate 0.
uint32_t SeedWithZeroAt(int index) {
    // Scaling maps the 15-bit draws 0 and 1 both to 0 (1 * 32000 / 32768 = 0, but 2 gives 1), so
    // about one seed in 16384 fits and the search ends quickly.
    for (uint32_t seed = 1;; ++seed) {
        lq_8::srand(seed);
        for (int i = 0; i < index; ++i) lq_8::rand();
        if (lq_8::random(32000) == 0) return seed;
    }
}

TEST(KbRandom, SameSeedSameSequenceAndUniformOnItsGrid) {
    lq_8::srand(36000);
    int16_t first[64];
    for (auto& g : first) g = lq_8::rand();
    lq_8::srand(36000);
    for (int16_t g : first) EXPECT_EQ(lq_8::rand(), g);

    lq_8::srand(7);
    int16_t lowest = 32767, highest = 0;
    // 100000 draws over 32768 values hit each about three times on average, so whether both
    // extremes turn up depends on the fixed seed.
    for (int i = 0; i < 100000; ++i) {
        const int16_t g = lq_8::rand();
        lowest = std::min(lowest, g);
        highest = std::max(highest, g);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 32767);

    for (int i = 0; i < 1000; ++i) {
        const float u = Uniform();
        const double k = double(u) * 32000.0;
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
        // Rounding u to float shifts it by at most 2^-25, which times 32000 is about 0.00095, just
        // inside the tolerance.
        EXPECT_NEAR(k, std::round(k), 1e-3);
    }
}

TEST(KbRandom, RandomScalesTheFifteenBitDraw) {
    // lq_8::random(n) is g * n / 32768 of the same draw.
    lq_8::srand(99);
    int16_t g[16];
    for (auto& v : g) v = lq_8::rand();
    lq_8::srand(99);
    // The product needs 32 bits: 32767 * 32000 = 1048544000, which divided by 32768 gives 31999,
    // the largest result.
    for (int16_t v : g) EXPECT_EQ(lq_8::random(32000), int16_t(int32_t(v) * 32000 / 32768));
}

TEST(KbVal, EmptyTableGivesZerosAndOneFullInterval) {
    SetTable({{kEmpty, 0, 0}, {7, 3, 4}});  // an empty row and an unknown kind
    lq_8::srand(1);
    Val();
    for (int j = 0; j < Npixel; ++j) ASSERT_EQ(Y[j], 0.0f);
    GetE();
    EXPECT_EQ(E0, 0.0f);
    EXPECT_EQ(Ex, 0.0f);
    GetGist();
    // 0 lies in interval 5 of -5 ... 5 in ten intervals, which holds all.
    for (int b = 0; b < NN; ++b) EXPECT_FLOAT_EQ(G[b], b == 5 ? 1.0f : 0.0f) << b;
}

// The generator's values, rebuilt from the same draws in the documented
// order: the phase first, then sample by sample and row by row.
TEST(KbVal, DrawsInTheDocumentedOrderBitForBit) {
    // The rows use different numbers of draws per sample: uniform, exponential and Weibull one,
    // normal twelve, arcsine none, Poisson one more than its count. A draw added or dropped
    // anywhere shifts all that follow.
    SetTable({{kUniform, -1.0f, 2.0f},
              {kNormal, 0.5f, 2.0f},
              {kArcsine, 1.5f, 3.0f},
              {kExponential, 2.0f, 0.0f},
              {kPoisson, 3.0f, 0.0f},
              {kWeibull, 1.5f, 2.0f}});
    Npixel = 128;
    lq_8::srand(4242);
    Val();
    float got[128];
    std::copy(Y, Y + 128, got);

    lq_8::srand(4242);
    // Maps the variate 0 to -3.141593 and values near 1 to almost +3.141593. The shortened
    // constants matter, because the comparison below is exact.
    const float phi = float(double(Uniform()) * 6.283186 - 3.141593);
    for (int j = 0; j < 128; ++j) {
        const double t = double(j) * 10.0 / 128.0;
        float y = 0.0f;
        // The running sum is cut back to float after each row, so the order of additions affects
        // the last bits too.
        y = float(double(y) + (-1.0 + 3.0 * double(Uniform())));
        double sum = 0;
        // Twelve uniform variates have mean 6 and variance 1, so sum - 6 is close to a standard
        // normal value.
        for (int n = 0; n < 12; ++n) sum += Uniform();
        y = float(double(y) + (0.5 + 2.0 * (sum - 6.0)));
        y = float(double(y) + 3.0 * std::cos(6.283186 * 1.5 * t + phi));
        // Takes the logarithm of the raw variate, so this reference holds only for a seed that
        // gives no 0 here; the model replaces a 0 by half a step.
        y = float(double(y) + (-2.0 * std::log(double(Uniform()))));
        // Multiplies variates until the product drops below exp(-3) = 0.0498; k is the number of
        // factors before that. Variates 0.5, 0.4, 0.3, 0.5 give 0.5, 0.2, 0.06, 0.03, so k = 3
        // after four draws.
        const float L = float(std::exp(-3.0));
        float P = 1.0f;
        int k = 0;
        while ((P = float(double(lq_8::random(32000)) * P / 32000.0)) >= L) ++k;
        y = float(double(y) + k);
        // The exponent is 1 / shape, here 1 / 2.
        y = float(double(y) + 1.5 * std::pow(-std::log(double(Uniform())), 0.5));
        ASSERT_EQ(got[j], y) << "sample " << j;
    }
}

TEST(KbVal, HarmonicKeepsTheRunsPhaseBesidePoisson) {
    // The Poisson row draws between the harmonic samples; the harmonic still
    // follows the one phase of the run.
    SetTable({{kPoisson, 2.0f, 0.0f}, {kArcsine, 1.0f, 2.0f}});
    lq_8::srand(17);
    const float phi = float(double(Uniform()) * 6.283186 - 3.141593);
    // Seeding again makes Val repeat the draw that phi was computed from.
    lq_8::srand(17);
    Val();
    for (int j = 0; j < Npixel; ++j) {
        const double t = double(j) * 10.0 / 512.0;
        // Y[j] = k + harmonic, so the harmonic part is what is left over an integer.
        const double harmonic = 2.0 * std::cos(6.283186 * t + phi);
        const double k = double(Y[j]) - harmonic;
        ASSERT_NEAR(k, std::round(k), 1e-5) << j;
        ASSERT_GE(std::round(k), 0.0);
    }
}

TEST(KbVal, ZeroVariateGivesAFiniteLogDrawsUnshifted) {
    // Draw 0 is the phase, draw 1 the variate of sample 0.
    const uint32_t seed = SeedWithZeroAt(1);
    // This is -ln 64000, about -11.07, so the expected values are about 22.13 for the exponential
    // and 4.99 for the Weibull law.
    const double lnHalfStep = std::log(0.5 / 32000.0);
    struct Case {
        int16_t kind;
        float p0, p1;
        double expected;
    } cases[] = {
        {kExponential, 2.0f, 0.0f, -2.0 * lnHalfStep},
        {kWeibull, 1.5f, 2.0f, 1.5 * std::pow(-lnHalfStep, 0.5)},
    };
    for (const Case& c : cases) {
        // The second row is a probe: its value shows which draw came right after the one under
        // test.
        SetTable({{c.kind, c.p0, c.p1}, {kUniform, 0.0f, 1.0f}});
        lq_8::srand(seed);
        Val();
        // Infinity minus infinity and any NaN difference are NaN, which equals nothing, so only a
        // finite value passes.
        EXPECT_EQ(Y[0] - Y[0], 0.0f) << "finite";
        // The uniform row of sample 0 took draw 2, so the draws were not shifted.
        lq_8::srand(seed);
        lq_8::rand();
        lq_8::rand();
        const float u = Uniform();
        EXPECT_FLOAT_EQ(Y[0], float(c.expected + u)) << c.kind;
    }
}

TEST(KbVal, UniformStatisticsAndHistogram) {
    SetTable({{kUniform, 0.0f, 1.0f}});
    Npixel = 4096;
    lq_8::srand(2024);
    Val();
    GetE();
    // The deviation of a uniform law on 0 ... 1 is 1 / sqrt(12) = 0.2887. Over 4096 points the
    // mean's standard error is about 0.0045, so 0.02 leaves over four of them.
    EXPECT_NEAR(E0, 0.5, 0.02);
    EXPECT_NEAR(Ex, 0.2887, 0.01);
    GetGist();
    EXPECT_NEAR(G[5], 1.0, 1e-6);  // the interval 0 ... 1 holds every sample
    for (int b = 0; b < NN; ++b) {
        if (b != 5) {
            EXPECT_EQ(G[b], 0.0f);
        }
    }
}

TEST(KbVal, PoissonMeanAndTheLargestAcceptedParameterEnds) {
    SetTable({{kPoisson, 3.0f, 0.0f}});
    Npixel = 4096;
    lq_8::srand(5);
    Val();
    GetE();
    EXPECT_NEAR(E0, 3.0, 0.15);
    // A Poisson law's variance equals its mean, hence the square of the deviation against 3.
    EXPECT_NEAR(Ex * Ex, 3.0, 0.3);

    // Near this bound exp(-lambda) is the smallest positive float. At 103.98 it would round to 0,
    // and a product of variates never falls below 0, so the counting loop would not end.
    SetTable({{kPoisson, classes::kPoissonMaxLambda, 0.0f}});
    Npixel = 512;
    lq_8::srand(5);
    Val();
    GetE();
    EXPECT_NEAR(E0, classes::kPoissonMaxLambda, 3.0);
}

TEST(KbVal, HugeParametersStayWithinFloats) {
    // Two uniform laws near the float limit overflow the sum to infinity: no
    // trap, and the statistics and histogram cope.
    SetTable({{kUniform, 3e38f, 3.4e38f}, {kUniform, 3e38f, 3.4e38f}, {kNormal, 0.0f, 3e38f}});
    lq_8::srand(3);
    Val();
    GetE();
    GetGist();
    // Each uniform term is at least 3e38, so two add up to at least 6e38, beyond the float maximum
    // of about 3.4e38.
    EXPECT_TRUE(std::isinf(Y[0]) || std::isnan(Y[0]));
    for (int b = 0; b < NN; ++b) EXPECT_EQ(G[b], 0.0f);
}

TEST(KbGetE, EachTermDividedThenSummed) {
    SetStartValues();
    Npixel = 128;
    // 32 whole cycles of 0 1 2 3: the mean is 1.5, the mean square 14 / 4 = 3.5, and the variance
    // 3.5 - 2.25 = 1.25.
    for (int j = 0; j < 128; ++j) Y[j] = float(j % 4);  // 0 1 2 3 ...
    GetE();
    EXPECT_FLOAT_EQ(E0, 1.5f);
    EXPECT_FLOAT_EQ(Ex, float(std::sqrt(1.25)));
}

TEST(KbGetGist, IntervalEdges) {
    SetStartValues();  // -5 ... 5 in 10 intervals: dt = 1
    Npixel = 128;
    // The expected intervals follow truncation towards zero: -5.5 lies at (-5.5 + 5) / 1 = -0.5,
    // which becomes 0, while -6 gives -1 and drops out. The upper edge 5 gives 10, one past the
    // last interval.
    struct Case {
        float value;
        int interval;  // -1: not counted
    } cases[] = {
        {-5.0f, 0}, {-5.5f, 0}, {-5.999f, 0}, {-6.0f, -1},  {-7.0f, -1}, {4.999f, 9}, {5.0f, -1},
        {0.0f, 5},  {-0.5f, 4}, {1e30f, -1},  {-1e30f, -1}, {kInf, -1},  {kNaN, -1},
    };
    for (const Case& c : cases) {
        // With every sample equal, the interval hit has density 128 / (128 * 1) = 1.
        for (int j = 0; j < 128; ++j) Y[j] = c.value;
        GetGist();
        for (int b = 0; b < NN; ++b)
            ASSERT_FLOAT_EQ(G[b], b == c.interval ? 1.0f : 0.0f) << c.value << " interval " << b;
    }
}

TEST(KbGetGist, DensityDividesByPointsAndWidth) {
    SetStartValues();
    Npixel = 128;
    NN = 4;
    Y0 = 0.0f;
    Y1 = 2.0f;  // dt = 0.5
    // 1.75 / 0.5 = 3.5 falls into interval 3, whose density is 96 / (128 * 0.5) = 1.5.
    for (int j = 0; j < 128; ++j) Y[j] = j < 32 ? 0.25f : 1.75f;
    GetGist();
    EXPECT_FLOAT_EQ(G[0], 0.5f);  // 32 / (128 * 0.5)
    EXPECT_FLOAT_EQ(G[1], 0.0f);
    EXPECT_FLOAT_EQ(G[3], 1.5f);
}

TEST(KbLawText, LinesOfTheTable) {
    // The arcsine line prints p1, the amplitude, before p0, the frequency. The 9 in the
    // exponential row shows that an unused parameter stays out of the text, and unknown kinds read
    // like an empty row.
    struct Case {
        int16_t kind;
        float p0, p1;
        const char* line;
    } cases[] = {
        {kUniform, -1.0f, 1.0f, "Равномерный :   Мин.= -1.000000; Макс.= 1.000000"},
        {kNormal, 0.0f, 2.5f, "Нормальный :   м=0.000000 ;   б=2.500000"},
        {kExponential, 2.0f, 9.0f, "Экспоненциальное  :  b=2.000000 "},
        {kArcsine, 2.0f, 1.5f, "Арксинуса  : 1.500000*cos(2*Pi*2.000000+random())"},
        {kPoisson, 4.0f, 0.0f, "Пуассона  : л=4.000000"},
        {kWeibull, 1.0f, 2.0f, "Вейбула  : b=1.000000  ; c=2.000000"},
        {kEmpty, 1.0f, 2.0f, "Пусто"},
        {7, 1.0f, 2.0f, "Пусто"},
        {-1, 1.0f, 2.0f, "Пусто"},
    };
    for (const Case& c : cases) EXPECT_EQ(LawLine(c.kind, c.p0, c.p1), c.line);
}

TEST(KbLawText, DialogLabels) {
    EXPECT_EQ(ParamLabel(kUniform, 0, 3.0f), "Минимальное значение  = 3.000000");
    EXPECT_EQ(ParamLabel(kUniform, 1, 4.0f), "Максимальное значение = 4.000000");
    // Unlike the other labels here, this one ends at the equals sign without the value.
    EXPECT_EQ(ParamLabel(kPoisson, 0, 4.0f), "Случайная величена  л  =");
    EXPECT_EQ(ParamLabel(kWeibull, 1, 2.0f), "Парамерт формы     c  = 2.000000");
    EXPECT_EQ(ParamCount(kExponential), 1);
    EXPECT_EQ(ParamCount(kArcsine), 2);
    EXPECT_EQ(ParamCount(kEmpty), 0);
}

TEST(KbLawText, AcceptanceRules) {
    // One-parameter laws ignore p1, so a NaN there is accepted. A uniform law needs finite bounds
    // with p0 below p1, but its span may exceed the float range, as -3e38 ... 3e38 does.
    struct Case {
        int16_t kind;
        float p0, p1;
        bool accepted;
    } cases[] = {
        {kUniform, 0, 1, true},          {kUniform, 3, 3, false},        {kUniform, 4, 3, false},
        {kUniform, -3e38f, 3e38f, true}, {kUniform, -kInf, 1, false},    {kUniform, 0, kNaN, false},
        {kNormal, -5, -2, true},         {kNormal, 0, kInf, false},      {kNormal, kNaN, 1, false},
        {kExponential, -2, kNaN, true},  {kExponential, kInf, 0, false}, {kArcsine, 1, 1, true},
        {kArcsine, 0, 1, false},         {kArcsine, 1, -1, false},       {kArcsine, kInf, 1, false},
        {kPoisson, 0.001f, kNaN, true},  {kPoisson, 0, 0, false},        {kPoisson, -1, 0, false},
        {kPoisson, 103.97f, 0, true},    {kPoisson, 103.98f, 0, false},  {kPoisson, 1e6f, 0, false},
        {kPoisson, kNaN, 0, false},      {kWeibull, 1, 2, true},         {kWeibull, 1, 0, false},
        {kWeibull, 0, 2, false},         {kWeibull, 1, kInf, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParamsAccepted(c.kind, c.p0, c.p1), c.accepted)
            << "kind " << c.kind << " " << c.p0 << " " << c.p1;
}

TEST(KbText, ScratchLineIsCutByCharacters) {
    // Each bound prints with 39 digits before the point, which makes the line far longer than the
    // 79 characters kept.
    const std::string line = LawLine(kUniform, -3e38f, 3e38f);
    ASSERT_GT(line.size(), 79u);
    FormatSt("%s", line.c_str());
    EXPECT_EQ(std::string(st), CutChars(line, 79));
    EXPECT_EQ(CutChars("Пусто", 3), "Пус");
    FormatSt("%s", std::string(100, 'x').c_str());
    EXPECT_EQ(std::string(st), std::string(79, 'x'));
    std::string letters;
    for (int i = 0; i < 100; ++i) letters += "ж";  // two bytes each
    FormatSt("%s", letters.c_str());
    EXPECT_EQ(std::string(st), CutChars(letters, 79));
    // 79 letters of two bytes make 158 bytes, so the limit counts characters, and st needs room
    // for these bytes plus the terminator.
    EXPECT_EQ(std::string(st).size(), 158u);
}

}  // namespace
