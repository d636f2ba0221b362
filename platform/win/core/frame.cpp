// The frames the layer draws around windows: borders, sizing frames, the
// caption with its boxes, and the place of the menu bar.
#include <algorithm>
#include <vector>

#include "platform/win/core/core.h"

namespace win {

namespace {

struct FramePainter {
    gfx::Painter p;
    const Region& clip;
    FramePainter(gfx::Bitmap& target, const Region& c, gfx::Point origin) : p(target), clip(c) {
        p.SetOrigin(origin);
    }
    template <typename F>
    void Each(F f) {
        for (const gfx::Rect& r : clip.rects()) {
            p.SetClip(r);
            f(p);
        }
    }
    void Fill(const gfx::Rect& r, COLORREF c) {
        gfx::Rgb rgb = ToRgb(c);
        Each([&](gfx::Painter& q) { q.FillRect(r, rgb); });
    }
    // The outermost ring of r: rows with the painter, the two columns pixel by
    // pixel (a fill call per row of a one-pixel column costs more than the pixel).
    void Frame(const gfx::Rect& r, COLORREF c) {
        if (r.Empty()) return;
        const gfx::Rgb rgb = ToRgb(c);
        Each([&](gfx::Painter& q) {
            q.FillRect({r.left, r.top, r.right, r.top + 1}, rgb);
            q.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, rgb);
        });
        Column(r.left, r.top + 1, r.bottom - 1, rgb);
        if (r.right - 1 > r.left) Column(r.right - 1, r.top + 1, r.bottom - 1, rgb);
    }
    void Column(int x, int top, int bottom, gfx::Rgb rgb) {
        const gfx::Point o = p.origin();
        gfx::Bitmap& b = p.target();
        for (const gfx::Rect& c : clip.rects()) {
            const gfx::Rect part =
                gfx::Rect{x + o.x, top + o.y, x + o.x + 1, bottom + o.y}.Intersect(c).Intersect(
                    b.bounds());
            for (int y = part.top; y < part.bottom; ++y) b.row32(y)[part.left] = rgb;
        }
    }
    void Line(gfx::Point a, gfx::Point b, COLORREF c) {
        gfx::Rgb rgb = ToRgb(c);
        Each([&](gfx::Painter& q) { q.Line(a, b, rgb); });
    }
    // A raised grey box: white on the top and left, grey on the bottom and
    // right; pressed, it is sunk: grey on the top and left only.
    void RaisedBox(const gfx::Rect& r, bool pressed = false) {
        Fill(r, SysColor(COLOR_BTNFACE));
        if (pressed) {
            Line({r.left, r.top}, {r.right - 1, r.top}, SysColor(COLOR_BTNSHADOW));
            Line({r.left, r.top}, {r.left, r.bottom - 1}, SysColor(COLOR_BTNSHADOW));
            return;
        }
        Line({r.left, r.top}, {r.right - 2, r.top}, SysColor(COLOR_BTNHIGHLIGHT));
        Line({r.left, r.top}, {r.left, r.bottom - 2}, SysColor(COLOR_BTNHIGHLIGHT));
        Line({r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, SysColor(COLOR_BTNSHADOW));
        Line({r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, SysColor(COLOR_BTNSHADOW));
    }
};

// A frame of rings, ring i (0 outermost) in colour ring[i]: the pixels whose
// distance to the nearest edge of the window is i. Each ring is its top and
// bottom rows and its two columns between them, filled as runs and strided
// stores.
void Rings(FramePainter& fp, int width, int height, const std::vector<gfx::Rgb>& ring) {
    // Rings past the middle of a small window would repeat inner pixels.
    const int f = std::min(int(ring.size()), (std::min(width, height) + 1) / 2);
    if (f <= 0) return;
    const gfx::Point o = fp.p.origin();
    gfx::Bitmap& b = fp.p.target();
    for (const gfx::Rect& c : fp.clip.rects()) {
        const gfx::Rect part = c.Intersect(b.bounds()).Offset(-o.x, -o.y);
        if (part.Empty()) continue;
        for (int i = 0; i < f; ++i) {
            const gfx::Rgb rgb = ring[size_t(i)];
            const gfx::Rect rows[2] = {{i, i, width - i, i + 1},
                                       {i, height - 1 - i, width - i, height - i}};
            for (const gfx::Rect& row : rows) {
                const gfx::Rect r = part.Intersect(row);
                if (!r.Empty()) std::fill_n(b.row32(r.top + o.y) + r.left + o.x, r.Width(), rgb);
            }
            const gfx::Rect columns[2] = {{i, i + 1, i + 1, height - 1 - i},
                                          {width - 1 - i, i + 1, width - i, height - 1 - i}};
            for (const gfx::Rect& column : columns) {
                const gfx::Rect r = part.Intersect(column);
                for (int y = r.top; y < r.bottom && r.left < r.right; ++y)
                    b.row32(y + o.y)[r.left + o.x] = rgb;
            }
        }
    }
}

// The maximize box: a triangle up, or up and down when the window is
// maximized; the minimize box: a triangle down. Held, the box is sunk and
// its triangles move a pixel right and down.
void MaximizeBox(FramePainter& fp, gfx::Rect box, bool maximized, bool pressed) {
    fp.RaisedBox(box, pressed);
    if (pressed) box = box.Offset(1, 1);
    const COLORREF black = SysColor(COLOR_BTNTEXT);
    const int cx = (box.left + box.right - 1) / 2;
    if (!maximized) {
        const int top = box.top + (box.Height() - 4) / 2 - 1;
        for (int i = 0; i < 4; ++i) fp.Line({cx - i, top + i}, {cx + i, top + i}, black);
    } else {
        const int mid = box.top + box.Height() / 2;
        for (int i = 0; i < 3; ++i) {
            fp.Line({cx - i, mid - 4 + i}, {cx + i, mid - 4 + i}, black);
            fp.Line({cx - i, mid + 3 - i}, {cx + i, mid + 3 - i}, black);
        }
    }
}

void MinimizeBox(FramePainter& fp, gfx::Rect box, bool pressed) {
    fp.RaisedBox(box, pressed);
    if (pressed) box = box.Offset(1, 1);
    const COLORREF black = SysColor(COLOR_BTNTEXT);
    const int cx = (box.left + box.right - 1) / 2;
    const int top = box.top + (box.Height() - 4) / 2;
    for (int i = 0; i < 4; ++i) fp.Line({cx - i, top + 3 - i}, {cx + i, top + 3 - i}, black);
}

// The close box: a grey box with a bar across, as the platform's system box.
void CloseBox(FramePainter& fp, const gfx::Rect& box) {
    fp.Fill(box, SysColor(COLOR_BTNFACE));
    const int w = 11, h = 3;
    const int x = box.left + (box.Width() - w) / 2, y = box.top + (box.Height() - h) / 2;
    fp.Fill({x + 1, y + 1, x + w + 1, y + h + 1}, SysColor(COLOR_BTNSHADOW));
    fp.Fill({x, y, x + w, y + h}, SysColor(COLOR_BTNHIGHLIGHT));
    fp.Frame({x, y, x + w, y + h}, SysColor(COLOR_WINDOWFRAME));
}

bool LooksActive(const Window* w) {
    const Window* a = HaveLayer() ? L().input.active : nullptr;
    return a && w == a;
}

}  // namespace

namespace {

// The frame, caption and boxes of w drawn through one painter.
void DrawFrame(FramePainter& fp, Window* w) {
    const int width = w->Width(), height = w->Height();
    const int f = FrameWidth(w);
    const COLORREF frame = SysColor(COLOR_WINDOWFRAME);
    const bool active = LooksActive(w);
    if (f == 1) {
        Rings(fp, width, height, {ToRgb(frame)});
    } else if (f > 1) {
        const bool sizing = (w->style & WS_THICKFRAME) != 0;
        const COLORREF band = sizing ? SysColor(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                     : SysColor(active ? COLOR_ACTIVECAPTION : COLOR_BTNFACE);
        std::vector<gfx::Rgb> ring(size_t(f), ToRgb(band));
        ring.front() = ring.back() = ToRgb(frame);
        Rings(fp, width, height, ring);
        if (sizing && !w->maximized) {
            // Notches mark where a corner drag sizes both ways.
            const int c = GetSystemMetrics(SM_CYCAPTION);
            fp.Line({c, 0}, {c, f - 1}, frame);
            fp.Line({width - 1 - c, 0}, {width - 1 - c, f - 1}, frame);
            fp.Line({c, height - f}, {c, height - 1}, frame);
            fp.Line({width - 1 - c, height - f}, {width - 1 - c, height - 1}, frame);
            fp.Line({0, c}, {f - 1, c}, frame);
            fp.Line({0, height - 1 - c}, {f - 1, height - 1 - c}, frame);
            fp.Line({width - f, c}, {width - 1, c}, frame);
            fp.Line({width - f, height - 1 - c}, {width - 1, height - 1 - c}, frame);
        }
    }
    if (HasCaption(w)) {
        const int ch = GetSystemMetrics(SM_CYCAPTION);
        gfx::Rect band{f, f, width - f, f + ch - 1};
        fp.Fill(band, SysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        fp.Line({f, f + ch - 1}, {width - f - 1, f + ch - 1}, frame);
        const CaptionBoxes boxes = CaptionBoxesOf(w);
        gfx::Rect textArea = band;
        if (const gfx::Rect& b = boxes.system; !b.Empty()) {
            CloseBox(fp, b);
            fp.Line({b.right, b.top}, {b.right, b.bottom - 1}, frame);
            textArea.left = b.right + 1;
        }
        if (const gfx::Rect& b = boxes.maximize; !b.Empty()) {
            MaximizeBox(fp, b, w->maximized, w->pressedBox == HTMAXBUTTON);
            fp.Line({b.left - 1, b.top}, {b.left - 1, b.bottom - 1}, frame);
            textArea.right = b.left - 1;
        }
        if (const gfx::Rect& b = boxes.minimize; !b.Empty()) {
            MinimizeBox(fp, b, w->pressedBox == HTMINBUTTON);
            fp.Line({b.left - 1, b.top}, {b.left - 1, b.bottom - 1}, frame);
            textArea.right = b.left - 1;
        }
        // The title, centred between the boxes and cut at their edges.
        const gfx::Face& face = Face();
        const int tw = face.TextWidth(w->text);
        const int tx = textArea.left + std::max(0, (textArea.Width() - tw) / 2);
        const int ty = band.top + (band.Height() - face.LineHeight()) / 2;
        const gfx::Rgb ink =
            ToRgb(SysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        const gfx::Point so = fp.p.origin();
        for (const gfx::Rect& r : fp.clip.rects()) {
            gfx::Rect c = r.Intersect(textArea.Offset(so.x, so.y));
            if (c.Empty()) continue;
            fp.p.SetClip(c);
            face.Draw(fp.p, {tx, ty}, w->text, ink);
        }
    }
    if (!w->parent && w->menu && w->menuHeight > 0 && !L().menuHooks.paint) {
        RECT bar = GetMenuBarRect(H(w));
        fp.Fill({bar.left, bar.top, bar.right, bar.bottom}, SysColor(COLOR_MENU));
    }
}

}  // namespace

void PaintFrame(Window* w) {
    w->frameDirty = false;
    Window* top = TopLevel(w);
    if (!top->store) return;
    const Region clip = VisibleRegion(w, true);
    if (clip.Empty()) return;
    // Drawn once into the store and once onto the screen, each where it shows.
    Region inStore, onScreen;
    gfx::Point shift;
    for (const ClipPart& part : ScreenParts(top, clip)) {
        if (part.target == top->store.get()) {
            inStore.Add(part.rect);
        } else {
            onScreen.Add(part.rect);
            shift = part.shift;
        }
    }
    const gfx::Point so = StoreOrigin(w);
    if (!inStore.Empty()) {
        FramePainter fp(*top->store, inStore, so);
        DrawFrame(fp, w);
    }
    if (!onScreen.Empty()) {
        FramePainter fp(L().screen->bitmap(), onScreen, {so.x + shift.x, so.y + shift.y});
        DrawFrame(fp, w);
    }
    if (!w->parent && w->menu && w->menuHeight > 0 && L().menuHooks.paint) {
        RECT bar = GetMenuBarRect(H(w));
        Layer& l = L();
        const HWND hwnd = H(w);
        HDC hdc = MakeWindowDC(w, true);
        if (DeviceContext* dc = DC(hdc)) {
            dc->clip.Intersect(gfx::Rect{bar.left, bar.top, bar.right, bar.bottom}.Offset(
                dc->origin.x, dc->origin.y));
            l.menuHooks.paint(hwnd, w->menu, hdc, bar);
            if (DeviceContext* still = DC(hdc)) FreeDC(still);
        }
    }
    for (const gfx::Rect& r : inStore.rects()) MarkStoreDirty(top, r);
}

void PaintFrames() {
    Layer& l = L();
    std::vector<HWND> stack = Handles(l.windows.zorder);
    while (!stack.empty()) {
        Window* w = W(stack.back());
        stack.pop_back();
        if (w && w->minimized && w->frameDirty) IconChanged(w);  // its title shows instead
        if (!w || !w->visible) continue;
        const HWND hwnd = H(w);
        if (w->frameDirty) PaintFrame(w);
        if (!W(hwnd)) continue;
        for (Window* c : w->children) stack.push_back(H(c));
    }
}

}  // namespace win
