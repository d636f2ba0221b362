#include "platform/gfx/painter.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <vector>

namespace gfx {

const Pattern8 kHatchDiagonalDown = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
const Pattern8 kHatchDiagonalUp = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
const Pattern8 kHatchHorizontal = {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00};
const Pattern8 kHatchVertical = {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08};
const Pattern8 kHatchCross = {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08};
const Pattern8 kHatchDiagonalCross = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};

namespace {

// The bits a pixel value has: 24 for RGB, 4 for the 16-colour indices.
template <class T>
constexpr T kMask = sizeof(T) == 4 ? T(0xFFFFFF) : T(0x0F);

template <DrawOp OP, class T>
inline void Put(T& d, T s) {
    if constexpr (OP == DrawOp::Copy)
        d = s;
    else if constexpr (OP == DrawOp::Xor)
        d = T(d ^ s);
    else if constexpr (OP == DrawOp::Invert)
        d = T(~d & kMask<T>);
    else if constexpr (OP == DrawOp::And)
        d = T(d & s);
    else if constexpr (OP == DrawOp::Or)
        d = T(d | s);
    else
        d = T(~s & kMask<T>);
}

template <class T>
T* Pixels(Bitmap& b) {
    if constexpr (sizeof(T) == 4)
        return b.row32(0);
    else
        return b.row8(0);
}
template <class T>
const T* Pixels(const Bitmap& b) {
    if constexpr (sizeof(T) == 4)
        return b.row32(0);
    else
        return b.row8(0);
}

// Calls f.template operator()<OP, T>() for the draw operation and the pixel
// type of the bitmap, so each inner loop is compiled for one combination.
template <class T, class F>
void DispatchOp(DrawOp op, F& f) {
    switch (op) {
        case DrawOp::Copy:
            f.template operator()<DrawOp::Copy, T>();
            break;
        case DrawOp::Xor:
            f.template operator()<DrawOp::Xor, T>();
            break;
        case DrawOp::Invert:
            f.template operator()<DrawOp::Invert, T>();
            break;
        case DrawOp::And:
            f.template operator()<DrawOp::And, T>();
            break;
        case DrawOp::Or:
            f.template operator()<DrawOp::Or, T>();
            break;
        case DrawOp::NotCopy:
            f.template operator()<DrawOp::NotCopy, T>();
            break;
    }
}
template <class F>
void Dispatch(const Bitmap& b, DrawOp op, F&& f) {
    if (b.indexed())
        DispatchOp<uint8_t>(op, f);
    else
        DispatchOp<uint32_t>(op, f);
}

template <DrawOp OP, class T>
void SpanOf(T* p, int n, T s) {
    if constexpr (OP == DrawOp::Copy) {
        if (n <= 16) {  // the edges of frames and bars: a call per row would cost more
            for (int i = 0; i < n; ++i) p[i] = s;
            return;
        }
        if constexpr (sizeof(T) == 1)
            std::memset(p, s, size_t(n));
        else if constexpr (sizeof(wchar_t) == 4)
            std::wmemset(reinterpret_cast<wchar_t*>(p), wchar_t(s), size_t(n));
        else
            std::fill_n(p, n, s);
    } else {
        for (int i = 0; i < n; ++i) Put<OP>(p[i], s);
    }
}

using Wide = __int128;

Wide FloorDiv(Wide a, Wide b) {  // b > 0
    Wide q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}
Wide CeilDiv(Wide a, Wide b) {
    return -FloorDiv(-a, b);
}

// The pixels of a solid thin line: `count` steps from `off`. When the minor
// steps come rarely (or almost always) a branch on the carry predicts well
// and is quickest; in between, the carry is taken without a branch.
template <DrawOp OP, class T>
inline void SolidRun(T* px, long long off, long long count, long long step_maj, long long step_min,
                     long long r, long long two_dmin, long long two_dmaj, T s) {
    if (4 * two_dmin <= two_dmaj || 4 * two_dmin >= 3 * two_dmaj) {
        for (long long i = 0; i < count; ++i) {
            Put<OP>(px[off], s);
            off += step_maj;
            r += two_dmin;
            if (r >= two_dmaj) {
                r -= two_dmaj;
                off += step_min;
            }
        }
        return;
    }
    for (long long i = 0; i < count; ++i) {
        Put<OP>(px[off], s);
        off += step_maj;
        r += two_dmin;
        const long long carry = -(long long)(r >= two_dmaj);
        off += step_min & carry;
        r -= two_dmaj & carry;
    }
}

// The part of r (relative to the origin) inside the clip, in bitmap pixels;
// computed wide so that far coordinates cannot overflow.
Rect Visible(const Rect& r, Point origin, const Rect& clip) {
    const long long l = std::max<long long>((long long)r.left + origin.x, clip.left);
    const long long t = std::max<long long>((long long)r.top + origin.y, clip.top);
    const long long rr = std::min<long long>((long long)r.right + origin.x, clip.right);
    const long long bb = std::min<long long>((long long)r.bottom + origin.y, clip.bottom);
    if (l >= rr || t >= bb) return {};
    return {int(l), int(t), int(rr), int(bb)};
}

Rgb NearestIndexOf(const Palette& pal, Rgb c) {
    int best = 0;
    long best_d = -1;
    for (int i = 0; i < 16; ++i) {
        long dr = long(RedOf(pal[size_t(i)])) - long(RedOf(c));
        long dg = long(GreenOf(pal[size_t(i)])) - long(GreenOf(c));
        long db = long(BlueOf(pal[size_t(i)])) - long(BlueOf(c));
        long d = dr * dr + dg * dg + db * db;
        if (best_d < 0 || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return Rgb(best);
}

}  // namespace

Painter::Painter(Bitmap& target) : target_(&target), clip_(target.bounds()) {}

void Painter::SetClip(const Rect& r) {
    clip_ = r.Intersect(target_->bounds());
}
void Painter::ResetClip() {
    clip_ = target_->bounds();
}

void Painter::RestoreState(const State& s) {
    SetClip(s.clip);
    origin_ = s.origin;
    op_ = s.op;
    pattern_origin_ = s.pattern_origin;
}

void Painter::Pixel(int x, int y, Color c) {
    Guard();
    long long bx = (long long)x + origin_.x, by = (long long)y + origin_.y;
    if (bx < clip_.left || bx >= clip_.right || by < clip_.top || by >= clip_.bottom) return;
    Bitmap& b = *target_;
    Dispatch(b, op_, [&]<DrawOp OP, class T>() {
        Put<OP>(Pixels<T>(b)[size_t(by) * size_t(b.width()) + size_t(bx)], T(c));
    });
}

Color Painter::GetPixel(int x, int y, Color outside) const {
    long long bx = (long long)x + origin_.x, by = (long long)y + origin_.y;
    if (bx < 0 || by < 0 || bx >= target_->width() || by >= target_->height()) return outside;
    return target_->Get(int(bx), int(by));
}

void Painter::Span(int y, int x0, int x1, Color c) {
    Bitmap& b = *target_;
    Dispatch(b, op_, [&]<DrawOp OP, class T>() {
        SpanOf<OP>(Pixels<T>(b) + size_t(y) * size_t(b.width()) + size_t(x0), x1 - x0, T(c));
    });
}

// The line is Bresenham's: with the major axis the one of the larger extent,
// pixel i (i = 0 at a) steps i along the major axis and
// floor((2*dmin*i + dmaj) / (2*dmaj)) along the minor one. Clipping solves
// that formula for the first and last i whose pixel lies inside the clip, so
// a clipped line has exactly the pixels of the unclipped one and costs only
// its visible part.
int Painter::Line(Point a, Point b, Color c, const LineStyle& st) {
    Guard();
    const long long ax = (long long)a.x + origin_.x, ay = (long long)a.y + origin_.y;
    const long long bx = (long long)b.x + origin_.x, by = (long long)b.y + origin_.y;
    const long long dx = bx - ax, dy = by - ay;
    const long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xmajor = adx >= ady;
    const long long dmaj = xmajor ? adx : ady, dmin = xmajor ? ady : adx;
    const long long count = st.include_end ? dmaj + 1 : dmaj;  // pixels along the line
    const int phase0 = ((st.phase % 16) + 16) % 16;
    const int next_phase = int((phase0 + count) % 16);
    if (count <= 0 || clip_.Empty()) return next_phase;

    const int half = st.thickness >= 3 ? 1 : 0;  // extra pixels either side across
    const long long am = xmajor ? ax : ay, an = xmajor ? ay : ax;
    const int sm = (xmajor ? dx : dy) < 0 ? -1 : 1;
    const int sn = (xmajor ? dy : dx) < 0 ? -1 : 1;
    const long long cmin = xmajor ? clip_.left : clip_.top;
    const long long cmax = (xmajor ? clip_.right : clip_.bottom) - 1;
    const long long nclip_min = xmajor ? clip_.top : clip_.left;
    const long long nclip_max = (xmajor ? clip_.bottom : clip_.right) - 1;
    const long long nmin = nclip_min - half, nmax = nclip_max + half;

    // Range of i inside the clip along the major axis.
    long long ilo = 0, ihi = count - 1;
    if (sm > 0) {
        ilo = std::max(ilo, cmin - am);
        ihi = std::min(ihi, cmax - am);
    } else {
        ilo = std::max(ilo, am - cmax);
        ihi = std::min(ihi, am - cmin);
    }
    if (ilo > ihi) return next_phase;

    // ... and across it: q(i) must stay within [qlo, qhi].
    const long long qlo = sn > 0 ? nmin - an : an - nmax;
    const long long qhi = sn > 0 ? nmax - an : an - nmin;
    const long long q_end = dmin;  // q at i = dmaj
    if (qlo > 0 || qhi < q_end) {  // the line leaves the clip across
        if (dmin == 0) return next_phase;
        Wide lo = CeilDiv(Wide(2) * dmaj * qlo - dmaj, Wide(2) * dmin);
        Wide hi = FloorDiv(Wide(2) * dmaj * (Wide(qhi) + 1) - dmaj - 1, Wide(2) * dmin);
        if (lo > ilo) ilo = lo > Wide(ihi) ? ihi + 1 : (long long)lo;
        if (hi < ihi) ihi = hi < Wide(ilo) ? ilo - 1 : (long long)hi;
        if (ilo > ihi) return next_phase;
    }

    // Start at pixel ilo.
    long long q = 0, r = dmaj;  // r: remainder of 2*dmin*i + dmaj modulo 2*dmaj
    if (ilo > 0) {
        Wide num = Wide(2) * dmin * ilo + dmaj;
        q = (long long)(num / (Wide(2) * dmaj));
        r = (long long)(num % (Wide(2) * dmaj));
    }
    long long m = am + sm * ilo;
    long long mn = an + sn * q;

    Bitmap& bm = *target_;
    const long long W = bm.width();
    const long long step_maj = xmajor ? sm : sm * W;
    const long long step_min = xmajor ? sn * W : sn;
    const long long across = xmajor ? W : 1;  // one pixel across the line
    long long off = xmajor ? mn * W + m : m * W + mn;
    const long long two_dmin = 2 * dmin, two_dmaj = 2 * dmaj;
    const uint16_t pattern = st.pattern;
    const bool has_gap = st.gap_color.has_value();
    const Color gap = st.gap_color.value_or(0);
    unsigned bit = unsigned((phase0 + ilo) % 16);

    Dispatch(bm, op_, [&]<DrawOp OP, class T>() {
        T* px = Pixels<T>(bm);
        const T fg = T(c), bg = T(gap);
        if (half == 0 && pattern == 0xFFFF) {  // solid and thin: no test per pixel
            SolidRun<OP>(px, off, ihi - ilo + 1, step_maj, step_min, r, two_dmin, two_dmaj, fg);
            return;
        }
        for (long long i = ilo; i <= ihi; ++i) {
            const bool on = (pattern >> (15 - bit)) & 1u;
            if (on || has_gap) {
                const T s = on ? fg : bg;
                if (half == 0) {
                    Put<OP>(px[off], s);
                } else {
                    if (mn >= nclip_min && mn <= nclip_max) Put<OP>(px[off], s);
                    if (mn - 1 >= nclip_min && mn - 1 <= nclip_max) Put<OP>(px[off - across], s);
                    if (mn + 1 >= nclip_min && mn + 1 <= nclip_max) Put<OP>(px[off + across], s);
                }
            }
            bit = (bit + 1) & 15u;
            off += step_maj;
            r += two_dmin;
            if (r >= two_dmaj) {
                r -= two_dmaj;
                off += step_min;
                mn += sn;
            }
        }
    });
    return next_phase;
}

int Painter::Polyline(const Point* points, int count, Color c, const LineStyle& style) {
    Guard();
    if (count <= 0) return style.phase;
    LineStyle st = style;
    if (count == 1) return Line(points[0], points[0], c, st);
    const bool simple = style.thickness < 3 && style.pattern == 0xFFFF && !style.gap_color;
    if (!simple) {
        for (int k = 0; k + 1 < count; ++k) {
            st.include_end = (k + 2 == count) ? style.include_end : false;
            st.phase = Line(points[k], points[k + 1], c, st);
        }
        return st.phase;
    }
    // Solid thin polyline: segments inside the clip take a straight loop with
    // no clipping; the pixels are those of Line (same start remainder, same
    // carry rule). Others go through Line.
    Bitmap& bm = *target_;
    const long long W = bm.width();
    long long total = 0;
    Dispatch(bm, op_, [&]<DrawOp OP, class T>() {
        T* px = Pixels<T>(bm);
        const T s = T(c);
        const long long cl = clip_.left, ct = clip_.top, cr = clip_.right, cb = clip_.bottom;
        for (int k = 0; k + 1 < count; ++k) {
            const long long ax = (long long)points[k].x + origin_.x,
                            ay = (long long)points[k].y + origin_.y;
            const long long bx = (long long)points[k + 1].x + origin_.x,
                            by = (long long)points[k + 1].y + origin_.y;
            const bool inside = ax >= cl && ax < cr && bx >= cl && bx < cr && ay >= ct && ay < cb &&
                                by >= ct && by < cb;
            if (!inside) {
                // A segment wholly on the far side of one clip edge has no
                // pixel to draw; it still moves the pattern on.
                const bool beyond = (ax < cl && bx < cl) || (ax >= cr && bx >= cr) ||
                                    (ay < ct && by < ct) || (ay >= cb && by >= cb);
                total += std::max(std::llabs(bx - ax), std::llabs(by - ay));
                if (beyond) continue;
                LineStyle seg;
                seg.include_end = false;
                Line(points[k], points[k + 1], c, seg);
                continue;
            }
            const long long dx = bx - ax, dy = by - ay;
            const long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
            const bool xmajor = adx >= ady;
            const long long dmaj = xmajor ? adx : ady, dmin = xmajor ? ady : adx;
            const long long sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -W : W;
            const long long step_maj = xmajor ? sx : sy, step_min = xmajor ? sy : sx;
            const long long two_dmin = 2 * dmin, two_dmaj = 2 * dmaj;
            SolidRun<OP>(px, ay * W + ax, dmaj, step_maj, step_min, dmaj, two_dmin, two_dmaj, s);
            total += dmaj;
        }
    });
    if (style.include_end) {
        Pixel(points[count - 1].x, points[count - 1].y, c);
        ++total;
    }
    const int phase0 = ((style.phase % 16) + 16) % 16;
    return int((phase0 + total) % 16);
}

void Painter::FrameRect(const Rect& r, Color c) {
    if (r.Empty()) return;
    const int x1 = r.right - 1, y1 = r.bottom - 1;
    FillRect({r.left, r.top, r.right, r.top + 1}, c);
    if (y1 > r.top) FillRect({r.left, y1, r.right, r.bottom}, c);
    if (y1 - r.top <= 1) return;
    // The two sides row by row: each row's pair of stores lands on lines a
    // row's fill has just brought in, where a pass down each side in turn
    // would bring every row in twice.
    Guard();
    const Rect left = Visible({r.left, r.top + 1, r.left + 1, y1}, origin_, clip_);
    const Rect right = x1 > r.left ? Visible({x1, r.top + 1, r.right, y1}, origin_, clip_) : Rect{};
    if (left.Empty() && right.Empty()) return;
    const Rect rows = left.Empty() ? right : left;  // both sides span the same rows
    Bitmap& b = *target_;
    const size_t W = size_t(b.width());
    Dispatch(b, op_, [&]<DrawOp OP, class T>() {
        T* row = Pixels<T>(b) + size_t(rows.top) * W;
        for (int y = rows.top; y < rows.bottom; ++y, row += W) {
            if (!left.Empty()) Put<OP>(row[left.left], T(c));
            if (!right.Empty()) Put<OP>(row[right.left], T(c));
        }
    });
}

void Painter::FillRect(const Rect& r, Color c) {
    Guard();
    const Rect v = Visible(r, origin_, clip_);
    if (v.Empty()) return;
    const int x0 = v.left, x1 = v.right, y0 = v.top, y1 = v.bottom;
    Bitmap& b = *target_;
    const size_t W = size_t(b.width());
    Dispatch(b, op_, [&]<DrawOp OP, class T>() {
        T* px = Pixels<T>(b);
        if (x0 == 0 && x1 == b.width() && OP == DrawOp::Copy) {  // whole rows: one run
            SpanOf<OP>(px + size_t(y0) * W, int(size_t(y1 - y0) * W), T(c));
            return;
        }
        if (x1 - x0 == 1) {  // one column (the side of a frame or bar): a store a row
            T* p = px + size_t(y0) * W + size_t(x0);
            for (int y = y0; y < y1; ++y, p += W) Put<OP>(*p, T(c));
            return;
        }
        for (int y = y0; y < y1; ++y) SpanOf<OP>(px + size_t(y) * W + size_t(x0), x1 - x0, T(c));
    });
}

namespace {

// The rows of a pattern fill from column x0 on, worked out once: column j of
// row k covers x0 + j, x0 + j + 8, ...
template <DrawOp OP, class T>
class PatternRows {
  public:
    PatternRows(const Pattern8& pattern, int phase, T fg, std::optional<T> bg)
        : fg_(fg), has_bg_(bg.has_value()) {
        for (int k = 0; k < 8; ++k) {
            const unsigned bits = pattern[size_t(k)];
            for (int j = 0; j < 8; ++j) {
                on_[k][j] = (bits >> (7 - ((phase + j) & 7))) & 1u;
                val_[k][j] = val_[k][j + 8] = on_[k][j] ? fg : bg.value_or(T(0));
            }
        }
    }
    // Pixels x0 to x1 (x1 left out) of one row, through pattern row k.
    void Row(T* p, int x0, int x1, int k) const {
        if (has_bg_) {
            const T* row = val_[k];
            if constexpr (OP == DrawOp::Copy) {
                // Fixed-size copies, no call: whole periods, then the rest as
                // one copy of a period ending at x1 (overlapping the last
                // one), taken from where the pattern stands there; a row
                // shorter than a period as two overlapping halves or quarters.
                const int n = x1 - x0;
                constexpr size_t kPeriod = 8 * sizeof(T);
                if (n >= 8) {
                    int x = x0;
                    for (; x + 8 <= x1; x += 8) std::memcpy(p + x, row, kPeriod);
                    if (x < x1) std::memcpy(p + x1 - 8, row + ((n - 8) & 7), kPeriod);
                } else if (n >= 4) {
                    std::memcpy(p + x0, row, kPeriod / 2);
                    std::memcpy(p + x1 - 4, row + (n - 4), kPeriod / 2);
                } else if (n >= 2) {
                    std::memcpy(p + x0, row, kPeriod / 4);
                    std::memcpy(p + x1 - 2, row + (n - 2), kPeriod / 4);
                } else if (n == 1) {
                    p[x0] = row[0];
                }
            } else {
                for (int x = x0, j = 0; x < x1; ++x, j = (j + 1) & 7) Put<OP>(p[x], row[j]);
            }
        } else {
            for (int j = 0; j < 8; ++j)
                if (on_[k][j])
                    for (int x = x0 + j; x < x1; x += 8) Put<OP>(p[x], fg_);
        }
    }

  private:
    T fg_;
    bool has_bg_;
    bool on_[8][8];
    T val_[8][16];  // each pattern row twice, for copies starting inside it
};

}  // namespace

void Painter::PatternFill(const Rect& r, const Pattern8& pattern, Color fg,
                          std::optional<Color> bg) {
    Guard();
    const Rect v = Visible(r, origin_, clip_);
    if (v.Empty()) return;
    Bitmap& b = *target_;
    const size_t W = size_t(b.width());
    Dispatch(b, op_, [&]<DrawOp OP, class T>() {
        const PatternRows<OP, T> rows(pattern, (v.left - pattern_origin_.x) & 7, T(fg),
                                      bg ? std::optional<T>(T(*bg)) : std::nullopt);
        T* p = Pixels<T>(b) + size_t(v.top) * W;
        for (int y = v.top; y < v.bottom; ++y, p += W)
            rows.Row(p, v.left, v.right, (y - pattern_origin_.y) & 7);
    });
}

void Painter::FramedPatternFill(const Rect& r, Color ring, const Pattern8& pattern, Color fg,
                                std::optional<Color> bg) {
    const Rect inside{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (inside.Empty()) {  // no row with both sides and an inside
        PatternFill(inside, pattern, fg, bg);
        FrameRect(r, ring);
        return;
    }
    FillRect({r.left, r.top, r.right, r.top + 1}, ring);
    FillRect({r.left, r.bottom - 1, r.right, r.bottom}, ring);
    // The rows between, each side, inside and side in one pass: a row's
    // pixels share their cache lines.
    Guard();
    const Rect left = Visible({r.left, inside.top, inside.left, inside.bottom}, origin_, clip_);
    const Rect right = Visible({inside.right, inside.top, r.right, inside.bottom}, origin_, clip_);
    const Rect in = Visible(inside, origin_, clip_);
    const Rect rows = !left.Empty() ? left : !in.Empty() ? in : right;  // the same rows
    if (rows.Empty()) return;
    Bitmap& b = *target_;
    const size_t W = size_t(b.width());
    Dispatch(b, op_, [&]<DrawOp OP, class T>() {
        const PatternRows<OP, T> pattern_rows(pattern, (in.left - pattern_origin_.x) & 7, T(fg),
                                              bg ? std::optional<T>(T(*bg)) : std::nullopt);
        // Everything the loop reads, in locals: a store of a pixel may alias
        // any int or unsigned the loop would otherwise read again.
        const bool has_left = !left.Empty(), has_in = !in.Empty(), has_right = !right.Empty();
        const int lx = left.left, rx = right.left, ix0 = in.left, ix1 = in.right;
        const T ring_c = T(ring);
        int k = (rows.top - pattern_origin_.y) & 7;
        T* p = Pixels<T>(b) + size_t(rows.top) * W;
        for (int n = rows.bottom - rows.top; n > 0; --n, p += W, k = (k + 1) & 7) {
            if (has_left) Put<OP>(p[lx], ring_c);
            if (has_in) pattern_rows.Row(p, ix0, ix1, k);
            if (has_right) Put<OP>(p[rx], ring_c);
        }
    });
}

void Painter::BlitMono(const MonoImage& img, Point at, Color one, std::optional<Color> zero) {
    Guard();
    if (!img.bits || img.width <= 0 || img.height <= 0) return;
    const long long ox = (long long)at.x + origin_.x, oy = (long long)at.y + origin_.y;
    const int x0 = int(std::max<long long>(ox, clip_.left));
    const int x1 = int(std::min<long long>(ox + img.width, clip_.right));
    const int y0 = int(std::max<long long>(oy, clip_.top));
    const int y1 = int(std::min<long long>(oy + img.height, clip_.bottom));
    if (x0 >= x1 || y0 >= y1) return;
    Bitmap& b = *target_;
    const size_t W = size_t(b.width());
    Dispatch(b, op_, [&]<DrawOp OP, class T>() {
        T* px = Pixels<T>(b);
        const T on_c = T(one), off_c = T(zero.value_or(0));
        if (!zero) {  // set bits only: a byte at a time, skipping empty ones
            const size_t sx0 = size_t(x0 - ox), sx1 = size_t(x1 - ox);
            for (int y = y0; y < y1; ++y) {
                const uint8_t* src = img.bits + size_t(y - oy) * size_t(img.stride);
                T* p = px + size_t(y) * W;
                for (size_t byte = sx0 >> 3; byte <= (sx1 - 1) >> 3; ++byte) {
                    unsigned bits = src[byte];
                    if (byte == sx0 >> 3) bits &= 0xFFu >> (sx0 & 7);
                    if (byte == (sx1 - 1) >> 3) bits &= 0xFFu << (7 - ((sx1 - 1) & 7));
                    while (bits) {
                        const int bit = __builtin_clz(bits) - 24;  // 0 = leftmost
                        Put<OP>(p[size_t(ox + (long long)(byte * 8) + bit)], on_c);
                        bits &= ~(0x80u >> bit);
                    }
                }
            }
            return;
        }
        for (int y = y0; y < y1; ++y) {
            const uint8_t* src = img.bits + size_t(y - oy) * size_t(img.stride);
            T* p = px + size_t(y) * W;
            for (int x = x0; x < x1; ++x) {
                const size_t sx = size_t(x - ox);
                const bool on = (src[sx >> 3] >> (7 - (sx & 7))) & 1u;
                if (on)
                    Put<OP>(p[x], on_c);
                else if (zero)
                    Put<OP>(p[x], off_c);
            }
        }
    });
}

namespace {

// Each byte of a glyph row spread to eight bytes, 0xFF where the bit is set
// (bit 7 to the lowest address).
struct ByteMasks {
    uint64_t m[256];
    constexpr ByteMasks() : m() {
        for (int b = 0; b < 256; ++b) {
            uint64_t v = 0;
            for (int i = 0; i < 8; ++i)
                if (b & (0x80 >> i)) v |= uint64_t(0xFF) << (8 * i);
            m[b] = v;
        }
    }
};
constexpr ByteMasks kByteMasks;

}  // namespace

void Painter::BlitGlyphs8(const uint8_t* const* glyphs, int count, int height, Point at, Color c) {
    Guard();
    if (count <= 0 || height <= 0) return;
    const long long ox = (long long)at.x + origin_.x, oy = (long long)at.y + origin_.y;
    Bitmap& b = *target_;
    const size_t W = size_t(b.width());
    const bool rows_inside = oy >= clip_.top && oy + height <= clip_.bottom;
    Dispatch(b, op_, [&]<DrawOp OP, class T>() {
        T* px = Pixels<T>(b);
        const T s = T(c);
        for (int k = 0; k < count; ++k) {
            const long long gx = ox + 8LL * k;
            if (gx >= clip_.right) break;
            if (gx + 8 <= clip_.left) continue;
            const uint8_t* g = glyphs[k];
            if (rows_inside && gx >= clip_.left && gx + 8 <= clip_.right) {
                T* p = px + size_t(oy) * W + size_t(gx);
                if constexpr (OP == DrawOp::Copy && sizeof(T) == 1) {
                    // Eight pixels at once: keep the unset ones, set the others.
                    const uint64_t fill = uint64_t(0x0101010101010101ULL) * s;
                    for (int y = 0; y < height; ++y, p += W) {
                        const uint64_t m = kByteMasks.m[g[y]];
                        uint64_t v;
                        std::memcpy(&v, p, 8);
                        v = (v & ~m) | (fill & m);
                        std::memcpy(p, &v, 8);
                    }
                    continue;
                }
                for (int y = 0; y < height; ++y, p += W) {
                    for (unsigned bits = g[y]; bits;) {            // the set bits only
                        const int bit = __builtin_clz(bits) - 24;  // 0 = leftmost
                        Put<OP>(p[bit], s);
                        bits &= ~(0x80u >> bit);
                    }
                }
                continue;
            }
            for (int y = 0; y < height; ++y) {  // cut by the clip: pixel by pixel
                const long long yy = oy + y;
                if (yy < clip_.top || yy >= clip_.bottom) continue;
                for (int x = 0; x < 8; ++x) {
                    const long long xx = gx + x;
                    if (xx >= clip_.left && xx < clip_.right && ((g[y] >> (7 - x)) & 1))
                        Put<OP>(px[size_t(yy) * W + size_t(xx)], s);
                }
            }
        }
    });
}

void Painter::Blit(const Bitmap& src_in, const Rect& from_in, Point at) {
    Guard();
    // A copy within the same bitmap may overlap: read from a snapshot.
    Bitmap snapshot;
    const Bitmap* srcp = &src_in;
    Rect from = from_in.Intersect(src_in.bounds());
    if (from.Empty()) return;
    // Moving the destination as much as the source rectangle was cut.
    long long ox = (long long)at.x + origin_.x + (from.left - from_in.left);
    long long oy = (long long)at.y + origin_.y + (from.top - from_in.top);
    if (&src_in == target_) {
        snapshot = Bitmap(from.Width(), from.Height(), src_in.format());
        snapshot.SetPalette(src_in.palette());
        for (int y = 0; y < from.Height(); ++y)
            for (int x = 0; x < from.Width(); ++x)
                snapshot.Set(x, y, src_in.Get(from.left + x, from.top + y));
        srcp = &snapshot;
        from = snapshot.bounds();
    }
    const Bitmap& src = *srcp;
    const int x0 = int(std::max<long long>(ox, clip_.left));
    const int x1 = int(std::min<long long>(ox + from.Width(), clip_.right));
    const int y0 = int(std::max<long long>(oy, clip_.top));
    const int y1 = int(std::min<long long>(oy + from.Height(), clip_.bottom));
    if (x0 >= x1 || y0 >= y1) return;
    Bitmap& b = *target_;
    const size_t W = size_t(b.width());
    Dispatch(b, op_, [&]<DrawOp OP, class T>() {
        T* px = Pixels<T>(b);
        const bool same_format = src.indexed() == b.indexed();
        for (int y = y0; y < y1; ++y) {
            const int sy = int(y - oy) + from.top;
            T* p = px + size_t(y) * W;
            if (same_format) {
                // Pixels of the same kind: straight along the source row.
                const T* sp = Pixels<T>(src) + size_t(sy) * size_t(src.width()) +
                              size_t(int(x0 - ox) + from.left);
                if constexpr (OP == DrawOp::Copy) {
                    std::memcpy(p + x0, sp, size_t(x1 - x0) * sizeof(T));
                } else {
                    for (int x = x0; x < x1; ++x) Put<OP>(p[x], *sp++);
                }
                continue;
            }
            for (int x = x0; x < x1; ++x) {
                const int sx = int(x - ox) + from.left;
                Color s;
                if (!b.indexed())
                    s = src.ColorAt(sx, sy);
                else
                    s = NearestIndexOf(b.palette(), src.Get(sx, sy));
                Put<OP>(p[x], T(s));
            }
        }
    });
}

Bitmap Painter::Save(const Rect& r) const {
    Bitmap out(std::max(r.Width(), 0), std::max(r.Height(), 0), target_->format());
    out.SetPalette(target_->palette());
    const long long ox = (long long)r.left + origin_.x, oy = (long long)r.top + origin_.y;
    for (int y = 0; y < out.height(); ++y) {
        const long long by = oy + y;
        if (by < 0 || by >= target_->height()) continue;
        for (int x = 0; x < out.width(); ++x) {
            const long long bx = ox + x;
            if (bx >= 0 && bx < target_->width()) out.Set(x, y, target_->Get(int(bx), int(by)));
        }
    }
    return out;
}

}  // namespace gfx
