#include "lq8/paint_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/host/settings.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"

namespace lq8 {

using namespace win;

PaintKey& PaintKey::Add(int v) {
    bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
    return *this;
}

PaintKey& PaintKey::Add(float v) {
    bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);  // its bits
    return *this;
}

PaintKey& PaintKey::Add(const float* values, int count) {
    const int n = values && count > 0 ? count : 0;
    Add(n);
    bytes_.append(reinterpret_cast<const char*>(values), size_t(n) * sizeof(float));
    return *this;
}

PaintKey& PaintKey::Add(std::string_view text) {
    Add(static_cast<int>(text.size()));
    bytes_.append(text);
    return *this;
}

namespace {

// A window's kept painting: a memory context holding a bitmap of the client
// size with the client as the painting left it, erase and drawing, and the
// bands of rows in which the painting differs from the erased client
// (outside them the erase alone gives its pixels). The drawing objects
// belong to the layer that made them; they go with the window
// (WM_NCDESTROY, which the layer's stop sends too).
struct Kept {
    HWND hwnd = nullptr;
    PaintKey key;
    int width = 0, height = 0;
    bool valid = false;
    // The key and size of the last painting drawn whole: a painting is kept
    // when it comes a second time (what is painted once, as at the start,
    // costs no copy).
    PaintKey drawn;
    int drawnWidth = 0, drawnHeight = 0;
    // What clipped the last painting drawn (see Exposure).
    PaintKey exposure;
    HDC mem = nullptr;
    HBITMAP bitmap = nullptr, old = nullptr;
    std::vector<RECT> bands;
    // Copied over the whole client, without the erase, or as the erase and
    // the bands, whichever stores fewer pixels.
    bool copyWhole = false;
};

struct Cache {
    // Each where it stays while other windows come and go (a painting may
    // show a message box, whose loop paints other windows).
    std::vector<std::unique_ptr<Kept>> kept;
    HWND painting = nullptr;              // the window in its BeginPaint
    Kept* candidate = nullptr;            // its kept painting of the same key and size
    bool exposed = false;                 // its exposure is known there
    PaintKey exposure;                    // what clips it (see Exposure)
    bool erased = false;                  // its client was erased there
    bool copying = false;                 // the kept painting is copied
    bool checking = false;                // or drawn and checked against it (LQ_DRAW_ANEW=check)
    std::vector<uint32_t> before, after;  // a client's pixels, erased and drawn
    uint64_t copied = 0;
};

Cache& C() {
    static Cache cache;
    return cache;
}

Kept& KeptOf(HWND hwnd) {
    auto& v = C().kept;
    for (const auto& k : v)
        if (k->hwnd == hwnd) return *k;
    v.push_back(std::make_unique<Kept>());
    v.back()->hwnd = hwnd;
    return *v.back();
}

void Free(Kept& k) {
    if (k.mem) {
        SelectObject(k.mem, k.old);
        DeleteDC(k.mem);
    }
    if (k.bitmap) DeleteObject(reinterpret_cast<HGDIOBJ>(k.bitmap));
    k.mem = nullptr;
    k.bitmap = k.old = nullptr;
    k.valid = false;
}

// The paint covers the whole client area (the area to paint may still reach
// beyond a client that has just become smaller). Its context may leave out
// what lies over the client: that is in the key (Exposure).
bool Whole(const PAINTSTRUCT& ps, const RECT& client) {
    RECT painted{};
    IntersectRect(&painted, &ps.rcPaint, &client);
    return EqualRect(&painted, &client) != FALSE;
}

// What clips a painting of HWND besides its update area: its visible
// children, and for a child window the visible siblings above it, by their
// places over the client in the client's coordinates. A kept painting holds
// the pixels of the client as clipped then: copied under another clip, it
// would leave out what was under a window gone since.
std::vector<RECT> Covering(HWND hwnd, const RECT& client) {
    std::vector<RECT> over;
    auto add = [&](HWND other) {
        if (!IsWindowVisible(other)) return;
        RECT r{};
        GetWindowRect(other, &r);
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        MapWindowPoints(nullptr, hwnd, corners, 2);
        const RECT inClient{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        RECT part{};
        if (IntersectRect(&part, &inClient, &client)) over.push_back(part);
    };
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) add(c);
    if (GetWindowLong(hwnd, GWL_STYLE) & LONG(WS_CHILD))
        for (HWND s = GetWindow(hwnd, GW_HWNDNEXT); s; s = GetWindow(s, GW_HWNDNEXT)) add(s);
    return over;
}

PaintKey Exposure(HWND hwnd, const RECT& client) {
    PaintKey key;
    for (const RECT& r : Covering(hwnd, client))
        key.Add(r.left).Add(r.top).Add(r.right).Add(r.bottom);
    return key;
}

// The exposure of a painting through its context HDC: a clip that is the
// whole client leaves nothing out (the common case, found without looking
// at the other windows).
PaintKey ExposureOfPaint(HWND hwnd, HDC hdc) {
    RECT client{}, box{};
    GetClientRect(hwnd, &client);
    if (GetClipBox(hdc, &box) == SIMPLEREGION && EqualRect(&box, &client)) return PaintKey();
    return Exposure(hwnd, client);
}

// The kept bitmap, of the client size.
void Prepare(Kept& k, HDC hdc, int width, int height) {
    if (k.mem && k.width == width && k.height == height) return;
    Free(k);
    k.mem = CreateCompatibleDC(hdc);
    k.bitmap = CreateCompatibleBitmap(hdc, width, height);
    k.old = SelectObject(k.mem, k.bitmap);
    k.width = width;
    k.height = height;
}

// What HDC shows of the client area, copied into the kept bitmap, and its
// pixels into PIXELS; false when that failed.
bool Capture(Kept& k, HDC hdc, std::vector<uint32_t>* pixels) {
    pixels->resize(size_t(k.width) * size_t(k.height));
    const LONG bytes = LONG(pixels->size() * sizeof(uint32_t));
    return BitBlt(k.mem, 0, 0, k.width, k.height, hdc, 0, 0, SRCCOPY) &&
           GetBitmapBits(k.bitmap, bytes, pixels->data()) == bytes;
}

// The bands of consecutive rows where AFTER differs from BEFORE, each as wide
// as its rows' differences reach.
std::vector<RECT> Bands(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after,
                        int width, int height) {
    std::vector<RECT> bands;
    bool open = false;
    for (int y = 0; y < height; ++y) {
        const uint32_t* b = before.data() + size_t(y) * size_t(width);
        const uint32_t* a = after.data() + size_t(y) * size_t(width);
        int left = 0, right = width;
        while (left < width && a[left] == b[left]) ++left;
        while (right > left && a[right - 1] == b[right - 1]) --right;
        if (left == right) {
            open = false;
            continue;
        }
        if (!open) bands.push_back({left, y, right, y});
        RECT& r = bands.back();
        r.left = std::min<int>(r.left, left);
        r.right = std::max<int>(r.right, right);
        r.bottom = y + 1;
        open = true;
    }
    return bands;
}

// LQ_DRAW_ANEW=check: a painting that would be copied is drawn, and the
// pixels it gives in the area painted (outside what covers the client) must
// be those of the kept painting; a difference ends the program, status 5.
void CheckCopy(HWND hwnd, HDC hdc, const PAINTSTRUCT& ps, Kept& k, std::vector<uint32_t>* kept,
               std::vector<uint32_t>* drawn) {
    const LONG bytes = LONG(size_t(k.width) * size_t(k.height) * sizeof(uint32_t));
    kept->resize(size_t(k.width) * size_t(k.height));
    if (GetBitmapBits(k.bitmap, bytes, kept->data()) != bytes || !Capture(k, hdc, drawn)) return;
    RECT client{0, 0, k.width, k.height}, area{};
    IntersectRect(&area, &ps.rcPaint, &client);
    const std::vector<RECT> covering = Covering(hwnd, client);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const size_t at = size_t(y) * size_t(k.width) + size_t(x);
            if ((*kept)[at] == (*drawn)[at]) continue;
            const POINT pt{x, y};
            if (std::any_of(covering.begin(), covering.end(),
                            [&](const RECT& r) { return PtInRect(&r, pt); }))
                continue;
            char title[128] = "";
            GetWindowText(hwnd, title, sizeof title);
            std::fprintf(stderr,
                         "a kept painting differs from its drawing: window \"%s\", pixel %d %d "
                         "of its client\n",
                         title, x, y);
            std::_Exit(5);
        }
}

// Whether a copy of the whole client costs less than the erase and a copy
// of BANDS: when the bands hold at least half the client.
bool CopyWhole(const std::vector<RECT>& bands, int width, int height) {
    long long area = 0;
    for (const RECT& b : bands) area += (long long)(b.right - b.left) * (b.bottom - b.top);
    return 2 * area >= (long long)width * height;
}

}  // namespace

void PaintKept(HWND hwnd, const PaintKey& key, const std::function<void(HDC)>& draw) {
    static const host::Redrawing redrawing = host::RedrawingMode();
    const bool check = redrawing == host::Redrawing::Check;
    if (redrawing == host::Redrawing::Anew) {
        PAINTSTRUCT ps{};
        if (HDC hdc = BeginPaint(hwnd, &ps)) draw(hdc);
        EndPaint(hwnd, &ps);
        return;
    }
    Cache& c = C();
    RECT client{};
    GetClientRect(hwnd, &client);
    const int width = client.right, height = client.bottom;
    Kept& k = KeptOf(hwnd);
    // The erase (KeptPaintingMessage) finds the exposure and whether the
    // kept painting is copied; a copy over the whole client gives every
    // pixel the erase would, and the erase is then left out.
    c.painting = hwnd;
    c.erased = false;
    c.copying = false;
    c.exposed = false;
    c.candidate = k.valid && k.width == width && k.height == height && k.key == key ? &k : nullptr;
    c.checking = check;
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    const bool erased = c.erased, copying = c.copying;
    if (hdc && !c.exposed) c.exposure = ExposureOfPaint(hwnd, hdc);
    const PaintKey exposure = std::move(c.exposure);
    c.painting = nullptr;
    c.candidate = nullptr;
    c.copying = c.exposed = false;
    if (!hdc) return;
    if (copying && erased && check) {
        draw(hdc);
        CheckCopy(hwnd, hdc, ps, k, &c.before, &c.after);
        ++c.copied;
        EndPaint(hwnd, &ps);
        return;
    }
    if (copying && erased) {
        if (k.copyWhole)
            BitBlt(hdc, 0, 0, width, height, k.mem, 0, 0, SRCCOPY);
        else
            for (const RECT& b : k.bands)
                BitBlt(hdc, b.left, b.top, b.right - b.left, b.bottom - b.top, k.mem, b.left, b.top,
                       SRCCOPY);
        ++c.copied;
        EndPaint(hwnd, &ps);
        return;
    }
    k.valid = false;
    const bool whole = erased && width > 0 && height > 0 && Whole(ps, client);
    const bool again = k.drawn == key && k.drawnWidth == width && k.drawnHeight == height &&
                       k.exposure == exposure;
    k.drawn = whole ? key : PaintKey();
    k.drawnWidth = width;
    k.drawnHeight = height;
    k.exposure = exposure;
    if (!whole || !again) {
        draw(hdc);
        EndPaint(hwnd, &ps);
        return;
    }
    Prepare(k, hdc, width, height);
    const bool before = Capture(k, hdc, &c.before);
    draw(hdc);
    if (!IsWindow(hwnd)) {  // destroyed while drawing: what it kept is gone
        EndPaint(hwnd, &ps);
        return;
    }
    if (before && Capture(k, hdc, &c.after)) {
        k.bands = Bands(c.before, c.after, width, height);
        k.copyWhole = CopyWhole(k.bands, width, height);
        k.key = key;
        k.valid = true;
    }
    EndPaint(hwnd, &ps);
}

bool KeptPaintingMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    Cache& c = C();
    switch (msg) {
        case WM_ERASEBKGND:
            if (c.painting == hwnd && !c.exposed) {
                c.exposure = ExposureOfPaint(hwnd, reinterpret_cast<HDC>(wParam));
                c.exposed = true;
                c.copying = c.candidate && c.candidate->exposure == c.exposure;
                if (c.copying && c.candidate->copyWhole && !c.checking) {
                    c.erased = true;  // the copy gives the erased pixels too
                    *result = 1;
                    return true;
                }
            }
            *result = DefWindowProc(hwnd, msg, wParam, lParam);
            if (c.painting == hwnd && *result) c.erased = true;
            return true;
        case WM_NCDESTROY: {
            auto& v = c.kept;
            for (const auto& k : v)
                if (k->hwnd == hwnd) Free(*k);
            std::erase_if(v, [&](const auto& k) { return k->hwnd == hwnd; });
            *result = DefWindowProc(hwnd, msg, wParam, lParam);
            return true;
        }
        default:
            return false;
    }
}

LRESULT KeptPaintingDefault(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT r = 0;
    if (KeptPaintingMessage(hwnd, msg, wParam, lParam, &r)) return r;
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

void ForgetKeptPaintings() {
    for (const auto& k : C().kept) {
        k->valid = false;
        k->drawn = PaintKey();
    }
}

uint64_t KeptPaintingsCopied() {
    return C().copied;
}

}  // namespace lq8
