// Lines: exact pixels, end points, clipping, dotted patterns, thickness.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/gfx/painter.h"
#include "tests/support/picture.h"
#include "tests/support/random.h"

namespace {

using gfx::Bitmap;
using gfx::LineStyle;
using gfx::Painter;
using gfx::PixelFormat;
using gfx::Point;
using lqtest::Picture;
using lqtest::Rows;

// Draws lines through Painter into bitmaps and compares the result with pictures in text, with the
// returned dot phase, or with a second drawing of the same line. The parameterised suites take end
// points and expected rows from tables. The later tests use seeded random or very distant end
// points, where the expectation comes from drawing segment by segment, from an unclipped reference
// bitmap or from a plain formula. Several tests draw with exclusive-or, where a second visit to a
// pixel cancels the first.
struct LineCase {
    const char* name;
    int w, h;
    Point a, b;
    bool include_end;
    std::string expected;
};

// One test runs for each LineCase. The lambda at the instantiation turns the case's name into the
// test's name, so names must be unique within the table and hold only letters, digits and
// underscores.
class LinePixels : public testing::TestWithParam<LineCase> {};

TEST_P(LinePixels, MatchPicture) {
    const LineCase& c = GetParam();
    Bitmap bm(c.w, c.h, PixelFormat::Indexed);
    Painter p(bm);
    p.Line(c.a, c.b, 1, {.include_end = c.include_end});
    EXPECT_EQ(Picture(bm, 1), c.expected);
}

// Each step along the longer axis takes the nearest pixel on the other: in shallow, x = 2 lies at
// y = 4/7, which rounds to row 1, and x = 6 at 12/7, row 2. The tie in steep, x = 0.5 at y = 2,
// goes to column 1. Swapping the ends must give the same pixels. Leaving out the end drops exactly
// one pixel, so a one-point line then draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Painter, LinePixels,
    testing::Values(
        LineCase{"shallow", 8, 3, {0, 0}, {7, 2}, true, Rows({"##......", "..####..", "......##"})},
        LineCase{"shallow_no_end",
                 8,
                 3,
                 {0, 0},
                 {7, 2},
                 false,
                 Rows({"##......", "..####..", "......#."})},
        LineCase{"shallow_reversed",
                 8,
                 3,
                 {7, 2},
                 {0, 0},
                 true,
                 Rows({"##......", "..####..", "......##"})},
        LineCase{"steep", 2, 5, {0, 0}, {1, 4}, true, Rows({"#.", "#.", ".#", ".#", ".#"})},
        LineCase{"diagonal_up", 4, 4, {0, 3}, {3, 0}, true, Rows({"...#", "..#.", ".#..", "#..."})},
        LineCase{"point", 3, 3, {1, 1}, {1, 1}, true, Rows({"...", ".#.", "..."})},
        LineCase{"point_no_end", 3, 3, {1, 1}, {1, 1}, false, Rows({"...", "...", "..."})},
        LineCase{"vertical_no_end", 1, 4, {0, 0}, {0, 3}, false, Rows({"#", "#", "#", "."})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PainterLine, OriginMovesAndClipCuts) {
    Bitmap bm(6, 3, PixelFormat::Indexed);
    Painter p(bm);
    p.SetOrigin({2, 1});
    // The clip is in bitmap coordinates and the origin does not move it. The line lands on row 1
    // and keeps columns 0 to 3; a clip shifted by the origin would keep columns 2 to 5.
    p.SetClip({0, 0, 4, 3});
    p.Line({-5, 0}, {10, 0}, 1);
    EXPECT_EQ(Picture(bm, 1), Rows({"......", "####..", "......"}));
}

// The pattern is read from its top bit down, one bit for each step along the line: 0xCCCC begins
// 1100, so phase 0 starts with ##.. and phase 1 with #..#. The last field is the phase to hand to
// a line that carries on from this one.
struct DotCase {
    const char* name;
    uint16_t pattern;
    int phase;
    Point a, b;
    std::string expected;
    int next_phase;
};

class DottedLine : public testing::TestWithParam<DotCase> {};

TEST_P(DottedLine, PatternAndPhase) {
    const DotCase& c = GetParam();
    Bitmap bm(12, 1, PixelFormat::Indexed);
    Painter p(bm);
    EXPECT_EQ(p.Line(c.a, c.b, 1, {.pattern = c.pattern, .phase = c.phase}), c.next_phase);
    EXPECT_EQ(Picture(bm, 1), c.expected);
}

// Each line has 12 steps. With phase 17 the sum 17 + 12 = 29 comes back as 13, one full pattern of
// 16 less. In clipped_start the pixel at x = 0 is step 3, an off bit, and the three hidden steps
// still count. In reversed the four set bits fall on x = 11 down to 8, because steps run from a to
// b.
INSTANTIATE_TEST_SUITE_P(
    Painter, DottedLine,
    testing::Values(DotCase{"from_bit0", 0xCCCC, 0, {0, 0}, {11, 0}, "##..##..##..\n", 12},
                    DotCase{"phase1", 0xCCCC, 1, {0, 0}, {11, 0}, "#..##..##..#\n", 13},
                    DotCase{"phase_wraps", 0xCCCC, 17, {0, 0}, {11, 0}, "#..##..##..#\n", 13},
                    // The dots keep their place on the whole line when its start is clipped away.
                    DotCase{"clipped_start", 0xCCCC, 0, {-3, 0}, {8, 0}, ".##..##.....\n", 12},
                    DotCase{"reversed", 0xF000, 0, {11, 0}, {0, 0}, "........####\n", 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PainterLine, DottedGapsTakeGapColour) {
    // The fill, 5, is neither the line's colour nor the gap's, so a gap left undrawn would show up
    // as 5.
    Bitmap bm(12, 1, PixelFormat::Indexed, 5);
    Painter p(bm);
    p.Line({0, 0}, {11, 0}, 1, {.pattern = 0xF0F0, .gap_color = 2});
    EXPECT_EQ(lqtest::Digits(bm), "111122221111\n");
}

TEST(PainterLine, PolylineContinuesDotsAndDrawsEachVertexOnce) {
    Bitmap bm(6, 4, PixelFormat::Indexed);
    Painter p(bm);
    const Point pts[] = {{0, 0}, {5, 0}, {5, 3}};
    // The corner (5, 0) counts once: 6 pixels across and 3 down make 9. It is step 5, an off bit
    // of 0xAAAA, so the dots go on with step 6 at (5, 1).
    EXPECT_EQ(p.Polyline(pts, 3, 1, {.pattern = 0xAAAA}), 9);
    EXPECT_EQ(Picture(bm, 1), Rows({"#.#.#.", ".....#", "......", ".....#"}));

    // Exclusive-or: a vertex drawn twice would vanish.
    Bitmap x(4, 4, PixelFormat::Indexed);
    Painter px(x);
    px.SetOp(gfx::DrawOp::Xor);
    const Point box[] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}};
    // The box returns to its first point, so the final end is left out; otherwise (0, 0) would be
    // toggled twice and read 0.
    px.Polyline(box, 5, 1, {.include_end = false});
    EXPECT_EQ(Picture(x, 1), Rows({"####", "#..#", "#..#", "####"}));
}

TEST(PainterLine, SolidPolylineHasThePixelsOfItsSegments) {
    lqtest::SeededRandom random(777);
    auto next = [&random](int lo, int hi) { return random.Between(lo, hi); };
    for (PixelFormat format : {PixelFormat::Indexed, PixelFormat::Rgb}) {
        for (int round = 0; round < 20; ++round) {
            std::vector<Point> pts;
            // Points can fall outside the bitmap on all four sides, so clipped segments take part
            // in the comparison.
            for (int k = 0; k < 50; ++k) pts.push_back({next(-20, 60), next(-20, 50)});
            Bitmap by_poly(40, 30, format), by_lines(40, 30, format);
            Painter pp(by_poly), pl(by_lines);
            for (Painter* p : {&pp, &pl}) {
                p->SetOp(gfx::DrawOp::Xor);  // each pixel must be drawn as often in both
                p->SetOrigin({2, 1});
                p->SetClip({1, 2, 38, 27});
            }
            const bool end = round % 2 == 0;
            const int phase =
                pp.Polyline(pts.data(), int(pts.size()), 5, {.include_end = end, .phase = 3});
            // Drawn singly, a segment passes its returned phase to the next and leaves out its
            // end, because the next one begins there. Only the last segment may draw its end, and
            // only when the polyline does.
            int phase_lines = 3;
            for (size_t k = 0; k + 1 < pts.size(); ++k)
                phase_lines =
                    pl.Line(pts[k], pts[k + 1], 5,
                            {.include_end = end && k + 2 == pts.size(), .phase = phase_lines});
            EXPECT_EQ(phase, phase_lines);
            ASSERT_EQ(by_poly, by_lines) << "round " << round;
        }
    }
}

struct ThickCase {
    const char* name;
    Point a, b;
    std::string expected;
};

class ThickLine : public testing::TestWithParam<ThickCase> {};

TEST_P(ThickLine, ThreePixelsAcross) {
    const ThickCase& c = GetParam();
    Bitmap bm(7, 5, PixelFormat::Indexed);
    Painter p(bm);
    p.SetOp(gfx::DrawOp::Xor);  // a pixel drawn twice would show as 0
    p.Line(c.a, c.b, 1, {.thickness = 3});
    EXPECT_EQ(Picture(bm, 1), c.expected);
}

// The line widens by one pixel to both sides without growing past its ends: horizontal covers rows
// 1 to 3 but only columns 1 to 5. The diagonal widens up and down in each column, so column 4 gets
// rows 3 and 4 (row 5 is off the bitmap) and column 5 stays empty.
INSTANTIATE_TEST_SUITE_P(
    Painter, ThickLine,
    testing::Values(ThickCase{"horizontal",
                              {1, 2},
                              {5, 2},
                              Rows({".......", ".#####.", ".#####.", ".#####.", "......."})},
                    ThickCase{"at_top_edge",
                              {1, 0},
                              {5, 0},
                              Rows({".#####.", ".#####.", ".......", ".......", "......."})},
                    ThickCase{"vertical",
                              {3, 0},
                              {3, 4},
                              Rows({"..###..", "..###..", "..###..", "..###..", "..###.."})},
                    ThickCase{"diagonal",
                              {0, 0},
                              {4, 4},
                              Rows({"##.....", "###....", ".###...", "..###..", "...##.."})}),
    [](const auto& info) { return std::string(info.param.name); });

// Draws the line unclipped into a bitmap that holds all of it; the pixels a
// clipped line leaves in a small bitmap must be exactly those.
void ExpectClippedMatchesWhole(Point a, Point b, const LineStyle& style) {
    // Leaves room for thickness 3, which adds one pixel on either side of the line.
    const int margin = 2;
    // In long long the product w * h cannot overflow before the size check: a line crossing the
    // 16-bit range both ways would need about 65,540 by 65,540 pixels.
    const long long minx = std::min(a.x, b.x) - margin, miny = std::min(a.y, b.y) - margin;
    const long long w = std::max(a.x, b.x) - minx + 1 + margin;
    const long long h = std::max(a.y, b.y) - miny + 1 + margin;
    // A fatal failure only leaves this helper; the calling test goes on with its next line.
    ASSERT_LT(w * h, 8'000'000) << "reference too big";
    Bitmap whole(int(w), int(h), PixelFormat::Indexed);
    Painter pw(whole);
    pw.SetOrigin({int(-minx), int(-miny)});
    const int phase_whole = pw.Line(a, b, 1, style);

    Bitmap small(40, 30, PixelFormat::Indexed);
    Painter ps(small);
    // Origin and clip are both off zero and unequal, so mixing up line and bitmap coordinates
    // changes the pixels.
    const Point origin{3, -2};
    const gfx::Rect clip{5, 4, 35, 26};
    ps.SetOrigin(origin);
    ps.SetClip(clip);
    // The returned phase must count the steps hidden by the clip as well.
    EXPECT_EQ(ps.Line(a, b, 1, style), phase_whole);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            // From small to line coordinates by taking off the origin, then to the reference by
            // taking off its corner. With minx = -2, column 5 becomes 5 - 3 + 2 = 4.
            const long long wx = x - origin.x - minx, wy = y - origin.y - miny;
            const bool in_whole = wx >= 0 && wy >= 0 && wx < w && wy < h;
            // Outside the clip or the reference the pixel must still be 0. The in_whole test also
            // keeps Get from being called beyond the reference's edges.
            const unsigned want = clip.Contains(x, y) && in_whole ? whole.Get(int(wx), int(wy)) : 0;
            ASSERT_EQ(small.Get(x, y), want) << "pixel " << x << "," << y << " of line (" << a.x
                                             << "," << a.y << ")-(" << b.x << "," << b.y << ")";
        }
}

TEST(PainterLine, FarCoordinatesClipToTheExactPixels) {
    // Each line is long in at most one direction, which keeps the reference under its limit: the
    // fourth needs 35 by 65,540 pixels. The last line lies wholly left of the small bitmap, so
    // only its phase and an empty picture are compared.
    const Point lines[][2] = {
        {{-32768, 3}, {32767, 20}},  {{32767, 25}, {-32768, 0}}, {{10, -32768}, {20, 32767}},
        {{30, 32767}, {0, -32768}},  {{-32768, -8}, {20, 14}},   {{15, 32767}, {16, -4}},
        {{-32768, 30}, {32767, 30}}, {{-32768, 10}, {-100, 12}},
    };
    // The two bytes of 0xE4C8 differ, so no shift by less than 16 maps the pattern onto itself and
    // a wrong phase shows.
    const LineStyle styles[] = {
        {},
        {.include_end = false},
        {.thickness = 3},
        {.pattern = 0xE4C8, .phase = 5},
    };
    for (const auto& l : lines)
        for (const LineStyle& s : styles) ExpectClippedMatchesWhole(l[0], l[1], s);
}

TEST(PainterLine, NearLinesClipToTheExactPixels) {
    lqtest::SeededRandom random(12345);
    auto next = [&random](int lo, int hi) { return random.Between(lo, hi); };
    for (int k = 0; k < 400; ++k) {
        const Point a{next(-40, 80), next(-40, 80)}, b{next(-40, 80), next(-40, 80)};
        // The low bits of k choose the style, so the combinations recur evenly: k = 7 includes the
        // end, is 3 thick, dotted and starts at phase 7.
        const LineStyle s{.include_end = (k & 1) != 0,
                          .thickness = (k & 2) ? 3 : 1,
                          .pattern = (k & 4) ? uint16_t(0xCCCC) : uint16_t(0xFFFF),
                          .phase = k % 16};
        ExpectClippedMatchesWhole(a, b, s);
    }
}

TEST(PainterLine, ExtremeIntCoordinates) {
    Bitmap bm(10, 10, PixelFormat::Indexed);
    Painter p(bm);
    // The horizontal distance is 2^32 - 1, too large for an int, and no reference bitmap could
    // hold such a line, so the expected pixels come from a formula.
    p.Line({INT_MIN, 5}, {INT_MAX, 5}, 1);
    p.Line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, 2);
    p.Line({INT_MIN, -3}, {INT_MAX, -3}, 3, {.thickness = 3});  // rows -4..-2: nothing shows
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The diagonal is tested first because it was drawn later: (5, 5) lies on both lines
            // and must be 2.
            const unsigned want = x == y ? 2 : y == 5 ? 1 : 0;
            EXPECT_EQ(bm.Get(x, y), want) << x << "," << y;
        }
}

}  // namespace
