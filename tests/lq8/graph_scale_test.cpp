#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "lq8/graph.h"
#include "tests/support/random.h"

namespace {

struct ScaleCase {
    float maxZ, minZ;
    float zs, z0, zm;
    int zi;
};

// The worked axes: (max, min) -> span, start, multiplier, exponent.
const ScaleCase kScales[] = {
    {10, -10, 2.4f, -1.2f, 10, 1}, {1, 0, 1.2f, 0, 1, 0},
    {0.39894f, 0, 4, 0, 0.1f, -1}, {5, -5, 1.2f, -0.6f, 10, 1},
    {3.3f, -2.7f, 8, -3, 1, 0},    {0.07f, 0.01f, 8, 1, 0.01f, -2},
    {9.7f, -9.9f, 2, -1, 10, 1},   {28.46f, -62.82f, 1.4f, -0.7f, 100, 2},
    {9, 0, 10, 0, 1, 0},    // a mantissa of 8 or more takes span 10
    {2, 0, 2.4f, 0, 1, 0},  // a mantissa of exactly 2 takes 2.4
};

TEST(Lq8GetScale, WorkedAxes) {
    for (const auto& c : kScales) {
        float zs, z0, zm;
        int16_t zi;
        lq8::GetScale(c.maxZ, c.minZ, &zs, &z0, &zm, &zi);
        SCOPED_TRACE(testing::Message() << c.minZ << " .. " << c.maxZ);
        EXPECT_FLOAT_EQ(zs, c.zs);
        EXPECT_NEAR(z0, c.z0, 1e-6);
        EXPECT_FLOAT_EQ(zm, c.zm);
        EXPECT_EQ(zi, c.zi);
    }
}

TEST(Lq8GetScale, EmptyOrBrokenRangeStaysFinite) {
    const float ranges[][2] = {{1, 1},          {0, 0},         {INFINITY, 0}, {NAN, NAN},
                               {3e38f, -3e38f}, {0, -INFINITY}, {NAN, 1},      {1, NAN}};
    for (const auto& r : ranges) {
        float zs, z0, zm;
        int16_t zi;
        lq8::GetScale(r[0], r[1], &zs, &z0, &zm, &zi);
        SCOPED_TRACE(testing::Message() << r[1] << " .. " << r[0]);
        EXPECT_GT(zs, 0);
        EXPECT_TRUE(std::isfinite(zs));
        // The start is a finite number near the minimum, or 0 when the
        // minimum is not a number (a start of -2^31 steps once printed
        // labels of -322122559.10).
        EXPECT_TRUE(std::isfinite(z0));
        if (std::isfinite(r[1]))
            EXPECT_NEAR(double(z0) * zm, r[1], 2.0 * zs * zm);
        else
            EXPECT_EQ(z0, 0);
    }
}

TEST(Lq8GetScale, StartRoundsDownWideningRoundsToNearest) {
    // -3.33 steps of 0.5 (span 4 over -1.666..0.4): the first placement takes -4 steps.
    float zs, z0, zm;
    int16_t zi;
    lq8::GetScale(0.3f, -1.6666f, &zs, &z0, &zm, &zi);
    EXPECT_LE(double(z0) * zm, -1.6666);
    EXPECT_GE((double(z0) + zs) * zm, 0.3);
}

// Slot N's frame of 340 x 210 pixels at (30, 30), over x from -10 to 10
// and y from 0 to 0.5.
void PlotOfSlot(int N) {
    lq8::WXN_[N] = 30;
    lq8::WXK_[N] = 370;
    lq8::WYN_[N] = 240;
    lq8::WYK_[N] = 30;
    lq8::GetScale(10, -10, &lq8::Xs_[N], &lq8::X0_[N], &lq8::Xm_[N], &lq8::Xi_[N]);
    lq8::GetScale(0.5f, 0, &lq8::Ys_[N], &lq8::Y0_[N], &lq8::Ym_[N], &lq8::Yi_[N]);
}

TEST(Lq8Mapping, ValuesToPixelsAndBack) {
    const int N = 36;
    PlotOfSlot(N);
    // x axis -12 .. 12 over 340 pixels, y axis 0 .. 0.6 over 210 pixels upwards.
    EXPECT_EQ(lq8::toWX(-12, N), 30);
    EXPECT_EQ(lq8::toWX(0, N), 200);
    // The far ends fall a hair short of the edge in single precision
    // (2.4f * 10 is a little above 24) and truncate to the pixel before it.
    EXPECT_EQ(lq8::toWX(12, N), 369);
    EXPECT_EQ(lq8::toWX(-1, N), 185);  // 30 + 11*340/24 = 185.83, truncated
    EXPECT_EQ(lq8::toWY(0, N), 240);
    EXPECT_EQ(lq8::toWY(0.6f, N), 29);
    EXPECT_EQ(lq8::toWY(0.5f, N), 65);
    EXPECT_EQ(lq8::toWX(100, N), 1616);  // outside the axis: outside the frame, not clipped
    for (float x : {-11.3f, -1.0f, 0.25f, 7.7f}) {
        EXPECT_LT(std::fabs(lq8::toX(lq8::toWX(x, N), N) - x), 24.0 / 340);
    }
    EXPECT_FLOAT_EQ(lq8::toY(240, N), 0);
    EXPECT_FLOAT_EQ(lq8::toY(30, N), 0.6f);
}

// A curve's values mapped many at once in vector lanes give the pixels of
// the value-by-value mapping: in and far beyond the axis, at the edges of the
// 16-bit range (where the pixel becomes INT16_MIN), infinities and NaN, and
// counts that leave lanes over.
TEST(Lq8Mapping, ManyValuesAtOnceMapAsOneAtATime) {
    const int N = 37;
    PlotOfSlot(N);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    std::vector<float> v = {0, -12, 12, kInf, -kInf, std::nanf(""), 1e30f, -1e30f};
    // Values whose pixels lie next to the ends of the 16-bit range, on both axes.
    for (int p : {32766, 32767, 32768, -32768, -32769, -32770}) {
        for (float w : {lq8::toX(p, N), lq8::toY(p, N)})
            v.insert(v.end(), {w, std::nextafter(w, kInf), std::nextafter(w, -kInf)});
    }
    lqtest::SeededRandom random(37);
    for (int i = 0; i < 997; ++i) {
        const double scale = std::pow(10.0, random.Between(-3, 5));
        v.push_back(static_cast<float>(random.Signed() * scale));
    }
    int outside = 0;
    for (int n : {int(v.size()), 1, 2, 3, 5, 7}) {
        std::vector<int> xs(size_t(n), -1), ys(size_t(n), -1);
        lq8::ToPixels(lq8::XMap(N), v.data(), n, xs.data());
        lq8::ToPixels(lq8::YMap(N), v.data(), n, ys.data());
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(xs[size_t(k)], lq8::toWX(v[size_t(k)], N)) << v[size_t(k)];
            EXPECT_EQ(ys[size_t(k)], lq8::toWY(v[size_t(k)], N)) << v[size_t(k)];
            outside += xs[size_t(k)] == INT16_MIN;
        }
    }
    EXPECT_GT(outside, 0);
}

}  // namespace
