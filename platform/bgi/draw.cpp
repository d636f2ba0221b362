// Colours, lines, fills and the viewport.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/bgi/device.h"
#include "platform/bgi/graphics.h"

namespace bgi {

using detail::Dev;
using detail::Device;
using detail::Ink;
using detail::Ready;

namespace {

// The 16-pixel patterns of the predefined line styles, highest bit first.
constexpr uint16_t kLinePatterns[] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

// The 8×8 patterns of the predefined fills 2..11, one byte a row.
constexpr gfx::Pattern8 kFillPatterns[] = {
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // LINE_FILL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LTSLASH_FILL
    {0x03, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1},  // SLASH_FILL
    {0xC1, 0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83},  // BKSLASH_FILL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // LTBKSLASH_FILL
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // HATCH_FILL
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // XHATCH_FILL
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // INTERLEAVE_FILL
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // WIDE_DOT_FILL
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // CLOSE_DOT_FILL
};

// Builds the style afresh from the device settings on each call, so a changed setting shows in the
// next line drawn. The end point is included because the layer's primitives cover both ends.
gfx::LineStyle CurrentLineStyle() {
    const Device& d = Dev();
    gfx::LineStyle s;
    s.include_end = true;
    s.thickness = d.line.thickness;
    // The table has four entries, for styles 0..3, and USERBIT_LINE (4) takes the caller's pattern
    // instead. The index relies on setlinestyle refusing other numbers.
    s.pattern = d.line.linestyle == USERBIT_LINE ? uint16_t(d.line.upattern)
                                                 : kLinePatterns[d.line.linestyle];
    return s;
}

// A painter for the line primitives: the viewport and the write mode.
gfx::Painter LinePainter() {
    gfx::Painter p = detail::ViewPainter();
    if (Dev().write_mode == XOR_PUT) p.SetOp(gfx::DrawOp::Xor);
    return p;
}

// A line in the current colour, style, thickness and write mode, both ends included.
void DrawLine(gfx::Painter& p, int x1, int y1, int x2, int y2) {
    // Ink masks the colour to the open mode: 14 stays 14 with 16 colours but becomes 14 & 3 = 2
    // with four.
    p.Line({x1, y1}, {x2, y2}, gfx::Color(Ink(Dev().color)), CurrentLineStyle());
}

}  // namespace

// ---- Colours ---------------------------------------------------------------

void setcolor(int color) {
    // Kept unmasked, so getcolor returns the number given here; Ink cuts it down when something is
    // drawn.
    Dev().color = color;
}
int getcolor() {
    return Dev().color;
}

void setbkcolor(int color) {
    if (!Ready()) return;
    Device& d = Dev();
    d.bkcolor = color & 15;
    // Changes the colour that index 0 stands for and leaves the pixels alone, so areas already
    // cleared to 0 take the new background without being redrawn.
    d.bitmap().SetPaletteEntry(0, gfx::StandardPalette()[size_t(d.bkcolor)]);
}
int getbkcolor() {
    return Dev().bkcolor;
}

// ---- Lines -----------------------------------------------------------------

void setlinestyle(int linestyle, unsigned upattern, int thickness) {
    Device& d = Dev();
    // A refused call keeps the previous style whole.
    if (linestyle < SOLID_LINE || linestyle > USERBIT_LINE ||
        (thickness != NORM_WIDTH && thickness != THICK_WIDTH)) {
        d.result = grError;
        return;
    }
    d.line = {linestyle, upattern & 0xFFFFu, thickness};
}

void getlinesettings(linesettingstype* lineinfo) {
    if (lineinfo) *lineinfo = Dev().line;
}

void setwritemode(int mode) {
    // Modes other than XOR_PUT fall back to copying: OR_PUT (2) is stored as COPY_PUT.
    Dev().write_mode = mode == XOR_PUT ? XOR_PUT : COPY_PUT;
}

void line(int x1, int y1, int x2, int y2) {
    if (!Ready()) return;
    gfx::Painter p = LinePainter();
    DrawLine(p, x1, y1, x2, y2);
}

void moveto(int x, int y) {
    Dev().cx = x;
    Dev().cy = y;
}
void moverel(int dx, int dy) {
    moveto(Dev().cx + dx, Dev().cy + dy);
}

void lineto(int x, int y) {
    // The line must come first, since moveto overwrites its starting point. The position moves
    // even when no screen is open and nothing is drawn.
    line(Dev().cx, Dev().cy, x, y);
    moveto(x, y);
}
void linerel(int dx, int dy) {
    lineto(Dev().cx + dx, Dev().cy + dy);
}
int getx() {
    return Dev().cx;
}
int gety() {
    return Dev().cy;
}

void rectangle(int left, int top, int right, int bottom) {
    if (!Ready()) return;
    // Ordered corners are needed by the exclusive-or branch, whose tests and one-pixel insets
    // assume left <= right and top <= bottom.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    gfx::Painter p = LinePainter();
    if (Dev().write_mode != XOR_PUT) {
        // Four sides from corner to corner; thick sides overlap at the corners.
        DrawLine(p, left, top, right, top);
        DrawLine(p, right, top, right, bottom);
        DrawLine(p, left, bottom, right, bottom);
        DrawLine(p, left, top, left, bottom);
        return;
    }
    // Exclusive-or: the sides meet without covering a corner twice, so the
    // rectangle drawn twice leaves the screen as it was.
    DrawLine(p, left, top, right, top);
    // With top == bottom this side would lie on the first one and erase it again.
    if (bottom > top) DrawLine(p, left, bottom, right, bottom);
    // The vertical sides fill the rows between the horizontal ones: top 10 and bottom 12 leave row
    // 11. With bottom 11 no row is left, and a line from 11 to 10 would flip the corners again.
    if (bottom - top >= 2) {
        DrawLine(p, left, top + 1, left, bottom - 1);
        if (right > left) DrawLine(p, right, top + 1, right, bottom - 1);
    }
}

void drawpoly(int numpoints, const int* polypoints) {
    // The array holds x, y pairs, so it needs 2 * numpoints values. The figure is not closed: the
    // caller repeats the first point for that.
    if (!Ready() || numpoints < 2 || !polypoints) return;
    gfx::Painter p = LinePainter();
    const gfx::LineStyle style = CurrentLineStyle();
    if (Dev().write_mode == COPY_PUT && style.pattern == 0xFFFF && style.thickness == NORM_WIDTH) {
        // Solid thin lines copied: the polyline of the raster core draws each
        // joint once instead of twice, which leaves the same pixels, in one
        // pass clipped once.
        std::vector<gfx::Point> points(static_cast<size_t>(numpoints));
        for (int i = 0; i < numpoints; ++i)
            points[size_t(i)] = {polypoints[2 * i], polypoints[2 * i + 1]};
        p.Polyline(points.data(), numpoints, gfx::Color(Ink(Dev().color)), style);
        return;
    }
    // Each segment is a line of its own, so a pattern starts again at each vertex. With thin solid
    // exclusive-or lines a joint is flipped by both neighbours.
    for (int i = 1; i < numpoints; ++i)
        DrawLine(p, polypoints[2 * i - 2], polypoints[2 * i - 1], polypoints[2 * i],
                 polypoints[2 * i + 1]);
}

void putpixel(int x, int y, int color) {
    if (!Ready()) return;
    // Uses the plain view painter, so the write mode has no effect here.
    detail::ViewPainter().Pixel(x, y, gfx::Color(Ink(color)));
}

unsigned getpixel(int x, int y) {
    if (!Ready()) return 0;
    return unsigned(detail::ViewPainter().GetPixel(x, y, 0));
}

// ---- Fills -----------------------------------------------------------------

void setfillstyle(int pattern, int color) {
    Device& d = Dev();
    // USER_FILL is refused too, as it needs the rows that setfillpattern supplies. This also keeps
    // the table index in bar within 0..9.
    if (pattern < EMPTY_FILL || pattern >= USER_FILL) {
        d.result = grError;
        return;
    }
    d.fill = {pattern, color};
}

void setfillpattern(const char* upattern, int color) {
    Device& d = Dev();
    // A null pattern keeps the rows set earlier, yet USER_FILL is still selected with the new
    // colour.
    if (upattern)
        for (int i = 0; i < 8; ++i) d.user_fill[size_t(i)] = uint8_t(upattern[i]);
    d.fill = {USER_FILL, color};
}

void getfillsettings(fillsettingstype* fillinfo) {
    if (fillinfo) *fillinfo = Dev().fill;
}

void bar(int left, int top, int right, int bottom) {
    if (!Ready()) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const Device& d = Dev();
    gfx::Painter p = detail::ViewPainter();
    // The rectangle's right and bottom edges are exclusive, hence the + 1: corners (0, 0) and (9,
    // 9) give 10 x 10 pixels.
    const gfx::Rect r{left, top, right + 1, bottom + 1};
    const gfx::Color ink = gfx::Color(Ink(d.fill.color));
    switch (d.fill.pattern) {
        case EMPTY_FILL:
            p.FillRect(r, 0);
            break;
        case SOLID_FILL:
            p.FillRect(r, ink);
            break;
        case USER_FILL:
            p.PatternFill(r, d.user_fill, ink, gfx::Color(0));
            break;
        default:
            // The table starts at LINE_FILL (2), so HATCH_FILL (7) reads entry 5.
            p.PatternFill(r, kFillPatterns[d.fill.pattern - LINE_FILL], ink, gfx::Color(0));
    }
}

// ---- Viewport --------------------------------------------------------------

void setviewport(int left, int top, int right, int bottom, int clip) {
    if (!Ready()) return;
    Device& d = Dev();
    // The corners are screen coordinates, not relative to the previous viewport. On a screen 640
    // wide the largest right is 639.
    if (left < 0 || top < 0 || right >= d.mode.width || bottom >= d.mode.height || left > right ||
        top > bottom) {
        d.result = grError;
        return;
    }
    d.view = {left, top, right, bottom, clip ? 1 : 0};
    // The position is relative to the viewport, so zero is the new origin.
    d.cx = d.cy = 0;
}

void getviewsettings(viewporttype* viewport) {
    if (viewport) *viewport = Dev().view;
}

void clearviewport() {
    if (!Ready()) return;
    const Device& d = Dev();
    // The stored viewport is in screen coordinates, so the painter is made directly on the bitmap;
    // ViewPainter would add the origin a second time.
    gfx::Painter p(Dev().bitmap());
    p.FillRect({d.view.left, d.view.top, d.view.right + 1, d.view.bottom + 1}, 0);
    Dev().cx = Dev().cy = 0;
}

void cleardevice() {
    if (!Ready()) return;
    // Fills the whole bitmap with index 0, which shows as the current background colour, whatever
    // the viewport.
    Dev().bitmap().Fill(0);
    Dev().cx = Dev().cy = 0;
}

}  // namespace bgi
