// Where windows lie: frames, client areas, positions in the stores and on the
// screen, and the visible part of each window.
#include <algorithm>

#include "platform/win/core/core.h"

namespace win {

// Works out where windows lie in three spaces: a window's client area, the pixels of its top-level
// window's store, and the screen. A child's rectangle is relative to its parent's client area, a
// top-level one's to the screen. Origins are summed along the parent chain in store pixels, and
// the top-level position is added last to reach the screen. Clip regions and hit tests build on
// these sums. Public calls turn their handle into a record here first; a null handle or an absent
// layer gives null before the table is asked.
Window* W(HWND hwnd) {
    if (!hwnd || !HaveLayer()) return nullptr;
    return L().windows.Find(ValueOf(hwnd));
}

std::vector<HWND> Handles(const std::vector<Window*>& windows) {
    std::vector<HWND> v;
    v.reserve(windows.size());
    for (const Window* w : windows) v.push_back(H(w));
    return v;
}

bool HasCaption(const Window* w) {
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared; a
    // plain border alone is no caption.
    return (w->style & WS_CAPTION) == WS_CAPTION;
}

int FrameWidth(const Window* w) {
    if (w->style & WS_THICKFRAME) return 4;
    // True when WS_DLGFRAME is set without WS_BORDER. A window with the full caption and no thick
    // or modal frame falls through to the one pixel border.
    if ((w->style & WS_CAPTION) == WS_DLGFRAME || (w->exStyle & WS_EX_DLGMODALFRAME)) return 4;
    if (w->style & WS_BORDER) return 1;
    return 0;
}

Insets NonClient(const Window* w) {
    const int f = FrameWidth(w);
    Insets in{f, f, f, f};
    if (HasCaption(w)) in.top += GetSystemMetrics(SM_CYCAPTION);
    // Uses the height stored by UpdateMenuHeight, which has to run again after a change of width,
    // frame or menu, or the client area is placed by the old height.
    if (!w->IsChild() && w->menu) in.top += w->menuHeight;
    return in;
}

void UpdateMenuHeight(Window* w) {
    Layer& l = L();
    if (w->IsChild() || !w->menu) {
        w->menuHeight = 0;
        return;
    }
    const int f = FrameWidth(w);
    // The menu gets the width between the side frames, held at 0 for a window narrower than its
    // frame.
    const int width = std::max(0, w->Width() - 2 * f);
    w->menuHeight = l.menuHooks.height ? std::max(0, l.menuHooks.height(H(w), w->menu, width))
                                       : GetSystemMetrics(SM_CYMENU);
}

CaptionBoxes CaptionBoxesOf(const Window* w) {
    CaptionBoxes b;
    if (!HasCaption(w)) return b;
    const int f = FrameWidth(w), box = GetSystemMetrics(SM_CXSIZE);
    const int top = f, bottom = f + GetSystemMetrics(SM_CYCAPTION) - 1;
    if (w->style & WS_SYSMENU) b.system = {f, top, f + box, bottom};
    // From the right: the maximize box, then the minimize box, a frame line apart.
    int right = w->Width() - f;
    if (w->style & WS_MAXIMIZEBOX) {
        b.maximize = {right - box, top, right, bottom};
        // The extra pixel is the gap. With width 200, frame 4 and box 18, maximize spans 178 to
        // 196, right becomes 177 and minimize spans 159 to 177, leaving column 177 free. Without a
        // maximize box, minimize takes the rightmost place.
        right -= box + 1;
    }
    if (w->style & WS_MINIMIZEBOX) b.minimize = {right - box, top, right, bottom};
    return b;
}

gfx::Rect ClientRect(const Window* w) {
    Insets in = NonClient(w);
    // A window smaller than its frame, caption and menu gets an empty client area, not a negative
    // one.
    return {0, 0, std::max(0, w->Width() - in.left - in.right),
            std::max(0, w->Height() - in.top - in.bottom)};
}

// Recurses with StoreClientOrigin up to the top-level window, whose outer corner is (0, 0). A
// child at (10, 5) in a top-level window with insets of 4 left and 24 top lies at (14, 29).
gfx::Point StoreOrigin(const Window* w) {
    if (!w->parent) return {0, 0};
    gfx::Point p = StoreClientOrigin(w->parent);
    return {p.x + w->rect.left, p.y + w->rect.top};
}

gfx::Point StoreClientOrigin(const Window* w) {
    gfx::Point p = StoreOrigin(w);
    Insets in = NonClient(w);
    return {p.x + in.left, p.y + in.top};
}

gfx::Point ScreenClientOrigin(const Window* w) {
    const Window* top = w;
    while (top->parent) top = top->parent;
    gfx::Point p = StoreClientOrigin(w);
    return {p.x + top->rect.left, p.y + top->rect.top};
}

gfx::Rect ScreenRect(const Window* w) {
    const Window* top = w;
    while (top->parent) top = top->parent;
    gfx::Point p = StoreOrigin(w);
    return {p.x + top->rect.left, p.y + top->rect.top, p.x + top->rect.left + w->Width(),
            p.y + top->rect.top + w->Height()};
}

Window* TopLevel(Window* w) {
    while (w && w->parent) w = w->parent;
    return w;
}

// Tests the window itself as well as its parents; a null window gives true.
bool VisibleChain(const Window* w) {
    for (; w; w = w->parent)
        if (!w->visible) return false;
    return true;
}

bool EnabledChain(const Window* w) {
    for (; w; w = w->parent)
        if (!w->enabled) return false;
    return true;
}

namespace {
gfx::Rect StoreWindowRect(const Window* w) {
    gfx::Point o = StoreOrigin(w);
    return {o.x, o.y, o.x + w->Width(), o.y + w->Height()};
}
gfx::Rect StoreClientRect(const Window* w) {
    gfx::Point o = StoreClientOrigin(w);
    gfx::Rect c = ClientRect(w);
    return c.Offset(o.x, o.y);
}
}  // namespace

// Starts from the window's rectangle, cuts it to what its parents and the store can hold, then
// subtracts whatever lies on top. The result is in store pixels, and empty when there is no store.
Region VisibleRegion(Window* w, bool whole) {
    // A hidden child must not draw over its parent; a hidden top-level
    // window draws into its own store, which nobody sees until it is shown.
    for (const Window* a = w; a->parent; a = a->parent)
        if (!a->visible) return Region();
    gfx::Rect r = whole ? StoreWindowRect(w) : StoreClientRect(w);
    // Each parent's client area clips, not just the nearest one, since a parent may itself stick
    // out of its own parent.
    for (const Window* a = w; a->parent; a = a->parent) r = r.Intersect(StoreClientRect(a->parent));
    const gfx::Bitmap* store = TopLevel(w)->store.get();
    if (!store) return Region();
    r = r.Intersect(store->bounds());
    Region reg(r);
    // Visible children are cut out, so drawing in a parent does not paint over them.
    for (const Window* c : w->children)
        if (c->visible) reg.Subtract(StoreWindowRect(c));
    // Siblings created later lie above: they clip this window and its parents' parts.
    for (const Window* a = w; a->parent; a = a->parent) {
        const auto& sib = a->parent->children;
        bool above = false;
        for (const Window* s : sib) {
            if (s == a) {
                // Only siblings after this one in the list are subtracted; those before it lie
                // below and take nothing away.
                above = true;
                continue;
            }
            if (above && s->visible) reg.Subtract(StoreWindowRect(s));
        }
    }
    return reg;
}

// ---- Public geometry ------------------------------------------------------------------------

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    Window* w = W(hwnd);
    if (!w || !rect) return FALSE;
    gfx::Rect r = ScreenRect(w);
    *rect = {r.left, r.top, r.right, r.bottom};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    Window* w = W(hwnd);
    if (!w || !rect) return FALSE;
    gfx::Rect r = ClientRect(w);
    *rect = {0, 0, r.right, r.bottom};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt) {
    Window* w = W(hwnd);
    if (!w || !pt) return FALSE;
    gfx::Point o = ScreenClientOrigin(w);
    pt->x += o.x;
    pt->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt) {
    Window* w = W(hwnd);
    if (!w || !pt) return FALSE;
    gfx::Point o = ScreenClientOrigin(w);
    pt->x -= o.x;
    pt->y -= o.y;
    return TRUE;
}

// A handle that names no window counts as the screen, with origin (0, 0). Client origins (100, 50)
// and (30, 20) shift the points by (70, 30). The return value packs the low 16 bits of each shift,
// x in the low word, and is given even when points is null.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    gfx::Point a{0, 0}, b{0, 0};
    if (Window* f = W(from)) a = ScreenClientOrigin(f);
    if (Window* t = W(to)) b = ScreenClientOrigin(t);
    const int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    return int(MAKELONG(unsigned(dx), unsigned(dy)));
}

namespace {
// The deepest visible window under a screen point, starting at a window known
// to contain it.
Window* DeepestAt(Window* w, gfx::Point screen) {
    for (;;) {
        gfx::Point o = ScreenClientOrigin(w);
        gfx::Rect client = ClientRect(w).Offset(o.x, o.y);
        // A point on the frame, caption or menu belongs to this window, as children lie only
        // within the client area.
        if (!client.Contains(screen.x, screen.y)) return w;
        Window* hit = nullptr;
        // Backwards, because later children lie above earlier ones; the first hit is the topmost.
        for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
            Window* c = *it;
            if (c->visible && c->rect.Offset(o.x, o.y).Contains(screen.x, screen.y)) {
                hit = c;
                break;
            }
        }
        if (!hit) return w;
        w = hit;
    }
}
}  // namespace

Window* TopLevelAt(gfx::Point screen) {
    Layer& l = L();
    // The z-order list runs from bottom to top, so the search starts at its end.
    for (auto it = l.windows.zorder.rbegin(); it != l.windows.zorder.rend(); ++it)
        if ((*it)->visible && (*it)->rect.Contains(screen.x, screen.y)) return *it;
    return IconAt(screen);  // the icons lie on the desktop, below every window
}

Window* WindowAt(gfx::Point screen) {
    Window* top = TopLevelAt(screen);
    // A minimized window is returned as it is, without a search among its children.
    return top && !top->minimized ? DeepestAt(top, screen) : top;
}

HWND WindowFromPoint(POINT pt) {
    if (!HaveLayer()) return nullptr;
    return H(WindowAt({pt.x, pt.y}));
}

// Takes client coordinates and looks at direct children only. A point outside the client area
// gives null, one on no visible child gives the parent itself.
HWND ChildWindowFromPoint(HWND parent, POINT pt) {
    Window* w = W(parent);
    if (!w) return nullptr;
    if (!ClientRect(w).Contains(pt.x, pt.y)) return nullptr;
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
        if ((*it)->visible && (*it)->rect.Contains(pt.x, pt.y)) return H(*it);
    return H(w);
}

}  // namespace win
