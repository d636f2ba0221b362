/*
 * Set arithmetic on lists of rectangles. Subtract and Intersect build a new list from the old one
 * and move it in at the end. Each piece lies inside the rectangle it came from, so disjoint input
 * stays disjoint. Empty pieces are not stored, which lets Region::Empty() look at the list alone.
 */
#include "platform/win/region.h"

#include <algorithm>

namespace win {

gfx::Rect UnionRect(const gfx::Rect& a, const gfx::Rect& b) {
    if (a.Empty()) return b.Empty() ? gfx::Rect{} : b;
    if (b.Empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

gfx::Rect Region::Bounds() const {
    gfx::Rect b;
    for (const gfx::Rect& r : rects_) b = UnionRect(b, r);
    return b;
}

bool Region::Contains(int x, int y) const {
    for (const gfx::Rect& r : rects_)
        if (r.Contains(x, y)) return true;
    return false;
}

void Region::Subtract(const gfx::Rect& cut) {
    if (cut.Empty()) return;
    std::vector<gfx::Rect> out;
    // Room for one rectangle split into four, a net gain of three; further splits just grow the
    // vector.
    out.reserve(rects_.size() + 3);
    for (const gfx::Rect& r : rects_) {
        gfx::Rect i = r.Intersect(cut);
        if (i.Empty()) {
            out.push_back(r);
            continue;
        }
        // Up to four pieces: the bands above and below the cut, then left and right of it.
        if (r.top < i.top) out.push_back({r.left, r.top, r.right, i.top});
        // Cutting {2,3,5,6} from {0,0,10,10} leaves {0,0,10,3}, {0,6,10,10}, {0,3,2,6} and
        // {5,3,10,6}: the side pieces span only the cut's height, so they miss the bands.
        if (i.bottom < r.bottom) out.push_back({r.left, i.bottom, r.right, r.bottom});
        if (r.left < i.left) out.push_back({r.left, i.top, i.left, i.bottom});
        if (i.right < r.right) out.push_back({i.right, i.top, r.right, i.bottom});
    }
    rects_ = std::move(out);
}

void Region::Intersect(const gfx::Rect& clip) {
    std::vector<gfx::Rect> out;
    out.reserve(rects_.size());
    for (const gfx::Rect& r : rects_) {
        gfx::Rect i = r.Intersect(clip);
        if (!i.Empty()) out.push_back(i);
    }
    rects_ = std::move(out);
}

void Region::Offset(int dx, int dy) {
    for (gfx::Rect& r : rects_) r = r.Offset(dx, dy);
}

}  // namespace win
