// Drawing primitives, pixel by pixel, on a memory context and on windows.
#include <set>
#include <utility>
#include <vector>

#include "platform/win/core/messages.h"
#include "platform/win/core/resource.h"
#include "tests/support/win_fixture.h"

using namespace win;

namespace {

// RGB() packs a COLORREF with red in the low byte, so kRed is 0x0000FF here, while the gfx bitmaps
// and wintest::At use 0xRRGGBB. The two orders must not be mixed: a test that compares them has to
// take the components apart first. Green, 0x00FF00, reads the same both ways.
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0),
                   kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0), kMagenta = RGB(255, 0, 255);

// A 40 x 40 white bitmap in a memory context.
class Gdi : public wintest::Layer {
  protected:
    // The base layer is started first, because every handle below comes from it. The white fill
    // gives each test a known ground, so any other colour found later was put there by the test
    // itself.
    void SetUp() override {
        wintest::Layer::SetUp();
        dc = CreateCompatibleDC(nullptr);
        bmp = CreateCompatibleBitmap(dc, 40, 40);
        old = SelectObject(dc, bmp);
        RECT all{0, 0, 40, 40};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // Undoes SetUp in reverse: the first bitmap goes back into the context before the context and
    // then the bitmap are deleted. The two counts must reach zero while the layer is still up, so
    // each test has to delete the pens, brushes and contexts it made and leave none of them
    // selected.
    void TearDown() override {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bmp);
        EXPECT_EQ(LiveGdiObjects(), 0);
        EXPECT_EQ(LiveDCs(), 0);
        wintest::Layer::TearDown();
    }
    // Points of a colour in the bitmap.
    std::set<std::pair<int, int>> Points(COLORREF c) {
        // Matches the exact colour over all 40 x 40 pixels, so a comparison with an expected set
        // also fails on stray pixels elsewhere. Being a set, it says nothing about the order or
        // the number of times a pixel was painted.
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (GetPixel(dc, x, y) == c) out.insert({x, y});
        return out;
    }
    HDC dc = nullptr;
    HBITMAP bmp = nullptr;
    // The bitmap the context held before bmp. Besides the clean-up, some tests select it and then
    // bmp again to get rid of a clip.
    HBITMAP old = nullptr;
};

using Pts = std::set<std::pair<int, int>>;

TEST_F(Gdi, LineToLeavesTheEndPointUnpainted) {
    // The expected points include the start and leave out the end: from (2,2) to (6,2) gives x = 2
    // to 5. Drawn backwards from (6,3) to (2,3) it is x = 6 to 3, so it is the end that is dropped
    // and not the larger coordinate. A line of no length paints nothing.
    struct Case {
        int x0, y0, x1, y1;
        Pts painted;
    } cases[] = {
        {2, 2, 6, 2, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}},
        {3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},
        {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        {6, 3, 2, 3, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        {5, 5, 5, 5, {}},
    };
    for (const Case& c : cases) {
        RECT all{0, 0, 40, 40};
        // Points reads the whole bitmap, so the line of the previous case has to be wiped before
        // the next one is drawn.
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        MoveTo(dc, c.x0, c.y0);
        LineTo(dc, c.x1, c.y1);
        EXPECT_EQ(Points(kBlack), c.painted) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
        POINT pos;
        // The position moves to the end point even though that pixel stays unpainted, so a
        // following LineTo paints it as its own start, once. The last case leaves the position at
        // (5,5), which the MoveTo after the loop relies on.
        GetCurrentPositionEx(dc, &pos);
        EXPECT_EQ(pos.x, c.x1);
        EXPECT_EQ(pos.y, c.y1);
    }
    // MoveTo hands back the previous position.
    EXPECT_EQ(MoveTo(dc, 9, 8), MAKELONG(5, 5));
}

// Lines are the raster core's lines, whichever way the layer draws them
// (inside one clip rectangle, clipped by several, or crossing the edge).
TEST_F(Gdi, LinesMatchTheRasterCore) {
    struct Seg {
        int x0, y0, x1, y1;
    };
    // Steep and flat slopes in both directions, a segment that starts and ends outside the bitmap,
    // a single point, and a diagonal drawn from the far corner back to the origin.
    const Seg segs[] = {{1, 1, 38, 5},    {38, 5, 2, 30}, {2, 30, 20, 39}, {20, 0, 21, 39},
                        {0, 20, 39, 21},  {5, 5, 9, 17},  {33, 2, 4, 3},   {-10, -5, 50, 45},
                        {10, 10, 10, 10}, {39, 39, 0, 0}};
    // Each round draws all segments twice, first unclipped and then clipped. With R2_NOT the
    // second pass undoes the first: a pixel on one line goes white, black, white. A pixel that
    // only one of the two ways paints would therefore stay inverted and be counted.
    for (int rop : {R2_COPYPEN, R2_NOT}) {
        gfx::Bitmap expect(40, 40, gfx::PixelFormat::Rgb, gfx::kWhite);
        gfx::Painter p(expect);
        p.SetOp(rop == R2_NOT ? gfx::DrawOp::Invert : gfx::DrawOp::Copy);
        for (const Seg& s : segs)
            p.Line({s.x0, s.y0}, {s.x1, s.y1}, 0x00FF00, {.include_end = false});
        RECT all{0, 0, 40, 40};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        HPEN green = CreatePen(PS_SOLID, 1, kGreen);
        HPEN was = SelectObject(dc, green);
        SetROP2(dc, rop);
        for (const Seg& s : segs) {
            MoveTo(dc, s.x0, s.y0);
            LineTo(dc, s.x1, s.y1);
        }
        // The same through a clip of two rectangles.
        ExcludeClipRect(dc, 0, 39, 1, 40);
        for (const Seg& s : segs) {
            MoveTo(dc, s.x0, s.y0);
            LineTo(dc, s.x1, s.y1);
        }
        // The expected picture gets its second pass too. With Copy it changes nothing, but with
        // Invert the pictures agree only if both sides were drawn the same number of times.
        for (const Seg& s : segs)
            p.Line({s.x0, s.y0}, {s.x1, s.y1}, 0x00FF00, {.include_end = false});
        // Pixel (0,39) is the one cut out of the clip, so it is left out of the comparison. The
        // components of the expected pixel are repacked with RGB() because GetPixel returns a
        // COLORREF.
        int differ = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (!(x == 0 && y == 39) &&
                    GetPixel(dc, x, y) != RGB(gfx::RedOf(expect.Get(x, y)),
                                              gfx::GreenOf(expect.Get(x, y)),
                                              gfx::BlueOf(expect.Get(x, y))))
                    ++differ;
        EXPECT_EQ(differ, 0) << rop;
        SetROP2(dc, R2_COPYPEN);
        SelectObject(dc, was);
        DeleteObject(green);
        // A fresh clip for the next round.
        SelectObject(dc, old);
        SelectObject(dc, bmp);
    }
}

// The dots alternate pixel by pixel from the start of the line: over x = 0 to 7 the even ones take
// the pen and the odd ones are gaps. The first line relies on OPAQUE being the mode of a new
// context. The set of red points covers the whole bitmap, so it also shows that the gaps in row 7
// took no background colour.
TEST_F(Gdi, DottedPenGapsFollowTheBackgroundMode) {
    HPEN dot = CreatePen(PS_DOT, 1, kBlue);
    HPEN was = SelectObject(dc, dot);
    SetBkColor(dc, kRed);
    MoveTo(dc, 0, 5);
    LineTo(dc, 8, 5);  // OPAQUE: the gaps take the background colour
    SetBkMode(dc, TRANSPARENT);
    MoveTo(dc, 0, 7);
    LineTo(dc, 8, 7);  // TRANSPARENT: the gaps stay
    EXPECT_EQ(Points(kBlue), (Pts{{0, 5}, {2, 5}, {4, 5}, {6, 5}, {0, 7}, {2, 7}, {4, 7}, {6, 7}}));
    EXPECT_EQ(Points(kRed), (Pts{{1, 5}, {3, 5}, {5, 5}, {7, 5}}));
    SelectObject(dc, was);
    DeleteObject(dot);
}

// The width spreads evenly about the line, rows 9 to 11 for y = 10, but the ends are flat: x runs
// from 5 to 7 with no cap before the start and the end point still left out, nine pixels in all.
TEST_F(Gdi, WidePensAreThreePixelsWide) {
    HPEN wide = CreatePen(PS_SOLID, 3, kGreen);
    SelectObject(dc, wide);
    MoveTo(dc, 5, 10);
    LineTo(dc, 8, 10);
    Pts expect;
    for (int x = 5; x < 8; ++x)
        for (int y = 9; y <= 11; ++y) expect.insert({x, y});
    EXPECT_EQ(Points(kGreen), expect);
    // The stock pen replaces the wide one before the deletion, since a selected object lives on
    // until it is let go and would still be counted in TearDown.
    SelectObject(dc, static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    DeleteObject(wide);
}

TEST_F(Gdi, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    HPEN red = CreatePen(PS_SOLID, 1, kRed);
    HBRUSH blue = CreateSolidBrush(kBlue);
    SelectObject(dc, red);
    SelectObject(dc, blue);
    // Right and bottom are exclusive: the frame covers x = 2 to 5 and y = 2 to 4, which leaves
    // just (3,3) and (4,3) for the brush.
    Rectangle(dc, 2, 2, 6, 5);
    EXPECT_EQ(
        Points(kRed),
        (Pts{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 3}, {5, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}));
    EXPECT_EQ(Points(kBlue), (Pts{{3, 3}, {4, 3}}));
    // With the null pen the fill loses the right column and the bottom row.
    SelectObject(dc, static_cast<HPEN>(GetStockObject(NULL_PEN)));
    // With a pen this would cover 10 to 12 both ways; with the null pen the fill stops at 11,
    // which gives four pixels.
    Rectangle(dc, 10, 10, 13, 13);
    Pts blue2{{3, 3}, {4, 3}, {10, 10}, {11, 10}, {10, 11}, {11, 11}};
    EXPECT_EQ(Points(kBlue), blue2);
    // Corners given the other way round make the same rectangle.
    SelectObject(dc, red);
    // After sorting, the corners are (20,20) and (25,25), so the frame runs from 20 to 24 and
    // (25,25) stays white.
    Rectangle(dc, 25, 25, 20, 20);
    EXPECT_EQ(GetPixel(dc, 20, 20), kRed);
    EXPECT_EQ(GetPixel(dc, 24, 24), kRed);
    EXPECT_EQ(GetPixel(dc, 25, 25), kWhite);
    EXPECT_EQ(GetPixel(dc, 22, 22), kBlue);
    SelectObject(dc, static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    SelectObject(dc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DeleteObject(red);
    DeleteObject(blue);
}

TEST_F(Gdi, HatchedBrushDrawsFallingDiagonals) {
    HBRUSH hatch = CreateHatchBrush(HS_FDIAGONAL, kMagenta);
    SelectObject(dc, hatch);
    SelectObject(dc, static_cast<HPEN>(GetStockObject(NULL_PEN)));
    SetBkColor(dc, kGreen);
    Rectangle(dc, 0, 0, 17, 17);  // fills 0..15
    int magenta = 0, green = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The pattern repeats every 8 pixels, and a falling diagonal is where x and y have the
            // same remainder. Each of the 16 rows meets two such pixels, hence the 32 below.
            const bool line = (x & 7) == (y & 7);
            const COLORREF c = GetPixel(dc, x, y);
            EXPECT_EQ(c, line ? kMagenta : kGreen) << x << "," << y;
            (line ? magenta : green)++;
        }
    EXPECT_EQ(magenta, 32);
    // TRANSPARENT leaves the gaps alone.
    SetBkMode(dc, TRANSPARENT);
    // The rectangle starts at x = 20, which is not a multiple of 8, to tell the two possible
    // origins apart. On the context's grid (24,0) lies on a diagonal, as 24 & 7 is 0. Counted from
    // the rectangle's own corner, (21,1) would be on one instead, and it must be white.
    RECT r{20, 0, 28, 8};
    FillRect(dc, &r, hatch);
    EXPECT_EQ(GetPixel(dc, 24, 0), kMagenta);  // the pattern keeps to the context's grid
    EXPECT_EQ(GetPixel(dc, 25, 0), kWhite);
    EXPECT_EQ(GetPixel(dc, 21, 1), kWhite);
    SelectObject(dc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(dc, static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    DeleteObject(hatch);
}

// A hatched rectangle in a thin frame is its inside (the null pen) and its
// frame (the null brush), whatever the mode, background and clip.
TEST_F(Gdi, HatchedRectangleIsItsInsideAndItsFrame) {
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, kMagenta);
    HPEN red = CreatePen(PS_SOLID, 1, kRed);
    // The rectangles include some that cross the left, top and bottom edges of the bitmap and two
    // that are only two pixels high or wide, where the frame leaves no inside at all.
    struct Case {
        int rop2, bkMode;
        RECT rect;
        bool clipped;
    } cases[] = {
        {R2_COPYPEN, OPAQUE, {3, 2, 20, 30}, false},
        {R2_COPYPEN, TRANSPARENT, {3, 2, 20, 30}, true},
        {R2_XORPEN, OPAQUE, {-4, 5, 12, 44}, true},
        {R2_NOT, TRANSPARENT, {10, 10, 13, 12}, false},
        {R2_MERGEPEN, OPAQUE, {30, -3, 33, 3}, false},
        {R2_COPYPEN, OPAQUE, {5, 5, 7, 20}, true},
    };
    auto picture = [&] {
        std::vector<COLORREF> p;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) p.push_back(GetPixel(dc, x, y));
        return p;
    };
    for (const Case& c : cases) {
        std::vector<COLORREF> drawn[2];
        // Way 0 is the single Rectangle call and way 1 the same picture in two calls. Both start
        // from an identical ground and clip, so the pixels can be compared directly.
        for (int way = 0; way < 2; ++way) {
            SelectObject(dc, old);  // selecting the bitmap again resets the clip
            SelectObject(dc, bmp);
            RECT all{0, 0, 40, 40};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            // A blue block on part of the white ground gives the modes that combine with the
            // destination, and the transparent gaps, more than one colour to work on.
            RECT block{0, 0, 25, 18};
            HBRUSH blue = CreateSolidBrush(kBlue);
            FillRect(dc, &block, blue);
            DeleteObject(blue);
            // Takes out columns 6 to 8 over the full height, which splits the drawing area into a
            // left and a right part.
            if (c.clipped) ExcludeClipRect(dc, 6, 0, 9, 40);
            SetROP2(dc, c.rop2);
            SetBkMode(dc, c.bkMode);
            SetBkColor(dc, kGreen);
            const RECT& r = c.rect;
            if (way == 0) {
                SelectObject(dc, hatch);
                SelectObject(dc, red);
                Rectangle(dc, r.left, r.top, r.right, r.bottom);
            } else {
                SelectObject(dc, hatch);
                SelectObject(dc, static_cast<HPEN>(GetStockObject(NULL_PEN)));
                // Starting one pixel in skips the left and top frame, and the null pen's missing
                // column and row skip the right and bottom. For {3, 2, 20, 30} this fills x = 4 to
                // 18 and y = 3 to 28, while the frame lies on 3 and 19, 2 and 29. No pixel is
                // painted by both calls, which matters for R2_XORPEN and R2_NOT.
                Rectangle(dc, r.left + 1, r.top + 1, r.right, r.bottom);
                SelectObject(dc, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
                SelectObject(dc, red);
                Rectangle(dc, r.left, r.top, r.right, r.bottom);
            }
            SetROP2(dc, R2_COPYPEN);
            SetBkMode(dc, OPAQUE);
            SelectObject(dc, old);
            SelectObject(dc, bmp);
            drawn[way] = picture();
        }
        EXPECT_EQ(drawn[0], drawn[1])
            << "rop " << c.rop2 << " at " << c.rect.left << "," << c.rect.top;
    }
    SelectObject(dc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(dc, static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    DeleteObject(hatch);
    DeleteObject(red);
}

TEST_F(Gdi, InvertingTwiceRestoresThePicture) {
    // Some colour to invert: a blue block and a hatch.
    HBRUSH blue = CreateSolidBrush(kBlue);
    RECT block{5, 5, 30, 30};
    FillRect(dc, &block, blue);
    std::vector<COLORREF> before;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) before.push_back(GetPixel(dc, x, y));
    SetROP2(dc, R2_NOT);
    EXPECT_EQ(GetROP2(dc), R2_NOT);
    // The shapes cross on purpose, so one call may invert a pixel several times, as at (10,12). A
    // second identical call doubles that number, which makes it even for every pixel and brings
    // the old colour back.
    auto marker = [&] {
        MoveTo(dc, 10, 0);
        LineTo(dc, 10, 40);
        MoveTo(dc, 0, 12);
        LineTo(dc, 40, 12);
        Rectangle(dc, 2, 2, 20, 20);
    };
    marker();
    EXPECT_EQ(GetPixel(dc, 10, 20), RGB(255, 255, 0));  // blue inverted
    EXPECT_EQ(GetPixel(dc, 10, 35), kBlack);            // white inverted
    marker();
    std::vector<COLORREF> after;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) after.push_back(GetPixel(dc, x, y));
    EXPECT_EQ(before, after);
    SetROP2(dc, R2_COPYPEN);
    DeleteObject(blue);
}

TEST_F(Gdi, TextIsMeasuredAndDrawnInCharacters) {
    // Counts are in characters: the word has 6 letters, though UTF-8 stores each of them in two
    // bytes. Measuring its first 3 must give the width of "Зак" on its own, which is what latin
    // holds.
    SIZE all, three, latin;
    ASSERT_TRUE(GetTextExtentPoint(dc, "Законы", 6, &all));
    GetTextExtentPoint(dc, "Законы", 3, &three);
    GetTextExtentPoint(dc, "Зак", 3, &latin);
    EXPECT_EQ(all.cy, 16);
    EXPECT_EQ(three.cx, latin.cx);
    EXPECT_GT(all.cx, three.cx);
    EXPECT_EQ(all.cx, SystemFace().TextWidth("Законы"));
    // A count past the end stops at the end of the text.
    SIZE past;
    GetTextExtentPoint(dc, "Зак", 10, &past);
    EXPECT_EQ(past.cx, latin.cx);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(LOWORD(GetDialogBaseUnits()), tm.tmAveCharWidth);

    SetTextColor(dc, kRed);
    SetBkColor(dc, kBlue);
    TextOut(dc, 2, 2, "Ш", 1);  // OPAQUE: the cell is filled
    SIZE sh;
    GetTextExtentPoint(dc, "Ш", 1, &sh);
    // Red and blue together must fill the cell exactly, so no pixel in it kept the white ground.
    // The white pixel just right of the cell shows that the fill ends there.
    int red = 0, blue = 0;
    for (int y = 2; y < 2 + sh.cy; ++y)
        for (int x = 2; x < 2 + sh.cx; ++x) {
            COLORREF c = GetPixel(dc, x, y);
            red += c == kRed;
            blue += c == kBlue;
        }
    EXPECT_GT(red, 10);
    EXPECT_EQ(red + blue, sh.cx * sh.cy);
    EXPECT_EQ(GetPixel(dc, 2 + sh.cx, 2), kWhite);
    SetBkMode(dc, TRANSPARENT);
    // Drawn at row 20, below the first cell, which ends at row 17, so blue found here could only
    // come from this call.
    TextOut(dc, 2, 20, "Ш", 1);
    int blue2 = 0;
    for (int y = 20; y < 20 + sh.cy; ++y)
        for (int x = 2; x < 2 + sh.cx; ++x) blue2 += GetPixel(dc, x, y) == kBlue;
    EXPECT_EQ(blue2, 0);
}

TEST_F(Gdi, BitmapsCopyFromTheRegistry) {
    RegisterBitmap("BITMAP_T", BitmapArt({{'.', 0xFFFFFF}, {'r', 0xFF0000}, {'b', 0x0000FF}},
                                         {"rr..", "r..b", "...b"}));
    HBITMAP pic = LoadBitmap(nullptr, "BITMAP_T");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(LoadBitmap(nullptr, "BITMAP_NONE"), nullptr);
    BITMAP bm;
    EXPECT_EQ(GetObject(pic, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 4);
    EXPECT_EQ(bm.bmHeight, 3);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP was = SelectObject(mem, pic);
    ASSERT_NE(was, nullptr);  // the selection succeeded
    // A bitmap is in one context at a time.
    HDC other = CreateCompatibleDC(dc);
    EXPECT_EQ(SelectObject(other, pic), nullptr);
    DeleteDC(other);
    // The mapping mode is the text mode: device and logical units agree.
    EXPECT_EQ(SetMapMode(mem, GetMapMode(dc)), MM_TEXT);
    EXPECT_EQ(SetMapMode(mem, MM_LOMETRIC), 0);
    EXPECT_EQ(GetMapMode(mem), MM_TEXT);
    POINT p[2] = {{bm.bmWidth, bm.bmHeight}, {0, 0}};
    EXPECT_TRUE(DPtoLP(mem, p, 2));
    EXPECT_EQ(p[0].x, 4);
    EXPECT_EQ(p[0].y, 3);
    // The 4 columns land on x = 37 to 40, and 40 is outside the bitmap. That leaves "rr" of the
    // first row and "r" of the second; both blue pixels are in the last column and are cut off.
    EXPECT_TRUE(BitBlt(dc, 37, 10, p[0].x, p[0].y, mem, p[1].x, p[1].y, SRCCOPY));
    EXPECT_EQ(Points(kRed), (Pts{{37, 10}, {38, 10}, {37, 11}}));
    EXPECT_EQ(Points(kBlue), (Pts{}));  // the blue column fell outside the bitmap
    SelectObject(mem, was);
    DeleteDC(mem);
    DeleteObject(pic);
}

TEST_F(Gdi, MonochromeBitmapsTakeTheTextAndBackgroundColours) {
    // Each row is padded to 16 bits, so the second byte is filler. Set bits take the background
    // colour and clear bits the text colour of the destination context: 0xA0 is 1010, which gives
    // green at x = 0 and 2 and red at 1 and 3.
    const uint8_t bits[2 * 2] = {0xA0, 0, 0x50, 0};  // rows of 16 bits: 1010, 0101
    HBITMAP mono = CreateBitmap(4, 2, 1, 1, bits);
    HDC mem = CreateCompatibleDC(dc);
    SelectObject(mem, mono);
    SetTextColor(dc, kRed);
    SetBkColor(dc, kGreen);
    BitBlt(dc, 0, 0, 4, 2, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(Points(kGreen), (Pts{{0, 0}, {2, 0}, {1, 1}, {3, 1}}));
    EXPECT_EQ(Points(kRed), (Pts{{1, 0}, {3, 0}, {0, 1}, {2, 1}}));
    // The bitmap is still selected here, so the context goes first and lets go of it; then the
    // deletion can take effect before TearDown counts.
    DeleteDC(mem);
    DeleteObject(mono);
}

TEST_F(Gdi, BitmapBitsAreReadInWholeRows) {
    const uint32_t pixels[3 * 2] = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0, 0xFFFFFF};
    HBITMAP b = CreateBitmap(3, 2, 1, 32, pixels);
    uint32_t out[6] = {};
    EXPECT_EQ(GetBitmapBits(b, sizeof out, out), LONG(sizeof out));
    EXPECT_EQ(std::vector<uint32_t>(out, out + 6), std::vector<uint32_t>(pixels, pixels + 6));
    // A buffer short of the second row gets the first one only.
    uint32_t first[5] = {7, 7, 7, 7, 7};
    // A row is 12 bytes and the buffer 20, so one row fits. The 8 bytes left over are not filled
    // with part of the second row, and the two sevens must survive.
    EXPECT_EQ(GetBitmapBits(b, sizeof first, first), LONG(3 * sizeof(uint32_t)));
    EXPECT_EQ(std::vector<uint32_t>(first, first + 5),
              (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 7, 7}));
    // What is drawn into the bitmap is read back; handles of other kinds give nothing.
    std::vector<uint32_t> row(40);
    EXPECT_EQ(GetBitmapBits(bmp, 40 * 4, row.data()), 40 * 4);
    EXPECT_EQ(row, std::vector<uint32_t>(40, 0xFFFFFF));
    EXPECT_EQ(GetBitmapBits(bmp, 39 * 4, row.data()), 0);  // not one whole row
    EXPECT_EQ(GetBitmapBits(reinterpret_cast<HBITMAP>(GetStockObject(BLACK_PEN)), sizeof out, out),
              0);
    EXPECT_EQ(GetBitmapBits(b, 0, out), 0);
    DeleteObject(b);
}

TEST_F(Gdi, ObjectsLiveWhileSelected) {
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    EXPECT_EQ(LiveGdiObjects(), 2);  // the bitmap and the pen
    HPEN was = SelectObject(dc, pen);
    EXPECT_EQ(was, GetStockObject(BLACK_PEN));
    // Deleting a selected pen leaves it working until it is let go.
    EXPECT_TRUE(DeleteObject(pen));
    MoveTo(dc, 0, 0);
    LineTo(dc, 3, 0);
    EXPECT_EQ(GetPixel(dc, 1, 0), kRed);
    SelectObject(dc, was);
    EXPECT_EQ(LiveGdiObjects(), 1);
    EXPECT_FALSE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_FALSE(DeleteObject(pen));  // already gone
    LOGPEN lp;
    HPEN dot = CreatePen(PS_DOT, 1, kBlue);
    EXPECT_EQ(GetObject(dot, sizeof lp, &lp), int(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, UINT(PS_DOT));
    EXPECT_EQ(lp.lopnColor, kBlue);
    DeleteObject(dot);
}

// A window's DC draws in its visible part only: not over its children, nor
// over the siblings above it.
TEST_F(Gdi, WindowContextsClipToTheVisiblePart) {
    RegisterClass("W");
    // None of the windows has WS_CLIPCHILDREN or WS_CLIPSIBLINGS, so the clipping tested here does
    // not depend on those styles. Child a covers 10 to 49 and b covers 30 to 69 both ways, so they
    // overlap from 30 to 49.
    HWND top = CreateWindow("W", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                            nullptr, nullptr);
    HWND a = CreateWindow("W", "", WS_CHILD | WS_VISIBLE, 10, 10, 40, 40, top, nullptr, nullptr,
                          nullptr);
    HWND b = CreateWindow("W", "", WS_CHILD | WS_VISIBLE, 30, 30, 40, 40, top, nullptr, nullptr,
                          nullptr);
    Screen();
    HDC pdc = GetDC(top);
    RECT all{0, 0, 100, 100};
    FillRect(pdc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(top, pdc);
    HDC adc = GetDC(a);
    HBRUSH red = CreateSolidBrush(kRed);
    // The rectangle is in a's own coordinates and much larger than a. Unclipped, the red would
    // reach from 10 to 99 on the screen and cover both (40,40) and (60,60), which the checks below
    // expect to be white.
    FillRect(adc, &all, red);
    ReleaseDC(a, adc);
    DeleteObject(red);
    const gfx::Bitmap& s = Screen();
    EXPECT_EQ(wintest::At(s, 5, 5), 0x000000u);    // the parent
    EXPECT_EQ(wintest::At(s, 15, 15), 0xFF0000u);  // child a
    EXPECT_EQ(wintest::At(s, 40, 40), 0xFFFFFFu);  // b lies above a: untouched
    EXPECT_EQ(wintest::At(s, 60, 60), 0xFFFFFFu);  // b, not the parent's black
    (void)b;
}

}  // namespace
