#include "platform/util/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Case {
    double value;
    int16_t as16;
    int32_t as32;
};

TEST(Convert, TruncatesTowardZeroAndYieldsIndefiniteOutOfRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.0, 0, 0},
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {32767.99, 32767, 32767},
        {-32768.9, -32768, -32768},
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

TEST(Convert, Wrap16WrapsLikeSixteenBitArithmetic) {
    EXPECT_EQ(util::Wrap16(32767 + 1), -32768);
    EXPECT_EQ(util::Wrap16(70000), 70000 - 65536);
    EXPECT_EQ(util::Wrap16(-32769), 32767);
}

}  // namespace
