// Plotting of LQ8: per-slot plot frames, data ranges and axis scales, the
// mapping between values and client pixels, and the renderers that draw a
// curve, a histogram or a line spectrum into a window slot.
#pragma once

#include <cstdint>

#include "platform/util/convert.h"
#include "resources/ids.h"

namespace lq8 {

// Plot frame of each window slot in client pixels (written on WM_SIZE).
extern int16_t WXN_[kSlots];  // left edge
extern int16_t WXK_[kSlots];  // right edge
extern int16_t WYN_[kSlots];  // bottom edge (the larger y)
extern int16_t WYK_[kSlots];  // top edge (the smaller y)
// Range of the data to show (written by the window before each painting).
extern float MinX_[kSlots], MaxX_[kSlots];
extern float MinY_[kSlots], MaxY_[kSlots];
// Axis scales chosen by the last rendering of the slot: span and start in
// units of the multiplier 10^exponent.
extern float Xs_[kSlots], X0_[kSlots], Xm_[kSlots];
extern int16_t Xi_[kSlots];
extern float Ys_[kSlots], Y0_[kSlots], Ym_[kSlots];
extern int16_t Yi_[kSlots];

// Chooses a round axis for [MinZ, MaxZ]: span Zs and start Z0 in units of
// Zm = 10^Zi.
void GetScale(float MaxZ, float MinZ, float* Zs, float* Z0, float* Zm, int16_t* Zi);

// Value to client pixel along one axis of a slot: the operations of toWX and
// toWY in the same order, with the parts that do not depend on the value
// worked out once, for the many points of a curve.
struct PixelMap {
    double start;  // the axis start, Z0 * Zm
    double frame;  // the frame's extent in pixels, as a double
    double span;   // Zs * Zm
    double edge;   // the frame's first pixel
    int16_t operator()(float v) const {
        const double d = (double(v) - start) * frame / span + edge;
        // util::ToInt16 (truncation toward zero; INT16_MIN outside the
        // range or for NaN) written so that a loop over points vectorises:
        // trunc(d) lies in [-32768, 32767] exactly when -32769 < d < 32768.
        return d > -32769.0 && d < 32768.0 ? int16_t(int32_t(d)) : int16_t(INT16_MIN);
    }
};
PixelMap XMap(int N);
PixelMap YMap(int N);

// out[k] = map(v[k]) for the n values of v, four or two values at a time in
// the vector unit's lanes (the same operations on each, so the same pixels).
void ToPixels(const PixelMap& map, const float* v, int n, int* out);

// Value to client pixel of slot N, and back.
int16_t toWX(float x, int N);
int16_t toWY(float y, int N);
float toX(int WX, int i);
float toY(int WY, int i);

}  // namespace lq8

// ---- Drawing (needs the windowing layer) -----------------------------------

#include "lq8/paint_cache.h"
#include "platform/win/core/types.h"

namespace lq8 {

// Adds to KEY what the renderers read of slot z's frame: its place and
// whether it writes its x labels.
void AddFrameKey(PaintKey& key, int z);
// Adds the frame and the data range the window set before painting: what
// the renderers read of slot z besides the data.
void AddPlotKey(PaintKey& key, int z);
// Adds what PutGist reads besides its data and slot: the theoretical density
// it draws over the histogram, and whether it draws it.
void AddGistDensityKey(PaintKey& key);

// Straight lines with the current pen; LineTo leaves the end point unpainted.
int Line(win::HDC hdc, int left, int top, int right, int bottom);
void LineH(win::HDC hdc, int y, int i);  // across the frame of slot i at client y
void LineV(win::HDC hdc, int x, int i);  // from the bottom to the top of the frame

// The renderers: frame, dotted grid with labels, then a red curve, a
// histogram with the theoretical density, or red stems. Before the call the
// window has set the frame and the data range of slot z; afterwards the
// slot's scales are valid for toWX/toWY.
void PutGraphik(win::HDC hdc, const float* X, const float* Y, int DIM, int z);
void PutGist(win::HDC hdc, const float* X, const float* Y, int DIM, int z);
void PutSpectr(win::HDC hdc, const float* X, const float* Y, int DIM, int z);
// Whether the curve and stem plots of slot z write their x labels: in the
// first four rows of the law table only on the row that shows the table's
// last law.
bool ShowXLabels(int z);

// Pens that live for the whole run (created at start-up).
extern win::HPEN redpen, violpen, greenpen;
// Objects of one histogram rendering.
extern win::HPEN gistpen;
extern win::HBRUSH gistbrush;

}  // namespace lq8
