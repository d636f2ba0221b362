#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lq_8/num.h"
#include "lq_8/putgr.h"
#include "lq_8/razm.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"
#include "tests/support/bgi_session.h"
#include "tests/support/pixels.h"

namespace {

using namespace bgi;
using bgi_test::Session;

TEST(KbGetMax0, TidyScalesFromZero) {
    struct Case {
        float mx;
        int16_t s;
        float m;
        int16_t i;
    } cases[] = {
        {3.7f, 4, 1.0f, 0},
        {7.5f, 8, 1.0f, 0},
        {9.5f, 10, 1.0f, 0},
        {2.0f, 2, 1.0f, 0},
        {1.005f, 10, 0.1f, -1},
        {5.0f, 5, 1.0f, 0},
        {5.06f, 6, 1.0f, 0},
        {99.0f, 10, 10.0f, 1},
        {0.0f, 10, 1e-11f, -11},
        {-3.0f, 10, 1e-11f, -11},
        {0.5f, 5, 0.1f, -1},
        {1.0f, 10, 0.1f, -1},
        {1000.0f, 10, 100.0f, 2},
        {0.0123f, 2, 0.01f, -2},
        // An overflowed maximum: NaN as none, infinity as the largest float.
        {NAN, 10, 1e-11f, -11},
        {INFINITY, 4, 1e38f, 38},
    };
    for (const Case& c : cases) {
        int16_t s = 0, i = 0;
        float m = 0;
        lq_8::Get_Max_0(c.mx, s, m, i);
        EXPECT_EQ(s, c.s) << c.mx;
        EXPECT_EQ(i, c.i) << c.mx;
        EXPECT_FLOAT_EQ(m, c.m) << c.mx;
    }
}

// Tidy scales; equal, reversed and denormal bounds too: their range is
// clamped to 1e-10, and a start too far from 0 for such tiny steps is the
// integer indefinite (no overflow), an axis that does not cover the range.
TEST(KbGetMax2, TidyScalesCoveringARange) {
    constexpr float kIndefinite = -2147483648.0f;
    struct Case {
        float maxv, minv;
        int16_t s;
        float m;
        int16_t i;
        float _0;
        bool covers = true;
    } cases[] = {
        {10.0f, 0.0f, 10, 1.0f, 0, 0.0f},
        {5.0f, -5.0f, 10, 1.0f, 0, -5.0f},
        {0.18f, -0.32f, 6, 0.1f, -1, -3.75f},  // widened once from 5 units
        {1.0f, 0.0f, 10, 0.1f, -1, 0.0f},
        {12.5f, 2.5f, 2, 10.0f, 1, 0.25f},          // widened from 10 units to 2 of ten
        {1000.5f, 1000.0f, 6, 0.1f, -1, 9999.75f},  // a narrow range far from 0
        // Equal, below 0: a step taken off the indefinite start.
        {-5.0f, -5.0f, 10, 1e-11f, -11, kIndefinite * 1.25f, false},
        {5.0f, 5.0f, 2, 1e-10f, -10, kIndefinite * 0.25f, false},      // equal: widened once
        {-10.0f, -5.0f, 10, 1e-11f, -11, kIndefinite * 1.25f, false},  // reversed
        {1e-45f, -1e-45f, 10, 1e-11f, -11, -1.25f},                    // denormal
        {0.0f, 0.0f, 10, 1e-11f, -11, 0.0f},
    };
    for (const Case& c : cases) {
        int16_t s = 0, i = 0;
        float m = 0, _0 = 0;
        lq_8::Get_Max_2(c.maxv, c.minv, s, m, i, _0);
        EXPECT_EQ(s, c.s) << c.maxv << " " << c.minv;
        EXPECT_EQ(i, c.i) << c.maxv << " " << c.minv;
        EXPECT_FLOAT_EQ(m, c.m) << c.maxv << " " << c.minv;
        EXPECT_FLOAT_EQ(_0, c._0) << c.maxv << " " << c.minv;
        if (!c.covers) continue;
        const double slack = 1e-6 * (std::fabs(c.maxv) + std::fabs(c.minv));
        EXPECT_LE(double(_0) * m, c.minv + slack);
        EXPECT_GE((s + double(_0)) * m, c.maxv - slack);
    }
}

class KbPlot : public ::testing::Test {
  protected:
    void SetUp() override { lq_8::SetScreenMetrics(); }
    Session s;
};

TEST_F(KbPlot, MetricsOfTheScreen) {
    EXPECT_EQ(lq_8::MaxX, 639);
    EXPECT_EQ(lq_8::MaxY, 349);
    EXPECT_EQ(lq_8::DX, 8);
    EXPECT_EQ(lq_8::DY, 8);
    EXPECT_EQ(lq_8::DY_, 14);
    EXPECT_EQ(lq_8::dy, 3);
}

TEST_F(KbPlot, DottedGridLines) {
    lq_8::PutRazmX(80, 42, 624, 140);  // every 68 pixels
    for (int i = 0; i <= 8; ++i) {
        const int x = 80 + 68 * i;
        EXPECT_EQ(s.at(x, 42), LIGHTGRAY) << i;
        EXPECT_EQ(s.at(x, 43), LIGHTGRAY) << i;
        EXPECT_EQ(s.at(x, 44), BLACK) << i;
        EXPECT_EQ(s.at(x, 45), BLACK) << i;
    }
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 42, 639, 42), LIGHTGRAY), 9);
    linesettingstype ls;
    getlinesettings(&ls);
    EXPECT_EQ(ls.linestyle, SOLID_LINE);

    cleardevice();
    struct Case {
        int y1, y2;
        std::vector<int> rows;
    } cases[] = {
        {42, 140, {42, 66, 91, 115, 140}},                      // 7 rows of 14: 4 divisions
        {57, 190, {57, 73, 90, 106, 123, 140, 156, 173, 190}},  // 7 rows of 19: 8 divisions
    };
    for (const Case& c : cases) {
        cleardevice();
        lq_8::PutRazmY(80, c.y1, 624, c.y2);
        std::vector<int> rows;
        for (int y = 0; y < 350; ++y)
            if (s.at(80, y) == LIGHTGRAY) rows.push_back(y);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(s.at(81, c.y1), LIGHTGRAY);
        EXPECT_EQ(s.at(82, c.y1), BLACK);
    }
}

TEST_F(KbPlot, NumberLabels) {
    // The value axis of the default range: 10 units of 1 from -5.
    lq_8::PutNumY(16, 42, 63, 140, 10, -5.0f, 0);
    EXPECT_EQ(s.at(17, 139), BLUE);
    EXPECT_GT(lqtest::CountValue(s.screen(), lqtest::Corners(16, 42, 63, 140), LIGHTGRAY), 50);
    // Drawn again in BLUE at the places they should be, the labels vanish.
    setcolor(BLUE);
    outtextxy(26, 62, " 2.50");
    outtextxy(26, 87, " 0.00");
    outtextxy(26, 111, "-2.50");
    outtextxy(24, 42, "*10^0");
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 639, 349), LIGHTGRAY), 0);

    lq_8::PutNumX(80, 140, 624, 154, 10, 0.0f, 0);
    EXPECT_EQ(s.at(300, 150), BLACK);  // the strip is not cleared
    setcolor(BLACK);
    outtextxy(192, 140, " 2.50");
    outtextxy(328, 140, " 5.00");
    outtextxy(464, 140, " 7.50");
    outtextxy(584, 140, "*10^0");
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 639, 349), LIGHTGRAY), 0);
    // A strip narrower than 30 columns gets two labels.
    lq_8::PutNumX(80, 200, 300, 214, 4, 1.0f, -2);
    setcolor(BLACK);
    outtextxy(80 + 55 - 24, 200, " 2.00");
    outtextxy(80 + 110 - 24, 200, " 3.00");
    outtextxy(300 - 48, 200, "*10^-2");
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 639, 349), LIGHTGRAY), 0);
}

TEST_F(KbPlot, CurveIsCutAtItsRectangle) {
    std::vector<float> y(100, 0.0f);
    // 0 on the axis -5 .. 5 lies half-way down: (1 - 5/10)·98 = 49.
    EXPECT_EQ(lq_8::PutGr(80, 42, 624, 140, y.data(), 0, 10, 100, 10, 0, 0, 10, -5, 0, LIGHTGREEN),
              1);
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 639, 349), LIGHTGREEN),
              539);  // x 0 .. 538
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(80, 91, 618, 91), LIGHTGREEN));
    viewporttype v;
    getviewsettings(&v);
    EXPECT_EQ(v.right, 639);
    EXPECT_EQ(v.clip, 1);

    cleardevice();
    // Values far outside the vertical range: only the parts inside are drawn.
    for (int i = 0; i < 100; ++i) y[size_t(i)] = i % 2 ? 100.0f : -100.0f;
    lq_8::PutGr(80, 42, 624, 140, y.data(), 0, 10, 100, 10, 0, 0, 10, -5, 0, LIGHTGREEN);
    EXPECT_GT(lqtest::CountValue(s.screen(), lqtest::Corners(80, 42, 624, 140), LIGHTGREEN), 500);
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 639, 41), LIGHTGREEN), 0);
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 141, 639, 349), LIGHTGREEN), 0);
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 79, 349), LIGHTGREEN), 0);
}

TEST_F(KbPlot, MoveLineTwiceLeavesTheScreenUnchanged) {
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 100, 639, 200);
    const gfx::Bitmap before = s.screen();
    lq_8::MoveLine(300, 50, 250);
    EXPECT_EQ(s.at(300, 50), YELLOW);
    EXPECT_EQ(s.at(300, 150), WHITE);  // YELLOW over BLUE
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 639, 349), YELLOW), 100);
    lq_8::MoveLine(300, 50, 250);
    EXPECT_TRUE(s.screen() == before);
    // The write mode is back to copying.
    setcolor(RED);
    line(0, 0, 10, 0);
    line(0, 0, 10, 0);
    EXPECT_EQ(s.at(5, 0), RED);
}

}  // namespace
