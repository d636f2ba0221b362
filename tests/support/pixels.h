// Counting and comparing the pixels of screenshots and bitmaps.
#pragma once

#include <string>

#include "platform/gfx/bitmap.h"

namespace lqtest {

// The screenshot (a PNG file) at PATH; an empty bitmap when it cannot be read.
gfx::Bitmap ReadShot(const std::string& path);

// The rectangle from (x1, y1) to (x2, y2), both corners included.
inline gfx::Rect Corners(int x1, int y1, int x2, int y2) {
    return {x1, y1, x2 + 1, y2 + 1};
}

// Pixels of REGION (the part inside the bitmap) whose stored value is VALUE:
// a palette index in an indexed bitmap, 0xRRGGBB in an RGB one.
int CountValue(const gfx::Bitmap& b, const gfx::Rect& region, gfx::Color value);
// Pixels of REGION (the part inside the bitmap) shown in COLOUR, an indexed
// bitmap's palette applied.
int CountColour(const gfx::Bitmap& b, const gfx::Rect& region, gfx::Rgb colour);
// Whether REGION lies in the bitmap with every pixel's stored value VALUE.
bool AllValue(const gfx::Bitmap& b, const gfx::Rect& region, gfx::Color value);
// Pixels of REGION (the part inside both) shown in different colours.
int CountDiffering(const gfx::Bitmap& a, const gfx::Bitmap& b, const gfx::Rect& region);

}  // namespace lqtest
