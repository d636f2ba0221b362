/*
 * Reads screenshots and counts pixels. The counting functions give CountIn a test for one pixel,
 * and CountIn clips the region to its bitmap before it asks, so the test never sees a point
 * outside.
 */
#include "tests/support/pixels.h"

#include "platform/gfx/png.h"

namespace lqtest {

gfx::Bitmap ReadShot(const std::string& path) {
    std::string error;
    auto b = gfx::ReadPng(path, &error);
    return b ? *b : gfx::Bitmap();
}

namespace {

// Calls COUNTS(x, y) for each pixel of REGION inside the bitmap and adds up
// its answers.
template <typename Counts>
int CountIn(const gfx::Bitmap& b, const gfx::Rect& region, Counts counts) {
    const gfx::Rect r = region.Intersect(b.bounds());
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += counts(x, y) ? 1 : 0;
    return n;
}

}  // namespace

int CountValue(const gfx::Bitmap& b, const gfx::Rect& region, gfx::Color value) {
    return CountIn(b, region, [&](int x, int y) { return b.Get(x, y) == value; });
}

int CountColour(const gfx::Bitmap& b, const gfx::Rect& region, gfx::Rgb colour) {
    return CountIn(b, region, [&](int x, int y) { return b.ColorAt(x, y) == colour; });
}

bool AllValue(const gfx::Bitmap& b, const gfx::Rect& region, gfx::Color value) {
    // With no pixel to contradict it, an empty region passes wherever it lies.
    if (region.Empty()) return true;
    // The region must survive clipping unchanged: in a 4x3 bitmap {1, 1, 5, 2} shrinks to {1, 1,
    // 4, 2}, so the answer is false whatever the pixels hold.
    return region.Intersect(b.bounds()) == region &&
           CountValue(b, region, value) == region.Width() * region.Height();
}

int CountDiffering(const gfx::Bitmap& a, const gfx::Bitmap& b, const gfx::Rect& region) {
    // Clipped to B here and to A inside CountIn, so both are read only where they overlap.
    return CountIn(a, region.Intersect(b.bounds()),
                   [&](int x, int y) { return a.ColorAt(x, y) != b.ColorAt(x, y); });
}

}  // namespace lqtest
