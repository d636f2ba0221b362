// Update regions and painting: what each window has to repaint, WM_PAINT,
// BeginPaint / EndPaint and the device contexts of windows.
#include <algorithm>

#include "platform/win/core/core.h"

namespace win {

// ---- Update regions -----------------------------------------------------------------

void Invalidate(Window* w, const gfx::Rect& r, bool erase) {
    gfx::Rect part = r.Intersect(ClientRect(w));
    if (part.Empty()) return;
    // The update area stays one rectangle, so distant parts merge into their bounding box:
    // (0,0,10,10) and (50,50,60,60) give (0,0,60,60), and the pixels between them are repainted
    // too.
    w->update = UnionRect(w->update, part);
    if (erase) w->erase = true;
}

void InvalidateSubtree(Window* w, const gfx::Rect& r, bool frames) {
    Invalidate(w, r, true);
    for (Window* c : w->children) {
        if (!c->visible) continue;
        gfx::Rect cr = r.Intersect(c->rect);
        if (cr.Empty()) continue;
        if (frames) c->frameDirty = true;
        const Insets ci = NonClient(c);
        // Moves the overlap into the child's own client coordinates: with the child at left 20, a
        // left inset of 2 and an overlap starting at 30, the child gets 30 - 20 - 2 = 8. What lies
        // over the child's frame falls outside its client area, and Invalidate cuts it off.
        InvalidateSubtree(c, cr.Offset(-c->rect.left - ci.left, -c->rect.top - ci.top), frames);
    }
}

void InvalidateAll(Window* w) {
    w->frameDirty = true;
    Invalidate(w, ClientRect(w), true);
    for (Window* c : w->children)
        if (c->visible) InvalidateAll(c);
}

void ExposeArea(Window* parent, const gfx::Rect& r) {
    InvalidateSubtree(parent, r, true);
}

bool NeedsPaint(const Window* w) {
    return !w->update.Empty() && VisibleChain(w);
}

namespace {
// Depth first and parent before children, so a window is found ahead of anything inside it. A
// hidden window ends the search of its whole subtree.
Window* FindIn(Window* w) {
    if (!w->visible) return nullptr;
    if (!w->update.Empty()) return w;
    for (Window* c : w->children)
        if (Window* f = FindIn(c)) return f;
    return nullptr;
}
}  // namespace

Window* FindWindowToPaint(Window* within) {
    Layer& l = L();
    if (within) return VisibleChain(within) ? FindIn(within) : nullptr;
    for (Window* t : l.windows.zorder)
        if (Window* f = FindIn(t)) return f;
    return nullptr;
}

LRESULT SendPaint(Window* w) {
    // Taken before the send, because the procedure may destroy the window; afterwards w is touched
    // only if this handle still resolves.
    const HWND hwnd = H(w);
    w->beganPaint = false;
    LRESULT r = SendMessage(H(w), WM_PAINT, 0, 0);
    // A procedure that ignores WM_PAINT would be asked again for ever.
    if (W(hwnd) && !w->beganPaint) {
        w->update = {};
        w->erase = false;
    }
    return r;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    // A null handle means every top-level window with its visible children, frames and background
    // included; rect and erase play no part.
    if (!hwnd) {
        if (!HaveLayer()) return FALSE;
        for (Window* t : L().windows.zorder) InvalidateAll(t);
        return TRUE;
    }
    Window* w = W(hwnd);
    if (!w) return FALSE;
    gfx::Rect r =
        rect ? gfx::Rect{rect->left, rect->top, rect->right, rect->bottom} : ClientRect(w);
    Invalidate(w, r, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    if (!rect) {
        w->update = {};
        w->erase = false;
        return TRUE;
    }
    // The update area is one rectangle: it shrinks where the validated part
    // covers it across a whole side.
    Region left(w->update);
    // With an update area of (0,0,100,100), validating (0,0,100,40) leaves (0,40,100,100).
    // Validating only the corner (0,0,50,50) leaves two pieces whose bounds are again
    // (0,0,100,100), so nothing shrinks.
    left.Subtract({rect->left, rect->top, rect->right, rect->bottom});
    w->update = left.Bounds();
    if (w->update.Empty()) w->erase = false;
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    if (rect) *rect = {w->update.left, w->update.top, w->update.right, w->update.bottom};
    return w->update.Empty() ? FALSE : TRUE;
}

namespace {
void UpdateTree(Window* w) {
    const HWND hwnd = H(w);
    if (!W(hwnd) || !VisibleChain(w)) return;
    if (w->frameDirty) PaintFrame(w);
    if (!w->update.Empty()) SendPaint(w);
    // The paint procedure may have destroyed the window, and its children must not be read then.
    if (!W(hwnd)) return;
    std::vector<Window*> kids = w->children;
    for (Window* c : kids) UpdateTree(c);
}
}  // namespace

BOOL UpdateWindow(HWND hwnd) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    UpdateTree(w);
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, UINT flags) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    if (flags & RDW_INVALIDATE) {
        // With RDW_ALLCHILDREN the background is always marked for erasing; RDW_ERASE counts only
        // in the other branch.
        if (flags & RDW_ALLCHILDREN) {
            gfx::Rect r =
                rect ? gfx::Rect{rect->left, rect->top, rect->right, rect->bottom} : ClientRect(w);
            // The children's frames only with RDW_FRAME: nothing drew over them.
            InvalidateSubtree(w, r, (flags & RDW_FRAME) != 0);
        } else {
            InvalidateRect(H(w), rect, (flags & RDW_ERASE) ? TRUE : FALSE);
        }
        if (flags & RDW_FRAME) w->frameDirty = true;
    }
    if (flags & RDW_UPDATENOW) UpdateWindow(H(w));
    return TRUE;
}

// ---- Device contexts of windows -------------------------------------------------------------

gfx::Bitmap& EnsureStore(Window* top) {
    if (!top->store)
        top->store =
            std::make_unique<gfx::Bitmap>(std::max(1, top->Width()), std::max(1, top->Height()),
                                          gfx::PixelFormat::Rgb, ToRgb(SysColor(COLOR_WINDOW)));
    return *top->store;
}

HDC MakeWindowDC(Window* w, bool whole) {
    Window* top = TopLevel(w);
    // Must come before the target is set below, or the first DC of a window would get a null
    // store.
    EnsureStore(top);
    auto owned = std::make_unique<DeviceContext>();
    DeviceContext* dc = owned.get();
    dc->kind = DeviceContext::Kind::Window;
    dc->window = w;
    dc->whole = whole;
    dc->target = top->store.get();
    dc->origin = whole ? StoreOrigin(w) : StoreClientOrigin(w);
    dc->clip = VisibleRegion(w, whole);
    SelectDefaults(dc);
    return AddDC(std::move(owned));
}

HDC GetDC(HWND hwnd) {
    Window* w = W(hwnd);
    if (!w) return nullptr;
    return MakeWindowDC(w, false);
}

HDC GetWindowDC(HWND hwnd) {
    Window* w = W(hwnd);
    if (!w) return nullptr;
    return MakeWindowDC(w, true);
}

HWND WindowFromDC(HDC hdc) {
    DeviceContext* dc = DC(hdc);
    if (!dc || dc->kind != DeviceContext::Kind::Window) return nullptr;
    const HWND h = H(dc->window);
    return W(h) ? h : nullptr;
}

int ReleaseDC(HWND, HDC hdc) {
    DeviceContext* dc = DC(hdc);
    if (!dc || dc->kind != DeviceContext::Kind::Window) return 0;
    FreeDC(dc);
    return 1;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    Window* w = W(hwnd);
    if (!w) return nullptr;
    PAINTSTRUCT local;
    if (!ps) ps = &local;
    if (w->frameDirty && VisibleChain(w)) PaintFrame(w);
    // The area is taken and cleared before WM_ERASEBKGND goes out, so an Invalidate made while
    // painting starts a new update area instead of being wiped.
    const gfx::Rect area = w->update;
    const bool erase = w->erase;
    w->update = {};
    w->erase = false;
    w->beganPaint = true;
    HDC hdc = MakeWindowDC(w, false);
    DeviceContext* dc = DC(hdc);
    if (!dc) return nullptr;
    gfx::Point o = dc->origin;
    // The update area is in client coordinates, the clip in those of the store: with the origin at
    // (30,50), (0,0,10,10) becomes (30,50,40,60).
    dc->clip.Intersect(area.Offset(o.x, o.y));
    ps->hdc = hdc;
    ps->rcPaint = {area.left, area.top, area.right, area.bottom};
    ps->fErase = FALSE;
    // Sent after the clip is narrowed, so erasing through hdc stays within the update area. A zero
    // answer means the background was not erased, and fErase passes that on to the caller.
    if (erase)
        ps->fErase =
            SendMessage(H(w), WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE;
    return hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
    if (!ps) return FALSE;
    DeviceContext* dc = DC(ps->hdc);
    if (!dc) return FALSE;
    FreeDC(dc);
    return TRUE;
}

}  // namespace win
