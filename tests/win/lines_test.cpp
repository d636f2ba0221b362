// Lines drawn through a device context, held pixel for pixel to the raster
// core's lines: random polylines, pens, drawing modes and clips, on a memory
// context and on a window partly covered by its children.
#include <string>
#include <vector>

#include "platform/gfx/painter.h"
#include "tests/support/random.h"
#include "tests/support/win_fixture.h"

using namespace win;

namespace {

// A drawing mode and what the raster core does for it with the pen's colour.
struct ModeCase {
    int rop2;
    gfx::DrawOp op;
    bool inverted;  // the pen's colour inverted first
};
constexpr ModeCase kModes[] = {
    {R2_COPYPEN, gfx::DrawOp::Copy, false}, {R2_NOT, gfx::DrawOp::Invert, false},
    {R2_XORPEN, gfx::DrawOp::Xor, false},   {R2_NOTXORPEN, gfx::DrawOp::Xor, true},
    {R2_MERGEPEN, gfx::DrawOp::Or, false},  {R2_MASKPEN, gfx::DrawOp::And, false},
};

// A pen and the raster core's line style for it.
struct PenCase {
    int style, width;
    uint16_t pattern;
    int thickness;
};
constexpr PenCase kPens[] = {
    {PS_SOLID, 1, 0xFFFF, 1},
    {PS_DOT, 1, 0xAAAA, 1},
    {PS_DASH, 1, 0xFFF0, 1},
    {PS_SOLID, 2, 0xFFFF, 3},
};

// The ways of storing steep lines' rows.
constexpr LineStores kStores[] = {LineStores::Avx512, LineStores::Avx2, LineStores::Plain};

// The calls that draw lines.
enum class Call { LineTo, PolylineTo, Polyline, PolyPolyline };
constexpr Call kCalls[] = {Call::LineTo, Call::PolylineTo, Call::Polyline, Call::PolyPolyline};

struct Drawing {
    std::vector<std::vector<POINT>> paths;  // each of two points at least
    ModeCase mode;
    PenCase pen;
    COLORREF color;
    bool opaque;
    COLORREF background;
};

gfx::Rgb Rgb(COLORREF c) {
    return gfx::MakeRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Random paths: mostly inside a w x h picture, some points far beyond its edges.
Drawing RandomDrawing(lqtest::SeededRandom& random, int w, int h) {
    auto pick = [&](int n) { return random.Below(n); };
    Drawing d;
    for (int p = 1 + pick(6); p > 0; --p) {
        std::vector<POINT>& path = d.paths.emplace_back();
        // Some paths go as plots go: several points a column, up and down,
        // sometimes for hundreds of points (more than one batch of lines).
        // Some go along rows and columns only (the grids' lines), some are
        // stems (two points, one column).
        const int shape = pick(6);
        const bool dense = shape == 0 && pick(3) == 0;
        const int perColumn = shape == 0 ? (dense ? 4 + pick(20) : 1 + pick(4)) : 0;
        const int x0 = pick(3) == 0 ? 5 + pick(2) : pick(w + 4) - 2;  // often where others go
        const int n = shape == 5 ? 2 : dense ? 2 + pick(700) : 2 + pick(pick(4) == 0 ? 40 : 8);
        for (int i = 0; i < n; ++i) {
            if (perColumn > 0)
                path.push_back({x0 + i / perColumn, pick(h + 4) - 2});
            else if (shape == 1 && i > 0)
                path.push_back(i % 2 ? POINT{path.back().x, pick(h + 4) - 2}
                                     : POINT{pick(w + 4) - 2, path.back().y});
            else if (shape == 5 && i > 0)
                path.push_back({path.back().x, pick(h + 4) - 2});
            else if (pick(5) == 0)
                path.push_back({pick(6 * w) - 3 * w, pick(6 * h) - 3 * h});
            else
                path.push_back({pick(w + 4) - 2, pick(h + 4) - 2});
        }
    }
    d.mode = kModes[pick(std::size(kModes))];
    d.pen = kPens[pick(std::size(kPens))];
    d.color = RGB(pick(256), pick(256), pick(256));
    d.opaque = pick(2) == 0;
    d.background = RGB(pick(256), pick(256), pick(256));
    return d;
}

// The picture after the drawing, worked out by the raster core over the
// whole picture and kept where the DC's clip lets it through. LineTo and
// PolylineTo draw each line on its own (end point left out, the pattern from
// its start); Polyline and PolyPolyline run the pattern on along each path.
gfx::Bitmap Expected(const gfx::Bitmap& before, const std::vector<bool>& inClip, const Drawing& d,
                     Call call) {
    gfx::Bitmap drawn = before;
    gfx::Painter p(drawn);
    p.SetOp(d.mode.op);
    gfx::LineStyle style;
    style.include_end = false;
    style.pattern = d.pen.pattern;
    style.thickness = d.pen.thickness;
    if (d.pen.pattern != 0xFFFF && d.opaque && d.mode.op == gfx::DrawOp::Copy)
        style.gap_color = Rgb(d.background);
    const gfx::Rgb c = Rgb(d.color) ^ (d.mode.inverted ? 0xFFFFFFu : 0u);
    for (const std::vector<POINT>& path : d.paths) {
        std::vector<gfx::Point> pts;
        for (const POINT& q : path) pts.push_back({q.x, q.y});
        if (call == Call::Polyline || call == Call::PolyPolyline) {
            p.Polyline(pts.data(), int(pts.size()), c, style);
        } else {
            for (size_t k = 1; k < pts.size(); ++k) p.Line(pts[k - 1], pts[k], c, style);
        }
    }
    gfx::Bitmap out = before;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (inClip[size_t(y * out.width() + x)]) out.Set(x, y, drawn.Get(x, y));
    return out;
}

// Draws the paths into the DC through the call; checks where that leaves
// the current position.
void Draw(HDC dc, const Drawing& d, Call call) {
    HPEN pen = CreatePen(d.pen.style, d.pen.width, d.color);
    HPEN was = SelectObject(dc, pen);
    SetROP2(dc, d.mode.rop2);
    SetBkMode(dc, d.opaque ? OPAQUE : TRANSPARENT);
    SetBkColor(dc, d.background);
    MoveTo(dc, -7, -9);
    POINT last{-7, -9};
    std::vector<POINT> all;
    std::vector<DWORD> counts;
    for (const std::vector<POINT>& path : d.paths) {
        switch (call) {
            case Call::LineTo:
                MoveTo(dc, path[0].x, path[0].y);
                for (size_t k = 1; k < path.size(); ++k) LineTo(dc, path[k].x, path[k].y);
                last = path.back();
                break;
            case Call::PolylineTo:
                MoveTo(dc, path[0].x, path[0].y);
                EXPECT_TRUE(PolylineTo(dc, path.data() + 1, DWORD(path.size() - 1)));
                last = path.back();
                break;
            case Call::Polyline:
                EXPECT_TRUE(Polyline(dc, path.data(), int(path.size())));
                break;
            case Call::PolyPolyline:
                all.insert(all.end(), path.begin(), path.end());
                counts.push_back(DWORD(path.size()));
                break;
        }
    }
    if (call == Call::PolyPolyline) {
        EXPECT_TRUE(PolyPolyline(dc, all.data(), counts.data(), DWORD(counts.size())));
    }
    POINT at;
    GetCurrentPositionEx(dc, &at);
    EXPECT_EQ(at.x, last.x);
    EXPECT_EQ(at.y, last.y);
    SetROP2(dc, R2_COPYPEN);
    SelectObject(dc, was);
    DeleteObject(pen);
}

// Which pixels of the DC's w x h area its clip lets through.
std::vector<bool> ClipMask(HDC dc, int w, int h) {
    std::vector<bool> in(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) in[size_t(y * w + x)] = GetPixel(dc, x, y) != CLR_INVALID;
    return in;
}

// Paints a few random rectangles, so that the modes have colours to work on.
void Scribble(HDC dc, lqtest::SeededRandom& random, int w, int h) {
    for (int i = 0; i < 4; ++i) {
        const int l = random.Below(w), t = random.Below(h);
        const RECT r{l, t, l + 1 + random.Below(w), t + 1 + random.Below(h)};
        HBRUSH b = CreateSolidBrush(RGB(random.Below(256), random.Below(256), random.Below(256)));
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
}

// The top left w x h pixels of a picture.
gfx::Bitmap Corner(const gfx::Bitmap& from, int w, int h) {
    gfx::Bitmap b(w, h, gfx::PixelFormat::Rgb);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.Set(x, y, from.ColorAt(x, y));
    return b;
}

int Differences(const gfx::Bitmap& a, const gfx::Bitmap& b, int w, int h) {
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) n += a.ColorAt(x, y) != b.ColorAt(x, y);
    return n;
}

class Lines : public wintest::Layer {
  protected:
    void TearDown() override {
        LinesUseStores(LineStores::Avx512);
        wintest::Layer::TearDown();
    }
};

// A memory DC with a clip of several rectangles (some pieces excluded).
TEST_F(Lines, MemoryContextMatchesTheRasterCore) {
    constexpr int W = 48, H = 36;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateCompatibleBitmap(dc, W, H);
    HBITMAP old = SelectObject(dc, bmp);
    lqtest::SeededRandom random(20261225);
    auto picture = [&] {
        gfx::Bitmap b(W, H, gfx::PixelFormat::Rgb);
        SelectObject(dc, old);  // selecting the bitmap again resets the clip
        SelectObject(dc, bmp);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) b.Set(x, y, Rgb(GetPixel(dc, x, y)));
        return b;
    };
    for (int round = 0; round < 200; ++round) {
        LinesUseStores(kStores[round % 3]);  // each vector unit's stores and none
        const Drawing d = RandomDrawing(random, W, H);
        for (Call call : kCalls) {
            SelectObject(dc, old);
            SelectObject(dc, bmp);
            lqtest::SeededRandom same{uint32_t(round)};  // the same background and clip both times
            Scribble(dc, same, W, H);
            const gfx::Bitmap before = picture();
            for (int i = same.Below(4); i > 0; --i) {
                const int l = same.Below(W), t = same.Below(H);
                ExcludeClipRect(dc, l, t, l + 1 + same.Below(20), t + 1 + same.Below(20));
            }
            if (same.Below(3) == 0) IntersectClipRect(dc, 2, 3, W - 5, H - 1);
            const std::vector<bool> inClip = ClipMask(dc, W, H);
            Draw(dc, d, call);
            EXPECT_EQ(Differences(picture(), Expected(before, inClip, d, call), W, H), 0)
                << "round " << round << " call " << int(call);
        }
    }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

// Tall lines of a solid pen in copy mode, of every slope from vertical to
// nearly diagonal, many rows a column and few, and a plot's dense curve: the
// runs worked out a column at a time and stored row by row give the raster
// core's pixels.
TEST_F(Lines, TallLinesOfEverySlopeMatchTheRasterCore) {
    constexpr int W = 64, H = 600;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateCompatibleBitmap(dc, W, H);
    HBITMAP old = SelectObject(dc, bmp);
    const std::vector<bool> inClip(size_t(W * H), true);
    lqtest::SeededRandom random(4096);
    for (int round = 0; round < 100; ++round) {
        LinesUseStores(kStores[round / 2 % 3]);
        Drawing d{{}, kModes[0], kPens[0], RGB(random.Below(256), 0, 255), false, 0};
        for (int p = 1 + random.Below(4); p > 0; --p) {
            std::vector<POINT>& path = d.paths.emplace_back();
            for (int i = 2 + random.Below(12); i > 0; --i)
                path.push_back({random.Below(W), random.Below(H)});
        }
        // A plot's curve: many points a column, more lines than a batch
        // and more runs than are kept before drawing.
        std::vector<POINT>& curve = d.paths.emplace_back();
        const int x0 = random.Below(W), perColumn = 1 + random.Below(40);
        for (int i = 0, n = 2 + random.Below(900); i < n; ++i)
            curve.push_back({(x0 + i / perColumn) % W, random.Below(H)});
        RECT all{0, 0, W, H};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        gfx::Bitmap before(W, H, gfx::PixelFormat::Rgb, gfx::kWhite);
        const Call call = round % 2 ? Call::PolylineTo : Call::PolyPolyline;
        Draw(dc, d, call);
        gfx::Bitmap after(W, H, gfx::PixelFormat::Rgb);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) after.Set(x, y, Rgb(GetPixel(dc, x, y)));
        EXPECT_EQ(Differences(after, Expected(before, inClip, d, call), W, H), 0)
            << "round " << round;
    }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

// A window's DC, its clip cut by two overlapping children, drawn straight
// onto the screen where nothing covers the window.
TEST_F(Lines, WindowContextMatchesTheRasterCore) {
    constexpr int W = 90, H = 70;
    RegisterClass("W");
    HWND top = CreateWindow("W", "", WS_POPUP | WS_VISIBLE, 0, 0, W, H, nullptr, nullptr, nullptr,
                            nullptr);
    CreateWindow("W", "", WS_CHILD | WS_VISIBLE, 10, 10, 30, 20, top, nullptr, nullptr, nullptr);
    CreateWindow("W", "", WS_CHILD | WS_VISIBLE, 30, 25, 25, 30, top, nullptr, nullptr, nullptr);
    lqtest::SeededRandom random(7);
    for (int round = 0; round < 200; ++round) {
        const Drawing d = RandomDrawing(random, W, H);
        HDC dc = GetDC(top);
        Scribble(dc, random, W, H);
        ReleaseDC(top, dc);
        const gfx::Bitmap before = Corner(Screen(), W, H);
        dc = GetDC(top);
        const std::vector<bool> inClip = ClipMask(dc, W, H);
        const Call call = kCalls[round % std::size(kCalls)];
        Draw(dc, d, call);
        ReleaseDC(top, dc);
        EXPECT_EQ(Differences(Corner(Screen(), W, H), Expected(before, inClip, d, call), W, H), 0)
            << "round " << round << " call " << int(call);
    }
}

// Lines one after another in one column, a pixel apart: the pixel between
// them stays as it was.
TEST_F(Lines, LinesInOneColumnKeepTheirGaps) {
    struct Case {
        POINT ends[4];
        const char* column;  // rows 0 to 11 of column 5: '#' painted
    } cases[] = {
        {{{5, 2}, {5, 5}, {5, 6}, {5, 9}}, "..###.###..."},  // 2..4, then 6..8
        {{{5, 9}, {5, 6}, {5, 5}, {5, 2}}, "...###.###.."},  // 7..9, then 3..5
    };
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 12, 12);
    HBITMAP old = SelectObject(dc, bmp);
    const DWORD twos[2] = {2, 2};
    for (const Case& c : cases) {
        RECT all{0, 0, 12, 12};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        EXPECT_TRUE(PolyPolyline(dc, c.ends, twos, 2));
        std::string column;
        for (int y = 0; y < 12; ++y) column += GetPixel(dc, 5, y) == RGB(0, 0, 0) ? '#' : '.';
        EXPECT_EQ(column, c.column);
    }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

// A polyline up and down one column, points repeated: every line leaves
// its end out, and the polyline's last point stays as it was.
TEST_F(Lines, PolylineInOneColumnLeavesItsLastPointOut) {
    struct Case {
        std::vector<POINT> points;
        const char* column;  // rows 0 to 11 of column 5: '#' painted
    } cases[] = {
        {{{5, 2}, {5, 6}, {5, 6}}, "..####......"},
        {{{5, 9}, {5, 3}, {5, 3}}, "....######.."},
        {{{5, 2}, {5, 6}, {5, 4}, {5, 4}}, "..#####....."},
        {{{5, 2}, {5, 2}, {5, 6}}, "..####......"},
        {{{5, 7}, {5, 7}}, "............"},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 12, 12);
    HBITMAP old = SelectObject(dc, bmp);
    for (const Case& c : cases) {
        for (Call call : {Call::PolylineTo, Call::Polyline}) {
            RECT all{0, 0, 12, 12};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            const int n = int(c.points.size());
            if (call == Call::Polyline) {
                EXPECT_TRUE(Polyline(dc, c.points.data(), n));
            } else {
                MoveTo(dc, c.points[0].x, c.points[0].y);
                EXPECT_TRUE(PolylineTo(dc, c.points.data() + 1, DWORD(n - 1)));
            }
            std::string column;
            for (int y = 0; y < 12; ++y) column += GetPixel(dc, 5, y) == RGB(0, 0, 0) ? '#' : '.';
            EXPECT_EQ(column, c.column) << "call " << int(call);
        }
    }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

// No points, too few points, no context: nothing drawn, the position kept.
TEST_F(Lines, CallsWithoutLinesDrawNothing) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 8, 8);
    HBITMAP old = SelectObject(dc, bmp);
    RECT all{0, 0, 8, 8};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const POINT pts[3] = {{1, 1}, {6, 1}, {6, 6}};
    const DWORD withOne[2] = {2, 1};
    MoveTo(dc, 3, 4);
    EXPECT_TRUE(PolylineTo(dc, nullptr, 0));
    EXPECT_FALSE(PolylineTo(nullptr, pts, 3));
    EXPECT_FALSE(Polyline(dc, pts, 1));
    EXPECT_FALSE(PolyPolyline(dc, pts, withOne, 2));  // every polyline is checked first
    EXPECT_FALSE(PolyPolyline(dc, nullptr, withOne, 1));
    POINT at;
    GetCurrentPositionEx(dc, &at);
    EXPECT_EQ(at.x, 3);
    EXPECT_EQ(at.y, 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(GetPixel(dc, x, y), RGB(255, 255, 255));
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

}  // namespace
