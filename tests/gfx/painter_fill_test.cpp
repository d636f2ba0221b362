// Draw operations, rectangles, pattern fills, blits, save and restore.
#include <gtest/gtest.h>

#include "platform/gfx/painter.h"
#include "tests/support/palette.h"
#include "tests/support/picture.h"
#include "tests/support/random.h"

namespace {

using gfx::Bitmap;
using gfx::DrawOp;
using gfx::Painter;
using gfx::PixelFormat;
using lqtest::Digits;
using lqtest::Picture;
using lqtest::Rows;

// Draws on small bitmaps through Painter and compares the result with a hand-written picture, or
// with a second bitmap drawn by simpler calls. The fixed cases pin down exact pixels; the random
// ones at the end set up two painters alike and ask a row-wise or combined call to agree with its
// plain equivalent. Their seeds are constants, so the case number in a failure message leads back
// to the same drawing. An OpCase is one row for the DrawOps test: a bitmap filled with dst, drawn
// over with src, must read expected.
struct OpCase {
    const char* name;
    DrawOp op;
    PixelFormat format;
    gfx::Color dst, src, expected;
};

class DrawOps : public testing::TestWithParam<OpCase> {};

// Covers the six pixels by three routes, each pixel once: Pixel takes (0,0), FillRect the other
// two of the top row, Line the bottom row with both its ends. An operation that one route applies
// differently, or twice, shows up at that route's coordinates.
TEST_P(DrawOps, CombinePixel) {
    const OpCase& c = GetParam();
    Bitmap bm(3, 2, c.format, c.dst);
    Painter p(bm);
    p.SetOp(c.op);
    p.Pixel(0, 0, c.src);
    p.FillRect({1, 0, 3, 1}, c.src);
    p.Line({0, 1}, {2, 1}, c.src);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(bm.Get(x, y), c.expected) << x << "," << y;
}

using namespace lqtest::ega;  // colour indices of the 16-colour palette

// Indexed results stay within four bits: inverting 1 gives 14, and the complement of 2 is 13. RGB
// results stay within 24 bits: 0x34 xor 0xFF is 0xCB in the green byte. Invert works on the
// destination alone, so its src is there only to be ignored.
INSTANTIATE_TEST_SUITE_P(
    Painter, DrawOps,
    testing::Values(
        // Exclusive-or mixes indices as the 16-colour hardware did.
        OpCase{"xor_yellow_on_blue", DrawOp::Xor, PixelFormat::Indexed, BLUE, YELLOW, WHITE},
        OpCase{"xor_yellow_on_white", DrawOp::Xor, PixelFormat::Indexed, WHITE, YELLOW, BLUE},
        OpCase{"invert_index", DrawOp::Invert, PixelFormat::Indexed, BLUE, 0, 14},
        OpCase{"copy_index", DrawOp::Copy, PixelFormat::Indexed, BLUE, YELLOW, YELLOW},
        OpCase{"notcopy_index", DrawOp::NotCopy, PixelFormat::Indexed, 0, 2, 13},
        OpCase{"copy_rgb", DrawOp::Copy, PixelFormat::Rgb, 0x123456, 0x00FF0F, 0x00FF0F},
        OpCase{"xor_rgb", DrawOp::Xor, PixelFormat::Rgb, 0x123456, 0x00FF0F, 0x12CB59},
        OpCase{"invert_rgb", DrawOp::Invert, PixelFormat::Rgb, 0x123456, 0x00FF0F, 0xEDCBA9},
        OpCase{"and_rgb", DrawOp::And, PixelFormat::Rgb, 0x123456, 0x00FF0F, 0x003406},
        OpCase{"or_rgb", DrawOp::Or, PixelFormat::Rgb, 0x123456, 0x00FF0F, 0x12FF5F},
        OpCase{"notcopy_rgb", DrawOp::NotCopy, PixelFormat::Rgb, 0x123456, 0x00FF0F, 0xFF00F0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PainterFill, RectClippedAndMovedByOrigin) {
    Bitmap bm(6, 4, PixelFormat::Indexed);
    Painter p(bm);
    p.SetClip({1, 1, 5, 3});
    p.SetOrigin({1, 0});
    // The origin moves the rectangle to {-4,-5,3,10}; the clip, which the origin does not move,
    // leaves columns 1-2 of rows 1-2. Right and bottom edges are exclusive.
    p.FillRect({-5, -5, 2, 10}, 1);
    EXPECT_EQ(Picture(bm, 1), Rows({"......", ".##...", ".##...", "......"}));
    p.ResetClip();
    EXPECT_EQ(p.clip(), bm.bounds());
    p.SetClip({-10, 2, 100, 100});  // kept inside the bitmap
    EXPECT_EQ(p.clip(), (gfx::Rect{0, 2, 6, 4}));
}

TEST(PainterFill, BitmapResizedUnderThePainter) {
    Bitmap bm(8, 8, PixelFormat::Indexed);
    Painter p(bm);
    // The painter was made for 8x8 pixels, so the drawing below must go by the bitmap's present
    // size and not by what it was at construction.
    bm.Resize(4, 3);
    p.FillRect({0, 0, 100, 100}, 2);  // cut to the new size, never past it
    p.Line({0, 0}, {100, 100}, 3);
    EXPECT_EQ(Digits(bm), Rows({"3222", "2322", "2232"}));
    // Now wider than before but lower. After ResetClip the fill has to reach all six columns, so
    // the clip must be taken from the new size.
    bm.Resize(6, 2);
    p.ResetClip();
    p.FillRect({0, 0, 100, 100}, 1);
    EXPECT_EQ(Digits(bm), Rows({"111111", "111111"}));
}

// Exclusive-or exposes a double write: a corner drawn by two sides would return to 0 and show as a
// dot.
TEST(PainterFill, FrameRectDrawsEachRingPixelOnce) {
    struct Case {
        gfx::Rect r;
        std::string expected;
    };
    // In order: an ordinary frame; one column wide, where the left and right sides are the same
    // pixels; one row high, likewise for top and bottom; 2x2, which is all ring; and zero width,
    // which draws nothing.
    const Case cases[] = {
        {{0, 0, 5, 4}, Rows({"#####", "#...#", "#...#", "#####"})},
        {{1, 1, 2, 4}, Rows({".....", ".#...", ".#...", ".#..."})},
        {{0, 2, 5, 3}, Rows({".....", ".....", "#####", "....."})},
        {{2, 0, 4, 2}, Rows({"..##.", "..##.", ".....", "....."})},
        {{3, 3, 3, 4}, Rows({".....", ".....", ".....", "....."})},
    };
    for (const Case& c : cases) {
        Bitmap bm(5, 4, PixelFormat::Indexed);
        Painter p(bm);
        p.SetOp(DrawOp::Xor);
        p.FrameRect(c.r, 1);
        EXPECT_EQ(Picture(bm, 1), c.expected);
    }
}

TEST(PainterFill, PatternAnchoredToThePixelGrid) {
    Bitmap bm(10, 3, PixelFormat::Indexed, 7);
    Painter p(bm);
    p.PatternFill({0, 0, 10, 3}, gfx::kHatchDiagonalDown, 5);
    // The hatch repeats every 8 pixels and moves one to the right per row: columns 0 and 8, then 1
    // and 9, then 2.
    EXPECT_EQ(Digits(bm), Rows({"5777777757", "7577777775", "7757777777"}));
    // A rectangle elsewhere continues the same hatch; a background fills the gaps.
    Bitmap b2(10, 3, PixelFormat::Indexed, 7);
    Painter p2(b2);
    p2.SetOrigin({2, 0});
    // The origin puts this on columns 2-4 of rows 1-2. The hatch still counts from the bitmap's
    // corner: row 1 has its pixels at columns 1 and 9, outside the rectangle, so only background
    // appears; row 2 has one at column 2.
    p2.PatternFill({0, 1, 3, 3}, gfx::kHatchDiagonalDown, 5, 0);
    EXPECT_EQ(Digits(b2), Rows({"7777777777", "7700077777", "7750077777"}));
    // Moving the pattern origin moves the hatch.
    Bitmap b3(4, 2, PixelFormat::Indexed);
    Painter p3(b3);
    p3.SetPatternOrigin({1, 0});
    p3.PatternFill({0, 0, 4, 2}, gfx::kHatchDiagonalDown, 5);
    EXPECT_EQ(Digits(b3), Rows({"0500", "0050"}));
}

TEST(PainterFill, MonoBlitTwoColoursOrTransparent) {
    const uint8_t bits[] = {0b10100000, 0b01100000};  // 3x2: "#.#" / ".##"
    // Width 3, height 2, one byte per row; the highest bit is the leftmost pixel.
    const gfx::MonoImage img{bits, 3, 2, 1};
    Bitmap bm(4, 3, PixelFormat::Indexed, 9);
    Painter p(bm);
    p.BlitMono(img, {0, 0}, 1, 2);
    // Image column 0 lands on bitmap column 2, column 1 on 3, and column 2 falls off. Row 1 thus
    // gets a 3 and keeps its 9; row 2 keeps its 9 and gets a 3.
    p.BlitMono(img, {2, 1}, 3);  // clipped on the right, zero bits left alone
    EXPECT_EQ(Digits(bm), Rows({"1219", "2139", "9993"}));
    p.BlitMono(img, {-2, -1}, 4, 5);  // clipped on the top left: only (0,0) remains
    EXPECT_EQ(bm.Get(0, 0), 4u);
}

TEST(PainterFill, TransparentMonoBlitCutInsideItsBytes) {
    const uint8_t bits[] = {0b11000011, 0b10100000};  // 12 wide: "##....###.#."
    const gfx::MonoImage img{bits, 12, 1, 2};
    Bitmap bm(10, 1, PixelFormat::Indexed, 0);
    Painter p(bm);
    p.SetClip({0, 0, 7, 1});
    // The visible part starts at the fourth bit of the first byte and ends at the second bit of
    // the next, so neither end is on a byte boundary. Set pixels 6, 7 and 8 land on 3, 4 and 5;
    // pixel 10 would land on 7, which the clip cuts off.
    p.BlitMono(img, {-3, 0}, 7);  // pixels 3 .. 9 of the image land on 0 .. 6
    EXPECT_EQ(Digits(bm), Rows({"0007770000"}));
}

TEST(PainterFill, BlitResolvesPaletteIntoRgb) {
    Bitmap src(2, 1, PixelFormat::Indexed);
    src.Set(0, 0, 14);
    src.Set(1, 0, 1);
    Bitmap dst(3, 1, PixelFormat::Rgb);
    Painter p(dst);
    // Indices cannot be copied as they are into an RGB bitmap: 14 and 1 must arrive as their
    // palette colours. Column 0 is not covered and stays 0.
    p.Blit(src, {1, 0});
    EXPECT_EQ(dst.Get(0, 0), 0u);
    EXPECT_EQ(dst.Get(1, 0), 0xFFFF55u);
    EXPECT_EQ(dst.Get(2, 0), 0x0000AAu);
}

TEST(PainterFill, SaveAndRestoreRectangle) {
    Bitmap bm(5, 4, PixelFormat::Indexed);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) bm.Set(x, y, unsigned(x + 5 * y) & 15);
    const Bitmap before = bm;
    Painter p(bm);
    p.SetOrigin({1, 1});
    // With the origin this is columns -1 to 2 of rows 1-2. The saved bitmap keeps the full width
    // of 4, so restoring at the same point puts every pixel back in its place and drops the
    // outside column again.
    const Bitmap saved = p.Save({-2, 0, 2, 2});  // sticks out on the left: reads 0 there
    EXPECT_EQ(Digits(saved), Rows({"0567", "0abc"}));
    p.FillRect({-2, 0, 2, 2}, 3);
    p.Restore(saved, {-2, 0});
    EXPECT_EQ(bm, before);
    // Restoring through exclusive-or puts the image on and takes it off again.
    p.SetOp(DrawOp::Xor);
    p.Restore(saved, {0, 0});
    EXPECT_NE(bm, before);
    p.Restore(saved, {0, 0});
    EXPECT_EQ(bm, before);
}

TEST(PainterFill, OverlappingBlitWithinOneBitmap) {
    Bitmap bm(5, 1, PixelFormat::Indexed);
    for (int x = 0; x < 5; ++x) bm.Set(x, 0, unsigned(x + 1));
    Painter p(bm);
    // Source and target share columns 1-3. Copying pixel by pixel from the left would read values
    // already overwritten and give 11111.
    p.Blit(bm, {0, 0, 4, 1}, {1, 0});
    EXPECT_EQ(Digits(bm), "11234\n");
}

}  // namespace

// The row-wise pattern fill against the same fill made pixel by pixel through
// Pixel(), over random rectangles, origins, pattern origins, clips, draw
// operations, both pixel formats, with and without a background.
TEST(PainterFill, PatternFillMatchesPixelByPixel) {
    // The order of the draws is part of each case: adding, removing or moving a call to next
    // changes all cases after it.
    lqtest::SeededRandom random(12345);
    auto next = [&random](int n) { return random.Below(n); };
    const gfx::Pattern8* patterns[] = {&gfx::kHatchDiagonalDown, &gfx::kHatchDiagonalUp,
                                       &gfx::kHatchHorizontal,   &gfx::kHatchVertical,
                                       &gfx::kHatchCross,        &gfx::kHatchDiagonalCross};
    for (int k = 0; k < 3000; ++k) {
        const PixelFormat format = next(2) ? PixelFormat::Rgb : PixelFormat::Indexed;
        const int w = 1 + next(40), h = 1 + next(12);
        // Not zero, because exclusive-or on 0 gives the same result as a copy and the two
        // operations could not be told apart.
        const gfx::Color fill = format == PixelFormat::Rgb ? 0x123456u : 3;
        const gfx::Color fg =
            format == PixelFormat::Rgb ? 0xA0B0C0u + uint32_t(next(64)) : gfx::Color(next(16));
        const gfx::Color bg = format == PixelFormat::Rgb ? 0x0F0E0Du : gfx::Color(next(16));
        const bool with_bg = next(2);
        const DrawOp op = next(2) ? DrawOp::Xor : DrawOp::Copy;
        const gfx::Pattern8& pattern = *patterns[next(6)];
        const gfx::Point origin{next(9) - 4, next(9) - 4},
            pattern_origin{next(17) - 8, next(17) - 8};
        // May be empty, when the right edge is not beyond the left, and may reach one pixel past
        // the bitmap.
        const gfx::Rect clip{next(w), next(h), next(w + 1) + 1, next(h + 1) + 1};
        // Runs from 6 pixels before the bitmap to 5 past it. Edges can also come out reversed; the
        // loops below then draw nothing, and the fill must do the same.
        const gfx::Rect r{next(w + 8) - 6, next(h + 8) - 6, next(w + 8) - 2, next(h + 8) - 2};
        auto prepare = [&](Painter& p) {
            p.SetOrigin(origin);
            p.SetPatternOrigin(pattern_origin);
            p.SetClip(clip);
            p.SetOp(op);
        };
        Bitmap fast(w, h, format, fill), slow(w, h, format, fill);
        Painter pf(fast);
        prepare(pf);
        if (with_bg)
            pf.PatternFill(r, pattern, fg, bg);
        else
            pf.PatternFill(r, pattern, fg);
        Painter ps(slow);
        prepare(ps);
        // Walks the whole rectangle in the painter's coordinates, leaving the origin, the clip and
        // the operation to Pixel.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                // Position within the pattern: the origin leads to the bitmap's pixel, and the
                // pattern origin is taken off from that.
                const int ax = x + origin.x - pattern_origin.x,
                          ay = y + origin.y - pattern_origin.y;
                // The remainder of a negative number is negative in C++, so 8 is added and the
                // remainder taken again: -1 becomes 7, the last column, which is the lowest bit of
                // the row's byte.
                const bool set =
                    (pattern[size_t(((ay % 8) + 8) % 8)] >> (7 - ((ax % 8) + 8) % 8)) & 1;
                if (set)
                    ps.Pixel(x, y, fg);
                else if (with_bg)
                    ps.Pixel(x, y, bg);
            }
        // Compares the whole bitmap and not just the rectangle, so a pixel written outside the
        // rectangle or the clip is found too.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(fast.Get(x, y), slow.Get(x, y))
                    << "case " << k << " at " << x << "," << y;
    }
}

// Filled and framed rectangles against the same made pixel by pixel through
// Pixel(): random rectangles (thin ones often: the sides of frames and
// bars), origins, clips, every draw operation, both pixel formats.
TEST(PainterFill, RectanglesMatchPixelByPixel) {
    lqtest::SeededRandom random(2026);
    auto next = [&random](int n) { return random.Below(n); };
    const DrawOp ops[] = {DrawOp::Copy, DrawOp::Xor, DrawOp::Invert,
                          DrawOp::And,  DrawOp::Or,  DrawOp::NotCopy};
    for (int k = 0; k < 2000; ++k) {
        const PixelFormat format = next(2) ? PixelFormat::Rgb : PixelFormat::Indexed;
        const int w = 1 + next(30), h = 1 + next(20);
        const gfx::Color fill = format == PixelFormat::Rgb ? 0x123456u : 3;
        const gfx::Color c =
            format == PixelFormat::Rgb ? 0xA0B0C0u + uint32_t(next(64)) : gfx::Color(next(16));
        const DrawOp op = ops[next(6)];
        const bool frame = next(2);
        const gfx::Point origin{next(9) - 4, next(9) - 4};
        const gfx::Rect clip{next(w), next(h), next(w + 1) + 1, next(h + 1) + 1};
        // Drawn first because the far edges are offsets from them.
        const int left = next(w + 8) - 6, top = next(h + 8) - 6;
        // At least one time in three a side is exactly 1, where opposite edges of a frame
        // coincide. Otherwise it runs from -2 to two less than the bitmap's size plus 4, so empty
        // and reversed rectangles occur as well.
        const gfx::Rect r{left, top, left + (next(3) == 0 ? 1 : next(w + 4) - 2),
                          top + (next(3) == 0 ? 1 : next(h + 4) - 2)};
        auto prepare = [&](Painter& p) {
            p.SetOrigin(origin);
            p.SetClip(clip);
            p.SetOp(op);
        };
        Bitmap fast(w, h, format, fill), slow(w, h, format, fill);
        Painter pf(fast);
        prepare(pf);
        frame ? pf.FrameRect(r, c) : pf.FillRect(r, c);
        Painter ps(slow);
        prepare(ps);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                // On a rectangle one pixel wide or high several of these hold at once, yet the
                // pixel is still drawn once, as the frame must do under exclusive-or and invert.
                const bool ring =
                    x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
                if (!frame || ring) ps.Pixel(x, y, c);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(fast.Get(x, y), slow.Get(x, y))
                    << "case " << k << " at " << x << "," << y;
    }
}

// The framed fill against its two calls, a pattern fill of the inside and
// the frame: random rectangles (narrow ones often), origins, pattern
// origins, clips, draw operations, both pixel formats, a solid pattern too.
TEST(PainterFill, FramedFillMatchesItsTwoCalls) {
    lqtest::SeededRandom random(77);
    auto next = [&random](int n) { return random.Below(n); };
    // Every bit set, so there are no gaps and the background colour must never appear.
    const gfx::Pattern8 solid = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const gfx::Pattern8* patterns[] = {&gfx::kHatchDiagonalDown, &gfx::kHatchCross, &solid};
    const DrawOp ops[] = {DrawOp::Copy, DrawOp::Xor, DrawOp::Invert, DrawOp::NotCopy};
    for (int k = 0; k < 2000; ++k) {
        const PixelFormat format = next(2) ? PixelFormat::Rgb : PixelFormat::Indexed;
        const int w = 1 + next(30), h = 1 + next(20);
        const gfx::Color fill = format == PixelFormat::Rgb ? 0x123456u : 3;
        const gfx::Color ring = format == PixelFormat::Rgb ? 0x00FF00u : 10;
        const gfx::Color fg = format == PixelFormat::Rgb ? 0xA0B0C0u : 12;
        const gfx::Color bg = format == PixelFormat::Rgb ? 0x0F0E0Du : 1;
        const bool with_bg = next(2);
        const DrawOp op = ops[next(4)];
        const gfx::Pattern8& pattern = *patterns[next(3)];
        const gfx::Point origin{next(9) - 4, next(9) - 4},
            pattern_origin{next(17) - 8, next(17) - 8};
        const gfx::Rect clip{next(w), next(h), next(w + 1) + 1, next(h + 1) + 1};
        const int left = next(w + 8) - 6, top = next(h + 8) - 6;
        // Sides run from -1 upwards. At 1 or 2 there is a ring with no inside, and at 0 or below
        // nothing at all.
        const gfx::Rect r{left, top, left + next(w + 4) - 1, top + next(h + 4) - 1};
        auto prepare = [&](Painter& p) {
            p.SetOrigin(origin);
            p.SetPatternOrigin(pattern_origin);
            p.SetClip(clip);
            p.SetOp(op);
        };
        // Without a value the pattern's clear bits leave the bitmap as it is.
        const std::optional<gfx::Color> gaps =
            with_bg ? std::optional<gfx::Color>(bg) : std::nullopt;
        Bitmap one(w, h, format, fill), two(w, h, format, fill);
        Painter p1(one);
        prepare(p1);
        p1.FramedPatternFill(r, ring, pattern, fg, gaps);
        Painter p2(two);
        prepare(p2);
        // The inside excludes the ring, so no pixel is drawn twice, which would show under
        // exclusive-or or invert. For a rectangle 1 wide this inside is reversed, from left + 1 to
        // left, and has to draw nothing.
        p2.PatternFill({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, pattern, fg, gaps);
        p2.FrameRect(r, ring);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(one.Get(x, y), two.Get(x, y)) << "case " << k << " at " << x << "," << y;
    }
}
