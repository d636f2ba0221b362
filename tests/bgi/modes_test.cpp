/*
 * Opens the graphics screen in each supported mode and checks its size, colours, defaults and
 * reported video mode, then checks that unsupported requests are refused. The driver and mode
 * variables go both ways: initgraph reads the request from them and writes back what it chose or,
 * in the driver, the error code.
 */
#include <gtest/gtest.h>

#include "platform/bgi/graphics.h"
#include "platform/bgi/host_link.h"
#include "tests/support/bgi_session.h"

namespace {

using namespace bgi;

// The first pair is the request and the second what initgraph must write back; they differ only
// for DETECT.
struct ModeCase {
    int driver, mode;
    int want_driver, want_mode;
    int width, height, maxcolor, bios;
};

TEST(Modes, OpenEveryModeWithItsSizeColoursAndVideoMode) {
    const ModeCase cases[] = {
        {DETECT, 0, VGA, VGAHI, 640, 480, 15, 18},    {EGA, EGAHI, EGA, EGAHI, 640, 350, 15, 16},
        {EGA, EGALO, EGA, EGALO, 640, 200, 15, 14},   {VGA, VGALO, VGA, VGALO, 640, 200, 15, 14},
        {VGA, VGAMED, VGA, VGAMED, 640, 350, 15, 16}, {VGA, VGAHI, VGA, VGAHI, 640, 480, 15, 18},
        {CGA, CGAC0, CGA, CGAC0, 320, 200, 3, 4},     {CGA, CGAC3, CGA, CGAC3, 320, 200, 3, 4},
        {CGA, CGAHI, CGA, CGAHI, 640, 200, 1, 6},
    };
    for (const ModeCase& c : cases) {
        // Installed before initgraph, in the same order as Session uses.
        ASSERT_TRUE(UseInputScript(""));
        // Copies, because initgraph writes through both pointers and the case is still needed for
        // the messages.
        int d = c.driver, m = c.mode;
        initgraph(&d, &m, "");
        EXPECT_EQ(graphresult(), grOk) << c.driver << "/" << c.mode;
        EXPECT_EQ(d, c.want_driver);
        EXPECT_EQ(m, c.want_mode);
        // getmaxx and getmaxy give the last valid coordinate, one less than the size.
        EXPECT_EQ(getmaxx(), c.width - 1);
        EXPECT_EQ(getmaxy(), c.height - 1);
        EXPECT_EQ(getmaxcolor(), c.maxcolor);
        EXPECT_EQ(biosvideomode(), c.bios);
        EXPECT_EQ(HostScreen()->bitmap().width(), c.width);
        EXPECT_EQ(HostScreen()->bitmap().height(), c.height);
        // The defaults: drawing colour the highest, the viewport the whole screen.
        EXPECT_EQ(getcolor(), c.maxcolor);
        viewporttype v;
        getviewsettings(&v);
        EXPECT_EQ(v.right, c.width - 1);
        EXPECT_EQ(v.clip, 1);
        // Closing in each round lets the next mode open afresh and lets the check after the loop
        // see the text mode.
        closegraph();
    }
    EXPECT_EQ(biosvideomode(), 3);  // the text mode again
}

TEST(Modes, RefusedDriversAndModesLeaveTheScreenClosed) {
    struct Case {
        int driver, mode, error;
    } cases[] = {
        {EGA, 2, grInvalidMode},      {VGA, 3, grInvalidMode},     {CGA, 5, grInvalidMode},
        {HERCMONO, 0, grNotDetected}, {IBM8514, 0, grNotDetected}, {MCGA, 0, grNotDetected},
        {11, 0, grInvalidDriver},     {-1, 0, grInvalidDriver},
    };
    for (const Case& c : cases) {
        int d = c.driver, m = c.mode;
        initgraph(&d, &m, "");
        EXPECT_EQ(graphresult(), c.error) << c.driver << "/" << c.mode;
        EXPECT_EQ(d, c.error);
        // The first read took the error, so a second one finds grOk; a later check would otherwise
        // see a stale code.
        EXPECT_EQ(graphresult(), grOk);  // reading the result resets it
        EXPECT_EQ(HostScreen(), nullptr);
        // Drawing without a screen is refused, not a crash.
        line(0, 0, 10, 10);
        EXPECT_EQ(graphresult(), grNoInitGraph);
    }
}

// The palette maps the mode's four indices to entries of the standard sixteen, so a pixel holds 0
// to 3 and not the standard colour number.
TEST(Modes, CgaPalettesShowTheirColours) {
    bgi_test::Session s("", CGA, CGAC1);
    const gfx::Palette& p = s.screen().palette();
    const gfx::Palette& standard = gfx::StandardPalette();
    EXPECT_EQ(p[0], standard[BLACK]);
    EXPECT_EQ(p[1], standard[LIGHTCYAN]);
    EXPECT_EQ(p[2], standard[LIGHTMAGENTA]);
    EXPECT_EQ(p[3], standard[WHITE]);
    // Colours beyond the mode's range keep their low bits.
    putpixel(5, 5, YELLOW);  // 14 -> 2
    // Four colours leave two bits: 14 & 3 = 2.
    EXPECT_EQ(s.at(5, 5), 2);
}

}  // namespace
