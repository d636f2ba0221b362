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

PaintKey& PaintKey::Add(std::string_view text) {
    Add(static_cast<int>(text.size()));
    bytes_.append(text);
    return *this;
}

namespace {

// A window's kept painting: a memory context holding a bitmap of the client
// size, and the bands of rows in which the painting differs from the erased
// client (outside them the erase alone gives its pixels). The drawing
// objects belong to the layer that made them; they go with the window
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
    HDC mem = nullptr;
    HBITMAP bitmap = nullptr, old = nullptr;
    std::vector<RECT> bands;
};

struct Cache {
    // Each where it stays while other windows come and go (a painting may
    // show a message box, whose loop paints other windows).
    std::vector<std::unique_ptr<Kept>> kept;
    HWND painting = nullptr;              // the window in its BeginPaint
    bool erased = false;                  // its client was erased there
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

// The paint's context reaches every pixel of the client area (the area to
// paint may still reach beyond a client that has just become smaller).
bool Whole(HDC hdc, const PAINTSTRUCT& ps, const RECT& client) {
    RECT box{}, painted{};
    IntersectRect(&painted, &ps.rcPaint, &client);
    return EqualRect(&painted, &client) && GetClipBox(hdc, &box) == SIMPLEREGION &&
           EqualRect(&box, &client);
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

}  // namespace

void PaintKept(HWND hwnd, const PaintKey& key, const std::function<void(HDC)>& draw) {
    Cache& c = C();
    c.painting = hwnd;
    c.erased = false;
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    const bool erased = c.erased;
    c.painting = nullptr;
    if (!hdc) return;
    RECT client{};
    GetClientRect(hwnd, &client);
    const int width = client.right, height = client.bottom;
    Kept& k = KeptOf(hwnd);
    if (erased && k.valid && k.width == width && k.height == height && k.key == key) {
        for (const RECT& b : k.bands)
            BitBlt(hdc, b.left, b.top, b.right - b.left, b.bottom - b.top, k.mem, b.left, b.top,
                   SRCCOPY);
        ++c.copied;
        EndPaint(hwnd, &ps);
        return;
    }
    k.valid = false;
    const bool whole = erased && width > 0 && height > 0 && Whole(hdc, ps, client);
    const bool again = k.drawn == key && k.drawnWidth == width && k.drawnHeight == height;
    k.drawn = whole ? key : PaintKey();
    k.drawnWidth = width;
    k.drawnHeight = height;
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
        k.key = key;
        k.valid = true;
    }
    EndPaint(hwnd, &ps);
}

bool KeptPaintingMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    Cache& c = C();
    switch (msg) {
        case WM_ERASEBKGND:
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

void ForgetKeptPaintings() {
    for (const auto& k : C().kept) k->valid = false;
}

uint64_t KeptPaintingsCopied() {
    return C().copied;
}

}  // namespace lq8
