// Drawing objects (pens, brushes, bitmaps, the font), device contexts and
// their state, memory contexts and bitmap copies.
#include <algorithm>
#include <cstring>

#include "platform/win/core/core.h"
#include "platform/win/core/resource.h"

namespace win {

// ---- Handles --------------------------------------------------------------------------

DeviceContext* GdiTable::FindDC(HDC hdc) {
    // The null check comes first because `lastDC` starts a comparison by handle, and a null handle
    // must never match a record.
    if (!hdc) return nullptr;
    // One-entry cache for runs of calls on the same context. It holds a raw pointer, so whoever
    // removes a context from the table must clear it first, as FreeDC does.
    if (lastDC && hdc == lastDC->handle) return lastDC;
    DeviceContext* dc = dcs.Find(ValueOf(hdc));
    // Only a hit replaces the cached entry; a failed lookup leaves the earlier one in place.
    if (dc) lastDC = dc;
    return dc;
}

// The serial part of the handle picks the store: stock handles carry their key as the index into
// `stock`, other handles are looked up in `objects`. A record deleted while still selected counts
// as not found, although its memory is still there.
GdiRecord* GdiTable::FindObject(HGDIOBJ object) const {
    if (!object) return nullptr;
    const uint64_t v = ValueOf(object);
    if (SerialOf(v) == kStockSerial) {
        // This lookup creates nothing, so a stock handle resolves only once Stock has made the
        // object.
        auto it = stock.find(int(FixedIndexOf(v)));
        return it == stock.end() ? nullptr : it->second.get();
    }
    GdiRecord* o = objects.Find(v);
    return o && !o->gdiDeleted ? o : nullptr;
}

// Without a layer the result is null, the same as for an unknown handle, so callers need just one
// check.
DeviceContext* DC(HDC hdc) {
    return HaveLayer() ? L().gdi.FindDC(hdc) : nullptr;
}

GdiRecord* Obj(HGDIOBJ object) {
    return HaveLayer() ? L().gdi.FindObject(object) : nullptr;
}

namespace {

// The new object goes into the table and gets its handle.
template <typename Handle, typename T>
Handle Track(std::unique_ptr<T> o) {
    // The raw pointer is taken before the move, because the handle exists only after Add returns
    // and still has to be written into the record.
    GdiRecord* r = o.get();
    r->handle = HandleOf<HGDIOBJ>(L().gdi.objects.Add(std::move(o)));
    return GdiHandle<Handle>(r);
}

// A stock object under its key: made on first use, with a fixed handle.
template <typename T>
T* Stock(int key, std::unique_ptr<T> (*make)(int)) {
    Layer& l = L();
    auto it = l.gdi.stock.find(key);
    // The cast is unchecked, so a key must be asked for with the same T each time. The separate
    // key ranges for plain stock objects, system colour brushes and the default bitmap keep this
    // true.
    if (it != l.gdi.stock.end()) return static_cast<T*>(it->second.get());
    std::unique_ptr<T> o = make(key);
    // A null result is not stored, so the map never holds an empty entry and FindObject can hand
    // out what it finds.
    if (!o) return nullptr;
    T* r = o.get();
    r->gdiStock = true;
    r->handle = HandleOf<HGDIOBJ>(FixedHandle(kStockSerial, uint64_t(key)));
    l.gdi.stock[key] = std::move(o);
    return r;
}

// The record must not be touched after this call, since the table owned it.
void Free(GdiRecord* o) {
    L().gdi.objects.Remove(ValueOf(o->handle));
}

// Undoes one `gdiSelections++`. The record goes away here only if DeleteObject was called on it
// while it was selected; otherwise it stays in the table for its creator to delete.
void Release(GdiRecord* o) {
    if (!o) return;
    --o->gdiSelections;
    if (o->gdiDeleted && o->gdiSelections <= 0) Free(o);
}

std::unique_ptr<GdiRecord> MakeStock(int index) {
    switch (index) {
        case WHITE_BRUSH:
        case LTGRAY_BRUSH:
        case GRAY_BRUSH:
        case DKGRAY_BRUSH:
        case BLACK_BRUSH: {
            // Indexed directly by the stock index, so the colours must stay in the order of
            // WHITE_BRUSH (0) to BLACK_BRUSH (4).
            static const COLORREF colors[] = {RGB(255, 255, 255), RGB(192, 192, 192),
                                              RGB(128, 128, 128), RGB(64, 64, 64), RGB(0, 0, 0)};
            auto b = std::make_unique<BrushImpl>();
            b->color = colors[index];
            return b;
        }
        case NULL_BRUSH: {
            auto b = std::make_unique<BrushImpl>();
            b->style = BS_NULL;
            return b;
        }
        case WHITE_PEN:
        case BLACK_PEN: {
            auto p = std::make_unique<PenImpl>();
            p->color = index == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0);
            return p;
        }
        case NULL_PEN: {
            auto p = std::make_unique<PenImpl>();
            p->style = PS_NULL;
            return p;
        }
        // These indexes share one kind of font, but each gets its own record and handle, because
        // the map is keyed by index.
        case SYSTEM_FONT:
        case DEFAULT_GUI_FONT:
        case ANSI_VAR_FONT:
            return std::make_unique<FontImpl>();
        default:
            return nullptr;
    }
}

// Keys of the stock objects beside GetStockObject's indexes.
constexpr int kSysColorBrushKey = 1000;  // + the colour index
// System colour brushes use the keys from 1000 upwards, so the number of colours must stay at or
// below 1000 to keep them clear of this key.
constexpr int kDefaultBitmapKey = 2000;
static_assert(kDefaultBitmapKey < (1 << kHandleIndexBits), "stock keys fit a fixed handle");

std::unique_ptr<BrushImpl> MakeSysColorBrush(int key) {
    auto b = std::make_unique<BrushImpl>();
    // The colour is read once, when the brush is first asked for; later requests get the same
    // record from the stock map.
    b->color = SysColor(key - kSysColorBrushKey);
    return b;
}

std::unique_ptr<BitmapImpl> MakeDefaultBitmap(int) {
    auto b = std::make_unique<BitmapImpl>();
    // The flag makes BitBlt treat the bitmap as monochrome, while the pixel is still stored as a
    // full RGB value.
    b->mono = true;
    b->pixels = gfx::Bitmap(1, 1, gfx::PixelFormat::Rgb, gfx::kWhite);
    return b;
}

}  // namespace

HGDIOBJ GetStockObject(int index) {
    // The upper bound keeps the internal keys out of reach: index 1000 would otherwise return a
    // system colour brush through the same map.
    if (index < 0 || index >= kSysColorBrushKey) return nullptr;
    return GdiHandle<HGDIOBJ>(Stock<GdiRecord>(index, &MakeStock));
}

BrushImpl* BrushFromHandle(HBRUSH brush) {
    // A brush argument may be a colour index plus one instead of a real handle, the Windows
    // convention for class backgrounds. The value 6, for example, means GetSysColorBrush(5). Zero
    // is left out of the range and ends as a null lookup.
    const uintptr_t v = reinterpret_cast<uintptr_t>(brush);
    if (v > 0 && v <= uintptr_t(kSysColorCount))
        return static_cast<BrushImpl*>(Obj(GetSysColorBrush(int(v) - 1)));
    GdiRecord* o = Obj(brush);
    // The kind is checked before the cast, so the handle of a pen or a bitmap gives null instead
    // of a misread record.
    return (o && o->gdiKind == kGdiBrush) ? static_cast<BrushImpl*>(o) : nullptr;
}

HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= kSysColorCount) return nullptr;
    return GdiHandle<HBRUSH>(Stock<BrushImpl>(kSysColorBrushKey + index, &MakeSysColorBrush));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    // An unknown style falls back to a solid pen rather than failing, and a width of 0 or less
    // becomes 1.
    if (style < PS_SOLID || style > PS_NULL) style = PS_SOLID;
    auto p = std::make_unique<PenImpl>();
    p->style = style;
    p->width = std::max(1, width);
    // Only the three colour bytes are kept: 0x02FF8000 is stored as 0xFF8000.
    p->color = color & 0xFFFFFF;
    return Track<HPEN>(std::move(p));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto b = std::make_unique<BrushImpl>();
    b->color = color & 0xFFFFFF;
    return Track<HBRUSH>(std::move(b));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    auto b = std::make_unique<BrushImpl>();
    b->style = BS_HATCHED;
    // Out-of-range patterns go to the nearest valid one, so anything above HS_DIAGCROSS draws as
    // HS_DIAGCROSS.
    b->hatch = std::clamp(hatch, HS_HORIZONTAL, HS_DIAGCROSS);
    b->color = color & 0xFFFFFF;
    return Track<HBRUSH>(std::move(b));
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiRecord* o = Obj(object);
    if (!o || o->gdiStock) return FALSE;
    // Contexts hold raw pointers to their selected objects, so a selected one is only marked. Its
    // handle stops resolving at once and a second delete returns FALSE, but drawing with it goes
    // on until Release or SelectObject drops the last selection.
    if (o->gdiSelections > 0) {
        o->gdiDeleted = true;
        return TRUE;
    }
    Free(o);
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
    GdiRecord* o = Obj(object);
    if (!o) return 0;
    // Shared reply for each kind: a null buffer asks for the size needed, and a buffer that is too
    // small gets nothing written and a result of 0, never a partial structure.
    auto put = [&](const auto& value) -> int {
        const int n = int(sizeof value);
        if (!buffer) return n;
        if (size < n) return 0;
        std::memcpy(buffer, &value, sizeof value);
        return n;
    };
    switch (o->gdiKind) {
        case kGdiBitmap: {
            auto* b = static_cast<BitmapImpl*>(o);
            BITMAP bm;
            bm.bmType = 0;
            bm.bmWidth = b->pixels.width();
            bm.bmHeight = b->pixels.height();
            bm.bmBitsPixel = WORD(b->mono ? 1 : 24);
            // Monochrome rows are rounded up to 16 bits: a width of 17 gives (32 / 16) * 2 = 4
            // bytes.
            bm.bmWidthBytes = b->mono ? ((bm.bmWidth + 15) / 16) * 2 : bm.bmWidth * 3;
            bm.bmPlanes = 1;
            return put(bm);
        }
        case kGdiPen: {
            auto* p = static_cast<PenImpl*>(o);
            LOGPEN lp;
            lp.lopnStyle = UINT(p->style);
            // The width travels in the x member of a point; y has no meaning here.
            lp.lopnWidth = {p->width, 0};
            lp.lopnColor = p->color;
            return put(lp);
        }
        case kGdiBrush: {
            auto* b = static_cast<BrushImpl*>(o);
            LOGBRUSH lb;
            lb.lbStyle = b->style;
            lb.lbColor = b->color;
            lb.lbHatch = b->hatch;
            return put(lb);
        }
        default:
            return 0;
    }
}

// ---- Selecting ---------------------------------------------------------------------------

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = DC(hdc);
    GdiRecord* o = Obj(object);
    // Obj hides objects marked as deleted, so one that is waiting for its last deselection cannot
    // be selected again.
    if (!dc || !o) return nullptr;
    GdiRecord* old = nullptr;
    switch (o->gdiKind) {
        case kGdiPen:
            old = dc->pen;
            dc->pen = static_cast<PenImpl*>(o);
            break;
        case kGdiBrush:
            old = dc->brush;
            dc->brush = static_cast<BrushImpl*>(o);
            break;
        case kGdiFont:
            old = dc->font;
            dc->font = static_cast<FontImpl*>(o);
            break;
        case kGdiBitmap: {
            auto* b = static_cast<BitmapImpl*>(o);
            // Only a memory context draws into a selected bitmap, so other kinds refuse before
            // anything has been changed.
            if (dc->kind != DeviceContext::Kind::Memory) return nullptr;
            // A bitmap may be in one context at a time, because `selectedIn` can name just one.
            // The stock bitmap is exempt, as many contexts share it; selecting a bitmap again into
            // its own context is allowed.
            if (!b->gdiStock && b->selectedIn && b->selectedIn != dc) return nullptr;
            old = dc->bitmap;
            // The old link is cleared before the new one is set. When both are the same bitmap,
            // the reverse order would leave it selected with `selectedIn` null.
            if (dc->bitmap && !dc->bitmap->gdiStock) dc->bitmap->selectedIn = nullptr;
            dc->bitmap = b;
            if (!b->gdiStock) b->selectedIn = dc;
            // The target points into the bitmap's own pixels, so it must change together with
            // `dc->bitmap`. The clip is reset to the new bounds, which drops any clipping set
            // earlier on this context.
            dc->target = &b->pixels;
            dc->clip = Region(b->pixels.bounds());
            break;
        }
    }
    // Counting the new object before releasing the old keeps the count above zero when the same
    // object is selected again: 1, 2, 1.
    o->gdiSelections++;
    // The object handed back stays valid until the caller is done with it.
    if (old) {
        --old->gdiSelections;
        // This was the last use of an object already deleted. It is freed now, and null is
        // returned because its handle no longer names anything.
        if (old->gdiDeleted && old->gdiSelections <= 0) {
            Free(old);
            return nullptr;
        }
    }
    return GdiHandle<HGDIOBJ>(old);
}

HPEN SelectObject(HDC hdc, HPEN pen) {
    // The cast to HGDIOBJ picks the general overload; without it the call would resolve to this
    // same function and recurse forever. Casting the result back is sound because the object
    // replaced has the same kind as the new one. The other typed overloads work alike.
    return static_cast<HPEN>(SelectObject(hdc, static_cast<HGDIOBJ>(pen)));
}
HBRUSH SelectObject(HDC hdc, HBRUSH brush) {
    return static_cast<HBRUSH>(SelectObject(hdc, static_cast<HGDIOBJ>(brush)));
}
HBITMAP SelectObject(HDC hdc, HBITMAP bitmap) {
    return static_cast<HBITMAP>(SelectObject(hdc, static_cast<HGDIOBJ>(bitmap)));
}
HFONT SelectObject(HDC hdc, HFONT font) {
    return static_cast<HFONT>(SelectObject(hdc, static_cast<HGDIOBJ>(font)));
}

void SelectDefaults(DeviceContext* dc) {
    // GetStockObject creates each object if needed, and only then can Obj resolve it. The pointers
    // are used unchecked, so a layer must exist.
    dc->pen = static_cast<PenImpl*>(Obj(GetStockObject(BLACK_PEN)));
    dc->brush = static_cast<BrushImpl*>(Obj(GetStockObject(WHITE_BRUSH)));
    dc->font = static_cast<FontImpl*>(Obj(GetStockObject(SYSTEM_FONT)));
    // The counts are raised by hand to balance the Release calls in FreeDC. SelectObject cannot do
    // this for CreateCompatibleDC, whose context has no handle yet.
    dc->pen->gdiSelections++;
    dc->brush->gdiSelections++;
    dc->font->gdiSelections++;
}

HDC AddDC(std::unique_ptr<DeviceContext> dc) {
    DeviceContext* d = dc.get();
    d->handle = HandleOf<HDC>(L().gdi.dcs.Add(std::move(dc)));
    return d->handle;
}

void FreeDC(DeviceContext* dc) {
    Layer& l = L();
    // Window contexts report what they may have drawn on before they go: the rectangle of each
    // part that targets the top-level window's store is marked dirty. Parts with another target
    // are skipped.
    if (dc->kind == DeviceContext::Kind::Window && dc->window) {
        Window* top = TopLevel(dc->window);
        for (const ClipPart& p : Parts(dc))
            if (p.target == top->store.get()) MarkStoreDirty(top, p.rect);
    }
    Release(dc->pen);
    Release(dc->brush);
    Release(dc->font);
    if (dc->bitmap) {
        // The link is cleared before Release, which may free the bitmap. A bitmap that lives on
        // can then be selected into another context.
        if (!dc->bitmap->gdiStock) dc->bitmap->selectedIn = nullptr;
        Release(dc->bitmap);
    }
    // Must happen before the removal, or FindDC could return a pointer to a destroyed context.
    if (l.gdi.lastDC == dc) l.gdi.lastDC = nullptr;
    l.gdi.dcs.Remove(ValueOf(dc->handle));
}

// ---- Memory contexts and bitmaps ---------------------------------------------------------

HDC CreateCompatibleDC(HDC) {
    auto owned = std::make_unique<DeviceContext>();
    DeviceContext* dc = owned.get();
    dc->kind = DeviceContext::Kind::Memory;
    SelectDefaults(dc);
    // The default bitmap is shared by every new memory context.
    dc->bitmap = Stock<BitmapImpl>(kDefaultBitmapKey, &MakeDefaultBitmap);
    // Counted like a normal selection, so FreeDC or the next SelectObject can release it.
    dc->bitmap->gdiSelections++;
    dc->target = &dc->bitmap->pixels;
    // Until a larger bitmap is selected, drawing is clipped to the single pixel of the default
    // one.
    dc->clip = Region(dc->target->bounds());
    // The context enters the table only when fully set up, so its handle never names a half-built
    // one.
    return AddDC(std::move(owned));
}

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = DC(hdc);
    // Contexts of other kinds are refused here and stay alive.
    if (!dc || dc->kind != DeviceContext::Kind::Memory) return FALSE;
    FreeDC(dc);
    return TRUE;
}

HBITMAP LoadBitmap(HINSTANCE, const char* name) {
    if (!name) return nullptr;
    // The name may be a small integer in a pointer's place. It must be tested before being read as
    // text, since such a value points at no string.
    std::string key = IS_INTRESOURCE(name) ? ResourceName(int(reinterpret_cast<uintptr_t>(name)))
                                           : std::string(name);
    const BitmapDef* def = FindBitmap(key);
    if (!def || def->width <= 0 || def->height <= 0) return nullptr;
    auto b = std::make_unique<BitmapImpl>();
    b->pixels = gfx::Bitmap(def->width, def->height, gfx::PixelFormat::Rgb);
    // The picture is loaded on every paint that shows it: copy it a row at a
    // time, and only as many pixels as the resource really holds.
    const size_t w = size_t(def->width);
    for (int y = 0; y < def->height; ++y) {
        uint32_t* row = b->pixels.row32(y);
        const size_t from = size_t(y) * w;
        // The size test also guards the unsigned subtraction, which would wrap for a row past the
        // end. With a 4 by 3 picture and 10 stored pixels, row 2 starts at 8 and copies 2; the
        // rest of the row keeps its initial value.
        const size_t have = def->pixels.size() > from ? std::min(w, def->pixels.size() - from) : 0;
        for (size_t x = 0; x < have; ++x) row[x] = def->pixels[from + x] & 0xFFFFFFu;
    }
    return Track<HBITMAP>(std::move(b));
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto b = std::make_unique<BitmapImpl>();
    b->pixels = gfx::Bitmap(width, height, gfx::PixelFormat::Rgb, gfx::kBlack);
    return Track<HBITMAP>(std::move(b));
}

HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
    if (width <= 0 || height <= 0) return nullptr;
    auto b = std::make_unique<BitmapImpl>();
    b->pixels = gfx::Bitmap(width, height, gfx::PixelFormat::Rgb, gfx::kBlack);
    // The flag affects how `bits` is read here and how BitBlt treats the bitmap as a source; the
    // pixels are stored as RGB either way.
    b->mono = bitsPerPixel == 1;
    if (bits) {
        if (b->mono) {
            const auto* p = static_cast<const uint8_t*>(bits);
            // Monochrome input rows are padded to 16 bits and hold the leftmost pixel in the
            // highest bit. A width of 10 gives 2 bytes a row, and pixel 9 is bit 0x40 of the
            // second byte. Set bits become white; clear bits keep the black fill.
            const int stride = ((width + 15) / 16) * 2;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (p[y * stride + x / 8] & (0x80 >> (x % 8))) b->pixels.Set(x, y, gfx::kWhite);
        } else {
            const auto* p = static_cast<const uint32_t*>(bits);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    b->pixels.Set(x, y, p[size_t(y) * size_t(width) + size_t(x)] & 0xFFFFFF);
        }
    }
    return Track<HBITMAP>(std::move(b));
}

LONG GetBitmapBits(HBITMAP bitmap, LONG bytes, void* bits) {
    GdiRecord* o = Obj(bitmap);
    if (!o || o->gdiKind != kGdiBitmap || !bits || bytes <= 0) return 0;
    const gfx::Bitmap& b = static_cast<BitmapImpl*>(o)->pixels;
    const size_t row = size_t(b.width()) * sizeof(uint32_t);
    // Only whole rows are copied: a bitmap 10 pixels wide has 40-byte rows, so a 100-byte buffer
    // receives 2 rows and the result is 80. The division relies on a width above zero, which the
    // functions creating bitmaps here enforce.
    const size_t rows = std::min(size_t(b.height()), size_t(bytes) / row);
    auto* out = static_cast<unsigned char*>(bits);
    for (size_t y = 0; y < rows; ++y) std::memcpy(out + y * row, b.row32(int(y)), row);
    return LONG(rows * row);
}

namespace {

// Unknown codes also return Copy, so the caller has to look at `ok` to tell them from SRCCOPY.
gfx::DrawOp BlitOp(DWORD rop, bool* ok) {
    *ok = true;
    switch (rop) {
        case SRCCOPY:
            return gfx::DrawOp::Copy;
        case SRCPAINT:
            return gfx::DrawOp::Or;
        case SRCAND:
            return gfx::DrawOp::And;
        case SRCINVERT:
            return gfx::DrawOp::Xor;
        case NOTSRCCOPY:
            return gfx::DrawOp::NotCopy;
        default:
            *ok = false;
            return gfx::DrawOp::Copy;
    }
}

// Whether drawing through DC writes into TARGET anywhere.
bool Writes(DeviceContext* dc, const gfx::Bitmap* target) {
    // One context can draw into several bitmaps, so each part's target is compared, not just
    // `dc->target`.
    for (const ClipPart& cp : Parts(dc))
        if (cp.target == target) return true;
    return false;
}

}  // namespace

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    DeviceContext* dc = DC(hdc);
    if (!dc) return FALSE;
    gfx::Rect r{x, y, x + width, y + height};
    // Negative sizes extend to the left or upwards: x 10 with width -4 gives 10 to 6, swapped to 6
    // to 10.
    if (width < 0) std::swap(r.left, r.right);
    if (height < 0) std::swap(r.top, r.bottom);
    gfx::Rgb c = 0;
    gfx::DrawOp op = gfx::DrawOp::Copy;
    switch (rop) {
        case BLACKNESS:
            c = gfx::kBlack;
            break;
        case WHITENESS:
            c = gfx::kWhite;
            break;
        case DSTINVERT:
            op = gfx::DrawOp::Invert;
            break;
        // The brush pattern is left to FillRect, which takes logical coordinates and does its own
        // walk over the context, so the loop below is skipped.
        case PATCOPY: {
            RECT rr{r.left, r.top, r.right, r.bottom};
            FillRect(hdc, &rr, GdiHandle<HBRUSH>(dc->brush));
            return TRUE;
        }
        default:
            return FALSE;
    }
    // The same logical rectangle is painted once per part. Adding the part's shift to the
    // context's origin places it correctly in that target, and the part's rectangle limits what is
    // touched.
    for (const ClipPart& part : Parts(dc)) {
        gfx::Painter p(*part.target);
        p.SetOrigin({dc->origin.x + part.shift.x, dc->origin.y + part.shift.y});
        p.SetOp(op);
        p.SetClip(part.rect);
        p.FillRect(r, c);
    }
    return TRUE;
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop) {
    DeviceContext* d = DC(dst);
    if (!d) return FALSE;
    // These operations read no source, so they are handled before `src` is looked up and work with
    // a null one. They also accept negative sizes, which a copy from a source refuses.
    if (rop == BLACKNESS || rop == WHITENESS || rop == DSTINVERT || rop == PATCOPY)
        return PatBlt(dst, x, y, width, height, rop);
    DeviceContext* s = DC(src);
    if (!s || width <= 0 || height <= 0) return FALSE;
    bool ok;
    gfx::DrawOp op = BlitOp(rop, &ok);
    if (!ok) return FALSE;
    // The source part, copied out first so that a copy within one store is safe;
    // a monochrome source takes the destination's text and background colours.
    gfx::Rect from{s->origin.x + xSrc, s->origin.y + ySrc, s->origin.x + xSrc + width,
                   s->origin.y + ySrc + height};
    // Done before any source pixel is read, for the direct path as well as the copied one.
    if (s->kind == DeviceContext::Kind::Window && s->window) SyncStore(TopLevel(s->window));
    const bool mono = s->bitmap && s->bitmap->mono;
    // The direct path needs a colour source, a rectangle wholly inside it, and a destination that
    // never writes into it. Reading x 90 to 110 from a source 100 wide fails the second test and
    // takes the copy below.
    if (!mono && s->target->bounds().Intersect(from) == from && !Writes(d, s->target)) {
        // Nothing drawn changes what is read: straight from the source.
        for (const ClipPart& cp : Parts(d)) {
            gfx::Painter p(*cp.target);
            p.SetOrigin({d->origin.x + cp.shift.x, d->origin.y + cp.shift.y});
            p.SetOp(op);
            p.SetClip(cp.rect);
            p.Blit(*s->target, from, {x, y});
        }
        return TRUE;
    }
    // Starts black, so the area requested outside the source takes part in the operation as black.
    gfx::Bitmap part(width, height, gfx::PixelFormat::Rgb, gfx::kBlack);
    gfx::Rect avail = from.Intersect(s->target->bounds());
    const gfx::Rgb ink = ToRgb(d->textColor), paper = ToRgb(d->bkColor);
    for (int yy = avail.top; yy < avail.bottom; ++yy) {
        const gfx::Rgb* in = s->target->row32(yy) + avail.left;
        // The offsets keep clipped pixels in their place. With a source origin of 0, xSrc -5 and
        // width 20, `from` runs from -5 to 15 and `avail` from 0 to 15, so writing starts at
        // column 5 of the copy.
        gfx::Rgb* out = part.row32(yy - from.top) + (avail.left - from.left);
        const int n = avail.right - avail.left;
        if (n <= 0) break;
        if (!mono) {
            std::memcpy(out, in, sizeof(gfx::Rgb) * size_t(n));
            continue;
        }
        // Only exact white counts as background; every other value becomes the text colour. The
        // raster operation is applied later, to these converted colours.
        for (int i = 0; i < n; ++i) out[i] = in[i] == gfx::kWhite ? paper : ink;
    }
    for (const ClipPart& cp : Parts(d)) {
        gfx::Painter p(*cp.target);
        p.SetOrigin({d->origin.x + cp.shift.x, d->origin.y + cp.shift.y});
        p.SetOp(op);
        p.SetClip(cp.rect);
        p.Blit(part, {x, y});
    }
    return TRUE;
}

// ---- State ----------------------------------------------------------------------------------

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = DC(hdc);
    // CLR_INVALID lies outside the 24-bit range stored by the setters, so a failure cannot be
    // mistaken for a previous colour.
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->textColor;
    dc->textColor = color & 0xFFFFFF;
    return old;
}
COLORREF GetTextColor(HDC hdc) {
    DeviceContext* dc = DC(hdc);
    return dc ? dc->textColor : CLR_INVALID;
}
COLORREF SetBkColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = DC(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->bkColor;
    dc->bkColor = color & 0xFFFFFF;
    return old;
}
COLORREF GetBkColor(HDC hdc) {
    DeviceContext* dc = DC(hdc);
    return dc ? dc->bkColor : CLR_INVALID;
}
int SetBkMode(HDC hdc, int mode) {
    DeviceContext* dc = DC(hdc);
    // Neither mode has the value 0, so 0 clearly reports failure; a rejected mode leaves the old
    // one in force.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int old = dc->bkMode;
    dc->bkMode = mode;
    return old;
}
int GetBkMode(HDC hdc) {
    DeviceContext* dc = DC(hdc);
    return dc ? dc->bkMode : 0;
}
int SetROP2(HDC hdc, int mode) {
    DeviceContext* dc = DC(hdc);
    // The valid modes start at R2_BLACK, which is 1, so 0 is free to mean failure.
    if (!dc || mode < R2_BLACK || mode > R2_WHITE) return 0;
    int old = dc->rop2;
    dc->rop2 = mode;
    return old;
}
int GetROP2(HDC hdc) {
    DeviceContext* dc = DC(hdc);
    return dc ? dc->rop2 : 0;
}
int SetMapMode(HDC hdc, int mode) {
    DeviceContext* dc = DC(hdc);
    // MM_TEXT is the only mode accepted, so the previous mode returned on success is always
    // MM_TEXT as well and nothing needs storing.
    if (!dc || mode != MM_TEXT) return 0;
    return MM_TEXT;
}
int GetMapMode(HDC hdc) {
    return DC(hdc) ? MM_TEXT : 0;
}
BOOL DPtoLP(HDC hdc, POINT* points, int count) {
    // With MM_TEXT alone, logical and device units are the same, so the points stay unchanged here
    // and in LPtoDP. A null array is accepted only with a count of 0.
    return (DC(hdc) && (points || count == 0)) ? TRUE : FALSE;
}
BOOL LPtoDP(HDC hdc, POINT* points, int count) {
    return (DC(hdc) && (points || count == 0)) ? TRUE : FALSE;
}

namespace {
int ClipResult(const DeviceContext* dc) {
    // Emptiness is tested first, since a region with no rectangles would otherwise be reported as
    // complex.
    if (dc->clip.Empty()) return NULLREGION;
    return dc->clip.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
}  // namespace

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = DC(hdc);
    if (!dc) return 0;
    // The clip is kept in the target's coordinates, so the caller's rectangle is moved by the
    // origin first: with origin (10, 20), the rectangle 0, 0, 5, 5 becomes 10, 20, 15, 25.
    dc->clip.Intersect(gfx::Rect{left, top, right, bottom}.Offset(dc->origin.x, dc->origin.y));
    return ClipResult(dc);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = DC(hdc);
    if (!dc) return 0;
    // Cutting a hole can split one rectangle into several, which turns the result from
    // SIMPLEREGION into COMPLEXREGION.
    dc->clip.Subtract(gfx::Rect{left, top, right, bottom}.Offset(dc->origin.x, dc->origin.y));
    return ClipResult(dc);
}

int GetClipBox(HDC hdc, RECT* rect) {
    DeviceContext* dc = DC(hdc);
    if (!dc) return 0;
    gfx::Rect b = dc->clip.Bounds().Offset(-dc->origin.x, -dc->origin.y);
    // An empty clip reports all zeros. Otherwise the shift back to logical coordinates could leave
    // an empty box at a negative origin.
    if (dc->clip.Empty()) b = {};
    if (rect) *rect = {b.left, b.top, b.right, b.bottom};
    return ClipResult(dc);
}

// ---- Rectangles ------------------------------------------------------------------------------

BOOL SetRect(RECT* r, int left, int top, int right, int bottom) {
    if (!r) return FALSE;
    *r = {left, top, right, bottom};
    return TRUE;
}
BOOL SetRectEmpty(RECT* r) {
    return SetRect(r, 0, 0, 0, 0);
}
BOOL CopyRect(RECT* dst, const RECT* src) {
    if (!dst || !src) return FALSE;
    *dst = *src;
    return TRUE;
}
BOOL IsRectEmpty(const RECT* r) {
    // A null pointer counts as empty, as does a rectangle whose edges meet or are crossed.
    return (!r || r->right <= r->left || r->bottom <= r->top) ? TRUE : FALSE;
}
BOOL PtInRect(const RECT* r, POINT pt) {
    // The left and top edges belong to the rectangle, the right and bottom do not: 0 to 10
    // contains 9 but not 10, so adjoining rectangles never share a point.
    return (r && pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom) ? TRUE
                                                                                           : FALSE;
}
BOOL OffsetRect(RECT* r, int dx, int dy) {
    if (!r) return FALSE;
    *r = {r->left + dx, r->top + dy, r->right + dx, r->bottom + dy};
    return TRUE;
}
BOOL InflateRect(RECT* r, int dx, int dy) {
    // Each side moves, so dx 2 turns a width of 10 into 14. Negative values shrink without a
    // limit: 0 to 10 with dx -6 becomes 6 to 4, which IsRectEmpty reports as empty.
    if (!r) return FALSE;
    *r = {r->left - dx, r->top - dy, r->right + dx, r->bottom + dy};
    return TRUE;
}
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    // Built in a local first, so `dst` may be the same rectangle as `a` or `b`.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    // Rectangles that only touch do not intersect: 0 to 10 and 10 to 20 give 10 to 10, so `dst` is
    // zeroed.
    if (IsRectEmpty(&r)) {
        *dst = {};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    // An empty rectangle adds nothing; taking its corners into the minimum and maximum would
    // stretch the union towards its position, often (0, 0). If both are empty, the final check
    // returns FALSE.
    if (IsRectEmpty(a)) {
        *dst = *b;
    } else if (IsRectEmpty(b)) {
        *dst = *a;
    } else {
        *dst = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
    }
    return IsRectEmpty(dst) ? FALSE : TRUE;
}
BOOL EqualRect(const RECT* a, const RECT* b) {
    // Coordinates are compared as they stand, so two empty rectangles at different positions
    // differ, and two null pointers are not equal.
    return (a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
            a->bottom == b->bottom)
               ? TRUE
               : FALSE;
}

}  // namespace win
