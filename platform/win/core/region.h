// A set of pixels as disjoint rectangles: the visible part of a window, the
// part of the screen still to compose.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace win {

class Region {
  public:
    Region() = default;
    explicit Region(const gfx::Rect& r) : version_(NextVersion()) {
        if (!r.Empty()) rects_.push_back(r);
    }

    bool Empty() const { return rects_.empty(); }
    const std::vector<gfx::Rect>& rects() const { return rects_; }
    gfx::Rect Bounds() const;
    bool Contains(int x, int y) const;

    void Subtract(const gfx::Rect& r);
    void Intersect(const gfx::Rect& r);
    void Offset(int dx, int dy);
    void Add(const gfx::Rect& r);  // r joins the set (the rectangles stay disjoint)

    // Changes with every change of the set; copies keep it, so an equal
    // version means equal pixels (what a cache of derived values needs).
    uint64_t version() const { return version_; }

  private:
    static uint64_t NextVersion();
    std::vector<gfx::Rect> rects_;
    uint64_t version_ = 0;
};

// Bounding box of two rectangles; an empty one does not count.
gfx::Rect UnionRect(const gfx::Rect& a, const gfx::Rect& b);

}  // namespace win
