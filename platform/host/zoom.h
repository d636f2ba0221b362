// How the host shows a screen in its window: by whole multiples of its
// pixels only, centred, with black bars around, so that every pixel of the
// screen becomes the same block of window pixels and no glyph is uneven.
#pragma once

#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/host/screen.h"

namespace host {

// Each screen pixel becomes x × y window pixels.
struct PixelScale {
    int x = 1;
    int y = 1;
    bool operator==(const PixelScale&) const = default;
};

// The block of one screen pixel at `zoom` (at least 1). A resizable screen
// has square pixels: zoom × zoom. A graphics screen of w × h was shown on a
// 4:3 monitor: its pixels are zoom wide and as tall as the whole number
// nearest to the 4:3 height over h (640 × 350: 1 × 1, 2 × 3, 3 × 4; 640 × 480:
// zoom × zoom; 640 × 200: 1 × 2, 2 × 5).
PixelScale ScaleAtZoom(ScreenKind kind, int w, int h, int zoom);

// The size of the screen at `zoom`: its window when nothing is around it.
void SizeAtZoom(ScreenKind kind, int w, int h, int zoom, int* out_w, int* out_h);

// The largest zoom from 1 to `requested` at which the screen fits into
// avail_w × avail_h; 1 when even that does not fit.
int FitZoom(ScreenKind kind, int w, int h, int requested, int avail_w, int avail_h);

// Where a screen of w × h lands in an output of out_w × out_h: a resizable
// screen at `zoom`, a graphics screen at the largest zoom that fits (1 at
// least); centred, the rest black.
gfx::Rect Placement(ScreenKind kind, int w, int h, int zoom, int out_w, int out_h);

// The line the host prints when LQ_SCALE asks for more than fits.
std::string LoweredZoomNote(int requested, int zoom, int window_w, int window_h, int display_w,
                            int display_h);

}  // namespace host
