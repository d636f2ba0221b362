// The amplitude spectrum of LQ_8: amplitudes of the transform, and how far
// the curve runs on the frequency axis (drawn on a headless screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "classes/bpf.h"
#include "classes/log2.h"
#include "lq_8/putscr4.h"
#include "lq_8/random.h"
#include "lq_8/val.h"
#include "lq_8/vars.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"
#include "tests/support/bgi_session.h"

namespace {

using namespace lq_8;

class KbSpectrum : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        session_.emplace();
        SetScreenMetrics();
    }
    static void TearDownTestSuite() { session_.reset(); }

    // Y = c + um cos(2 pi f t) on Npixel points of 0 ... 10 s, transformed.
    static void Transformed(int16_t npixel, double c, double um, double f) {
        SetStartValues();
        Npixel = npixel;
        for (int j = 0; j < Npixel; ++j) {
            const double t = j * 10.0 / Npixel;
            Y[j] = float(c + um * std::cos(6.283185306 * f * t));
            S[j] = 0.0f;
        }
        classes::Bpf(-1, 10.0f, Y, S, classes::Log2(Npixel));
    }

    static inline std::optional<bgi_test::Session> session_;  // the EGA screen
};

TEST_F(KbSpectrum, AHarmonicShowsItsAmplitudeAndTheConstantItsValue) {
    for (int16_t npixel : {128, 512, 4096}) {
        Transformed(npixel, 0.75, 2.0, 1.5);  // 1.5 Hz is bin 15 on 10 s
        EXPECT_NEAR(Amplitude(0), 0.75, 1e-4) << npixel;
        EXPECT_NEAR(Amplitude(15), 2.0, 1e-4) << npixel;
        EXPECT_NEAR(Amplitude(14), 0.0, 1e-4) << npixel;
        EXPECT_NEAR(Amplitude(npixel / 2 - 1), 0.0, 1e-4) << npixel;
    }
}

TEST_F(KbSpectrum, TheCurveEndsAtHalfTheSamplingRateOrAtTheAxis) {
    struct Case {
        int16_t npixel;
        float fv;
        int result;
    } cases[] = {
        {128, 6.4f, 1},    {512, 25.6f, 1}, {1024, 51.2f, 1},
        {4096, 204.8f, 1}, {512, 5.0f, 0},  // the axis of 5 Hz ends before the 25.6 Hz of the bins
    };
    for (const Case& c : cases) {
        Transformed(c.npixel, 0.0, 1.0, 2.0);
        Fv = c.fv;
        bgi::cleardevice();
        EXPECT_EQ(PutScr4(), c.result) << c.npixel << " " << c.fv;
        // A cut curve ends one pixel past the plot's right edge.
        int past = 0;
        for (int y = 14 * DY_; y <= 22 * DY_; ++y)
            past += bgi::getpixel(78 * DX + 1, y) == bgi::YELLOW;
        if (c.result == 0) {
            EXPECT_GT(past, 0);
        } else {
            EXPECT_EQ(past, 0);
        }
    }
}

TEST(KbValHarmonic, TenPeriodsOfAmplitudeTwoOnTenSeconds) {
    SetStartValues();
    Type[0] = kArcsine;
    X[0][0] = 1.0f;  // f
    X[1][0] = 2.0f;  // Um
    N = 1;
    Npixel = 1024;
    for (uint32_t seed : {1u, 2u}) {
        lq_8::srand(seed);
        Val();
        float top = 0.0f;
        int rises = 0;
        for (int j = 0; j < Npixel; ++j) {
            top = std::max(top, Y[j]);
            if (j > 0 && Y[j - 1] < 0.0f && Y[j] >= 0.0f) ++rises;
        }
        EXPECT_NEAR(top, 2.0f, 1e-3);
        EXPECT_GE(rises, 9);
        EXPECT_LE(rises, 10);
    }
}

}  // namespace
