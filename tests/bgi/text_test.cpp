/*
 * Checks text output by measuring the ink it leaves: widths, placement, clipping, code page
 * characters and direction. Glyph shapes are not compared with fixed pictures; a test looks at the
 * bounding box of the coloured pixels, counts them, or draws the same text in two ways and
 * compares the results. The default font has cells of 8 by 8 pixels, from which the expected
 * numbers follow.
 */
#include <gtest/gtest.h>

#include "platform/bgi/graphics.h"
#include "platform/bgi/keyboard.h"
#include "tests/support/bgi_session.h"
#include "tests/support/pixels.h"

namespace {

using namespace bgi;
using bgi_test::Session;

// The bounding box of the pixels of colour c in a screen area.
struct Box {
    // Starts inverted, so the first pixel found sets all four sides. With no ink the box stays at
    // left 1048576 and right -1.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
// Coordinates are those of the screen, not of the viewport, and both corners are included. A
// negative x2 or y2 means the last column or row.
Box Ink(const gfx::Bitmap& b, int c, int x1 = 0, int y1 = 0, int x2 = -1, int y2 = -1) {
    if (x2 < 0) x2 = b.width() - 1;
    if (y2 < 0) y2 = b.height() - 1;
    Box r;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (int(b.Get(x, y)) == c) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                r.right = std::max(r.right, x);
                r.bottom = std::max(r.bottom, y);
            }
    return r;
}

TEST(Text, WidthsCountCharactersNotBytes) {
    Session s;
    EXPECT_EQ(textwidth("W"), 8);
    EXPECT_EQ(textheight("I"), 8);
    // Twelve characters but 22 bytes in UTF-8, so counting bytes would give 176 instead of 96.
    EXPECT_EQ(textwidth("Идет расчет."), 12 * 8);
    EXPECT_EQ(textwidth(""), 0);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    EXPECT_EQ(textwidth("Да"), 32);
    EXPECT_EQ(textheight("Да"), 16);
}

TEST(Text, DrawnInsideItsCellsInTheCurrentColour) {
    Session s;
    setcolor(YELLOW);
    outtextxy(100, 50, "Нет");
    const Box b = Ink(s.screen(), YELLOW);
    EXPECT_GE(b.left, 100);
    EXPECT_LE(b.right, 100 + 3 * 8 - 1);
    EXPECT_GE(b.top, 50);
    EXPECT_LE(b.bottom, 57);
    // An empty box would pass the four bounds above, so some ink is required as well.
    EXPECT_GT(lqtest::CountValue(s.screen(), lqtest::Corners(100, 50, 123, 57), YELLOW), 20);
    // Only the glyphs are drawn: the background of the cells stays.
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 639, 349), YELLOW),
              lqtest::CountValue(s.screen(), lqtest::Corners(100, 50, 123, 57), YELLOW));
}

// The point is an anchor in the 32 by 8 box: centring moves it left by 16 to 184, right alignment
// by 32 to 168, and the vertical choices up by 4 or 8.
TEST(Text, JustificationPlacesTheTextBox) {
    struct Case {
        int horiz, vert;
        int left, top;  // of the text box for (200, 100), "ABCD": 32 × 8
    } cases[] = {
        {LEFT_TEXT, TOP_TEXT, 200, 100},   {CENTER_TEXT, TOP_TEXT, 184, 100},
        {RIGHT_TEXT, TOP_TEXT, 168, 100},  {LEFT_TEXT, CENTER_TEXT, 200, 96},
        {LEFT_TEXT, BOTTOM_TEXT, 200, 92},
    };
    for (const Case& c : cases) {
        // A new screen for each case brings back the default settings and a black background.
        Session s;
        settextjustify(c.horiz, c.vert);
        setcolor(WHITE);
        outtextxy(200, 100, "ABCD");
        const Box b = Ink(s.screen(), WHITE);
        EXPECT_GE(b.left, c.left) << c.horiz << "/" << c.vert;
        EXPECT_LE(b.right, c.left + 31);
        EXPECT_GE(b.top, c.top);
        EXPECT_LE(b.bottom, c.top + 7);
        // The same glyphs as at the box's corner with the default justification.
        settextjustify(LEFT_TEXT, TOP_TEXT);
        setcolor(WHITE);
        setwritemode(XOR_PUT);  // text always copies: drawing it again changes nothing
        outtextxy(c.left, c.top, "ABCD");
        EXPECT_EQ(Ink(s.screen(), WHITE).left, b.left);
        setcolor(BLACK);
        outtextxy(c.left, c.top, "ABCD");
        // Black text at the computed corner removes all the white only if it covers exactly the
        // same pixels as the justified text did.
        EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 639, 349), WHITE), 0);
        setwritemode(COPY_PUT);
    }
}

TEST(Text, CutPixelByPixelAtTheViewport) {
    Session s;
    setviewport(50, 20, 70, 40, 1);  // 21 pixels: two and a half characters
    setcolor(WHITE);
    outtextxy(0, 0, "WWWWWW");
    // The third cell begins at screen x 66 and would end at 73; its columns up to 70 must still be
    // drawn.
    EXPECT_GT(lqtest::CountValue(s.screen(), lqtest::Corners(66, 20, 70, 27), WHITE),
              0);  // the third W, cut
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(71, 0, 639, 349), WHITE), 0);
    // The leftmost ink of the whole screen lies in the first cell, so nothing was drawn to the
    // left of the viewport.
    EXPECT_EQ(Ink(s.screen(), WHITE).left, Ink(s.screen(), WHITE, 50, 20, 57, 27).left);
}

TEST(Text, ControlCodesShowTheirPicturesAndCodePageTextDraws) {
    Session s;
    setcolor(WHITE);
    // Raw control bytes here and the Unicode arrows 20 rows lower must give the same glyphs.
    outtextxy(0, 0, "\x18\x19");
    outtextxy(0, 20, "\u2191\u2193");  // the arrows
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(s.at(x, y), s.at(x, y + 20)) << x << "," << y;
    // Two blank areas would also be equal, so the arrows must have left some ink.
    EXPECT_GT(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 15, 7), WHITE), 4);
    // A code of the DOS Cyrillic code page drawn through its UTF-8 text.
    outtextxy(100, 0, Cp866ToUtf8(0x8F).c_str());  // "П"
    outtextxy(100, 20, "П");
    for (int y = 0; y < 8; ++y)
        for (int x = 100; x < 108; ++x) ASSERT_EQ(s.at(x, y), s.at(x, y + 20));
}

TEST(Text, OuttextMovesTheCurrentPosition) {
    Session s;
    moveto(10, 10);
    outtext("abc");
    // Three characters of 8 pixels move x from 10 to 34; y does not change.
    EXPECT_EQ(getx(), 34);
    EXPECT_EQ(gety(), 10);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    outtext("abc");
    // Centred text leaves the position alone; only left-justified output advanced it.
    EXPECT_EQ(getx(), 34);
}

TEST(Text, VerticalTextRunsUpwards) {
    Session s;
    settextstyle(DEFAULT_FONT, VERT_DIR, 1);
    setcolor(WHITE);
    outtextxy(100, 100, "AB");  // box 8 wide, 16 high, from (100, 100)
    const Box b = Ink(s.screen(), WHITE);
    EXPECT_GE(b.left, 100);
    EXPECT_LE(b.right, 107);
    EXPECT_GE(b.top, 100);
    EXPECT_LE(b.bottom, 115);
    // One upright cell spans 8 rows at most, so a larger spread shows that the letters are stacked
    // along the vertical.
    EXPECT_GT(b.bottom - b.top, 8);
}

}  // namespace
