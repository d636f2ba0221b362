// The window manager: showing, placing and stacking windows, activation,
// focus, capture, enabling, maximizing, and the hit test of the frame.
#include <algorithm>

#include "platform/win/core/core.h"

namespace win {

namespace {

// Climbs the parent links from w, so a window lies within itself and a null w gives false. Owner
// links are not followed: an owned popup is not within its owner.
bool Within(const Window* tree, const Window* w) {
    for (; w; w = w->parent)
        if (w == tree) return true;
    return false;
}

// Starts at w's owner, so a window never counts as owned by itself, and follows the whole chain:
// if A owns B and B owns C, C is owned by A too.
bool OwnedBy(const Window* w, const Window* owner) {
    for (const Window* o = w->owner; o; o = o->owner)
        if (o == owner) return true;
    return false;
}

// Takes null, so an owner can be passed unchecked. A minimized window has `visible` false and so
// is passed over when the next window to activate is looked for.
bool Activatable(const Window* w) {
    return w && !w->parent && w->visible && w->enabled && !(w->exStyle & WS_EX_NOACTIVATE);
}

gfx::Rect ScreenBounds() {
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace

// ---- Stacking --------------------------------------------------------------------------

void BringToTop(Window* w) {
    Layer& l = L();
    if (!w) return;
    // A child only moves to the end of its parent's list, which is the top. One already there
    // returns early and is spared the repaint.
    if (w->parent) {
        auto& sib = w->parent->children;
        if (!sib.empty() && sib.back() == w) return;
        sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
        sib.push_back(w);
        if (VisibleChain(w)) InvalidateAll(w);
        return;
    }
    // The window, then everything it owns (in the order they had), on top;
    // the topmost windows (menus) stay above all of them.
    std::vector<Window*> lifted{w};
    // With A, B, C, D from bottom to top and A owning C, lifting A gives `lifted` = A, C and the
    // new order B, D, A, C. If D is topmost, the partition below makes it B, A, C, D.
    for (Window* t : l.windows.zorder)
        if (OwnedBy(t, w)) lifted.push_back(t);
    std::vector<Window*> order;
    for (Window* t : l.windows.zorder)
        if (std::find(lifted.begin(), lifted.end(), t) == lifted.end()) order.push_back(t);
    order.insert(order.end(), lifted.begin(), lifted.end());
    // It must be the stable form: within the normal and the topmost group the windows keep the
    // order just built.
    std::stable_partition(order.begin(), order.end(),
                          [](const Window* t) { return !(t->exStyle & WS_EX_TOPMOST); });
    if (order != l.windows.zorder) {
        // The stores are brought up to date while the old order still stands, since what a window
        // drew straight onto the screen depends on what covered it. LayoutChanged follows once the
        // new order is in place.
        SyncStores();
        l.windows.zorder = std::move(order);
        LayoutChanged();
        for (Window* t : lifted)
            if (t->visible) MarkScreenDirty(t->rect);
    }
}

BOOL BringWindowToTop(HWND hwnd) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    // Activate lifts the window itself. Children and windows that can't be activated are only
    // restacked.
    if (!w->parent && Activatable(w))
        Activate(w, WA_ACTIVE);
    else
        BringToTop(w);
    return TRUE;
}

// ---- Activation and focus ------------------------------------------------------------------

void Activate(Window* w, WPARAM how) {
    Layer& l = L();
    // A child, a disabled window or a WS_EX_NOACTIVATE one is refused before it is raised. A null
    // w goes on and leaves no window active.
    if (w && (w->parent || !w->enabled || (w->exStyle & WS_EX_NOACTIVATE))) return;
    if (w) BringToTop(w);
    // Tested after the raise, so activating the window that is already active still brings it to
    // the top.
    if (w == l.input.active) return;
    // Each message below runs a window procedure that may destroy either window or activate a
    // third, so handles are kept and looked up again before each use.
    const HWND hw = H(w), old = H(l.input.active);
    // Set before any message goes out: handlers then see the new state, and the tests below can
    // tell whether one of them activated something else.
    l.input.active = w;
    if (Window* o = W(old)) {
        o->frameDirty = true;
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        if (W(old)) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hw));
    }
    if (W(hw) && l.input.active == W(hw)) {
        w->frameDirty = true;
        SendMessage(hw, WM_NCACTIVATE, TRUE, 0);
        if (W(hw) && l.input.active == W(hw))
            SendMessage(hw, WM_ACTIVATE, how, reinterpret_cast<LPARAM>(W(old) ? old : nullptr));
    } else if (!hw && l.input.focus) {
        // Without an active window nothing may hold the focus. With null, SetFocus doesn't call
        // Activate, so the two don't recurse here.
        SetFocus(nullptr);
    }
}

void ActivateNext(Window* leaving) {
    Layer& l = L();
    Window* next = nullptr;
    // The owner is preferred wherever it lies in the z-order, as when a dialog closes over its
    // owner. Otherwise the search runs from the top down, and `leaving` itself is skipped.
    if (leaving && Activatable(leaving->owner)) next = leaving->owner;
    for (auto it = l.windows.zorder.rbegin(); !next && it != l.windows.zorder.rend(); ++it)
        if (*it != leaving && Activatable(*it)) next = *it;
    if (l.input.focus && Within(leaving, l.input.focus)) SetFocus(nullptr);
    Activate(next, WA_ACTIVE);
    if (!next) l.input.active = nullptr;
}

void SwitchWindow(bool backwards) {
    Layer& l = L();
    std::vector<Window*> tops;
    // Age order stays put while activation reshuffles the z-order, so repeated switching goes
    // round all candidates instead of bouncing between the top two.
    for (Window* w : l.windows.ByAge())
        if (Activatable(w)) tops.push_back(w);
    if (backwards) std::reverse(tops.begin(), tops.end());
    if (tops.empty()) return;
    auto at = std::find(tops.begin(), tops.end(), l.input.active);
    // With A, B, C by age and B active, forwards gives C; backwards the list is C, B, A and gives
    // A. The last one wraps to the front, and so does an active window that isn't in the list,
    // such as an icon.
    Window* next = at == tops.end() || at + 1 == tops.end() ? tops.front() : *(at + 1);
    if (next != l.input.active) Activate(next, WA_ACTIVE);
}

HWND SetActiveWindow(HWND hwnd) {
    Window* w = W(hwnd);
    HWND old = H(L().input.active);
    // A child stands for its top-level window. A handle that names no window changes nothing, yet
    // the active window is still returned.
    if (w) Activate(TopLevel(w), WA_ACTIVE);
    return old;
}

HWND GetActiveWindow() {
    // L() is called only when HaveLayer() says there is a layer; otherwise the answer is null.
    return HaveLayer() ? H(L().input.active) : nullptr;
}

HWND SetFocus(HWND hwnd) {
    Layer& l = L();
    Window* w = W(hwnd);
    HWND old = H(l.input.focus);
    // Null is a valid request that clears the focus, but a handle that no longer names a window is
    // refused.
    if (hwnd && !w) return nullptr;
    if (w && !EnabledChain(w)) return nullptr;
    if (w == l.input.focus) return old;
    if (w) {
        Window* top = TopLevel(w);
        // The top-level window is activated before the focus moves. Its handlers may destroy w,
        // give it the focus themselves or move the focus elsewhere, hence the two tests and the
        // second reading of `old` below.
        if (top != l.input.active && !(top->exStyle & WS_EX_NOACTIVATE)) Activate(top, WA_ACTIVE);
        if (!W(hwnd)) return old;
        if (l.input.focus == w) return old;
        old = H(l.input.focus);
    }
    // Changed before WM_KILLFOCUS is sent. If that handler moves the focus on, the test before
    // WM_SETFOCUS fails and w isn't told of a focus it no longer has.
    l.input.focus = w;
    if (W(old)) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (W(hwnd) && l.input.focus == w)
        SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(W(old) ? old : nullptr), 0);
    return W(old) ? old : nullptr;
}

HWND GetFocus() {
    return HaveLayer() ? H(L().input.focus) : nullptr;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    // The result tells whether the window was disabled before, not whether the call worked:
    // enabling a disabled window returns TRUE, enabling an enabled one FALSE.
    const BOOL wasDisabled = !w->enabled;
    if (bool(enable) == w->enabled) return wasDisabled;
    w->enabled = bool(enable);
    Layer& l = L();
    // A disabled window, or anything inside it, may not keep the focus or the capture. Both are
    // given up before WM_ENABLE is sent.
    if (!w->enabled) {
        if (l.input.focus && Within(w, l.input.focus)) SetFocus(nullptr);
        if (l.input.capture && Within(w, l.input.capture)) ReleaseCapture();
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    if (W(hwnd) && !w->parent) w->frameDirty = true;
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = W(hwnd);
    return (w && w->enabled) ? TRUE : FALSE;
}

HWND SetCapture(HWND hwnd) {
    Layer& l = L();
    Window* w = W(hwnd);
    const HWND old = H(l.input.capture);
    l.input.capture = w;
    // The loser learns the new holder from lParam. Capturing again for the same window sends
    // nothing.
    if (old && old != H(w)) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(H(w)));
    return W(old) ? old : nullptr;
}

BOOL ReleaseCapture() {
    Layer& l = L();
    const HWND old = H(l.input.capture);
    // Cleared before the message, so a handler of WM_CAPTURECHANGED that calls ReleaseCapture
    // again finds no capture and the calls end there.
    l.input.capture = nullptr;
    if (old) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() {
    return HaveLayer() ? H(L().input.capture) : nullptr;
}

// ---- Size limits -----------------------------------------------------------------------------

MINMAXINFO QueryMinMax(Window* w) {
    // The defaults go in first and the window's procedure may then change them through
    // WM_GETMINMAXINFO. That handler may also destroy the window, so callers keep the handle and
    // look it up again afterwards.
    MINMAXINFO mm;
    gfx::Rect s = ScreenBounds();
    mm.ptMaxSize = {s.Width(), s.Height()};
    mm.ptMaxPosition = {0, 0};
    const int f = FrameWidth(w);
    mm.ptMinTrackSize = {
        std::max(GetSystemMetrics(SM_CXMIN), 2 * f + 2 * GetSystemMetrics(SM_CXSIZE)),
        2 * f + (HasCaption(w) ? GetSystemMetrics(SM_CYCAPTION) : 0) + 8};
    // Larger than the screen by the frame on both sides, so that a window can be sized until its
    // frame lies just outside the screen.
    mm.ptMaxTrackSize = {s.Width() + 2 * f, s.Height() + 2 * f};
    SendMessage(H(w), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mm));
    return mm;
}

// ---- Placing ---------------------------------------------------------------------------------

void SetWindowRect(Window* w, const gfx::Rect& nr, bool repaint) {
    const HWND hwnd = H(w);
    const gfx::Rect old = w->rect;
    if (nr == old) return;
    // Client area and insets are measured before the rectangle changes; the comparisons below need
    // both states.
    const gfx::Rect oldClient = ClientRect(w);
    const Insets oldInsets = NonClient(w);
    const bool moved = nr.left != old.left || nr.top != old.top;
    const bool sized = nr.Width() != old.Width() || nr.Height() != old.Height();
    // Must come before the new rectangle is set, as the direct drawing on the screen belongs to
    // the old place.
    if (!w->parent) SyncStores();
    w->rect = nr;
    LayoutChanged();
    // A new width can change the rows the menu bar takes, and with them the top inset, so this has
    // to run before NonClient and ClientRect are read again.
    if (sized) UpdateMenuHeight(w);
    const Insets ins = NonClient(w);
    const bool insetsChanged = ins.left != oldInsets.left || ins.top != oldInsets.top;
    const gfx::Rect client = ClientRect(w);

    if (!w->parent) {
        if (sized) {
            // Keep what the store holds: the children stay where they were in it
            // (a window not yet drawn has no store: it is made of the new size).
            if (w->store) {
                // Going from 300x200 to 400x150 copies the shared 300x150 pixels and leaves the
                // rest in the window colour. The size is at least 1x1 even for an empty rectangle.
                // The result is moved into the existing Bitmap object, so pointers to it still
                // reach the window's store.
                auto store = std::make_unique<gfx::Bitmap>(
                    std::max(1, nr.Width()), std::max(1, nr.Height()), gfx::PixelFormat::Rgb,
                    ToRgb(SysColor(COLOR_WINDOW)));
                const int cw = std::min(store->width(), w->store->width());
                const int ch = std::min(store->height(), w->store->height());
                for (int y = 0; y < ch; ++y)
                    std::copy(w->store->row32(y), w->store->row32(y) + cw, store->row32(y));
                *w->store = std::move(*store);
            }
            w->frameDirty = true;
            // When the client area starts elsewhere in the window, the copied pixels no longer
            // line up with it and all of it has to be painted anew.
            if (insetsChanged) {
                InvalidateAll(w);
            } else {
                const UINT cs = w->cls->style;
                if ((cs & CS_HREDRAW && client.Width() != oldClient.Width()) ||
                    (cs & CS_VREDRAW && client.Height() != oldClient.Height())) {
                    Invalidate(w, client, true);
                } else {
                    // Only the strips the window gained, and where the frame was.
                    const int f = FrameWidth(w);
                    // With a frame of 4 and a client area growing from 200x100 to 260x100, this
                    // marks x 196 to 260 over the full height, and the next line y 96 to 100 over
                    // the full width.
                    Invalidate(w, {oldClient.right - f, 0, client.right, client.bottom}, true);
                    Invalidate(w, {0, oldClient.bottom - f, client.right, client.bottom}, true);
                }
            }
        }
        // The old place too, because whatever lay beneath the window shows again there.
        if (w->visible) {
            MarkScreenDirty(old);
            MarkScreenDirty(nr);
        }
    } else if (repaint && VisibleChain(w->parent)) {
        if (w->visible) {
            // A child has no store of its own, so the parent has to paint what the child uncovers,
            // and the child is painted again where it now lies.
            ExposeArea(w->parent, old);
            if (moved || insetsChanged) {
                InvalidateAll(w);
            } else {
                w->frameDirty = true;
                Invalidate(w, client, true);
            }
        }
    }
    LayoutChanged();
    if (!W(hwnd)) return;
    // WM_SIZE reports the client area, so a change of the outer size that leaves the client size
    // alone sends none.
    if (sized && (client.Width() != oldClient.Width() || client.Height() != oldClient.Height()))
        SendMessage(H(w), WM_SIZE, w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                    MAKELPARAM(unsigned(client.Width()), unsigned(client.Height())));
    if (W(hwnd) && moved) {
        // WM_MOVE carries the client area's origin, not the window's: in the parent's client
        // coordinates for a child, on the screen for a top-level window.
        gfx::Point o =
            w->parent ? gfx::Point{nr.left + ins.left, nr.top + ins.top} : ScreenClientOrigin(w);
        SendMessage(H(w), WM_MOVE, 0, MAKELPARAM(unsigned(o.x), unsigned(o.y)));
    }
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    // Negative sizes count as zero: x 10 with width -5 gives left and right both 10.
    SetWindowRect(w, {x, y, x + std::max(0, width), y + std::max(0, height)}, repaint != FALSE);
    return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    gfx::Rect r = w->rect;
    // Starts from the present rectangle, so SWP_NOMOVE and SWP_NOSIZE each leave their half
    // untouched. Offset moves the left top to x, y and keeps the size.
    if (!(flags & SWP_NOMOVE)) r = r.Offset(x - r.left, y - r.top);
    if (!(flags & SWP_NOSIZE)) {
        r.right = r.left + std::max(0, width);
        r.bottom = r.top + std::max(0, height);
    }
    SetWindowRect(w, r, !(flags & SWP_NOREDRAW));
    if (!W(hwnd)) return TRUE;
    if (!(flags & SWP_NOZORDER) && insertAfter == HWND_TOP) {
        if (!(flags & SWP_NOACTIVATE) && Activatable(w))
            Activate(w, WA_ACTIVE);
        else
            BringToTop(w);
    }
    if (flags & SWP_SHOWWINDOW) ShowWindow(H(w), (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(H(w), SW_HIDE);
    return TRUE;
}

// ---- Showing --------------------------------------------------------------------------------

void Reveal(Window* w, bool notify) {
    const HWND hwnd = H(w);
    if (w->visible) return;
    if (notify) SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
    // The WM_SHOWWINDOW handler may have destroyed the window or shown it by itself; in both cases
    // nothing is left to do.
    if (!W(hwnd) || w->visible) return;
    if (!w->parent) {
        SyncStores();
        // A top-level window needs its store before it counts as visible. One that was never shown
        // may not have one yet.
        EnsureStore(w);
    }
    w->visible = true;
    LayoutChanged();
    if (!w->parent) {
        InvalidateAll(w);
        MarkScreenDirty(w->rect);
    } else if (VisibleChain(w->parent)) {
        InvalidateAll(w);
    }
}

namespace {

gfx::Rect MaximizedRect(Window* w) {
    const MINMAXINFO mm = QueryMinMax(w);
    return {mm.ptMaxPosition.x, mm.ptMaxPosition.y, mm.ptMaxPosition.x + mm.ptMaxSize.x,
            mm.ptMaxPosition.y + mm.ptMaxSize.y};
}

void Maximize(Window* w) {
    const HWND hwnd = H(w);
    if (w->maximized || w->parent) return;
    const gfx::Rect to = MaximizedRect(w);
    if (!W(hwnd)) return;
    // The rectangle is saved and the flag set before the resize, so SetWindowRect reports
    // SIZE_MAXIMIZED and Restore finds the normal place again.
    w->restoreRect = w->rect;
    w->maximized = true;
    SetWindowRect(w, to, true);
    if (W(hwnd)) w->frameDirty = true;
}

void Restore(Window* w) {
    const HWND hwnd = H(w);
    if (!w->maximized) return;
    // Cleared first, so that the WM_SIZE from the resize says SIZE_RESTORED.
    w->maximized = false;
    SetWindowRect(w, w->restoreRect, true);
    if (W(hwnd)) w->frameDirty = true;
}

// Activation leaves W for the next window; when there is none, W keeps it
// as an icon without the focus (its keys then open its system menu).
void LeaveActivation(Window* w) {
    Layer& l = L();
    bool other = false;
    // Tells beforehand whether ActivateNext would find a window; without one it would leave
    // nothing active at all.
    for (Window* t : l.windows.zorder) other = other || (t != w && Activatable(t));
    if (other) {
        ActivateNext(w);
        return;
    }
    if (l.input.focus) SetFocus(nullptr);
    Activate(w, WA_ACTIVE);
}

// The window becomes its icon: the windows it owns are hidden with it, it
// is told SIZE_MINIMIZED, and activation moves on unless CMD keeps it
// (SW_SHOWMINIMIZED) or it was not active.
void Minimize(Window* w, int cmd) {
    const HWND hwnd = H(w);
    Layer& l = L();
    if (w->parent) return;
    if (!w->minimized) {
        // Goes over a copy of the handles, because hiding a window runs handlers that may restack
        // or destroy windows during the loop.
        for (HWND ht : Handles(l.windows.zorder)) {
            Window* t = W(ht);
            // Owned windows that are already hidden are passed over, so restoring the owner
            // doesn't bring up something the program had hidden.
            if (!t || !t->visible || !OwnedBy(t, w)) continue;
            ShowWindow(ht, SW_HIDE);
            // Set after ShowWindow, which clears this flag on every call; set before, it would be
            // lost and the window would stay hidden on restore.
            if (W(ht)) t->hiddenWithOwner = true;
        }
        if (!W(hwnd)) return;
        const bool shown = w->visible;
        // A window that was hidden appears on the desktop as an icon, so it is told it is being
        // shown.
        if (!shown) SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if (!W(hwnd) || w->minimized) return;
        if (shown) {
            SyncStores();
            w->visible = false;
            LayoutChanged();
            MarkScreenDirty(w->rect);
        }
        w->minimized = w->iconShown = true;
        w->iconSlot = FreeIconSlot();
        IconChanged(w);
        if (l.input.capture && Within(w, l.input.capture)) ReleaseCapture();
        SendMessage(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
        if (!W(hwnd)) return;
    } else if (!w->iconShown) {
        SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if (!W(hwnd)) return;
        w->iconShown = true;
        IconChanged(w);
    }
    if (cmd == SW_SHOWMINIMIZED) {
        if (l.input.focus) SetFocus(nullptr);
        Activate(w, WA_ACTIVE);
    } else if (l.input.active == w) {
        LeaveActivation(w);
    }
}

// The window comes back from its icon at its place and size (maximized if
// it was), and the windows hidden with it come back above it.
void Unminimize(Window* w) {
    const HWND hwnd = H(w);
    Layer& l = L();
    if (!w->minimized) return;
    // Called while the slot and any moved position still stand, since the next lines wipe what
    // says where the icon was.
    IconChanged(w);
    w->minimized = w->iconShown = w->iconMoved = false;
    w->iconSlot = -1;
    // The screen may have changed size meanwhile.
    const gfx::Rect to = w->maximized ? MaximizedRect(w) : CaptionReachable(w->rect);
    if (!W(hwnd)) return;
    SetWindowRect(w, to, true);
    if (!W(hwnd)) return;
    const gfx::Rect c = ClientRect(w);
    // SetWindowRect sends nothing when the rectangle is unchanged, and the window was last told
    // SIZE_MINIMIZED, so it is told its state here in any case.
    SendMessage(hwnd, WM_SIZE, w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                MAKELPARAM(unsigned(c.Width()), unsigned(c.Height())));
    if (!W(hwnd)) return;
    w->frameDirty = true;
    Reveal(w, false);
    for (HWND ht : Handles(l.windows.zorder)) {
        Window* t = W(ht);
        // Only windows still carrying the flag return: a ShowWindow call by the program in the
        // meantime has cleared it.
        if (!t || !t->hiddenWithOwner || !OwnedBy(t, w)) continue;
        t->hiddenWithOwner = false;
        Reveal(t, true);
    }
    // The icon kept the activation without the focus: the window takes it.
    if (W(hwnd) && l.input.active == w && !l.input.focus) SetFocus(hwnd);
}

void Hide(Window* w) {
    const HWND hwnd = H(w);
    Layer& l = L();
    SendMessage(H(w), WM_SHOWWINDOW, FALSE, 0);
    if (!W(hwnd)) return;
    // Hiding an icon leaves the window minimized and in its slot, so showing it later brings back
    // the icon, not the window.
    if (w->minimized && w->iconShown) {
        IconChanged(w);
        w->iconShown = false;
        if (l.input.active == w) ActivateNext(w);
        return;
    }
    if (!w->visible) return;
    if (!w->parent) SyncStores();
    w->visible = false;
    LayoutChanged();
    if (w->parent) {
        if (VisibleChain(w->parent)) ExposeArea(w->parent, w->rect);
    } else {
        MarkScreenDirty(w->rect);
    }
    if (l.input.capture && Within(w, l.input.capture)) ReleaseCapture();
    if (!w->parent && l.input.active == w) {
        ActivateNext(w);
    } else if (l.input.focus && Within(w, l.input.focus)) {
        // When a child with the focus is hidden inside the active window, the focus passes to that
        // top-level window; otherwise it is cleared.
        Window* top = TopLevel(w);
        SetFocus(top == l.input.active && top != w ? H(top) : nullptr);
    }
}

bool Shown(const Window* w) {
    return w->visible || (w->minimized && w->iconShown);
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int cmd) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    // The return value is the state before the call, and an icon on the desktop counts as shown.
    const BOOL was = Shown(w) ? TRUE : FALSE;
    w->hiddenWithOwner = false;  // the program decides from now on
    switch (cmd) {
        case SW_HIDE:
            if (was) Hide(w);
            return was;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE:
            Minimize(w, cmd);
            return was;
        case SW_MAXIMIZE:
            // Each helper returns at once when its state doesn't apply, so one path serves icons
            // and normal windows; Reveal below then shows a window that was hidden.
            Unminimize(w);
            if (W(hwnd)) Maximize(w);
            break;
        // A window minimized while maximized comes back maximized, and it takes a second
        // SW_RESTORE to reach its normal size. SW_SHOWNORMAL below does both in one call.
        case SW_RESTORE:
            // From the icon to the window as it was, or from maximized to normal.
            if (w->minimized)
                Unminimize(w);
            else
                Restore(w);
            break;
        case SW_SHOWNORMAL:
            Unminimize(w);
            if (W(hwnd)) Restore(w);
            break;
        default:
            break;
    }
    if (!W(hwnd)) return was;
    if (w->minimized) {
        // Shown, an icon stays an icon.
        if (!w->iconShown) Minimize(w, SW_SHOWMINNOACTIVE);
        if (W(hwnd) && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE) Activate(w, WA_ACTIVE);
        return was;
    }
    Reveal(w, true);
    if (!W(hwnd)) return was;
    if (!w->parent) {
        // SW_SHOWNA and SW_SHOWNOACTIVATE still raise the window but leave activation where it is.
        const bool activate = cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE;
        if (activate && Activatable(w))
            Activate(w, WA_ACTIVE);
        else
            BringToTop(w);
    }
    return was;
}

BOOL IsWindowVisible(HWND hwnd) {
    // A minimized window (and what lies in it) counts as shown while its icon is.
    const Window* w = W(hwnd);
    if (!w) return FALSE;
    // One hidden ancestor is enough for FALSE, even though the child's own flag stays set.
    for (; w; w = w->parent)
        if (!Shown(w)) return FALSE;
    return TRUE;
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = W(hwnd);
    return (w && w->maximized) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = W(hwnd);
    return (w && w->minimized) ? TRUE : FALSE;
}

BOOL DrawMenuBar(HWND hwnd) {
    Window* w = W(hwnd);
    if (!w || w->parent) return FALSE;
    const Insets before = NonClient(w);
    const gfx::Rect oldClient = ClientRect(w);
    UpdateMenuHeight(w);
    w->frameDirty = true;
    const Insets after = NonClient(w);
    // A bar growing from 20 to 40 pixels pushes the client area down by 20 and takes 20 from its
    // height, so everything is repainted and WM_SIZE sent although the window's rectangle is the
    // same.
    if (after.top != before.top) {
        InvalidateAll(w);
        gfx::Rect c = ClientRect(w);
        if (c.Height() != oldClient.Height())
            SendMessage(H(w), WM_SIZE, w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                        MAKELPARAM(unsigned(c.Width()), unsigned(c.Height())));
    }
    return TRUE;
}

// ---- The frame under the mouse ----------------------------------------------------------------

int HitTest(Window* top, gfx::Point screen) {
    // The whole icon acts as a caption.
    if (top->minimized) return IconArea(top).Contains(screen.x, screen.y) ? HTCAPTION : HTNOWHERE;
    const gfx::Rect r = top->rect;
    if (!r.Contains(screen.x, screen.y)) return HTNOWHERE;
    const int x = screen.x - r.left, y = screen.y - r.top;
    const int w = r.Width(), h = r.Height();
    const int f = FrameWidth(top);
    const Insets in = NonClient(top);
    if (x >= in.left && x < w - in.right && y >= in.top && y < h - in.bottom) return HTCLIENT;
    if ((top->style & WS_THICKFRAME) && !top->maximized &&
        (x < f || y < f || x >= w - f || y >= h - f)) {
        // Corners reach along the edges by the caption's height, which makes them easier to grab.
        // With width 200, frame 4 and caption 20, (10, 2) and (2, 10) are both HTTOPLEFT, while
        // (100, 2) is HTTOP.
        const int corner = GetSystemMetrics(SM_CYCAPTION);
        const bool left = x < corner, right = x >= w - corner;
        const bool up = y < corner, down = y >= h - corner;
        if (y < f) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        if (y >= h - f) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        if (x < f) return up ? HTTOPLEFT : down ? HTBOTTOMLEFT : HTLEFT;
        return up ? HTTOPRIGHT : down ? HTBOTTOMRIGHT : HTRIGHT;
    }
    // Below the frame's rows; with frame 4 and caption 20 these are y 4 to 22. The boxes are
    // tested first, as they lie within the caption.
    if (HasCaption(top) && y >= f && y < f + GetSystemMetrics(SM_CYCAPTION) - 1) {
        const CaptionBoxes boxes = CaptionBoxesOf(top);
        if (boxes.system.Contains(x, y)) return HTSYSMENU;
        if (boxes.minimize.Contains(x, y)) return HTMINBUTTON;
        if (boxes.maximize.Contains(x, y)) return HTMAXBUTTON;
        return HTCAPTION;
    }
    RECT bar = GetMenuBarRect(H(top));
    if (top->menu && x >= bar.left && x < bar.right && y >= bar.top && y < bar.bottom)
        return HTMENU;
    return HTBORDER;
}

gfx::Rect SystemBoxRect(const Window* top) {
    if (top->minimized) return IconArea(top);
    return CaptionBoxesOf(top).system.Offset(top->rect.left, top->rect.top);
}

void OpenSystemMenu(Window* w) {
    Layer& l = L();
    if (!w || w->parent || !(w->style & WS_SYSMENU) || !l.menuHooks.systemMenu) return;
    const gfx::Rect b = SystemBoxRect(w);
    l.menuHooks.systemMenu(H(w), RECT{b.left, b.top, b.right, b.bottom});
}

gfx::Rect CaptionReachable(const gfx::Rect& r, int64_t dx, int64_t dy) {
    // At least 40 pixels of the caption on the screen, its top never above it.
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    // The sums are made in 64 bits so a large offset can't overflow. On a screen 640 wide, a
    // window 300 wide keeps its left between -260 and 600. The size never changes.
    const int x = int(std::clamp<int64_t>(r.left + dx, int64_t(40) - r.Width(), sw - 40));
    const int y =
        int(std::clamp<int64_t>(r.top + dy, 0, std::max(0, sh - GetSystemMetrics(SM_CYCAPTION))));
    return r.Offset(x - r.left, y - r.top);
}

void KeyboardMoveSize(Window* w, bool sizing) {
    const HWND hwnd = H(w);
    if (w->parent || w->maximized || (sizing && (w->minimized || !(w->style & WS_THICKFRAME))))
        return;
    const gfx::Rect start = w->rect;
    const gfx::Point iconStart = IconOrigin(w);
    // Asked once, before the loop starts, and used for every step of the sizing.
    const MINMAXINFO mm = QueryMinMax(w);
    if (!W(hwnd)) return;
    constexpr int kStep = 8;
    bool done = false;
    // The arrows move the window, or its right and bottom edges when sizing;
    // Enter or a press keeps the place, Esc goes back to where it was.
    RunModalLoop(hwnd, done, [&](MSG& m) {
        // Looked up anew for each message, as the window may be destroyed while the loop runs; the
        // loop is then ended.
        Window* t = W(hwnd);
        if (!t) return done = true, false;
        if (m.message == WM_LBUTTONDOWN || m.message == WM_NCLBUTTONDOWN ||
            m.message == WM_RBUTTONDOWN)
            return done = true;
        // Characters and key releases that go with the arrow keys are taken here too, and so are
        // other key presses further down.
        if (m.message == WM_CHAR || m.message == WM_SYSCHAR || m.message == WM_KEYUP ||
            m.message == WM_SYSKEYUP)
            return true;
        if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN) return false;
        int dx = 0, dy = 0;
        switch (m.wParam) {
            case VK_LEFT:
                dx = -kStep;
                break;
            case VK_RIGHT:
                dx = kStep;
                break;
            case VK_UP:
                dy = -kStep;
                break;
            case VK_DOWN:
                dy = kStep;
                break;
            case VK_RETURN:
                done = true;
                return true;
            case VK_ESCAPE:
                if (t->minimized)
                    MoveIcon(t, iconStart);
                else
                    SetWindowRect(t, start, true);
                done = true;
                return true;
            default:
                return true;
        }
        if (t->minimized) {
            // An icon moves on the desktop.
            const gfx::Point at = IconOrigin(t);
            MoveIcon(t, {at.x + dx, at.y + dy});
            return true;
        }
        gfx::Rect r = t->rect;
        if (sizing) {
            // A window may answer with a maximum below its minimum; the upper bound is then raised
            // to the lower, because std::clamp needs them in order. With a minimum of 120, width
            // 124 less 8 becomes 120.
            auto limit = [](int size, int lo, int hi) {
                return std::clamp(size, lo, std::max(lo, hi));
            };
            r.right = r.left + limit(r.Width() + dx, mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x);
            r.bottom = r.top + limit(r.Height() + dy, mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y);
        } else {
            r = CaptionReachable(r, dx, dy);
        }
        SetWindowRect(t, r, true);
        return true;
    });
}

void BeginDrag(Window* w, int hit) {
    const HWND hwnd = H(w);
    Layer& l = L();
    // Needs the left button still held; otherwise no release would follow to end the drag.
    if (w->parent || !(l.input.buttons & host::kButtonLeft)) return;
    if (w->minimized) {
        // An icon: dragged it moves, released where it was pressed it drops
        // its system menu (input.cpp).
        l.drag.mode = DragState::Mode::Icon;
        l.drag.moved = false;
        const gfx::Point at = IconOrigin(w);
        // An empty rectangle: for an icon only the starting position matters.
        l.drag.rect = {at.x, at.y, at.x, at.y};
        l.drag.window = w;
        l.drag.hit = hit;
        l.drag.start = l.input.mouse;
        return;
    }
    // Tested before the maximized case, so the boxes still work on a maximized window, which can't
    // be moved or sized.
    if (hit == HTMINBUTTON || hit == HTMAXBUTTON) {
        // Held down, the box is drawn pressed; releasing the button on it
        // carries it out (input.cpp).
        l.drag.mode = DragState::Mode::Box;
        w->pressedBox = hit;
        w->frameDirty = true;
    } else if (w->maximized) {
        return;
    } else if (hit == HTCAPTION) {
        l.drag.mode = DragState::Mode::Move;
    } else if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT && (w->style & WS_THICKFRAME)) {
        l.drag.mode = DragState::Mode::Size;
        // The limits are fetched once at the start of the drag. The handler may destroy the
        // window, hence the check before w is used again.
        l.drag.limits = QueryMinMax(w);
        if (!W(hwnd)) return;
    } else {
        return;
    }
    l.drag.window = w;
    l.drag.hit = hit;
    // The mouse position and the rectangle are recorded together, so that later movement can be
    // measured from the same start.
    l.drag.start = l.input.mouse;
    l.drag.rect = w->rect;
}

}  // namespace win
