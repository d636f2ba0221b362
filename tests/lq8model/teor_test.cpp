// Theoretical densities of the laws and the density of their sum.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "lq8/teor_fx.h"
#include "tests/lq8model/model_fixture.h"

namespace {

using namespace lq8;

using Lq8Teor = ModelTest;

struct DensityCase {
    int16_t kind;
    float p1, p2, x;
    double value;
};

TEST_F(Lq8Teor, DensityOfOneLaw) {
    dt = 20.0f / 1024;
    const double pi = 3.141592653589793;
    const DensityCase cases[] = {
        {ZAK_RAVNOM, 1, 3, 1, 0.5},
        {ZAK_RAVNOM, 1, 3, 3, 0.5},
        {ZAK_RAVNOM, 1, 3, 0.999f, 0},
        {ZAK_RAVNOM, 1, 3, 3.001f, 0},
        {ZAK_NORMAL, 0, 1, 0, 0.3989422804014327},
        {ZAK_NORMAL, 0, -1, 0, 0.3989422804014327},  // the scale's sign does not matter
        {ZAK_NORMAL, 2, 0.5f, 2.5f, 0.4839414490382867},
        {ZAK_EXPONENT, 2, 0, 0, 0.5},
        {ZAK_EXPONENT, 2, 0, -1e-6f, 0},
        {ZAK_EXPONENT, 2, 0, 2, 0.5 * std::exp(-1.0)},
        {ZAK_EXPONENT, -2, 0, -2, 0.5 * std::exp(-1.0)},  // samples of b < 0 are negative
        {ZAK_EXPONENT, -2, 0, 1, 0},
        {ZAK_ARCSIN, 5, 2, 0, 1 / (2 * pi)},
        {ZAK_ARCSIN, 5, -2, 1, 1 / (pi * std::sqrt(3.0))},
        {ZAK_ARCSIN, 5, 2, 2, 0},
        {ZAK_ARCSIN, 5, 2, -2.5f, 0},
        {ZAK_VEYBUL, 2, 1, 0, 0.5},
        {ZAK_VEYBUL, 2, 3, 0, 0},
        {ZAK_VEYBUL, 2, 3, -1, 0},
        {ZAK_VEYBUL, 2, 3, 1, (3 / 8.0) * 1 * std::exp(-1 / 8.0)},
        {ZAK_EMPTY, 1, 1, 0, 0},
        {ZAK_FILE, 1, 1, 0, 1},
        {999, 1, 1, 5, 1},
    };
    for (const DensityCase& c : cases) {
        ZT.ClearAll();
        AddLaw(c.kind, c.p1, c.p2);
        EXPECT_FLOAT_EQ(TeorPlotnost(c.x, 0), static_cast<float>(c.value))
            << c.kind << " " << c.p1 << " " << c.p2 << " at " << c.x;
    }
}

TEST_F(Lq8Teor, WeibullStaysFiniteAtZero) {
    dt = 20.0f / 1024;
    AddLaw(ZAK_VEYBUL, 1.0f, 0.5f);
    const float at0 = TeorPlotnost(0.0f, 0);
    EXPECT_TRUE(std::isfinite(at0));
    // The point at 0 carries the mass of [0, dt/2).
    EXPECT_FLOAT_EQ(at0 * dt, static_cast<float>(1 - std::exp(-std::sqrt(dt / 2.0))));
    EXPECT_GT(at0, TeorPlotnost(dt, 0));
}

TEST_F(Lq8Teor, TelegraphSpikes) {
    const double e = 20.0 / (2 * 1024);
    AddLaw(ZAK_SYNCHRO, 2.0f, 0.3f, 10.0f);
    const float plus = TeorPlotnost(2.0f, 0), minus = TeorPlotnost(-2.0f, 0);
    EXPECT_FLOAT_EQ(minus / plus, 7.0f / 3.0f);
    EXPECT_FLOAT_EQ(plus * 2 * e, 0.3f);  // each spike's area is its probability
    for (double x : {2 + e, 2 - e, -2 + e, -2 - e, 0.0, 3.0})
        EXPECT_EQ(TeorPlotnost(static_cast<float>(x), 0), 0.0f) << x;
    ZT.ClearAll();
    AddLaw(ZAK_FOTO, 2.0f, 10.0f);
    EXPECT_EQ(TeorPlotnost(2.0f, 0), TeorPlotnost(-2.0f, 0));
    EXPECT_FLOAT_EQ(TeorPlotnost(2.0f, 0) * 2 * e, 0.5f);
    // Level 0: both windows coincide and hold the whole mass.
    for (int16_t kind : {ZAK_FOTO, ZAK_SYNCHRO}) {
        ZT.ClearAll();
        AddLaw(kind, 0.0f, 0.3f, 10.0f);
        EXPECT_FLOAT_EQ(TeorPlotnost(0.0f, 0) * 2 * e, 1.0f) << kind;
    }
    // The half-width follows the point count of the moment.
    Npixel = 128;
    ZT.ClearAll();
    AddLaw(ZAK_SYNCHRO, 2.0f, 0.3f, 10.0f);
    EXPECT_GT(TeorPlotnost(2.05f, 0), 0.0f);
    EXPECT_FLOAT_EQ(TeorPlotnost(2.0f, 0) * 2 * (20.0 / 256), 0.3f);
}

TEST_F(Lq8Teor, PoissonSpikesCarryTheProbabilities) {
    dt = 0.25f;
    AddLaw(ZAK_PUASSON, 2.0f);
    const double e2 = std::exp(-2.0);
    struct Case {
        float x;
        double p;
    };
    const Case cases[] = {
        {0.0f, e2},
        {-0.125f, e2},  // the window [m - dt/2, m + dt/2)
        {0.124f, e2},
        {0.125f, 0},
        {-0.126f, 0},
        {1.0f, 2 * e2},
        {0.9f, 2 * e2},  // just below 1 the spike is still that of 1
        {3.0f, 8 * e2 / 6},
        {0.5f, 0},
        {9.0f, std::pow(2.0, 9) * e2 / 362880},  // past 7! without the 16-bit wrap
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TeorPlotnost(c.x, 0) * dt, static_cast<float>(c.p)) << c.x;
    ZT.ClearAll();
    AddLaw(ZAK_PUASSON, -1.0f);  // such a law is always 0
    EXPECT_FLOAT_EQ(TeorPlotnost(0.0f, 0) * dt, 1.0f);
    EXPECT_EQ(TeorPlotnost(1.0f, 0), 0.0f);
    // A grid step wider than 1 gathers several values in one window.
    dt = 4.0f;
    ZT.ClearAll();
    AddLaw(ZAK_PUASSON, 2.0f);
    EXPECT_FLOAT_EQ(TeorPlotnost(0.0f, 0) * dt, static_cast<float>(e2 * (1 + 2 + 2)));
}

TEST_F(Lq8Teor, OneLawIsItsOwnSum) {
    AddLaw(ZAK_NORMAL, 0.5f, 1.5f);
    EXPECT_EQ(TeorZakSum(), 0);
    EXPECT_EQ(dt, 20.0f / 1024);
    EXPECT_EQ(TZSX[0], -10.0f);
    EXPECT_EQ(TZSX[1023], static_cast<float>(-10 + 1023 * 20.0 / 1024));
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(TZSY[i], TeorPlotnost(TZSX[i], 0));
}

TEST_F(Lq8Teor, EmptyTableGivesZeros) {
    TeorZakSum();
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(TZSY[i], 0.0f);
}

// Two uniform laws on [-1, 1]: the triangle on [-2, 2] with its peak 1/2.
void ExpectTriangle(int n) {
    const double step = 20.0 / n;
    for (int i = 0; i < n; ++i) {
        const double x = TZSX[i];
        const double triangle = std::max(0.0, (2 - std::fabs(x)) / 4);
        ASSERT_NEAR(TZSY[i], triangle, 2 * step / 2 + 1e-4) << n << " at " << x;
    }
    double area = 0;
    for (int i = 0; i < n; ++i) area += TZSY[i] * step;
    // Both ends of each uniform law are sampled: the area overshoots by
    // about a grid step per law.
    EXPECT_NEAR(area, 1.0, 2 * step + 0.01) << n;
}

TEST_F(Lq8Teor, TwoUniformLawsMakeATriangle) {
    // Powers of two go through the transform; 1000 and 777 points (possible
    // only through a signal file) are summed directly.
    for (int n : {128, 1024, 4096, 1000, 777}) {
        Resize(n);
        ZT.ClearAll();
        AddLaw(ZAK_RAVNOM, -1.0f, 1.0f);
        AddLaw(ZAK_RAVNOM, -1.0f, 1.0f);
        TeorZakSum();
        ExpectTriangle(n);
        if (n % 2 == 0) {
            EXPECT_NEAR(TZSY[n / 2], 0.5, 0.02) << n;
        }
    }
}

TEST_F(Lq8Teor, TwoNormalLawsOnBothPaths) {
    // 1024 points go through the transform, 1000 are summed directly; both
    // give the normal density of variance 2.
    for (int n : {1024, 1000}) {
        Resize(n);
        ZT.ClearAll();
        AddLaw(ZAK_NORMAL, 0.0f, 1.0f);
        AddLaw(ZAK_NORMAL, 0.0f, 1.0f);
        TeorZakSum();
        for (int i = 0; i < n; ++i) {
            const double x = TZSX[i];
            const double expected = std::exp(-x * x / 4) / std::sqrt(4 * 3.141592653589793);
            ASSERT_NEAR(TZSY[i], expected, 2e-6) << n << " at " << x;
        }
    }
}

TEST_F(Lq8Teor, SumOfDiscreteLawsLiesOnTheHistogram) {
    AddLaw(ZAK_PUASSON, 2.0f);
    AddLaw(ZAK_SYNCHRO, 1.0f, 0.3f, 8.0f);
    TeorZakSum();
    double area = 0;
    for (int i = 0; i < Npixel; ++i) area += TZSY[i] * dt;
    EXPECT_NEAR(area, 1.0, 1e-3);
    // The sum takes the values k + 1 and k - 1: the spike at 3 + 1 holds
    // P(3) * 0.3 + P(5) * 0.7.
    const double e2 = std::exp(-2.0);
    const double p3 = e2 * 8 / 6, p5 = e2 * 32 / 120;
    double at4 = 0;
    for (int i = 0; i < Npixel; ++i)
        if (std::fabs(TZSX[i] - 4.0) < 0.1) at4 += TZSY[i] * dt;
    EXPECT_NEAR(at4, p3 * 0.3 + p5 * 0.7, 1e-3);
}

TEST_F(Lq8Teor, HugeParametersStayWithinTheFloats) {
    AddLaw(ZAK_NORMAL, 3e38f, 3e38f);
    AddLaw(ZAK_VEYBUL, 3e38f, 1e-30f);
    AddLaw(ZAK_ARCSIN, 3e38f, 3e38f);
    AddLaw(ZAK_PUASSON, 100.0f);
    AddLaw(ZAK_RAVNOM, -3e38f, 3e38f);
    Y0 = -3e38f;
    Y1 = 3e38f;
    EXPECT_EQ(TeorZakSum(), 0);
}

// The sum as the last call left it: grid, density and step.
struct SumState {
    std::vector<float> x, y;
    float step;
    bool operator==(const SumState& o) const {
        return x.size() == o.x.size() && y.size() == o.y.size() &&
               std::memcmp(x.data(), o.x.data(), x.size() * sizeof(float)) == 0 &&
               std::memcmp(y.data(), o.y.data(), y.size() * sizeof(float)) == 0 &&
               std::memcmp(&step, &o.step, sizeof step) == 0;
    }
};

SumState Sum() {
    EXPECT_EQ(TeorZakSum(), 0);
    return {{TZSX, TZSX + Npixel}, {TZSY, TZSY + Npixel}, dt};
}

SumState FreshSum() {
    ForgetTeorZakSum();
    return Sum();
}

TEST_F(Lq8Teor, RememberedSumHasTheBitsOfAFreshOne) {
    AddLaw(ZAK_NORMAL, 0.0f, 1.0f);
    AddLaw(ZAK_PUASSON, 3.0f);
    AddLaw(ZAK_RAVNOM, -1.0f, 2.0f);
    // After each change of what the sum depends on, the next call gives what
    // a call with nothing remembered gives; so does a call with no change
    // after the arrays were overwritten or allocated anew.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"none", [] {}},
        {"overwritten",
         [] {
             std::fill(TZSY, TZSY + Npixel, 7.0f);
             std::fill(TZSX, TZSX + Npixel, 7.0f);
             dt = 7;
         }},
        {"Y0", [] { Y0 = -4.0f; }},
        {"Y1", [] { Y1 = 6.5f; }},
        {"p1", [] { ZT.p1[1] = 2.0f; }},
        {"p2", [] { ZT.p2[0] = 0.5f; }},
        {"p2 sign of zero", [] { ZT.p1[0] = -0.0f; }},
        {"kind",
         [] {
             ZT.t[2] = ZAK_EXPONENT;
             ZT.p1[2] = 1.0f;
         }},
        {"law added",
         [] {
             ZT.Add(ZAK_VEYBUL);
             ZT.setP1(1);
             ZT.setP2(2);
         }},
        {"law removed",
         [] {
             ZT.CurrentPos = 0;
             ZT.Delete();
         }},
        {"unused p3", [] { ZT.p3[0] = 9.0f; }},
    };
    for (const auto& [name, change] : changes) {
        Sum();
        change();
        const SumState got = Sum();
        EXPECT_TRUE(got == FreshSum()) << name;
    }
    for (int npixel : {512, 2048, 1000}) {
        Sum();
        Resize(npixel);
        const SumState got = Sum();
        EXPECT_TRUE(got == FreshSum()) << npixel << " points";
    }
}

}  // namespace
