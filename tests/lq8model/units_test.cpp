// Small shared units: exponent of a point count, factorial, integer power,
// range scan and the text of float fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "classes/factoria.h"
#include "classes/floatio.h"
#include "classes/log2.h"
#include "classes/minmax.h"
#include "classes/poisson.h"
#include "classes/pow.h"

namespace {

TEST(Log2, PowersOfTwoAndEverythingElse) {
    for (int m = 0; m <= 13; ++m) EXPECT_EQ(classes::Log2(1 << m), m);
    for (int x : {0, -1, -4096, 3, 100, 4095, 4097, 16384, 32768, 65536})
        EXPECT_EQ(classes::Log2(x), -1) << x;
}

TEST(Factorial, ExactUpToSevenThenWraps) {
    const int16_t exact[] = {1, 1, 2, 6, 24, 120, 720, 5040};
    for (int x = 0; x <= 7; ++x) EXPECT_EQ(classes::factorial(int16_t(x)), exact[x]);
    EXPECT_EQ(classes::factorial(8), int16_t(40320 - 65536));  // -25216
    EXPECT_EQ(classes::factorial(-3), 1);
    // 17! keeps its low 16 bits: 355687428096000 mod 65536 is 32768 -> -32768.
    EXPECT_EQ(classes::factorial(17), int16_t(-32768));
    EXPECT_EQ(classes::factorial(32767), 0);  // from 17 on the product has 16 factors of 2
}

TEST(Pow, RepeatedSingleMultiplication) {
    EXPECT_EQ(classes::Pow(2, 10), 1024.0f);
    EXPECT_EQ(classes::Pow(2, 0), 1.0f);
    EXPECT_EQ(classes::Pow(2, -3), 1.0f);
    EXPECT_EQ(classes::Pow(-1.5f, 3), -3.375f);
    float r = 1.0f;
    for (int n = 0; n < 7; ++n) r *= 1.1f;
    EXPECT_EQ(classes::Pow(1.1f, 7), r);
    EXPECT_TRUE(std::isinf(classes::Pow(1e20f, 2)));
}

TEST(GetMinMax, ScansAndWidensAnEmptyRange) {
    const float equal[] = {2, 2, 2, 2, 2};
    float mn = 0, mx = 0;
    EXPECT_EQ(classes::GetMinMax(equal, mn, mx, 5), 0);
    EXPECT_EQ(mn, 1.999f);
    EXPECT_EQ(mx, 2.001f);
    const float mixed[] = {3, -1, 7, 0.5f, -4, 2};
    classes::GetMinMax(mixed, mn, mx, 6);
    EXPECT_EQ(mn, -4.0f);
    EXPECT_EQ(mx, 7.0f);
    classes::GetMinMax(mixed, mn, mx, 2);  // only the first N values count
    EXPECT_EQ(mn, -1.0f);
    EXPECT_EQ(mx, 3.0f);
    classes::GetMinMax(mixed, mn, mx, 0);
    EXPECT_EQ(mn, -0.001f);
    EXPECT_EQ(mx, 0.001f);
}

struct ParseCase {
    const char* text;
    float value;
};

TEST(FloatText, ReadsLikeAtofOnTheFirstEightCharacters) {
    const ParseCase cases[] = {
        {"1,5", 1.0f},
        {"abc", 0.0f},
        {"123456789", 12345678.0f},
        {"", 0.0f},
        {"   -2.5", -2.5f},
        {"+.5", 0.5f},
        {"5.", 5.0f},
        {".", 0.0f},
        {"-", 0.0f},
        {"1e3", 1000.0f},
        {"1E-2x", 0.01f},
        {"1e", 1.0f},
        {"2e+", 2.0f},
        {"3e-q", 3.0f},
        {"\t7", 7.0f},
        {"12345.6789", 12345.67f},  // only "12345.67" is read
        {"0.1", 0.1f},
        {"-0", -0.0f},
        {"0x10", 0.0f},
        {"nan", 0.0f},
        {"inf", 0.0f},
        {"-inf", 0.0f},
        {"1e-50", 0.0f},
        {"1e-9999", 0.0f},
        {"9e9999", INFINITY},
        {"1e39", INFINITY},
        {"-1e39", -INFINITY},
        {"3.4e38", 3.4e38f},
        {"1,5e3", 1.0f},
        {"  12345678", 123456.0f},
    };
    for (const ParseCase& c : cases) {
        const float got = classes::TextToFloat(c.text);
        EXPECT_EQ(got, c.value) << '"' << c.text << '"';
        EXPECT_EQ(std::signbit(got), std::signbit(c.value)) << '"' << c.text << '"';
    }
    EXPECT_FALSE(classes::IsFiniteFloat(classes::TextToFloat("1e39")));
    EXPECT_TRUE(classes::IsFiniteFloat(classes::TextToFloat("1e38")));
}

TEST(FloatText, RoundsTheDecimalToDoubleThenToFloat) {
    // 0.1 read as double then rounded to float equals the float literal.
    EXPECT_EQ(classes::TextToFloat("0.1"), static_cast<float>(0.1));
    EXPECT_EQ(classes::TextToFloat("1.000001"), static_cast<float>(1.000001));
}

struct FormatCase {
    float value;
    const char* text;
};

// The Poisson bound is exactly where L = e^(-lambda), rounded to float as
// both generators form it, stops being a positive float.
TEST(PoissonBound, LastLambdaWhoseLimitIsAPositiveFloat) {
    const auto limit = [](float lambda) { return static_cast<float>(std::exp(-double(lambda))); };
    EXPECT_GT(limit(classes::kPoissonMaxLambda), 0.0f);
    EXPECT_EQ(limit(std::nextafter(classes::kPoissonMaxLambda, 200.0f)), 0.0f);
}

TEST(FloatText, FormatsThreeDecimalsAndKeepsLongValuesReadable) {
    const FormatCase cases[] = {
        {0.0f, "0.000"},
        {1.5f, "1.500"},
        {-2.0f, "-2.000"},
        {-9999.999f, "-9999.999"},
        {99999.99f, "99999.992"},
        {0.0004f, "0.000"},
        {-0.0004f, "-0.000"},
        // Past 9 characters: the 8 characters that read back as the value,
        // or that come nearest.
        {123456.7f, "123456.7"},
        {-123456.7f, "-123457"},
        {12345678.0f, "12345678"},
        {1e9f, "1e9"},
        {-1.5e20f, "-1.5e20"},
        {3.4e38f, "3.4e38"},
        {INFINITY, "inf"},
        {-INFINITY, "-inf"},
        {NAN, "nan"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(classes::FloatToText(c.value), c.text) << c.value;
}

// A long value is shown as a text that reads back as itself where 8
// characters can hold one, else as the nearest float 8 characters can give:
// the largest float is no infinity, and OK on an untouched field keeps it.
TEST(FloatText, LongValuesReadBackAsThemselvesOrTheNearest) {
    constexpr float kMax = std::numeric_limits<float>::max();
    const FormatCase cases[] = {
        {classes::TextToFloat("34028e34"), "34028e34"},  // typed, shown, read: the same
        {kMax, "34028e34"},
        {-kMax, "-3402e35"},
        {123456792.0f, "123457e3"},  // nearer than 1.2346e8
        {-1e38f, "-1e38"},
    };
    for (const FormatCase& c : cases) {
        const std::string text = classes::FloatToText(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        const float back = classes::TextToFloat(text);
        EXPECT_TRUE(std::isfinite(back)) << text;
        // Shown again, the value read back is shown as the same text.
        EXPECT_EQ(classes::FloatToText(back), text) << c.value;
    }
}

// Over the whole float range: the text fits the field, reads back finite,
// and a long value reads back within a few units of its fifth digit.
TEST(FloatText, EveryMagnitudeReadsBackFiniteAndNear) {
    for (int e = -45; e <= 38; ++e) {
        for (float m : {1.0f, -1.0f, 3.4028235f, -9.99999f, 1.2345678f, 7.0f}) {
            const float v = static_cast<float>(m * std::pow(10.0, double(e)));
            if (!std::isfinite(v)) continue;
            const std::string text = classes::FloatToText(v);
            ASSERT_LE(text.size(), 9u) << v;
            const float back = classes::TextToFloat(text);
            ASSERT_TRUE(std::isfinite(back)) << v << " -> " << text;
            if (std::fabs(v) >= 1e5f) {
                EXPECT_NEAR(back / v, 1.0, 1e-4) << v << " -> " << text;
            }
        }
    }
}

TEST(FloatText, LongValuesReadBackClose) {
    for (float v : {123456.7f, -1234567.0f, 98765432.0f, 1e9f, -3.3e33f}) {
        const std::string text = classes::FloatToText(v);
        EXPECT_LE(text.size(), 9u) << v;
        const float back = classes::TextToFloat(text);
        EXPECT_NEAR(back / v, 1.0, 1e-3) << v << " -> " << text;
    }
}

}  // namespace
