// The portable elementary functions of the browser's build against the GNU C
// library of the desktop, which they stand in for: exp, log, pow and log10
// bit for bit; cos and sin at every angle of the transform bit for bit, elsewhere
// correctly rounded (the library's result or one unit in the last place
// from it, rarely).
#include "classes/libm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "classes/bpf.h"

namespace {

uint64_t Bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

bool Same(double a, double b) {
    return Bits(a) == Bits(b) || (std::isnan(a) && std::isnan(b));
}

#if defined(__GLIBC__) && defined(__x86_64__)

// The GNU library takes its fused-multiply-add variants only where the
// processor has the instructions.
bool LibraryFuses() {
    return __builtin_cpu_supports("fma") && __builtin_cpu_supports("avx2");
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();
const std::vector<double> kSpecial = {0.0,       -0.0,      1.0,    -1.0,   2.0,     0.5, -2.0,
                                      kInf,      -kInf,     kNan,   1e-310, -1e-310, 3.0, -3.0,
                                      1e300,     -1e300,    1e-300, 709.8,  -745.2,  0.1, -0.5,
                                      1.0000001, 0.9999999, 1024.5, -1075.0};

// Arguments spread over the binary magnitudes 2^lo ... 2^hi.
double Magnitude(std::mt19937_64& rng, int lo, int hi) {
    std::uniform_real_distribution<double> m(1, 2);
    return std::ldexp(m(rng), lo + int(rng() % uint64_t(hi - lo)));
}

TEST(Libm, ExpLogPowLog10GiveTheLibrarysBits) {
    if (!LibraryFuses()) GTEST_SKIP() << "the library uses its variants without fused multiply-add";
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> u(0, 1);
    int bad = 0;
    auto check = [&](const char* name, double got, double want, double x, double y) {
        if (!Same(got, want) && ++bad <= 5)
            ADD_FAILURE() << name << "(" << x << ", " << y << "): " << got << ", library " << want;
    };
    for (int i = 0; i < 300000; ++i) {
        // exp over its whole range (the subnormal and overflow ends included).
        const double e = u(rng) * 1500 - 750;
        check("exp", classes::FmaExp(e), std::exp(e), e, 0);
        // log of every magnitude, and near 1 where it takes its own path.
        const double l = i % 3 ? Magnitude(rng, -1074, 1023) : 1 + (u(rng) - 0.5) * 0.2;
        check("log", classes::FmaLog(l), std::log(l), l, 0);
        // pow with results over the whole range, negative bases with whole exponents.
        double x = Magnitude(rng, -1074, 1023), y = u(rng) * 6 - 3;
        if (i % 2) {
            x = -x;
            y = std::round(y * 10);
        }
        check("pow", classes::FmaPow(x, y), std::pow(x, y), x, y);
        // Bases near 1 too, where the logarithm's table ends meet.
        const double b = i % 7 ? Magnitude(rng, -20, 14) : 1 + (u(rng) - 0.5) * 1e-3;
        const double c = u(rng) * 40 - 20;
        check("pow", classes::FmaPow(b, c), std::pow(b, c), b, c);
    }
    for (int i = 0; i < 100000; ++i) {
        const double x = Magnitude(rng, -1074, 1023);
        check("log10", classes::FmaLog10(x), std::log10(x), x, 0);
    }
    for (double x : {1.0, 10.0, 100.0, 1e22, 1e23, 0.1, 0.001})
        check("log10", classes::FmaLog10(x), std::log10(x), x, 0);
    for (double x : kSpecial) {
        check("log10", classes::FmaLog10(x), std::log10(x), x, 0);
        check("exp", classes::FmaExp(x), std::exp(x), x, 0);
        check("log", classes::FmaLog(x), std::log(x), x, 0);
        for (double y : kSpecial) check("pow", classes::FmaPow(x, y), std::pow(x, y), x, y);
    }
    EXPECT_EQ(bad, 0);
}

TEST(Libm, CosSinGiveTheLibrarysBitsAtTheTransformsAngles) {
    // The angles of classes::Bpf's tables, for every length and direction.
    int bad = 0;
    classes::ForEachTableAngle([&bad](double w, int n, int nw) {
        if ((!Same(classes::RoundedCos(w), std::cos(w)) ||
             !Same(classes::RoundedSin(w), std::sin(w))) &&
            ++bad <= 5)
            ADD_FAILURE() << "angle " << w << " (N " << n << ", NW " << nw << ")";
    });
    EXPECT_EQ(bad, 0) << "the library's results at these angles belong in the exceptions of "
                         "classes/libm_rounded.cpp";
}

TEST(Libm, CosSinAreTheNearestDoubles) {
    // The x87's long double (64 bits) decides the nearest double wherever
    // its value is clearly away from the midpoint between two doubles:
    // phases, small arguments and arguments near multiples of pi/2.
    std::mt19937_64 rng(13);
    std::uniform_real_distribution<double> phase(-2000, 2000), m(1, 2);
    int bad = 0;
    for (int i = 0; i < 300000; ++i) {
        double x = phase(rng);
        if (i % 3 == 1) x = std::ldexp(m(rng), int(rng() % 45) - 35);
        if (i % 3 == 2)
            x = 1.5707963267948966 * double(rng() % 2000) +
                std::ldexp(m(rng), -int(rng() % 40) - 1);
        for (int which = 0; which < 2; ++which) {
            const long double exact = which ? sinl(x) : cosl(x);
            const double nearest = static_cast<double>(exact);
            const long double other = std::nextafter(nearest, exact > nearest ? kInf : -kInf);
            const long double midpoint = (nearest + other) / 2;
            if (std::fabs(exact - midpoint) < std::fabs(exact) * 0x1p-60L) continue;  // undecided
            const double ours = which ? classes::RoundedSin(x) : classes::RoundedCos(x);
            if (!Same(ours, nearest) && ++bad <= 5)
                ADD_FAILURE() << (which ? "sin " : "cos ") << x << ": " << ours << ", nearest "
                              << nearest;
        }
    }
    EXPECT_EQ(bad, 0);
}

TEST(Libm, CosSinElsewhereAreAtMostOneUnitFromTheLibrary) {
    std::mt19937_64 rng(12);
    std::uniform_real_distribution<double> phase(-2000, 2000);
    int differ = 0, far = 0;
    const int points = 200000;
    for (int i = 0; i < points; ++i) {
        const double x = phase(rng);
        for (auto [ours, theirs] : {std::pair{classes::RoundedCos(x), std::cos(x)},
                                    std::pair{classes::RoundedSin(x), std::sin(x)}}) {
            if (Same(ours, theirs)) continue;
            ++differ;
            if (std::nextafter(theirs, ours) != ours && ++far <= 5)
                ADD_FAILURE() << x << ": " << ours << ", library " << theirs;
        }
    }
    EXPECT_EQ(far, 0);
    // The library is correctly rounded for all but about one argument in a
    // thousand; many more would mean our rounding is wrong.
    EXPECT_LT(differ, 2 * points / 200);
    for (double x : kSpecial) {
        EXPECT_TRUE(Same(classes::RoundedCos(x), std::cos(x))) << x;
        EXPECT_TRUE(Same(classes::RoundedSin(x), std::sin(x))) << x;
    }
}

#endif

}  // namespace
