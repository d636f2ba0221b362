// A set of pixels as disjoint rectangles: the visible part of a window, the
// part of the screen still to compose.
#pragma once

#include <vector>

#include "platform/gfx/bitmap.h"

namespace win {

class Region {
 public:
    Region() = default;
    explicit Region(const gfx::Rect& r) {
        if (!r.Empty()) rects_.push_back(r);
    }

    bool Empty() const { return rects_.empty(); }
    const std::vector<gfx::Rect>& rects() const { return rects_; }
    gfx::Rect Bounds() const;
    bool Contains(int x, int y) const;

    void Subtract(const gfx::Rect& r);
    void Intersect(const gfx::Rect& r);
    void Offset(int dx, int dy);

 private:
    std::vector<gfx::Rect> rects_;
};

// Bounding box of two rectangles; an empty one does not count.
gfx::Rect UnionRect(const gfx::Rect& a, const gfx::Rect& b);

}  // namespace win
