#include "platform/win/core/region.h"

#include <algorithm>

namespace win {

gfx::Rect UnionRect(const gfx::Rect& a, const gfx::Rect& b) {
    if (a.Empty()) return b.Empty() ? gfx::Rect{} : b;
    if (b.Empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

uint64_t Region::NextVersion() {
    static uint64_t next = 0;
    return ++next;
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
    // Most cuts (the siblings and children of a window) miss it: the set stays.
    if (std::none_of(rects_.begin(), rects_.end(),
                     [&](const gfx::Rect& r) { return !r.Intersect(cut).Empty(); }))
        return;
    std::vector<gfx::Rect> out;
    out.reserve(rects_.size() + 3);
    for (const gfx::Rect& r : rects_) {
        gfx::Rect i = r.Intersect(cut);
        if (i.Empty()) {
            out.push_back(r);
            continue;
        }
        // Up to four pieces: the bands above and below the cut, then left and right of it.
        if (r.top < i.top) out.push_back({r.left, r.top, r.right, i.top});
        if (i.bottom < r.bottom) out.push_back({r.left, i.bottom, r.right, r.bottom});
        if (r.left < i.left) out.push_back({r.left, i.top, i.left, i.bottom});
        if (i.right < r.right) out.push_back({i.right, i.top, r.right, i.bottom});
    }
    rects_ = std::move(out);
    version_ = NextVersion();
}

void Region::Intersect(const gfx::Rect& clip) {
    if (std::all_of(rects_.begin(), rects_.end(),
                    [&](const gfx::Rect& r) { return r.Intersect(clip) == r; }))
        return;
    std::vector<gfx::Rect> out;
    out.reserve(rects_.size());
    for (const gfx::Rect& r : rects_) {
        gfx::Rect i = r.Intersect(clip);
        if (!i.Empty()) out.push_back(i);
    }
    rects_ = std::move(out);
    version_ = NextVersion();
}

void Region::Offset(int dx, int dy) {
    for (gfx::Rect& r : rects_) r = r.Offset(dx, dy);
    version_ = NextVersion();
}

void Region::Add(const gfx::Rect& r) {
    if (r.Empty()) return;
    // Most additions lie inside what is there or cover some of it: the set
    // keeps few rectangles then.
    for (const gfx::Rect& e : rects_)
        if (e.Intersect(r) == r) return;
    std::erase_if(rects_, [&](const gfx::Rect& e) { return r.Intersect(e) == e; });
    Subtract(r);
    rects_.push_back(r);
    version_ = NextVersion();
}

}  // namespace win
