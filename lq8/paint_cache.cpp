#include "lq8/paint_cache.h"

#include <algorithm>
#include <memory>
#include <vector>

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
// size with the client as the painting left it, erase and drawing. The
// drawing objects belong to the layer that made them; they go with the
// window (WM_NCDESTROY, which the layer's stop sends too).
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
    // What clipped the last painting drawn (see AddExposure).
    PaintKey exposure;
    HDC mem = nullptr;
    HBITMAP bitmap = nullptr, old = nullptr;
};

struct Cache {
    // Each where it stays while other windows come and go (a painting may
    // show a message box, whose loop paints other windows).
    std::vector<std::unique_ptr<Kept>> kept;
    HWND painting = nullptr;  // the window in its BeginPaint
    bool erased = false;      // its client was erased there
    bool copying = false;     // its kept painting is to be copied: no erase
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
// children, and for a child window the visible siblings over its client, by
// their places in the client's coordinates. A kept painting holds the pixels
// of the client as clipped then: copied under another clip, it would leave
// out what was under a window gone since.
void AddExposure(PaintKey& key, HWND hwnd, const RECT& client) {
    auto add = [&](HWND other) {
        if (!IsWindowVisible(other)) return;
        RECT r{};
        GetWindowRect(other, &r);
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        MapWindowPoints(nullptr, hwnd, corners, 2);
        const RECT inClient{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        RECT over{};
        if (!IntersectRect(&over, &inClient, &client)) return;
        key.Add(over.left).Add(over.top).Add(over.right).Add(over.bottom);
    };
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) add(c);
    if (GetWindowLong(hwnd, GWL_STYLE) & LONG(WS_CHILD))
        for (HWND s = GetWindow(hwnd, GW_HWNDFIRST); s; s = GetWindow(s, GW_HWNDNEXT))
            if (s != hwnd) add(s);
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

// What HDC shows of the client area, copied into the kept bitmap.
bool Capture(Kept& k, HDC hdc) {
    return BitBlt(k.mem, 0, 0, k.width, k.height, hdc, 0, 0, SRCCOPY) != FALSE;
}

}  // namespace

void PaintKept(HWND hwnd, const PaintKey& key, const std::function<void(HDC)>& draw) {
    Cache& c = C();
    RECT client{};
    GetClientRect(hwnd, &client);
    const int width = client.right, height = client.bottom;
    PaintKey exposure;
    AddExposure(exposure, hwnd, client);
    Kept& k = KeptOf(hwnd);
    const bool same = k.width == width && k.height == height && k.exposure == exposure;
    // A kept painting to copy: its copy over the whole client gives every
    // pixel the erase would, so the erase is left out.
    c.painting = hwnd;
    c.erased = false;
    c.copying = k.valid && same && k.key == key;
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    const bool erased = c.erased;
    const bool copying = c.copying && erased;
    c.painting = nullptr;
    c.copying = false;
    if (!hdc) return;
    if (copying) {
        BitBlt(hdc, 0, 0, width, height, k.mem, 0, 0, SRCCOPY);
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
    draw(hdc);
    if (!IsWindow(hwnd)) {  // destroyed while drawing: what it kept is gone
        EndPaint(hwnd, &ps);
        return;
    }
    if (Capture(k, hdc)) {
        k.key = key;
        k.valid = true;
    }
    EndPaint(hwnd, &ps);
}

bool KeptPaintingMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    Cache& c = C();
    switch (msg) {
        case WM_ERASEBKGND:
            if (c.painting == hwnd && c.copying) {  // the copy gives the erased pixels too
                *result = 1;
                c.erased = true;
                return true;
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
