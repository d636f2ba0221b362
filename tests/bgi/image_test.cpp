/*
 * Checks saving and restoring of screen areas: the buffer size, the way stored pixels are mixed
 * back, cutting at the viewport, and refusal of areas too large. Buffers are sized by imagesize
 * before getimage fills them, and putimage then reads them back in the same video mode.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/bgi/graphics.h"
#include "tests/support/bgi_session.h"
#include "tests/support/pixels.h"

namespace {

using namespace bgi;
using bgi_test::Session;

// Six fixed bytes are added to rows padded to whole bytes. Corners (10, 10) and (0, 0) span 11
// pixels, hence 2 bytes in each of 4 planes over 11 rows, 94 in all. An area that cannot be stored
// gives 65535.
TEST(Image, SizeAsTheAdapterStoresItAndTooLargeAreas) {
    struct Case {
        int driver, mode, l, t, r, b;
        unsigned size;
    } cases[] = {
        {EGA, EGAHI, 0, 0, 7, 0, 4 + 4 + 2},              // 8 pixels: a byte in four planes
        {EGA, EGAHI, 0, 0, 8, 9, 4 + 8 * 10 + 2},         // 9 pixels: two bytes a plane
        {EGA, EGAHI, 10, 10, 0, 0, 4 + 8 * 11 + 2},       // corners in any order
        {EGA, EGAHI, 0, 0, 639, 349, 65535},              // the whole screen: over 64 KB
        {EGA, EGAHI, 0, 0, 399, 199, 4 + 200 * 200 + 2},  // 40006 bytes
        {VGA, VGAHI, 0, 0, 496, 348, 65535},              // 63 · 4 · 349 bytes
        {CGA, CGAC0, 0, 0, 319, 199, 4 + 80 * 200 + 2},   // two bits a pixel
        {CGA, CGAHI, 0, 0, 639, 199, 4 + 80 * 200 + 2},   // one bit a pixel
    };
    for (const Case& c : cases) {
        Session s("", c.driver, c.mode);
        EXPECT_EQ(imagesize(c.l, c.t, c.r, c.b), c.size) << c.r << "x" << c.b;
    }
}

// Neighbouring pixels differ in both directions, so a copy shifted by one pixel would be noticed.
void Paint() {
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) putpixel(x, y, (x * 3 + y) % 16);
}

TEST(Image, GetAndPutRestoreAnAreaAndMixWithOperations) {
    Session s;
    Paint();
    std::vector<unsigned char> buf(imagesize(5, 5, 24, 14));
    getimage(5, 5, 24, 14, buf.data());
    // This is a copy of the screen, not a reference, so the bar below does not alter it.
    const gfx::Bitmap before = s.screen();
    setfillstyle(SOLID_FILL, RED);
    bar(0, 0, 60, 60);
    putimage(5, 5, buf.data(), COPY_PUT);
    for (int y = 5; y <= 14; ++y)
        for (int x = 5; x <= 24; ++x) ASSERT_EQ(s.at(x, y), int(before.Get(x, y)));
    EXPECT_EQ(s.at(4, 5), RED);
    EXPECT_EQ(s.at(25, 14), RED);
    // Exclusive-or twice, and the other mixes.
    putimage(100, 100, buf.data(), XOR_PUT);
    putimage(100, 100, buf.data(), XOR_PUT);
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(100, 100, 119, 109), BLACK));
    putimage(100, 100, buf.data(), NOT_PUT);
    // The pixel saved from (5, 5) is 20 % 16 = 4, and its complement is 11.
    EXPECT_EQ(s.at(100, 100), 15 - int(before.Get(5, 5)));
    bar(200, 200, 230, 230);
    putimage(200, 200, buf.data(), AND_PUT);
    // The saved pixel is 7 and the bar is RED, 4: AND gives 4, then OR with 7 gives 7.
    EXPECT_EQ(s.at(201, 200), int(before.Get(6, 5)) & RED);
    putimage(200, 200, buf.data(), OR_PUT);
    EXPECT_EQ(s.at(201, 200), (int(before.Get(6, 5)) & RED) | int(before.Get(6, 5)));
}

TEST(Image, PutIsCutAtTheViewportAndCoordinatesAreRelative) {
    Session s;
    Paint();
    std::vector<unsigned char> buf(imagesize(0, 0, 9, 9));
    getimage(0, 0, 9, 9, buf.data());
    // Only 5 by 5 pixels of the 10 by 10 image fit.
    setviewport(300, 100, 304, 104, 1);
    putimage(0, 0, buf.data(), COPY_PUT);
    EXPECT_EQ(s.at(300, 100), s.at(0, 0));
    EXPECT_EQ(s.at(304, 104), s.at(4, 4));
    EXPECT_EQ(s.at(305, 100), BLACK);
    EXPECT_EQ(s.at(300, 105), BLACK);
}

TEST(Image, FourAndTwoColourModesKeepTheirPixels) {
    for (int mode : {int(CGAC2), int(CGAHI)}) {
        Session s("", CGA, mode);
        // Thirteen pixels do not fill whole bytes in either mode, so the last byte of a row is
        // partly used.
        for (int x = 0; x < 13; ++x) putpixel(x, 3, x);
        std::vector<unsigned char> buf(imagesize(0, 0, 12, 5));
        getimage(0, 0, 12, 5, buf.data());
        cleardevice();
        putimage(20, 20, buf.data(), COPY_PUT);
        for (int x = 0; x < 13; ++x)
            EXPECT_EQ(s.at(20 + x, 23), x & getmaxcolor()) << mode << ":" << x;
    }
}

TEST(Image, AnAreaTooLargeToStoreIsRefused) {
    Session s;
    unsigned char guard[16] = {};
    getimage(0, 0, 639, 349, guard);
    EXPECT_EQ(graphresult(), grError);
    // A refused getimage must not write even the first bytes of the buffer.
    for (unsigned char b : guard) EXPECT_EQ(b, 0);
}

}  // namespace
