/*
 * Works out whole-number scaling of a screen and its place in an output. ScaleAtZoom gives the
 * block for one pixel, SizeAtZoom multiplies it out, and FitZoom and Placement build on that size,
 * so they agree on the rounding.
 */
#include "platform/host/zoom.h"

#include <algorithm>
#include <cmath>

namespace host {

PixelScale ScaleAtZoom(ScreenKind kind, int w, int h, int zoom) {
    zoom = std::max(zoom, 1);
    if (kind == ScreenKind::Resizable || h <= 0) return {zoom, zoom};
    // For 320 × 200 at zoom 3 this is 720 / 200 = 3.6, so the block is 3 × 4 and the screen 960 ×
    // 800.
    const double tall = double(zoom) * w * 3.0 / 4.0 / h;
    return {zoom, std::max(1, int(std::lround(tall)))};
}

void SizeAtZoom(ScreenKind kind, int w, int h, int zoom, int* out_w, int* out_h) {
    const PixelScale s = ScaleAtZoom(kind, w, h, zoom);
    *out_w = w * s.x;
    *out_h = h * s.y;
}

int FitZoom(ScreenKind kind, int w, int h, int requested, int avail_w, int avail_h) {
    int zoom = std::max(requested, 1);
    // Both sides must fit: 640 × 350 in 1300 × 1000 fails at zoom 2, being 1280 × 1050, and ends
    // at 1.
    for (; zoom > 1; --zoom) {
        int sw, sh;
        SizeAtZoom(kind, w, h, zoom, &sw, &sh);
        if (sw <= avail_w && sh <= avail_h) break;
    }
    return zoom;
}

gfx::Rect Placement(ScreenKind kind, int w, int h, int zoom, int out_w, int out_h) {
    if (kind != ScreenKind::Resizable) {
        // The largest zoom that fits; no screen is shown beyond 64 times.
        zoom = FitZoom(kind, w, h, 64, out_w, out_h);
    }
    int sw, sh;
    SizeAtZoom(kind, w, h, zoom, &sw, &sh);
    // Negative when the screen exceeds the output, which cuts both sides evenly.
    const int left = (out_w - sw) / 2, top = (out_h - sh) / 2;
    return {left, top, left + sw, top + sh};
}

std::string LoweredZoomNote(int requested, int zoom, int window_w, int window_h, int display_w,
                            int display_h) {
    return "LQ_SCALE=" + std::to_string(requested) + " lowered to " + std::to_string(zoom) +
           ": a " + std::to_string(window_w) + "x" + std::to_string(window_h) +
           " window does not fit the " + std::to_string(display_w) + "x" +
           std::to_string(display_h) + " display";
}

}  // namespace host
