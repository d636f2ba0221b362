// The arithmetic of the ideal filter: marker columns to bins, and the bins
// that pass.
#include "lq_8/filtr.h"

#include <gtest/gtest.h>

#include "lq_8/vars.h"

namespace {

using namespace lq_8;

constexpr int kDX = 8;

// The frequency scale PutScr4 chooses for Fv = Npixel / 20 Hz on 0 ... 10 s:
// Get_Max_0 of 6.4 ... 204.8 Hz.
void SetFrequencyScale(int16_t span, int16_t exponent) {
    SF = span;
    IF = exponent;
    MF = exponent == 0 ? 1.0f : (exponent == 1 ? 10.0f : 100.0f);
    _0F = 0.0f;
}

TEST(KbFiltr, MarkersAtThePlotEdgesPassEveryBin) {
    struct Case {
        int16_t npixel, span, exponent;
    } cases[] = {{128, 8, 0}, {256, 2, 1}, {512, 4, 1}, {1024, 6, 1}, {2048, 2, 2}, {4096, 4, 2}};
    for (const Case& c : cases) {
        SetStartValues();
        Npixel = c.npixel;
        SetFrequencyScale(c.span, c.exponent);
        EXPECT_EQ(MarkerBin(8 * kDX, kDX), 0) << c.npixel;
        EXPECT_EQ(MarkerBin(78 * kDX, kDX), c.npixel / 2) << c.npixel;
        for (int j = 0; j < Npixel; ++j) Y[j] = S[j] = float(j + 1);
        CutBand(0, int16_t(c.npixel / 2));
        for (int j = 0; j < Npixel; ++j) ASSERT_EQ(Y[j], float(j + 1)) << c.npixel << " bin " << j;
    }
}

TEST(KbFiltr, MarkerColumnsToBins) {
    SetStartValues();
    Npixel = 512;
    SetFrequencyScale(4, 1);  // 40 Hz over 560 columns; bin k is k / 10 Hz
    struct Case {
        int x;
        int16_t bin;
    } cases[] = {
        {64, 0},         {65, 0},         {78, 10},   {64 + 140, 100}, {64 + 280, 200},
        {64 + 358, 255}, {64 + 359, 256}, {624, 256}, {2000, 256},     {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(MarkerBin(c.x, kDX), c.bin) << c.x;

    // A scale that no column can reach within 16 bits still limits to Npixel/2.
    MF = 1e30f;
    EXPECT_EQ(MarkerBin(65, kDX), 256);
}

TEST(KbFiltr, CutBandKeepsTheBandAndItsMirror) {
    SetStartValues();
    Npixel = 128;
    for (int j = 0; j < 128; ++j) Y[j] = S[j] = 1.0f;
    CutBand(3, 10);
    for (int j = 0; j < 128; ++j) {
        const bool kept = (j >= 3 && j < 10) || (j >= 118 && j < 125);
        ASSERT_EQ(Y[j], kept ? 1.0f : 0.0f) << j;
        ASSERT_EQ(S[j], Y[j]) << j;
    }
}

}  // namespace
