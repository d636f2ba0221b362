// Painter: exact integer drawing into a Bitmap through a small state.
//
//   gfx::Painter p(bitmap);
//   p.SetOrigin({10, 10});                 // coordinates below are relative to it
//   p.SetClip({0, 0, 200, 100});           // clip rectangle, in bitmap pixels
//   p.SetOp(gfx::DrawOp::Xor);             // copy, exclusive-or, invert, ...
//   p.Line({0, 0}, {50, 20}, colour);      // end point included
//   p.Line({0, 0}, {50, 20}, colour, {.include_end = false, .thickness = 3});
//   p.Line(a, b, colour, {.pattern = 0xCCCC});   // dotted; returns the phase to continue with
//   p.FillRect({0, 0, 20, 10}, colour);    // half-open rectangles
//   p.PatternFill(r, gfx::kHatchDiagonalDown, colour);   // 8x8 hatch, gaps left alone
//   gfx::Bitmap saved = p.Save(r);  ...  p.Restore(saved, {r.left, r.top});
//
// Colours are pixel values of the target (RGB or palette index). Every
// primitive clips to the clip rectangle and the bitmap; lines are clipped
// analytically, so a line from (-32768, 5) to (32767, 9) costs only the pixels
// that are visible and those pixels are exactly the ones of the unclipped line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/gfx/bitmap.h"

namespace gfx {

// How a drawn colour S combines with the pixel D already there.
enum class DrawOp {
    Copy,     // D = S
    Xor,      // D = D ^ S  (on indices for indexed bitmaps: YELLOW over BLUE gives WHITE)
    Invert,   // D = ~D     (S is ignored; RGB: all 24 bits, indexed: the 4 index bits)
    And,      // D = D & S
    Or,       // D = D | S
    NotCopy,  // D = ~S
};

// How a line is drawn.
struct LineStyle {
    bool include_end = true;  // draw the last point too
    int thickness = 1;        // 1 or 3 (3: one pixel either side across the main direction)
    // Repeating 16-pixel on/off pattern, most significant bit first; 0xFFFF is solid.
    uint16_t pattern = 0xFFFF;
    int phase = 0;  // bit of the pattern the first pixel uses (0 = most significant)
    // Colour of the pattern's gaps; none leaves them untouched.
    std::optional<Color> gap_color = std::nullopt;
};

// 8x8 fill pattern: one byte per row, bit 7 is the leftmost pixel. It is
// anchored to the bitmap's pixel grid (pixel x, y uses row y & 7, bit x & 7)
// shifted by the painter's pattern origin.
using Pattern8 = std::array<uint8_t, 8>;
extern const Pattern8 kHatchDiagonalDown;  // 45° lines falling from left to right
extern const Pattern8 kHatchDiagonalUp;    // 45° lines rising from left to right
extern const Pattern8 kHatchHorizontal;
extern const Pattern8 kHatchVertical;
extern const Pattern8 kHatchCross;
extern const Pattern8 kHatchDiagonalCross;

// A 1-bit image: rows of `stride` bytes, bit 7 of each byte is the leftmost pixel.
struct MonoImage {
    const uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

class Painter {
  public:
    explicit Painter(Bitmap& target);

    Bitmap& target() { return *target_; }
    const Bitmap& target() const { return *target_; }

    // --- State ---------------------------------------------------------------
    // Clip rectangle in bitmap pixels (not moved by the origin); always kept
    // inside the bitmap, also when the bitmap is resized under the painter
    // (then it is cut to the new size; ResetClip takes the whole new bitmap).
    // The default is the whole bitmap.
    void SetClip(const Rect& r);
    void ResetClip();
    const Rect& clip() const { return clip_; }
    // Origin: added to every coordinate given to a primitive.
    void SetOrigin(Point p) { origin_ = p; }
    Point origin() const { return origin_; }
    void SetOp(DrawOp op) { op_ = op; }
    DrawOp op() const { return op_; }
    // Where fill patterns are anchored, in bitmap pixels (default 0, 0).
    void SetPatternOrigin(Point p) { pattern_origin_ = p; }
    Point pattern_origin() const { return pattern_origin_; }

    struct State {
        Rect clip;
        Point origin;
        DrawOp op;
        Point pattern_origin;
    };
    State SaveState() const { return {clip_, origin_, op_, pattern_origin_}; }
    void RestoreState(const State& s);

    // --- Primitives (coordinates relative to the origin) ------------------------
    void Pixel(int x, int y, Color c);
    // Pixel value at a point; `outside` when it is not in the bitmap.
    Color GetPixel(int x, int y, Color outside = 0) const;

    // Line from a to b. Returns the pattern phase for the next pixel, so a
    // polyline continues its dots across segments.
    int Line(Point a, Point b, Color c, const LineStyle& style = {});
    // Lines through the points in order; the pattern phase runs on across
    // segments and every inner point is drawn once (exclusive-or stays clean).
    // include_end says whether the last point is drawn.
    int Polyline(const Point* points, int count, Color c, const LineStyle& style = {});

    // Outline of the half-open rectangle r: its outermost pixel ring.
    void FrameRect(const Rect& r, Color c);
    void FillRect(const Rect& r, Color c);
    // Pattern pixels set in the pattern get `fg`; the others get `bg` if given,
    // else stay untouched.
    void PatternFill(const Rect& r, const Pattern8& pattern, Color fg,
                     std::optional<Color> bg = std::nullopt);
    // FrameRect(r, ring) and the pattern fill of what lies inside the ring,
    // in one pass over the rows (the pixels of the two calls).
    void FramedPatternFill(const Rect& r, Color ring, const Pattern8& pattern, Color fg,
                           std::optional<Color> bg = std::nullopt);

    // 1-bit image at `at`: set bits take `one`, clear bits `zero` (or stay
    // untouched when `zero` is none).
    void BlitMono(const MonoImage& img, Point at, Color one,
                  std::optional<Color> zero = std::nullopt);
    // A run of glyphs 8 pixels wide and `height` rows tall, side by side from
    // `at`: glyph k's rows are glyphs[k][0 .. height-1], bit 7 leftmost. Set
    // bits take `c`; the others stay untouched.
    void BlitGlyphs8(const uint8_t* const* glyphs, int count, int height, Point at, Color c);

    // Copies the `from` rectangle of `src` (clipped to src) to `at`, through the
    // draw operation. Same format as the target; an RGB target also takes an
    // indexed source, resolved through its palette.
    void Blit(const Bitmap& src, const Rect& from, Point at);
    void Blit(const Bitmap& src, Point at) { Blit(src, src.bounds(), at); }

    // Copies the pixels of rectangle r (relative to the origin, not clipped):
    // pixels outside the bitmap read as 0.
    Bitmap Save(const Rect& r) const;
    // Puts a saved rectangle back at `at` through the draw operation.
    void Restore(const Bitmap& saved, Point at) { Blit(saved, saved.bounds(), at); }

  private:
    void Span(int y, int x0, int x1, Color c);  // bitmap coordinates, clipped, x0 < x1
    // Cuts the clip to the bitmap when the bitmap has shrunk since.
    void Guard() {
        if (clip_.right > target_->width() || clip_.bottom > target_->height())
            clip_ = clip_.Intersect(target_->bounds());
    }

    Bitmap* target_;
    Rect clip_;
    Point origin_;
    DrawOp op_ = DrawOp::Copy;
    Point pattern_origin_;
};

}  // namespace gfx
