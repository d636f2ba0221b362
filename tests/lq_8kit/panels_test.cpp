/*
 * Draws the lq_8 window, button, text and notice panels on a 640 by 350 BGI screen and checks the
 * resulting pixels. Each test opens a Session before it draws. The Win and Booton tests script a
 * screenshot and a key press, stop in getch(), and then read the saved png back; the Put_St and
 * WinPause tests look at the session's screen directly. Text is checked by drawing it again in the
 * background colour at the expected place, so a single misplaced pixel is left over and counted.
 */
#include <gtest/gtest.h>

#include "lq_8/booton.h"
#include "lq_8/put_st.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/keyboard.h"
#include "platform/gfx/png.h"
#include "tests/support/bgi_session.h"
#include "tests/support/pixels.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace bgi;
using bgi_test::Session;

// Colour of the pixels at each distance 0..8 from an edge, along the middle
// of the side.
struct Profile {
    // Index 0 is the edge pixel itself and index 8 the first client pixel; the bottom and right
    // profiles are read inwards too, from Y2 and X2 towards the middle.
    int colors[9];
};

TEST(KbWin, FrameIsSevenPixelsLitFromTheTopLeftWithMitredCorners) {
    const lqtest::TempDir dir("lq_8kit_win");
    const std::string shot = dir.File("shot.png");
    // The script runs while getch() waits: the picture is taken first, then Enter lets the test go
    // on. In the other order the png might not exist when it is read.
    Session s("screenshot " + shot + "\nkey Enter\n");
    // Red occurs neither in the frame nor in the client area, so a stray pixel drawn outside the
    // window stands out against it.
    setfillstyle(SOLID_FILL, RED);
    bar(0, 0, 639, 349);
    const int X1 = 100, Y1 = 50, X2 = 400, Y2 = 250;
    EXPECT_EQ(lq_8::Win(X1, Y1, X2, Y2, BLUE), 1);
    getch();  // the screen as the user sees it
    std::string err;
    auto png = gfx::ReadPng(shot, &err);
    ASSERT_TRUE(png) << err;
    const gfx::Bitmap& b = *png;
    const int G = LIGHTGRAY, D = DARKGRAY, W = WHITE, K = BLACK, C = BLUE;
    const Profile top{{K, W, G, G, G, D, D, K, C}};
    const Profile left{{K, W, G, G, G, D, D, K, C}};
    const Profile bottom{{K, D, D, G, G, G, W, K, C}};
    const Profile right{{K, D, D, G, G, G, W, K, C}};
    const int mx = (X1 + X2) / 2, my = (Y1 + Y2) / 2;
    // The profiles are read at the middle of each side, (250, y) and (x, 150), far from the
    // corners, where the edges of two sides meet.
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(int(b.Get(mx, Y1 + k)), top.colors[k]) << "top " << k;
        EXPECT_EQ(int(b.Get(X1 + k, my)), left.colors[k]) << "left " << k;
        EXPECT_EQ(int(b.Get(mx, Y2 - k)), bottom.colors[k]) << "bottom " << k;
        EXPECT_EQ(int(b.Get(X2 - k, my)), right.colors[k]) << "right " << k;
    }
    // The black corner diagonals, crossed by the 3-pixel light-grey face drawn
    // last (its rectangle runs from X1 + 3 to X2 - 4, so the corners differ).
    const int tl[8] = {K, K, K, G, G, K, K, K};
    // Counted from X2, the face's right line covers X2 - 5 to X2 - 3, hence grey at k = 3, 4 and
    // 5. In the bottom right corner k = 3 stays black although both side profiles are grey there:
    // the face does not cover its own outermost corner pixel.
    const int tr[8] = {K, K, K, G, G, G, K, K};
    const int bl[8] = {K, K, K, G, G, G, K, K};
    const int br[8] = {K, K, K, K, G, G, K, K};
    for (int k = 0; k <= 7; ++k) {
        EXPECT_EQ(int(b.Get(X1 + k, Y1 + k)), tl[k]) << k;
        EXPECT_EQ(int(b.Get(X2 - k, Y1 + k)), tr[k]) << k;
        EXPECT_EQ(int(b.Get(X1 + k, Y2 - k)), bl[k]) << k;
        EXPECT_EQ(int(b.Get(X2 - k, Y2 - k)), br[k]) << k;
    }
    // The client area and nothing outside the window.
    EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X1 + 8, Y1 + 8, X2 - 8, Y2 - 8), C));
    EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(0, 0, 639, Y1 - 1), RED));
    EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X2 + 1, 0, 639, 349), RED));
    EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(0, Y2 + 1, 639, 349), RED));
    // What it leaves behind.
    EXPECT_EQ(getcolor(), WHITE);
    // The face is three pixels wide, so a line width left set by Win would thicken whatever the
    // caller draws next.
    linesettingstype ls;
    getlinesettings(&ls);
    EXPECT_EQ(ls.thickness, NORM_WIDTH);
}

TEST(KbBooton, RaisedAndPressedBevels) {
    const lqtest::TempDir dir("lq_8kit_booton");
    const std::string shot = dir.File("shot.png");
    Session s("screenshot " + shot + "\nkey Enter\n");
    // The same bevel with its two colours swapped: off = 1 looks raised, off = 0 pressed in.
    struct Case {
        int off, light, dark;
    } cases[] = {{1, WHITE, DARKGRAY}, {0, DARKGRAY, WHITE}};
    int y = 20;
    // Both buttons go on one screen, at rows 20 to 50 and 80 to 110. The checking loop starts
    // again from y = 20 with the same step of 60 and must stay in line with this one.
    for (const Case& c : cases) {
        lq_8::Booton(100, y, 300, y + 30, c.off);
        y += 60;
    }
    getch();
    std::string err;
    auto png = gfx::ReadPng(shot, &err);
    ASSERT_TRUE(png) << err;
    const gfx::Bitmap& b = *png;
    y = 20;
    for (const Case& c : cases) {
        const int X1 = 100, Y1 = y, X2 = 300, Y2 = y + 30;
        SCOPED_TRACE(c.off);
        // The black outline.
        EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X1, Y1, X2, Y1), BLACK));
        EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X1, Y2, X2, Y2), BLACK));
        EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X1, Y1, X1, Y2), BLACK));
        EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X2, Y1, X2, Y2), BLACK));
        // Light edges top and left, dark edges bottom and right over them.
        EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X1 + 1, Y1 + 1, X2 - 2, Y1 + 1), c.light));
        // The second light row is one pixel shorter at both ends, x 102 to 297 after 101 to 298.
        // The light rows stop short of the right side because the pixels there belong to the dark
        // columns.
        EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X1 + 2, Y1 + 2, X2 - 3, Y1 + 2), c.light));
        EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X1 + 1, Y1 + 1, X1 + 1, Y2 - 2), c.light));
        EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X1 + 2, Y1 + 2, X1 + 2, Y2 - 3), c.light));
        // The dark row starts at X1 + 1, under the end of the light column, so the bottom left
        // corner pixel is dark.
        EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X1 + 1, Y2 - 1, X2 - 1, Y2 - 1), c.dark));
        EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X1 + 2, Y2 - 2, X2 - 2, Y2 - 2), c.dark));
        EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X2 - 1, Y1 + 1, X2 - 1, Y2 - 1), c.dark));
        EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(X2 - 2, Y1 + 2, X2 - 2, Y2 - 2), c.dark));
        EXPECT_TRUE(
            lqtest::AllValue(b, lqtest::Corners(X1 + 3, Y1 + 3, X2 - 3, Y2 - 3), LIGHTGRAY));
        y += 60;
    }
}

TEST(KbPutSt, CentresTheTextAndRestoresTheViewport) {
    Session s;
    lq_8::Put_St(100, 100, 200, 120, "AB", YELLOW);
    // x = (100 - 16) / 2 = 42, y = (20 - 8) / 2 + 1 = 7 inside the rectangle.
    EXPECT_GT(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 639, 349), YELLOW), 0);
    // The text is drawn over at screen position 100 + 42, 100 + 7. This also depends on the
    // viewport being restored: with the origin still at (100, 100) the black text would land
    // elsewhere and yellow would remain.
    setcolor(BLACK);
    outtextxy(142, 107, "AB");
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 639, 349), YELLOW), 0);
    viewporttype v;
    getviewsettings(&v);
    EXPECT_EQ(v.left, 0);
    EXPECT_EQ(v.top, 0);
    EXPECT_EQ(v.right, 639);
    EXPECT_EQ(v.bottom, 349);
    EXPECT_EQ(v.clip, 1);
}

TEST(KbPutSt, TextWiderThanTheRectangleStartsAtItsLeftEdgeAndIsCut) {
    Session s;
    // 14 characters of 8 pixels are 112 wide in a rectangle 50 wide; plain centring would give x =
    // (50 - 112) / 2 = -31, so the start is held at 0.
    lq_8::Put_St(100, 100, 150, 120, "WWWWWWWWWWWWWW", WHITE);
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(151, 0, 639, 349), WHITE), 0);
    // The text must reach the right edge too, not stop at the last character that fits whole: six
    // characters end at x = 147 and the seventh is cut after 150.
    EXPECT_GT(lqtest::CountValue(s.screen(), lqtest::Corners(144, 100, 150, 120), WHITE), 0);
    setcolor(BLACK);
    // Seven characters cover x 100 to 155, enough to wipe out the six whole ones and the cut one.
    outtextxy(100, 107, "WWWWWWW");
    EXPECT_EQ(lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 639, 349), WHITE), 0);
}

TEST(KbWinPause, ShowsTheNoticeOnARaisedPanel) {
    Session s;
    // Taken after the session is open, so that anything presented while it was set up is not
    // counted.
    const long presented = bgi::HostScreen()->presents();
    lq_8::WinPause(80, 126, 560, 154);
    // Presented once, with the notice on it, before the computation runs.
    EXPECT_EQ(bgi::HostScreen()->presents(), presented + 1);
    // One pixel inside the top left and bottom right corners: the same light and dark edges as a
    // raised Booton.
    EXPECT_EQ(s.at(81, 127), WHITE);
    EXPECT_EQ(s.at(559, 153), DARKGRAY);
    // "Идет расчет." is 96 pixels wide: x = (480 - 96) / 2, y = (28 - 8) / 2 + 1.
    const int yellow = lqtest::CountValue(s.screen(), lqtest::Corners(0, 0, 639, 349), YELLOW);
    // Guards the next check, which would also hold with no text at all, 0 being equal to 0. That
    // one then says that no yellow pixel lies outside the box of 96 by 8.
    EXPECT_GT(yellow, 40);
    EXPECT_EQ(lqtest::CountValue(
                  s.screen(), lqtest::Corners(80 + 192, 126 + 11, 80 + 192 + 95, 126 + 18), YELLOW),
              yellow);
}

}  // namespace
