/*
 * Checks the conversions from double to 16 and 32-bit integers against a table of known results
 * and against a plain reference that truncates first, then the wrapping conversion by itself.
 * Values that do not fit, infinities and NaN are expected to give the type's minimum.
 */
#include "platform/util/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// One input with its result at both widths, since each has its own limits: 32768.0 is too big for
// 16 bits but converts exactly to 32.
struct Case {
    double value;
    int16_t as16;
    int32_t as32;
};

TEST(Convert, TruncatesTowardZeroAndYieldsIndefiniteOutOfRange) {
    const double inf = std::numeric_limits<double>::infinity();
    // The fraction is dropped before the range matters: -32768.9 still fits as -32768, while
    // -32769.0 does not.
    const Case cases[] = {
        {0.0, 0, 0},
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {32767.99, 32767, 32767},
        {-32768.9, -32768, -32768},
        {-32769.0, INT16_MIN, -32769},
        {-2147483648.9, INT16_MIN, INT32_MIN},
        {-0.9, 0, 0},
        {32768.0, INT16_MIN, 32768},
        {-40000.0, INT16_MIN, -40000},
        {1e38, INT16_MIN, INT32_MIN},
        {2147483647.5, INT16_MIN, 2147483647},
        {-2147483649.0, INT16_MIN, INT32_MIN},
        {inf, INT16_MIN, INT32_MIN},
        {-inf, INT16_MIN, INT32_MIN},
        {std::nan(""), INT16_MIN, INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(util::ToInt16(c.value), c.as16) << c.value;
        EXPECT_EQ(util::ToInt32(c.value), c.as32) << c.value;
    }
}

// The conversions as first written, truncating before the range check.
int16_t TruncatedToInt16(double value) {
    const double truncated = std::trunc(value);
    // Written as a negation so that NaN, which fails both comparisons, also returns here and never
    // reaches the cast.
    if (!(truncated >= INT16_MIN && truncated <= INT16_MAX)) return INT16_MIN;
    return static_cast<int16_t>(truncated);
}
int32_t TruncatedToInt32(double value) {
    const double truncated = std::trunc(value);
    if (!(truncated >= INT32_MIN && truncated <= INT32_MAX)) return INT32_MIN;
    return static_cast<int32_t>(truncated);
}

TEST(Convert, SameAsTruncatingFirstAroundEveryLimit) {
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> near(-2.0, 2.0);
    for (double limit : {0.0, 32767.0, -32768.0, 2147483647.0, -2147483648.0}) {
        for (int i = 0; i < 20000; ++i) {
            const double v = limit + near(gen);
            EXPECT_EQ(util::ToInt16(v), TruncatedToInt16(v)) << v;
            EXPECT_EQ(util::ToInt32(v), TruncatedToInt32(v)) << v;
        }
        // The first two are the outermost doubles that still truncate to the limit or toward it:
        // just under 32768 gives 32767, while 32768 itself is out of range.
        for (double v : {std::nextafter(limit + 1, -1e300), std::nextafter(limit - 1, 1e300),
                         limit + 1, limit - 1}) {
            EXPECT_EQ(util::ToInt16(v), TruncatedToInt16(v)) << v;
            EXPECT_EQ(util::ToInt32(v), TruncatedToInt32(v)) << v;
        }
    }
}

TEST(Convert, Wrap16WrapsLikeSixteenBitArithmetic) {
    EXPECT_EQ(util::Wrap16(32767 + 1), -32768);
    // One turn of 65536 is taken off, leaving 4464; ToInt16 would give INT16_MIN for the same
    // number.
    EXPECT_EQ(util::Wrap16(70000), 70000 - 65536);
    EXPECT_EQ(util::Wrap16(-32769), 32767);
}

}  // namespace
