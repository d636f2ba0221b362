/*
 * Draws the program's pictures at run time instead of loading image data. Each Make function
 * paints on an off-screen bitmap with fixed pixel coordinates, using the shared helpers for text,
 * raised exponents and small curve sketches, and finally passes the bitmap to ToDef, which copies
 * it into a resource definition. No state is kept between calls, so the pictures can be made in
 * any order.
 */
#include "classes/win/bmp_pictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/painter.h"

namespace classes {

namespace {

constexpr gfx::Rgb kInk = gfx::kBlack;
constexpr gfx::Rgb kPaper = gfx::kWhite;

// The face the pictures write with: the system font, or its 10 px size for
// exponents.
const gfx::Face& PictureFace(bool small) {
    return small ? *gfx::BakedFace::Builtin(10) : gfx::BakedFace::System();
}

// Copies the pixels row by row from the top, so pixel (x, y) lands at index y * width + x: in a
// picture 300 wide, (5, 2) becomes entry 605.
win::BitmapDef ToDef(const gfx::Bitmap& b) {
    win::BitmapDef def{b.width(), b.height(), {}};
    def.pixels.reserve(size_t(b.width()) * size_t(b.height()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) def.pixels.push_back(b.ColorAt(x, y));
    return def;
}

// Writes TEXT with its line box's top left at (x, y); returns the advance.
int Write(gfx::Painter& p, int x, int y, const char* text, gfx::Color c = kInk,
          bool small = false) {
    return PictureFace(small).Draw(p, {x, y}, text, c);
}

int Width(const char* text, bool small = false) {
    return PictureFace(small).TextWidth(text);
}

// A base text followed by a raised exponent in the small face.
int WritePower(gfx::Painter& p, int x, int y, const char* base, const char* exponent) {
    // x is a local copy moved past the base text, so the function returns the x position where the
    // exponent ends, not an advance as Write does.
    x += Write(p, x, y, base);
    return Write(p, x, y - 4, exponent, kInk, true) + x;
}

// A small sketch of a characteristic i(u) in a box: axes and the curve f
// sampled over the box width (f maps 0..1 to 0..1).
template <class Fn>
void Sketch(gfx::Painter& p, const gfx::Rect& box, Fn f) {
    // The height less one makes v = 1 land exactly on the top row: a box from 6 to 58 has h = 51,
    // and 57 - 51 = 6.
    const int h = box.Height() - 1;
    p.Line({box.left, box.bottom - 1}, {box.right - 1, box.bottom - 1}, kInk);
    p.Line({box.left, box.top}, {box.left, box.bottom - 1}, kInk);
    gfx::Point last{};
    for (int x = 0; x < box.Width(); ++x) {
        // Dividing by the width less one lets the last column reach f(1). The box must be at least
        // two pixels wide, or this divides by zero.
        const double v = f(double(x) / (box.Width() - 1));
        const gfx::Point pt{box.left + x, box.bottom - 1 - int(std::lround(v * h))};
        if (x > 0) p.Line(last, pt, kInk);
        last = pt;
    }
}

}  // namespace

win::BitmapDef MakeBitmapMain() {
    gfx::Bitmap b(300, 64, gfx::PixelFormat::Rgb, kPaper);
    gfx::Painter p(b);
    p.FrameRect(b.bounds(), kInk);
    // On the left a sample of a random process, on the right its title.
    const gfx::Rect plot{6, 6, 86, 58};
    gfx::LineStyle dotted;
    dotted.pattern = 0xAAAA;
    p.Line({plot.left, 32}, {plot.right, 32}, kInk, dotted);
    gfx::Point last{plot.left, 32};
    // The three amplitudes add up to 19, so the curve stays between rows 13 and 51, inside the
    // plot.
    for (int x = 0; x <= plot.Width(); x += 2) {
        const double t = x * 0.31;
        const double v = std::sin(t) * 9 + std::sin(t * 2.7 + 1) * 6 + std::sin(t * 5.3 + 2) * 4;
        const gfx::Point pt{plot.left + x, 32 - int(std::lround(v))};
        p.Line(last, pt, kInk);
        last = pt;
    }
    const char* line1 = "ZUR-практикум: LQ-8";
    const char* line2 = "Исследование";
    const char* line3 = "случайных процессов";
    // The common centre of the three title lines, about the middle of the space right of the plot;
    // each line starts half its own width to the left of it.
    const int cx = 194;
    Write(p, cx - Width(line1) / 2, 4, line1);
    Write(p, cx - Width(line2) / 2, 24, line2);
    Write(p, cx - Width(line3) / 2, 42, line3);
    return ToDef(b);
}

win::BitmapDef MakeBitmapInt() {
    gfx::Bitmap b(150, 64, gfx::PixelFormat::Rgb, kPaper);
    gfx::Painter p(b);
    Write(p, 2, 2, "i = 0,  u < Uo");
    WritePower(p, 2, 22, "i = a(u - Uo)", "P");
    Write(p, 2, 42, "u > Uн: i(Uн)");
    Sketch(p, {118, 6, 146, 58}, [](double u) {
        if (u < 0.25) return 0.0;
        // The curve rises from u = 0.25 and is flat from 0.8 on, where v reaches 0.55 and the
        // quotient 1. At u = 0.525 the quotient is 0.5 and the height about 0.33.
        const double v = std::min(u, 0.8) - 0.25;
        return std::pow(v / 0.55, 1.6);
    });
    return ToDef(b);
}

win::BitmapDef MakeBitmapExp() {
    gfx::Bitmap b(200, 64, gfx::PixelFormat::Rgb, kPaper);
    gfx::Painter p(b);
    int x = Write(p, 2, 8, "i = Iк(e");
    x += 2;
    // WritePower returns an end position, so x is subtracted to get the advance that += expects.
    // The empty base leaves only the raised exponent.
    x += WritePower(p, x, 8, "", "u/Uт") - x;
    Write(p, x, 8, " - 1)");
    Write(p, 2, 36, "i ≤ Iн");
    Sketch(p, {164, 6, 196, 58}, [](double u) {
        const double c = (std::exp(u * 4) - 1) / (std::exp(3.2) - 1);  // limited from u = 0.8
        return std::min(c, 1.0);
    });
    return ToDef(b);
}

win::BitmapDef MakeBitmapTanhyp() {
    gfx::Bitmap b(200, 64, gfx::PixelFormat::Rgb, kPaper);
    gfx::Painter p(b);
    Write(p, 2, 8, "i = Iн(1 + th x) / 2");
    Write(p, 2, 36, "x = 2Sm(u - Em) / Iн");
    // The argument runs from -3 to 3, so the curve starts near 0.002, passes 0.5 in the middle and
    // ends near 0.998.
    Sketch(p, {164, 6, 196, 58}, [](double u) { return (1 + std::tanh((u - 0.5) * 6)) / 2; });
    return ToDef(b);
}

win::BitmapDef MakeBitmapPol() {
    gfx::Bitmap b(300, 16, gfx::PixelFormat::Rgb, kPaper);
    gfx::Painter p(b);
    int x = Write(p, 0, 0, "i = a0 + a1u + a2u");
    // The strip is only 16 pixels high, so the raised exponent's line box starts 3 pixels above
    // its top edge.
    x += Write(p, x, -3, "2", kInk, true);
    x += Write(p, x, 0, " + ... + a9u");
    Write(p, x, -3, "9", kInk, true);
    return ToDef(b);
}

win::BitmapDef MakeBitmapAbout() {
    gfx::Bitmap b(160, 120, gfx::PixelFormat::Rgb, gfx::MakeRgb(255, 255, 240));
    gfx::Painter p(b);
    const gfx::Rgb blue = gfx::MakeRgb(0, 0, 255), red = gfx::MakeRgb(255, 0, 0),
                   magenta = gfx::MakeRgb(255, 0, 255), green = gfx::MakeRgb(0, 128, 0);
    p.FrameRect(b.bounds(), blue);
    // Upper half: a realisation; lower half: its histogram with the density.
    gfx::LineStyle dotted;
    dotted.pattern = 0xCCCC;
    for (int y : {30, 90}) p.Line({6, y}, {153, y}, blue, dotted);
    gfx::Point last{6, 30};
    for (int x = 6; x <= 153; x += 3) {
        const double t = x * 0.23;
        // The amplitudes add up to 22, which keeps the curve between rows 8 and 52, within the
        // upper half.
        const double v =
            std::sin(t) * 10 + std::sin(t * 3.1 + 0.5) * 7 + std::sin(t * 7.7 + 1.3) * 5;
        const gfx::Point pt{x, 30 - int(std::lround(v))};
        p.Line(last, pt, red);
        last = pt;
    }
    std::vector<gfx::Point> density;
    for (int i = 0; i < 12; ++i) {
        // c is the distance of the bar's centre from the middle of the histogram, in standard
        // deviations of 2.2 bars. The last factor of the height varies between 0.85 and 1.15 to
        // make the bars uneven: bar 5 has c = -0.23 and factor 0.85, giving a height of 40.
        const double c = (i + 0.5 - 6) / 2.2;
        const int h =
            int(std::lround(std::exp(-c * c / 2) * 48 * (0.85 + 0.3 * ((i * 7) % 5) / 4.0)));
        const gfx::Rect bar{8 + i * 12, 110 - h, 8 + i * 12 + 12, 110};
        p.PatternFill(bar, gfx::kHatchDiagonalDown, magenta);
        p.FrameRect(bar, magenta);
    }
    for (int x = 8; x <= 152; ++x) {
        // The same bell curve in pixels: 26.4 is 2.2 bars of 12 pixels, and 80 is the middle of
        // the bars' range 8 to 152, so curve and bars line up.
        const double c = (x - 80) / 26.4;
        density.push_back({x, 110 - int(std::lround(std::exp(-c * c / 2) * 48))});
    }
    p.Polyline(density.data(), int(density.size()), green);
    return ToDef(b);
}

}  // namespace classes
