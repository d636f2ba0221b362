/*
 * Draws lines, bars, rectangles and polygons on a headless screen and reads the pixels back as
 * colour indices. Each test opens its own Session, so styles, write mode and viewport start from
 * their defaults. Within a test these settings persist from call to call, which is why the order
 * of the set calls matters. Refused settings are checked twice: through graphresult and through
 * the values still in force.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/bgi/graphics.h"
#include "tests/support/bgi_session.h"
#include "tests/support/pixels.h"

namespace {

using namespace bgi;
using bgi_test::Session;

TEST(Draw, ExclusiveOrMixesIndicesAndUndoesItself) {
    Session s;
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, 99, 99);
    setcolor(YELLOW);
    setwritemode(XOR_PUT);
    line(10, 50, 150, 50);
    // Indices are mixed, not shades: 14 ^ 1 = 15.
    EXPECT_EQ(s.at(10, 50), WHITE);    // YELLOW over BLUE
    EXPECT_EQ(s.at(120, 50), YELLOW);  // over BLACK
    rectangle(20, 20, 60, 40);
    // A corner belongs to two sides but must be toggled an odd number of times; toggled twice it
    // would be BLUE again.
    EXPECT_EQ(s.at(20, 20), WHITE);
    // The same shapes a second time cancel the first, since (1 ^ 14) ^ 14 = 1, so both backgrounds
    // must come back whole.
    line(10, 50, 150, 50);
    rectangle(20, 20, 60, 40);
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(0, 0, 99, 99), BLUE));
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(100, 0, 200, 99), BLACK));
    // Bars and pixels always copy.
    setfillstyle(SOLID_FILL, YELLOW);
    bar(0, 0, 4, 4);
    // The area is BLUE and XOR_PUT is still set, so a mixing bar would leave 15 here instead of
    // 14.
    EXPECT_EQ(s.at(2, 2), YELLOW);
    setwritemode(COPY_PUT);
}

TEST(Draw, BarsIncludeBothCornersInAnyOrder) {
    Session s;
    setfillstyle(SOLID_FILL, GREEN);
    bar(30, 20, 10, 5);
    // Columns 10 to 30 and rows 5 to 20, both ends counted, make 21 by 16 pixels.
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 50, 50), GREEN), 21 * 16);
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(10, 5, 30, 20), GREEN));
    setfillstyle(EMPTY_FILL, RED);
    // An empty fill paints the background colour and ignores the RED given with it, so it wipes
    // part of the green bar.
    bar(10, 5, 12, 7);
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(10, 5, 12, 7), BLACK));
}

TEST(Draw, ThickAndDottedLines) {
    Session s;
    setcolor(WHITE);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    line(10, 10, 40, 10);  // three rows 9..11
    line(60, 10, 60, 40);  // three columns 59..61
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(10, 9, 40, 11), WHITE));
    // The count shows that thickness widens a line only across its direction: 31 pixels long,
    // three rows, nothing added at the ends.
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 50, 20), WHITE), 31 * 3);
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(59, 10, 61, 40), WHITE));
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    line(0, 100, 15, 100);  // 1100110011001100
    const char* want = "##..##..##..##..";
    for (int x = 0; x < 16; ++x) EXPECT_EQ(s.at(x, 100) == WHITE, want[x] == '#') << x;
    linesettingstype ls;
    getlinesettings(&ls);
    EXPECT_EQ(ls.linestyle, DOTTED_LINE);
    EXPECT_EQ(ls.thickness, NORM_WIDTH);
    setlinestyle(SOLID_LINE, 0, 2);  // no such thickness
    EXPECT_EQ(graphresult(), grError);
    // A refused call changes nothing, so the dotted style set before it is still reported.
    getlinesettings(&ls);
    EXPECT_EQ(ls.linestyle, DOTTED_LINE);
}

TEST(Draw, ViewportMovesTheOriginAndClips) {
    Session s;
    setviewport(100, 50, 199, 99, 1);
    setcolor(RED);
    line(-50, 10, 500, 10);
    // Local row 10 is screen row 60. The line would run from screen x 50 to 600, and clipping
    // leaves 100 to 199, which is 100 pixels.
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 60, 639, 60), RED), 100);
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(100, 60, 199, 60), RED));
    setfillstyle(SOLID_FILL, GREEN);
    // On the screen this is (190, 90) to (300, 250), cut to the viewport's corner at (199, 99).
    bar(90, 40, 200, 200);
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(190, 90, 199, 99), GREEN));
    EXPECT_EQ(s.at(200, 99), BLACK);
    EXPECT_EQ(s.at(199, 100), BLACK);
    // Without clipping only the screen's edge cuts.
    setviewport(100, 50, 199, 99, 0);
    line(0, 20, 300, 20);
    // Local 0 to 300 becomes screen 100 to 400, past the viewport's right edge at 199, and all 301
    // pixels are kept.
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 70, 639, 70), RED), 301);
    // A viewport off the screen is refused.
    setviewport(0, 0, 640, 349, 1);
    EXPECT_EQ(graphresult(), grError);
    viewporttype v;
    getviewsettings(&v);
    // Column 640 is one past the last, 639; the viewport set before the refused call stays in
    // force.
    EXPECT_EQ(v.left, 100);
    EXPECT_EQ(v.clip, 0);
}

TEST(Draw, RectangleOutlinesAndThickSidesOverlapAtCorners) {
    Session s;
    setcolor(CYAN);
    rectangle(10, 10, 20, 15);
    // Two rows of 11 pixels, then two sides of 4, because rows 10 and 15 already hold the corners.
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 30, 30), CYAN), 2 * 11 + 2 * 4);
    EXPECT_EQ(s.at(15, 12), BLACK);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    setcolor(WHITE);
    rectangle(40, 40, 60, 50);
    // Each side is three pixels across, as long as the side: the sides cover
    // the corner but for its outermost pixel.
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(40, 39, 41, 41), WHITE));
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(39, 40, 41, 41), WHITE));
    // The top side covers x 40 to 60 on rows 39 to 41 and the left side y 40 to 50 on columns 39
    // to 41, so neither reaches (39, 39).
    EXPECT_EQ(s.at(39, 39), BLACK);
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(59, 49, 60, 51), WHITE));
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(59, 49, 61, 50), WHITE));
    EXPECT_EQ(s.at(61, 51), BLACK);
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(42, 42, 58, 48), BLACK));
}

TEST(Draw, SetBackgroundColourChangesPaletteEntryZero) {
    Session s;
    setbkcolor(BLUE);
    EXPECT_EQ(getbkcolor(), BLUE);
    EXPECT_EQ(s.screen().palette()[0], gfx::StandardPalette()[BLUE]);
    // Pixels keep index 0; only the colour that the palette gives this index has changed.
    EXPECT_EQ(s.at(3, 3), 0);
}

TEST(Draw, PolygonLinesAreTheLinesBetweenItsPoints) {
    // drawpoly takes a faster way for solid thin copied lines: random point
    // lists (steep and flat segments, repeated points, points beyond the
    // viewport and the screen) give the pixels of one line per segment, in
    // every mode and style.
    Session s;
    // The fixed seed makes the same rounds come up on each run, so a failing round number can be
    // tried again.
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> coord(-700, 1300), count(2, 40), small(-3, 3);
    struct Style {
        int write_mode, linestyle, thickness;
    };
    const Style styles[] = {{COPY_PUT, SOLID_LINE, NORM_WIDTH},
                            {XOR_PUT, SOLID_LINE, NORM_WIDTH},
                            {COPY_PUT, DOTTED_LINE, NORM_WIDTH},
                            {COPY_PUT, SOLID_LINE, THICK_WIDTH}};
    for (int round = 0; round < 200; ++round) {
        const Style& st = styles[round % 4];
        std::vector<int> points(2 * size_t(count(gen)));
        for (size_t i = 0; i < points.size(); i += 2) {
            // The first point has no predecessor and is always drawn from the wide range; in every
            // third round the others step at most 3 pixels from the one before.
            const bool near = i > 0 && round % 3 == 0;  // short segments
            points[i] = near ? points[i - 2] + small(gen) : coord(gen) / 2;
            points[i + 1] = near ? points[i - 1] + small(gen) : coord(gen) / 4;
        }
        const int n = int(points.size() / 2);
        auto draw = [&](bool as_polygon) {
            // The full viewport comes first so that clearing reaches the whole screen; unclipped
            // rounds leave pixels outside the smaller one.
            setviewport(0, 0, 639, 349, 1);
            clearviewport();
            setviewport(40, 30, 600, 300, round % 2);
            // Colours run from 1 to 15, never 0, which would not show on the cleared screen.
            setcolor(1 + round % 15);
            setwritemode(st.write_mode);
            setlinestyle(st.linestyle, 0, st.thickness);
            if (as_polygon)
                drawpoly(n, points.data());
            else
                for (int i = 1; i < n; ++i)
                    line(points[2 * i - 2], points[2 * i - 1], points[2 * i], points[2 * i + 1]);
            setwritemode(COPY_PUT);
            setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
            // The lambda returns the bitmap by value, so the polygon's picture survives when the
            // second call clears and redraws the same screen.
            return s.screen();
        };
        const gfx::Bitmap polygon = draw(true);
        EXPECT_EQ(polygon, draw(false)) << "round " << round;
    }
    setviewport(0, 0, 639, 349, 1);
}

}  // namespace
