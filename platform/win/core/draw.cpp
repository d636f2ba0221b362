// Lines, rectangles, pixels and the 3-D frames, drawn through a device
// context's pen, brush, drawing mode and clipping.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/util/vector_unit.h"
#include "platform/win/core/core.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define LQ_LINES_AVX 1
#endif

namespace win {

namespace {

// The DC's painter, ready for the drawing operation on one target.
gfx::Painter& Prepared(DeviceContext* dc, const ClipPart& part, gfx::DrawOp op) {
    if (!dc->painter || dc->painterTarget != part.target) {
        dc->painter.emplace(*part.target);
        dc->painterTarget = part.target;
        dc->painterClip = {};
    }
    const gfx::Point o{dc->origin.x + part.shift.x, dc->origin.y + part.shift.y};
    dc->painter->SetOrigin(o);
    dc->painter->SetPatternOrigin(o);
    dc->painter->SetOp(op);
    return *dc->painter;
}

// Draws with the painter once for each piece of the DC's clip. What is drawn
// into a store is composed on the screen when the DC is released.
template <typename F>
void PaintPart(DeviceContext* dc, const ClipPart& part, gfx::DrawOp op, F& f) {
    gfx::Painter& p = Prepared(dc, part, op);
    if (!(dc->painterClip == part.rect)) {
        p.SetClip(part.rect);
        dc->painterClip = part.rect;
    }
    f(p);
}

template <typename F>
void Paint(DeviceContext* dc, gfx::DrawOp op, F f) {
    const std::vector<ClipPart>& parts = Parts(dc);
    for (const ClipPart& part : parts) PaintPart(dc, part, op, f);
}

// The drawing mode applied to a colour: false when nothing is drawn.
bool Mode(int rop2, COLORREF color, gfx::DrawOp* op, gfx::Rgb* rgb) {
    const gfx::Rgb c = ToRgb(color);
    *rgb = c;
    *op = gfx::DrawOp::Copy;
    switch (rop2) {
        case R2_NOP:
            return false;
        case R2_BLACK:
            *rgb = gfx::kBlack;
            return true;
        case R2_WHITE:
            *rgb = gfx::kWhite;
            return true;
        case R2_NOT:
            *op = gfx::DrawOp::Invert;
            return true;
        case R2_NOTCOPYPEN:
            *op = gfx::DrawOp::NotCopy;
            return true;
        case R2_XORPEN:
            *op = gfx::DrawOp::Xor;
            return true;
        case R2_NOTXORPEN:
            *op = gfx::DrawOp::Xor;
            *rgb = c ^ 0xFFFFFF;
            return true;
        case R2_MASKPEN:
            *op = gfx::DrawOp::And;
            return true;
        case R2_MASKNOTPEN:
            *op = gfx::DrawOp::And;
            *rgb = c ^ 0xFFFFFF;
            return true;
        case R2_MERGEPEN:
            *op = gfx::DrawOp::Or;
            return true;
        case R2_MERGENOTPEN:
            *op = gfx::DrawOp::Or;
            *rgb = c ^ 0xFFFFFF;
            return true;
        default:
            return true;
    }
}

uint16_t PenPattern(int style) {
    switch (style) {
        case PS_DASH:
            return 0xFFF0;
        case PS_DOT:
            return 0xAAAA;
        case PS_DASHDOT:
            return 0xFF18;
        case PS_DASHDOTDOT:
            return 0xFCCC;
        default:
            return 0xFFFF;
    }
}

gfx::LineStyle PenStyle(const DeviceContext* dc, const PenImpl* pen, gfx::DrawOp op) {
    gfx::LineStyle s;
    s.include_end = false;
    s.thickness = pen->width >= 2 ? 3 : 1;
    s.pattern = pen->width >= 2 ? 0xFFFF : PenPattern(pen->style);
    // The gaps of a styled pen take the background colour in OPAQUE mode.
    if (s.pattern != 0xFFFF && dc->bkMode == OPAQUE && op == gfx::DrawOp::Copy)
        s.gap_color = ToRgb(dc->bkColor);
    return s;
}

const gfx::Pattern8& Hatch(int hatch) {
    switch (hatch) {
        case HS_HORIZONTAL:
            return gfx::kHatchHorizontal;
        case HS_VERTICAL:
            return gfx::kHatchVertical;
        case HS_FDIAGONAL:
            return gfx::kHatchDiagonalDown;
        case HS_BDIAGONAL:
            return gfx::kHatchDiagonalUp;
        case HS_CROSS:
            return gfx::kHatchCross;
        default:
            return gfx::kHatchDiagonalCross;
    }
}

// The colour a hatched brush paints its lines with and the colour of its
// gaps (none in TRANSPARENT mode); false when it paints nothing (R2_NOP).
bool HatchOf(const DeviceContext* dc, const BrushImpl* b, int rop2, gfx::DrawOp* op,
             gfx::Rgb* color, std::optional<gfx::Color>* gaps) {
    if (!Mode(rop2, b->color, op, color)) return false;
    *gaps = std::nullopt;
    if (dc->bkMode == OPAQUE) *gaps = ToRgb(dc->bkColor);
    return true;
}

void FillWithBrush(DeviceContext* dc, const BrushImpl* b, const gfx::Rect& r, int rop2) {
    if (!b || b->style == BS_NULL || r.Empty()) return;
    gfx::DrawOp op;
    gfx::Rgb c;
    if (b->style == BS_HATCHED) {
        std::optional<gfx::Color> bg;
        if (!HatchOf(dc, b, rop2, &op, &c, &bg)) return;
        const gfx::Pattern8& pat = Hatch(b->hatch);
        Paint(dc, op, [&](gfx::Painter& p) { p.PatternFill(r, pat, c, bg); });
    } else {
        if (!Mode(rop2, b->color, &op, &c)) return;
        Paint(dc, op, [&](gfx::Painter& p) { p.FillRect(r, c); });
    }
}

gfx::Rect Normal(int left, int top, int right, int bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    return {left, top, right, bottom};
}

void Solid(DeviceContext* dc, const gfx::Rect& r, COLORREF c) {
    const gfx::Rgb rgb = ToRgb(c);
    Paint(dc, gfx::DrawOp::Copy, [&](gfx::Painter& p) { p.FillRect(r, rgb); });
}

}  // namespace

// ---- Lines ---------------------------------------------------------------------------------

DWORD MoveTo(HDC hdc, int x, int y) {
    DeviceContext* dc = DC(hdc);
    if (!dc) return 0;
    const POINT old = dc->pos;
    dc->pos = {x, y};
    return MAKELONG(unsigned(old.x), unsigned(old.y));
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
    DeviceContext* dc = DC(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->pos;
    dc->pos = {x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, POINT* pt) {
    DeviceContext* dc = DC(hdc);
    if (!dc || !pt) return FALSE;
    *pt = dc->pos;
    return TRUE;
}

namespace {

// The DC's pen drawing, worked out again when the pen, the drawing mode or
// the background has changed since.
const PenDrawing& PenOf(DeviceContext* dc) {
    PenDrawing& d = dc->penDrawing;
    const PenImpl* pen = dc->pen;
    const HGDIOBJ handle = pen ? pen->handle : nullptr;
    if (d.pen == handle && handle && d.rop2 == dc->rop2 && d.bkMode == dc->bkMode &&
        d.bkColor == dc->bkColor)
        return d;
    d = PenDrawing{};
    d.pen = handle;
    d.rop2 = dc->rop2;
    d.bkMode = dc->bkMode;
    d.bkColor = dc->bkColor;
    if (!pen || pen->style == PS_NULL || !Mode(dc->rop2, pen->color, &d.op, &d.color)) return d;
    d.style = PenStyle(dc, pen, d.op);
    d.draws = true;
    return d;
}

// The bits of a line pattern (pixel 0 in the top bit of the sixteen) turned
// round, so that bit i stands for pixel i.
inline unsigned PixelBits(uint16_t pattern) {
    unsigned v = pattern;
    v = ((v >> 1) & 0x5555u) | ((v & 0x5555u) << 1);
    v = ((v >> 2) & 0x3333u) | ((v & 0x3333u) << 2);
    v = ((v >> 4) & 0x0F0Fu) | ((v & 0x0F0Fu) << 4);
    return ((v >> 8) & 0x00FFu) | ((v & 0x00FFu) << 8);
}

// The n pixels of a styled horizontal or vertical line from px on, step
// apart: in opaque copy mode every pixel is stored from a table of the
// sixteen colours (a row's sixteen at a time); otherwise only the pixels of
// the pattern's set bits are visited, sixteen at a time.
template <gfx::DrawOp OP>
void StyledRun(uint32_t* px, long long step, int n, gfx::Rgb c, const gfx::LineStyle& style) {
    const unsigned bits = PixelBits(style.pattern);
    if constexpr (OP == gfx::DrawOp::Copy) {
        if (style.gap_color) {
            uint32_t ink[16];
            for (int j = 0; j < 16; ++j) ink[j] = (bits >> j) & 1u ? c : *style.gap_color;
            int i = 0;
            if (step == 1) {
                for (; i + 16 <= n; i += 16) std::memcpy(px + i, ink, sizeof ink);
            } else {
                for (; i + 16 <= n; i += 16) {
                    uint32_t* q = px + i * step;
                    for (int j = 0; j < 16; ++j, q += step) *q = ink[j];
                }
            }
            for (; i < n; ++i) px[i * step] = ink[i & 15];
            return;
        }
    }
    for (int i = 0; i < n; i += 16) {
        unsigned m = n - i >= 16 ? bits : bits & ((1u << (n - i)) - 1u);
        for (; m != 0; m &= m - 1) {
            uint32_t& p = px[(i + __builtin_ctz(m)) * step];
            p = OP == gfx::DrawOp::Invert ? ~p & 0xFFFFFFu : c;
        }
    }
}

// The pixels of a one-pixel line from (ax, ay) to (bx, by), the end point
// left out, both ends inside the bitmap: those of the raster core's line
// (pixel i steps i along the major axis and floor((2*dmin*i + dmaj) /
// (2*dmaj)) across), without its clipping work. OP is Copy or Invert;
// STYLED says whether pixel i takes bit i of the pen's pattern.
template <gfx::DrawOp OP, bool STYLED>
void ThinLine(uint32_t* pixels, long long W, int ax, int ay, int bx, int by, gfx::Rgb c,
              const gfx::LineStyle& style) {
    const int dx = bx - ax, dy = by - ay;
    const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xmajor = adx >= ady;
    const int dmaj = xmajor ? adx : ady, dmin = xmajor ? ady : adx;
    const long long stepMaj = xmajor ? (dx < 0 ? -1 : 1) : (dy < 0 ? -W : W);
    const long long stepMin = xmajor ? (dy < 0 ? -W : W) : (dx < 0 ? -1 : 1);
    uint32_t* px = pixels + ay * W + ax;
    if constexpr (STYLED) {
        // A styled pen in invert mode has no gap colour (see PenStyle).
        if (dmin == 0 && (OP == gfx::DrawOp::Copy || !style.gap_color)) {
            StyledRun<OP>(px, stepMaj, dmaj, c, style);
            return;
        }
    }
    auto put = [&](int i) {
        if constexpr (STYLED) {
            const bool on = (style.pattern >> (15 - (i & 15))) & 1u;
            if (!on && !style.gap_color) return;
            if constexpr (OP == gfx::DrawOp::Invert)
                *px = ~*px & 0xFFFFFFu;
            else
                *px = on ? c : *style.gap_color;
        } else if constexpr (OP == gfx::DrawOp::Invert) {
            *px = ~*px & 0xFFFFFFu;
        } else {
            *px = c;
        }
    };
    if (dmin == 0) {  // a horizontal or vertical run
        for (int i = 0; i < dmaj; ++i, px += stepMaj) put(i);
        return;
    }
    const long long twoMin = 2LL * dmin, twoMaj = 2LL * dmaj;
    long long r = dmaj;
    for (int i = 0; i < dmaj; ++i) {
        put(i);
        px += stepMaj;
        r += twoMin;
        if (r >= twoMaj) {
            r -= twoMaj;
            px += stepMin;
        }
    }
}

#ifdef LQ_LINES_AVX
// Rows of up to 32 pixels from p on, a row apart: row y stores colour c in
// the pixels of the set bits of a mask that gains begins[y] before the row
// and loses ends[y] after it. AVX-512 stores sixteen pixels under a mask of
// bits; AVX2 eight under the sign bits of its lanes, shifted there from the
// mask.
__attribute__((target("avx512f"))) void MaskedRows512(uint32_t* p, long long W, int rows,
                                                      const unsigned* begins, const unsigned* ends,
                                                      gfx::Rgb c) {
    const __m512i v = _mm512_set1_epi32(int(c));
    unsigned active = 0;
    for (int y = 0; y < rows; ++y, p += W) {
        active |= begins[y];
        _mm512_mask_storeu_epi32(p, __mmask16(active), v);
        _mm512_mask_storeu_epi32(p + 16, __mmask16(active >> 16), v);
        active &= ~ends[y];
    }
}
__attribute__((target("avx2"))) void MaskedRows256(uint32_t* p, long long W, int rows,
                                                   const unsigned* begins, const unsigned* ends,
                                                   gfx::Rgb c) {
    const __m256i v = _mm256_set1_epi32(int(c));
    // Lane j of the k-th eight takes bit 8 k + j of the mask into its sign
    // bit, the one the masked store reads.
    __m256i up[4];
    for (int k = 0; k < 4; ++k)
        up[k] = _mm256_sub_epi32(_mm256_set1_epi32(31 - 8 * k),
                                 _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    unsigned active = 0;
    for (int y = 0; y < rows; ++y, p += W) {
        active |= begins[y];
        const __m256i bits = _mm256_set1_epi32(int(active));
        for (int k = 0; k < 4; ++k)
            _mm256_maskstore_epi32(reinterpret_cast<int*>(p + 8 * k),
                                   _mm256_sllv_epi32(bits, up[k]), v);
        active &= ~ends[y];
    }
}
#endif

LineStores& WidestStoresWanted() {
    static LineStores wanted = LineStores::Avx512;
    return wanted;
}

#ifdef LQ_LINES_AVX
// The widest masked stores that are both wanted and present.
LineStores Stores() {
    return util::WidestPresent(WidestStoresWanted());
}
#endif

// For a solid pen in copy mode the pixels do not depend on the order the
// lines come in, so the steep ones (more rows than columns) are gathered as
// runs down single columns and drawn a few runs at a time row by row: a
// store a row apart down a column lands on a new cache line each time, and
// where rows lie a power of two apart those lines evict each other before
// the next column comes to them. A run that touches or overlaps the one
// before it in the same column joins it (a plot of many points a column goes
// up and down the same pixels).
class ColumnRuns {
  public:
    ColumnRuns(uint32_t* pixels, long long W, gfx::Rgb c) : pixels_(pixels), W_(W), c_(c) {}
    ~ColumnRuns() { Flush(); }
    // A line of more rows than columns (or a vertical one) from (ax, ay) to
    // (bx, by), the end point left out, both ends in the bitmap: the pixels
    // of ThinLine, run by run.
    void AddSteep(int ax, int ay, int bx, int by) {
        const int dmaj = std::abs(by - ay), dmin = std::abs(bx - ax);
        if (dmin == 0) {
            Add(ax, ay, by);
            return;
        }
        const int sx = bx < ax ? -1 : 1, sy = by < ay ? -1 : 1;
        if (dmaj < kLongRuns * dmin)
            RunsRowByRow(ax, ay, by, dmaj, dmin, sx, sy);
        else
            RunsColumnByColumn(ax, ay, by, dmaj, dmin, sx, sy);
    }
    // The rows from ya towards yb, yb left out, in column x.
    void Add(int x, int ya, int yb) {
        if (ya == yb) return;
        const int lo = std::min(ya, yb + 1), hi = std::max(ya, yb - 1);
        if (x == open_.x && lo <= open_.hi + 1 && hi + 1 >= open_.lo) {
            open_.lo = std::min(open_.lo, lo);
            open_.hi = std::max(open_.hi, hi);
            return;
        }
        Close();
        open_ = {x, lo, hi};
    }
    // The same where they touch the open run and lie in its column.
    void Extend(int ya, int yb) {
        if (ya == yb) return;
        open_.lo = std::min(open_.lo, std::min(ya, yb + 1));
        open_.hi = std::max(open_.hi, std::max(ya, yb - 1));
    }
    void Flush() {
        Close();
        DrawKept();
    }

  private:
    struct Run {
        int x, lo, hi;  // rows lo to hi, both included
    };
    static constexpr size_t kKept = 256, kDrawn = 32;
    static constexpr int kRows = 1024;
    static constexpr int kNone = INT_MIN;  // the column of no run

    // Shorter runs than this on average are found a row at a time.
    static constexpr int kLongRuns = 8;

    // ThinLine's error term, a row at a time: the column steps where it
    // reaches 2 dmaj.
    void RunsRowByRow(int ax, int ay, int by, int dmaj, int dmin, int sx, int sy) {
        const long long twoMin = 2LL * dmin, twoMaj = 2LL * dmaj;
        long long r = dmaj;
        int x = ax, start = ay, y = ay;
        for (int i = 0; i < dmaj; ++i) {
            y += sy;
            r += twoMin;
            if (r >= twoMaj) {
                r -= twoMaj;
                Add(x, start, y);
                x += sx;
                start = y;
            }
        }
        Add(x, start, by);
    }
    // The same steps a column at a time: the error term reaches 2 dmaj for
    // the j-th time after t(j) = ceil(N(j) / D) rows, N(j) = (2j - 1) dmaj,
    // D = 2 dmin; t is kept with e = t D - N(j), 0 <= e < D, and N grows by
    // 2 dmaj = Q D + R a column.
    void RunsColumnByColumn(int ax, int ay, int by, int dmaj, int dmin, int sx, int sy) {
        const long long D = 2LL * dmin, Q = 2LL * dmaj / D, R = 2LL * dmaj % D;
        long long t = (dmaj + D - 1) / D, e = t * D - dmaj;
        int x = ax, start = ay;
        for (int j = 1; j <= dmin; ++j) {
            const int y = ay + sy * int(t);
            Add(x, start, y);
            x += sx;
            start = y;
            if (R > e) {
                t += Q + 1;
                e += D - R;
            } else {
                t += Q;
                e -= R;
            }
        }
        Add(x, start, by);
    }
    // The open run goes to the kept ones.
    void Close() {
        if (open_.x == kNone) return;
        if (count_ == kKept) DrawKept();
        runs_[count_++] = open_;
        open_.x = kNone;
    }
    void DrawKept() {
        for (size_t k = 0; k < count_; k += kDrawn) Draw(runs_ + k, std::min(kDrawn, count_ - k));
        count_ = 0;
    }
    // One run down its column.
    void Down(const Run& run) {
        uint32_t* p = pixels_ + run.lo * W_ + run.x;
        for (int y = run.lo; y <= run.hi; ++y, p += W_) *p = c_;
    }
    // Row by row over the rows the runs cover (up to kDrawn runs): each row
    // stores the runs that have begun and not yet ended there, bit b of a
    // row's mask standing for column[b]. Where the runs stand in columns side
    // by side (left to right or right to left), bit b is column left + b,
    // and a row's pixels are stored at once by the vector unit where it has
    // masked stores.
    void Draw(const Run* runs, size_t n) {
        if (n == 1) {
            Down(runs[0]);
            return;
        }
        int top = runs[0].lo, bottom = runs[0].hi;
        for (size_t i = 1; i < n; ++i) {
            top = std::min(top, runs[i].lo);
            bottom = std::max(bottom, runs[i].hi);
        }
        const int rows = bottom - top + 1;
        if (rows > kRows) {  // too tall to keep a mark a row
            for (size_t i = 0; i < n; ++i) Down(runs[i]);
            return;
        }
        const int step = runs[1].x - runs[0].x;
        bool sideBySide = step == 1 || step == -1;
        for (size_t i = 2; i < n && sideBySide; ++i) sideBySide = runs[i].x - runs[i - 1].x == step;
        std::fill_n(begins_, rows, 0u);
        std::fill_n(ends_, rows, 0u);
        int column[kDrawn];
        for (size_t i = 0; i < n; ++i) {
            const size_t b = sideBySide && step < 0 ? n - 1 - i : i;
            column[b] = runs[i].x;
            begins_[runs[i].lo - top] |= 1u << b;
            ends_[runs[i].hi - top] |= 1u << b;
        }
        uint32_t* row = pixels_ + top * W_;
#ifdef LQ_LINES_AVX
        const int left = column[0];
        if (sideBySide && left + int(kDrawn) <= W_) {
            switch (Stores()) {
                case LineStores::Avx512:
                    MaskedRows512(row + left, W_, rows, begins_, ends_, c_);
                    return;
                case LineStores::Avx2:
                    MaskedRows256(row + left, W_, rows, begins_, ends_, c_);
                    return;
                case LineStores::Plain:
                    break;
            }
        }
#endif
        unsigned active = 0;
        for (int y = 0; y < rows; ++y, row += W_) {
            active |= begins_[y];
            for (unsigned m = active; m != 0; m &= m - 1) row[column[__builtin_ctz(m)]] = c_;
            active &= ~ends_[y];
        }
    }

    uint32_t* pixels_;
    long long W_;
    gfx::Rgb c_;
    Run open_{kNone, 0, 0};
    Run runs_[kKept];
    size_t count_ = 0;
    unsigned begins_[kRows], ends_[kRows];  // which runs begin, end on a row
};

// Where a box of pixels (right and bottom included), moved by o, lies
// against a piece of the clip.
enum class Side { Beside, Inside, Across };
inline Side SideOf(int l, int t, int r, int b, gfx::Point o, const gfx::Rect& piece) {
    const long long L = (long long)l + o.x, R = (long long)r + o.x;
    const long long T = (long long)t + o.y, B = (long long)b + o.y;
    if (R < piece.left || L >= piece.right || B < piece.top || T >= piece.bottom)
        return Side::Beside;
    if (L >= piece.left && R < piece.right && T >= piece.top && B < piece.bottom)
        return Side::Inside;
    return Side::Across;
}
// The same for the line from a to b.
inline Side SideOf(const POINT& a, const POINT& b, gfx::Point o, const gfx::Rect& piece) {
    return SideOf(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), o,
                  piece);
}

// Lines are given by their end points: line i goes from p[i * STEP] to
// p[i * STEP + 1], its end left out; STEP is 1 for the lines of a polyline,
// 2 for lines each on their own. They are taken in groups of kGroup, each
// group with the bounding box of its points (right and bottom included).
constexpr size_t kGroup = 16;
struct Box {
    int left, top, right, bottom;
};
#ifdef LQ_LINES_AVX
__attribute__((target_clones("avx2", "default")))
#endif
Box BoxOf(const POINT* p, size_t n) {
    // Two points at a time, in four lanes of minima and of maxima (vector
    // registers where the unit has minima and maxima of whole numbers).
    int lo[4] = {p[0].x, p[0].y, p[0].x, p[0].y}, hi[4] = {p[0].x, p[0].y, p[0].x, p[0].y};
    size_t i = 1;
    for (; i + 1 < n; i += 2) {
        const int v[4] = {p[i].x, p[i].y, p[i + 1].x, p[i + 1].y};
        for (int k = 0; k < 4; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
    }
    if (i < n) {
        lo[0] = std::min(lo[0], p[i].x), lo[1] = std::min(lo[1], p[i].y);
        hi[0] = std::max(hi[0], p[i].x), hi[1] = std::max(hi[1], p[i].y);
    }
    return {std::min(lo[0], lo[2]), std::min(lo[1], lo[3]), std::max(hi[0], hi[2]),
            std::max(hi[1], hi[3])};
}
// The number of points n lines take.
template <size_t STEP>
constexpr size_t PointsOf(size_t n) {
    return (n - 1) * STEP + 2;
}
// Up to 256 lines with the bounding box of all their points, and those of
// their groups, worked out when a piece of the clip first needs them (one
// that the box of all lies across).
template <size_t STEP>
struct Batch {
    static constexpr size_t kMost = 16 * kGroup;
    Batch(const POINT* from, size_t n) : p(from), count(n), all(BoxOf(from, PointsOf<STEP>(n))) {}
    const POINT* p;
    size_t count;
    Box all;
    const Box* Groups() {
        if (!grouped) {
            for (size_t k = 0; k < count; k += kGroup)
                groups[k / kGroup] =
                    BoxOf(p + k * STEP, PointsOf<STEP>(std::min(kGroup, count - k)));
            grouped = true;
        }
        return groups;
    }

  private:
    bool grouped = false;
    Box groups[kMost / kGroup];
};

// The raster core's line from a to b, clipped to one piece of the DC's clip.
void SlowLine(DeviceContext* dc, const ClipPart& part, const PenDrawing& pen, const POINT& a,
              const POINT& b) {
    auto draw = [&](gfx::Painter& p) { p.Line({a.x, a.y}, {b.x, b.y}, pen.color, pen.style); };
    PaintPart(dc, part, pen.op, draw);
}

// A piece of the DC's clip as the quick loops see it: whether they draw
// there at all (thin pens in copy or invert mode on RGB pixels), where
// logical (0, 0) lies, the piece cut to the bitmap, and the pixels.
struct Piece {
    bool quick = false;
    gfx::Point origin;
    gfx::Rect rect;
    uint32_t* pixels = nullptr;
    long long width = 0;
};
Piece PieceOf(const DeviceContext* dc, const ClipPart& part, const PenDrawing& pen) {
    gfx::Bitmap* target = part.target;
    Piece piece;
    piece.quick = target->format() == gfx::PixelFormat::Rgb && pen.style.thickness == 1 &&
                  (pen.op == gfx::DrawOp::Copy || pen.op == gfx::DrawOp::Invert);
    if (!piece.quick) return piece;
    piece.origin = {dc->origin.x + part.shift.x, dc->origin.y + part.shift.y};
    const gfx::Rect& pr = part.rect;
    piece.rect = {std::max(pr.left, 0), std::max(pr.top, 0), std::min(pr.right, target->width()),
                  std::min(pr.bottom, target->height())};
    piece.pixels = target->row32(0);
    piece.width = target->width();
    return piece;
}

// One line (LineTo's case), with nothing to gather: each piece of the clip
// sorts it by its end points as LinesInPart does.
void OneLine(DeviceContext* dc, const PenDrawing& pen, const POINT& a, const POINT& b) {
    using Thin =
        void (*)(uint32_t*, long long, int, int, int, int, gfx::Rgb, const gfx::LineStyle&);
    const bool styled = pen.style.pattern != 0xFFFF;
    const Thin thin =
        pen.op == gfx::DrawOp::Copy
            ? (styled ? ThinLine<gfx::DrawOp::Copy, true> : ThinLine<gfx::DrawOp::Copy, false>)
            : (styled ? ThinLine<gfx::DrawOp::Invert, true> : ThinLine<gfx::DrawOp::Invert, false>);
    for (const ClipPart& part : Parts(dc)) {
        const Piece piece = PieceOf(dc, part, pen);
        const Side side = piece.quick ? SideOf(a, b, piece.origin, piece.rect) : Side::Across;
        if (side == Side::Inside) {
            const gfx::Point o = piece.origin;
            thin(piece.pixels, piece.width, a.x + o.x, a.y + o.y, b.x + o.x, b.y + o.y, pen.color,
                 pen.style);
        } else if (side == Side::Across) {
            SlowLine(dc, part, pen, a, b);
        }
    }
}

// Lines drawn into one piece of the DC's clip, in turn. For thin pens in
// copy or invert mode on RGB pixels they are sorted by the box of the whole
// batch, and where that lies across the piece's edge a group at a time: a
// group whose bounding box misses the piece has nothing there (each of its
// lines lies wholly beyond one edge), one inside it takes the quick loop,
// and in the others each line is sorted the same way on its own; the raster
// core draws the lines that cross the piece's edge, and all lines of other
// pens.
template <size_t STEP>
void LinesInPart(DeviceContext* dc, const ClipPart& part, const PenDrawing& pen,
                 Batch<STEP>& batch) {
    const POINT* p = batch.p;
    const size_t count = batch.count;
    auto slow = [&](const POINT& a, const POINT& b) { SlowLine(dc, part, pen, a, b); };
    const Piece piece = PieceOf(dc, part, pen);
    if (!piece.quick) {
        for (size_t i = 0; i < count; ++i) slow(p[i * STEP], p[i * STEP + 1]);
        return;
    }
    const gfx::Point o = piece.origin;
    const gfx::Rect& cr = piece.rect;
    uint32_t* pixels = piece.pixels;
    const long long W = piece.width;
    auto draw = [&]<gfx::DrawOp OP, bool STYLED>() {
        ColumnRuns columns(pixels, W, pen.color);
        // Whether the line before, of the same polyline, was a vertical one
        // and went to the open run: a vertical line from its end touches it.
        bool onRun = false;
        auto thin = [&](const POINT& a, const POINT& b) {
            const int ax = a.x + o.x, ay = a.y + o.y, bx = b.x + o.x, by = b.y + o.y;
            if constexpr (OP == gfx::DrawOp::Copy && !STYLED) {
                if (ax == bx) {
                    if (STEP == 1 && onRun) {
                        columns.Extend(ay, by);
                    } else {
                        columns.Add(ax, ay, by);
                        onRun = ay != by;
                    }
                    return;
                }
                onRun = false;
                if (std::abs(by - ay) > std::abs(bx - ax)) {
                    columns.AddSteep(ax, ay, bx, by);
                    return;
                }
            }
            ThinLine<OP, STYLED>(pixels, W, ax, ay, bx, by, pen.color, pen.style);
        };
        // The n lines from q on, lying against the piece as side says.
        auto lines = [&](const POINT* q, size_t n, Side side) {
            switch (side) {
                case Side::Beside:
                    onRun = false;
                    break;
                case Side::Inside:
                    for (size_t i = 0; i < n; ++i) thin(q[i * STEP], q[i * STEP + 1]);
                    break;
                case Side::Across:
                    for (size_t i = 0; i < n; ++i) {
                        const POINT &a = q[i * STEP], &b = q[i * STEP + 1];
                        const Side one = n == 1 ? Side::Across : SideOf(a, b, o, cr);
                        if (one == Side::Inside) {
                            thin(a, b);
                            continue;
                        }
                        onRun = false;
                        if (one == Side::Across) slow(a, b);
                    }
                    break;
            }
        };
        auto sideOf = [&](const Box& box) {
            return SideOf(box.left, box.top, box.right, box.bottom, o, cr);
        };
        const Side whole = sideOf(batch.all);
        if (whole != Side::Across) {
            lines(p, count, whole);
            return;
        }
        const Box* boxes = batch.Groups();
        for (size_t k = 0; k < count; k += kGroup)
            lines(p + k * STEP, std::min(kGroup, count - k), sideOf(boxes[k / kGroup]));
    };
    const bool styled = pen.style.pattern != 0xFFFF;
    if (pen.op == gfx::DrawOp::Copy)
        styled ? draw.template operator()<gfx::DrawOp::Copy, true>()
               : draw.template operator()<gfx::DrawOp::Copy, false>();
    else
        styled ? draw.template operator()<gfx::DrawOp::Invert, true>()
               : draw.template operator()<gfx::DrawOp::Invert, false>();
}

// The count lines of p (see kGroup), drawn a batch at a time into every
// piece of the DC's clip. The pieces do not overlap, so every pixel still
// sees the lines in the order given.
template <size_t STEP>
void DrawLines(DeviceContext* dc, const PenDrawing& pen, const POINT* p, size_t count) {
    for (size_t k = 0; k < count; k += Batch<STEP>::kMost) {
        const size_t n = std::min(Batch<STEP>::kMost, count - k);
        const POINT* from = p + k * STEP;
        Batch<STEP> batch(from, n);
        for (const ClipPart& part : Parts(dc)) LinesInPart<STEP>(dc, part, pen, batch);
    }
}

}  // namespace

void LinesUseStores(LineStores widest) {
    WidestStoresWanted() = widest;
}

BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count) {
    DeviceContext* dc = DC(hdc);
    if (!dc || (!points && count > 0)) return FALSE;
    if (count == 0) return TRUE;
    const POINT from = dc->pos;
    dc->pos = points[count - 1];
    const PenDrawing& pen = PenOf(dc);
    if (!pen.draws) return TRUE;
    // The first line on its own, the rest straight from the points; each
    // pixel still sees the lines in their order.
    OneLine(dc, pen, from, points[0]);
    if (count > 1) DrawLines<1>(dc, pen, points, count - 1);
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    const POINT to{x, y};
    return PolylineTo(hdc, &to, 1);
}

namespace {

// A polyline with a styled thin pen: its pattern runs on from line to line.
void StyledPolyline(DeviceContext* dc, const PenDrawing& pen, const POINT* points, int count) {
    std::vector<gfx::Point> pts(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) pts[size_t(i)] = {points[i].x, points[i].y};
    Paint(dc, pen.op,
          [&](gfx::Painter& p) { p.Polyline(pts.data(), count, pen.color, pen.style); });
}

}  // namespace

BOOL PolyPolyline(HDC hdc, const POINT* points, const DWORD* counts, DWORD polylines) {
    DeviceContext* dc = DC(hdc);
    if (!dc || !points || !counts) return FALSE;
    for (DWORD i = 0; i < polylines; ++i)
        if (counts[i] < 2) return FALSE;
    const PenDrawing& pen = PenOf(dc);
    if (!pen.draws) return TRUE;
    if (pen.style.pattern != 0xFFFF) {
        for (DWORD i = 0; i < polylines; points += counts[i++])
            StyledPolyline(dc, pen, points, int(counts[i]));
        return TRUE;
    }
    // Without a pattern a polyline's pixels are those of LineTo from point
    // to point: every inner point is drawn once, by the line it starts.
    // Polylines of two points one after another are taken together, as
    // lines each on their own (the spectrum's stems).
    const POINT* p = points;
    for (DWORD i = 0; i < polylines;) {
        DWORD j = i;
        while (j < polylines && counts[j] == 2) ++j;
        if (j > i) {
            DrawLines<2>(dc, pen, p, j - i);
            p += 2 * (j - i);
            i = j;
        } else {
            DrawLines<1>(dc, pen, p, counts[i] - 1);
            p += counts[i++];
        }
    }
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
    if (count < 2) return FALSE;
    const DWORD n = DWORD(count);
    return PolyPolyline(hdc, points, &n, 1);
}

// ---- Shapes -------------------------------------------------------------------------------

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = DC(hdc);
    if (!dc) return FALSE;
    const gfx::Rect r = Normal(left, top, right, bottom);
    if (r.Empty()) return TRUE;
    const PenImpl* pen = dc->pen;
    const bool outline = pen && pen->style != PS_NULL;
    if (!outline) {
        FillWithBrush(dc, dc->brush, {r.left, r.top, r.right - 1, r.bottom - 1}, dc->rop2);
        return TRUE;
    }
    const PenDrawing& outlinePen = PenOf(dc);
    const gfx::DrawOp op = outlinePen.op;
    const gfx::Rgb c = outlinePen.color;
    const gfx::LineStyle& style = outlinePen.style;
    const bool thinSolid = outlinePen.draws && style.thickness == 1 && style.pattern == 0xFFFF;
    const BrushImpl* brush = dc->brush;
    gfx::DrawOp hatchOp;
    gfx::Rgb hatchColor;
    std::optional<gfx::Color> gaps;
    if (thinSolid && brush && brush->style == BS_HATCHED &&
        HatchOf(dc, brush, dc->rop2, &hatchOp, &hatchColor, &gaps)) {
        // A hatched bar in its frame (the histograms' bars): both in one
        // pass over the rows; the two share the drawing mode.
        const gfx::Pattern8& pat = Hatch(brush->hatch);
        Paint(dc, op, [&](gfx::Painter& p) { p.FramedPatternFill(r, c, pat, hatchColor, gaps); });
        return TRUE;
    }
    FillWithBrush(dc, brush, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, dc->rop2);
    if (!outlinePen.draws) return TRUE;
    if (thinSolid) {
        Paint(dc, op, [&](gfx::Painter& p) { p.FrameRect(r, c); });
        return TRUE;
    }
    if (r.Width() == 1 || r.Height() == 1) {
        gfx::LineStyle s = style;
        s.include_end = true;
        const gfx::Point a{r.left, r.top}, b{r.right - 1, r.bottom - 1};
        Paint(dc, op, [&](gfx::Painter& p) { p.Line(a, b, c, s); });
        return TRUE;
    }
    const gfx::Point path[5] = {{r.left, r.top},
                                {r.right - 1, r.top},
                                {r.right - 1, r.bottom - 1},
                                {r.left, r.bottom - 1},
                                {r.left, r.top}};
    Paint(dc, op, [&](gfx::Painter& p) { p.Polyline(path, 5, c, style); });
    return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = DC(hdc);
    BrushImpl* b = BrushFromHandle(brush);
    if (!dc || !rect || !b) return 0;
    FillWithBrush(dc, b, {rect->left, rect->top, rect->right, rect->bottom}, R2_COPYPEN);
    return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = DC(hdc);
    BrushImpl* b = BrushFromHandle(brush);
    if (!dc || !rect || !b) return 0;
    const gfx::Rect r{rect->left, rect->top, rect->right, rect->bottom};
    if (r.Empty()) return 1;
    const gfx::Rgb c = ToRgb(b->color);
    Paint(dc, gfx::DrawOp::Copy, [&](gfx::Painter& p) { p.FrameRect(r, c); });
    return 1;
}

BOOL InvertRect(HDC hdc, const RECT* rect) {
    DeviceContext* dc = DC(hdc);
    if (!dc || !rect) return FALSE;
    const gfx::Rect r = Normal(rect->left, rect->top, rect->right, rect->bottom);
    Paint(dc, gfx::DrawOp::Invert, [&](gfx::Painter& p) { p.FillRect(r, 0); });
    return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    DeviceContext* dc = DC(hdc);
    if (!dc) return CLR_INVALID;
    const gfx::Rgb c = ToRgb(color);
    Paint(dc, gfx::DrawOp::Copy, [&](gfx::Painter& p) { p.Pixel(x, y, c); });
    return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    DeviceContext* dc = DC(hdc);
    if (!dc) return CLR_INVALID;
    const int tx = x + dc->origin.x, ty = y + dc->origin.y;
    if (!dc->clip.Contains(tx, ty)) return CLR_INVALID;
    if (dc->kind == DeviceContext::Kind::Window && dc->window) SyncStore(TopLevel(dc->window));
    const gfx::Rgb v = dc->target->row32(ty)[tx];
    return RGB(gfx::RedOf(v), gfx::GreenOf(v), gfx::BlueOf(v));
}

BOOL DrawFocusRect(HDC hdc, const RECT* rect) {
    DeviceContext* dc = DC(hdc);
    if (!dc || !rect) return FALSE;
    const gfx::Rect r = Normal(rect->left, rect->top, rect->right, rect->bottom);
    if (r.Width() < 2 || r.Height() < 2) return TRUE;
    gfx::LineStyle s;
    s.include_end = false;
    s.pattern = 0xAAAA;
    const gfx::Point path[5] = {{r.left, r.top},
                                {r.right - 1, r.top},
                                {r.right - 1, r.bottom - 1},
                                {r.left, r.bottom - 1},
                                {r.left, r.top}};
    Paint(dc, gfx::DrawOp::Invert, [&](gfx::Painter& p) { p.Polyline(path, 5, 0, s); });
    return TRUE;
}

// ---- 3-D frames --------------------------------------------------------------------------------

void Draw3dRect(HDC hdc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight, int width) {
    DeviceContext* dc = DC(hdc);
    if (!dc) return;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    for (int i = 0; i < width && r - l > 2 * i && b - t > 2 * i; ++i) {
        Solid(dc, {l + i, t + i, r - i - 1, t + i + 1}, topLeft);
        Solid(dc, {l + i, t + i, l + i + 1, b - i - 1}, topLeft);
        Solid(dc, {l + i, b - i - 1, r - i, b - i}, bottomRight);
        Solid(dc, {r - i - 1, t + i, r - i, b - i}, bottomRight);
    }
}

RECT DrawButtonFrame(HDC hdc, const RECT& rect, bool pressed, bool isDefault) {
    DeviceContext* dc = DC(hdc);
    RECT face = rect;
    if (!dc) return face;
    const COLORREF black = SysColor(COLOR_WINDOWFRAME);
    const int outline = isDefault ? 2 : 1;
    Draw3dRect(hdc, rect, black, black, outline);
    InflateRect(&face, -outline, -outline);
    if (pressed) {
        Draw3dRect(hdc, face, SysColor(COLOR_BTNSHADOW), SysColor(COLOR_BTNFACE), 1);
        InflateRect(&face, -1, -1);
        Solid(dc, {face.left, face.top, face.right, face.bottom}, SysColor(COLOR_BTNFACE));
        OffsetRect(&face, 1, 1);
    } else {
        Draw3dRect(hdc, face, SysColor(COLOR_BTNHIGHLIGHT), SysColor(COLOR_BTNSHADOW), 2);
        InflateRect(&face, -2, -2);
        Solid(dc, {face.left, face.top, face.right, face.bottom}, SysColor(COLOR_BTNFACE));
    }
    return face;
}

RECT DrawSunkenField(HDC hdc, const RECT& rect) {
    DeviceContext* dc = DC(hdc);
    RECT inside = rect;
    if (!dc) return inside;
    Draw3dRect(hdc, rect, SysColor(COLOR_BTNSHADOW), SysColor(COLOR_BTNHIGHLIGHT), 1);
    InflateRect(&inside, -1, -1);
    Draw3dRect(hdc, inside, SysColor(COLOR_3DDKSHADOW), SysColor(COLOR_BTNFACE), 1);
    InflateRect(&inside, -1, -1);
    Solid(dc, {inside.left, inside.top, inside.right, inside.bottom}, SysColor(COLOR_WINDOW));
    return inside;
}

}  // namespace win
