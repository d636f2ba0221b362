// Sample mean and deviation, and the histogram scaled as a density.
#include <cmath>
#include <limits>

#include "tests/lq8model/model_fixture.h"

namespace {

using namespace lq8;

using Lq8Gist = ModelTest;

void Fill(std::initializer_list<float> values) {
    int i = 0;
    for (float v : values) Y[i++] = v;
}

TEST_F(Lq8Gist, DeviationDividesByThePointCount) {
    Resize(2);
    Fill({0.0f, 2.0f});
    GetE();
    EXPECT_EQ(E0, 1.0f);
    EXPECT_EQ(Ex, 1.0f);
}

TEST_F(Lq8Gist, MeanIsSummedInFloatOfScaledSamples) {
    Resize(3);
    Fill({0.1f, 0.2f, 0.7f});
    GetE();
    float e = 0.0f;
    for (float v : {0.1f, 0.2f, 0.7f}) e = static_cast<float>(double(v) / 3 + e);
    EXPECT_EQ(E0, e);
}

TEST_F(Lq8Gist, ConstantRealisation) {
    Resize(128, 16);
    for (int i = 0; i < 128; ++i) Y[i] = 3.5f;
    GetE();
    EXPECT_EQ(E0, 3.5f);
    EXPECT_EQ(Ex, 0.0f);
    GetGist();
    const float h = static_cast<float>((double(3.501f) - 3.499f) / 15);
    EXPECT_EQ(GA[0], 3.499f);
    int filled = -1;
    for (int i = 0; i < 16; ++i)
        if (G[i] != 0) {
            EXPECT_EQ(filled, -1) << "a second interval is filled";
            filled = i;
        }
    EXPECT_TRUE(filled == 7 || filled == 8) << filled;
    EXPECT_FLOAT_EQ(G[filled], 1.0f / h);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Lq8Gist, ThreeIntervals) {
    Resize(6, 3);
    Fill({0.0f, 0.9f, 1.0f, 1.1f, 1.9f, 2.0f});
    GetGist();
    // h = 1: [0, 1) holds 0 and 0.9, [1, 2) holds 1, 1.1, 1.9, and the maximum
    // falls into the last interval.
    EXPECT_EQ(GA[0], 0.0f);
    EXPECT_EQ(GA[1], 1.0f);
    EXPECT_EQ(GA[2], 2.0f);
    EXPECT_FLOAT_EQ(G[0], 2.0f / 6);
    EXPECT_FLOAT_EQ(G[1], 3.0f / 6);
    EXPECT_FLOAT_EQ(G[2], 1.0f / 6);
}

TEST_F(Lq8Gist, HistogramIsADensityForEveryLaw) {
    AddLaw(ZAK_NORMAL, 1.0f, 2.0f);
    AddLaw(ZAK_EXPONENT, 0.5f);
    AddLaw(ZAK_PUASSON, 3.0f);
    AddLaw(ZAK_FOTO, 1.0f, 4.0f);
    for (int run = 0; run < 5; ++run) {
        Val();
        GetGist();
        float mn, mx;
        GetMinMax(Y, mn, mx, Npixel);
        const double h = static_cast<float>((double(mx) - mn) / (NN - 1));
        double area = 0;
        for (int i = 0; i < NN; ++i) area += G[i] * h;
        EXPECT_NEAR(area, 1.0, 1e-5);
        EXPECT_EQ(GA[0], mn);
        EXPECT_NEAR(GA[NN - 1], mx, h * 1e-3);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Lq8Gist, NonFiniteSamplesReportEachMessageOnce) {
    const float inf = std::numeric_limits<float>::infinity();
    // Every sample infinite: the range is not a number and every index is
    // "integer indefinite", below 0.
    for (int i = 0; i < Npixel; ++i) Y[i] = inf;
    GetGist();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "<0)");
    for (int i = 0; i < NN; ++i) ASSERT_FALSE(G[i] < 0);

    // Finite samples with an infinite maximum: the finite ones index 0, the
    // infinite ones are not a number.
    messages.clear();
    for (int i = 0; i < Npixel; ++i) Y[i] = i % 2 ? inf : 1.0f;
    GetGist();
    EXPECT_LE(messages.size(), 2u);

    // A huge finite range overflows the index to "integer indefinite" too.
    messages.clear();
    for (int i = 0; i < Npixel; ++i) Y[i] = i % 2 ? 3e38f : -3e38f;
    Resize(Npixel, 3);
    for (int i = 0; i < Npixel; ++i) Y[i] = i % 2 ? 3e38f : -3e38f;
    GetGist();
    EXPECT_LE(messages.size(), 2u);
}

TEST_F(Lq8Gist, HugeLawsEndInTheMessagesNotInACrash) {
    AddLaw(ZAK_NORMAL, 3e38f, 3e38f);
    AddLaw(ZAK_NORMAL, 3e38f, 3e38f);
    Val();
    GetGist();
    GetE();
    EXPECT_FALSE(messages.empty());
    EXPECT_LE(messages.size(), 2u);
    for (const std::string& m : messages) EXPECT_TRUE(m == "<0)" || m == ">=NN") << m;
}

}  // namespace
