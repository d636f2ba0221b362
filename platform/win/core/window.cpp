// Window classes, creating and destroying windows, their texts, ids and data.
#include <algorithm>
#include <cstring>

#include "platform/win/core/core.h"
#include "platform/win/core/resource.h"

namespace win {

namespace {

// Folding covers the letters A to Z only, so "BUTTON" matches "button" while the bytes of a
// multi-byte UTF-8 character must be equal.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// A resource number must be told apart before the pointer is read as text, since it is no address.
// Null would pass IS_INTRESOURCE too (0 >> 16 is 0), which is why it is tested first and gives an
// empty name.
std::string NameOf(const char* name) {
    if (!name) return {};
    if (IS_INTRESOURCE(name)) return ResourceName(int(reinterpret_cast<uintptr_t>(name)));
    return name;
}

// The shared pointer keeps the class record alive for the caller, and for each window created from
// it, independently of the class list.
std::shared_ptr<WindowClass> FindClass(const char* name) {
    if (!name) return nullptr;
    std::string n = NameOf(name);
    for (auto& c : L().windows.classes)
        if (SameName(c->name, n)) return c;
    return nullptr;
}

}  // namespace

// ---- Classes -------------------------------------------------------------------------

ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpfnWndProc || !wc->lpszClassName) return 0;
    // A name already taken, in whatever ASCII case, fails here and leaves the existing class
    // untouched.
    if (FindClass(wc->lpszClassName)) return 0;
    auto c = std::make_shared<WindowClass>();
    c->name = NameOf(wc->lpszClassName);
    if (c->name.empty()) return 0;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    // Negative sizes count as none. CreateWindowEx casts wndExtra to size_t, where a negative
    // value would turn into a huge allocation.
    c->clsExtra = std::max(0, wc->cbClsExtra);
    c->wndExtra = std::max(0, wc->cbWndExtra);
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    c->menuName = NameOf(wc->lpszMenuName);
    L().windows.classes.push_back(c);
    // The class is already in the list here, so the first one registered gets 0xC001 and 0 stays
    // free to mean failure.
    return ATOM(0xC000 + L().windows.classes.size());
}

BOOL UnregisterClass(const char* className, HINSTANCE) {
    auto c = FindClass(className);
    if (!c) return FALSE;
    // ForEach gets no signal to stop early, so the flag accumulates over the windows and one user
    // of the class is enough to refuse.
    bool used = false;
    L().windows.ForEach([&](const Window* w) { used = used || w->cls == c; });
    if (used) return FALSE;
    auto& v = L().windows.classes;
    v.erase(std::find(v.begin(), v.end(), c));
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, const char* className, WNDCLASS* out) {
    // Built-in classes register themselves through the registrars, so these must run before the
    // search; a program can then ask for a control class before it has created a window.
    RunRegistrars();
    auto c = FindClass(className);
    if (!c) return FALSE;
    // A null out turns the call into a plain test of whether the class exists.
    if (out) {
        out->style = c->style;
        out->lpfnWndProc = c->proc;
        out->cbClsExtra = c->clsExtra;
        out->cbWndExtra = c->wndExtra;
        out->hInstance = c->instance;
        out->hIcon = c->icon;
        out->hCursor = c->cursor;
        out->hbrBackground = c->background;
        out->lpszMenuName = nullptr;
        // The caller's own pointer comes back, not the stored name, so it lives as long as the
        // caller's string does and keeps the caller's spelling.
        out->lpszClassName = className;
    }
    return TRUE;
}

int GetClassName(HWND hwnd, char* buffer, int maxChars) {
    Window* w = W(hwnd);
    if (!w) return 0;
    int copied = 0;
    CopyChars(w->cls->name, buffer, maxChars, &copied);
    return copied;
}

// ---- Creating ---------------------------------------------------------------------------

namespace {

// Where CW_USEDEFAULT puts a top-level window: the first overlapped window
// fills most of the screen, the others cascade down from below its menu bar.
void DefaultPlacement(Window* w, int& x, int& y, int& cx, int& cy, bool defPos, bool defSize) {
    Layer& l = L();
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    const bool overlapped = !(w->style & (WS_POPUP | WS_CHILD));
    // The large first placement is used up only by an overlapped window that leaves its position
    // to the layer; one with a position of its own leaves it for a later window.
    const bool first = overlapped && !l.windows.placedFirstOverlapped && defPos;
    if (first) l.windows.placedFirstOverlapped = true;
    if (defPos) {
        if (first) {
            x = 0;
            y = 0;
        } else {
            // The cascade starts below the caption and menu bar of a main
            // window at the top of the screen, and each step clears a caption
            // and a menu bar, so a popup never hides the menu of the window
            // cascaded before it.
            const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) + 6;
            const int top = GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) +
                            GetSystemMetrics(SM_CYMENU) + 8;
            // The cascade returns to its start after ten windows. With a step of 40, k = 2 gives x
            // = 32 + 80 = 112, and the eleventh window is back at x = 32.
            const int k = l.windows.cascade++ % 10;
            x = 32 + k * step;
            y = top + k * step;
        }
    }
    // The size comes after the position because the limits below use x and y, whether chosen above
    // or given by the caller.
    if (defSize) {
        if (first) {
            cx = sw - sw / 8;
            cy = sh - sh / 8;
        } else {
            cx = sw * 3 / 4;
            cy = sh * 3 / 4;
            // The width shrinks to what is left beside x, but not below a quarter of the screen.
            // On a screen 800 wide, x = 232 cuts 600 to 568, while x = 700 leaves 100 and so gives
            // 200.
            cx = std::max(std::min(cx, sw - x), sw / 4);
            cy = std::max(std::min(cy, sh - y), sh / 4);
        }
    }
}

// Frees the records of w and its descendants; their handles are refused from now on.
void DestroyRecords(Window* w) {
    Layer& l = L();
    // The recursion frees the child records while this list still holds their pointers; the list
    // is emptied right after so that none is followed again. The caller must already have taken w
    // itself out of its parent's list or the z-order.
    for (Window* c : w->children) DestroyRecords(c);
    w->children.clear();
    // Contexts still held on the window draw nowhere from now on.
    l.gdi.dcs.ForEach([&](DeviceContext* dc) {
        if (dc->kind == DeviceContext::Kind::Window && dc->window == w) {
            dc->window = nullptr;
            // The context stays a valid record with a target to draw to, so a program that still
            // holds it can go on calling and release it later.
            dc->target = &l.windows.nowhere;
            dc->clip = Region();
        }
    });
    // This ends the record itself: w must not be used after it.
    l.windows.Remove(ValueOf(w->handle));
}

// Goes parent first. A procedure may destroy any window while it handles the message, so the walk
// holds handles instead of record pointers and looks each one up again before going on.
void SendDestroy(HWND hwnd) {
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    if (Window* w = W(hwnd))
        for (HWND c : Handles(w->children))
            if (W(c)) SendDestroy(c);
}

}  // namespace

// The reverse order of SendDestroy: children hear WM_NCDESTROY before their parent, so a parent
// can keep what its children use until its own message.
void SendNcDestroy(HWND hwnd) {
    if (Window* w = W(hwnd))
        for (HWND c : Handles(w->children))
            if (W(c)) SendNcDestroy(c);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
}

namespace {

// Counts the tree's own root as inside, unlike IsChild. It follows parent links and not owner
// links, so an owned popup is not part of its owner's tree.
bool Contains(const Window* tree, const Window* w) {
    for (; w; w = w->parent)
        if (w == tree) return true;
    return false;
}

}  // namespace

HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                  void* param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId,
                          instance, param);
}

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parentHandle, HMENU menuOrId,
                    HINSTANCE instance, void* param) {
    EnsureScreen();
    // Must come before FindClass, or the first window of a program could not be of a built-in
    // control class.
    RunRegistrars();
    Layer& l = L();
    auto cls = FindClass(className);
    if (!cls) return nullptr;
    Window* parent = W(parentHandle);
    if ((style & WS_CHILD) && !parent) return nullptr;
    // A null handle is fine for a top-level window and means no owner. A handle the layer refuses
    // makes the call fail instead of quietly creating an unowned window.
    if (parentHandle && !parent) return nullptr;

    auto owned = std::make_unique<Window>();
    Window* w = owned.get();
    w->cls = cls;
    // The window gets its own copy of the procedure, so replacing it through GWL_WNDPROC affects
    // this window and not others of the class.
    w->proc = cls->proc;
    // These four bits are kept as separate state, which StyleBits merges back in for GWL_STYLE.
    // The window therefore starts hidden and is shown at the end, once it has been told of its
    // creation.
    w->style = style & ~(WS_VISIBLE | WS_DISABLED | WS_MAXIMIZE | WS_MINIMIZE);
    w->exStyle = exStyle;
    w->text = windowName ? windowName : "";
    w->instance = instance;
    w->extra.assign(size_t(cls->wndExtra), 0);
    w->enabled = !(style & WS_DISABLED);
    bool defSize = false;
    if (style & WS_CHILD) {
        w->parent = parent;
        w->id = int(reinterpret_cast<intptr_t>(menuOrId));
        // CW_USEDEFAULT in x decides for both coordinates, and in width for both sizes; y and
        // height are then ignored. A child gets zeros, with no cascade.
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) width = height = 0;
    } else {
        w->owner = TopLevel(parent);
        w->menu = menuOrId;
        // The class menu is a fallback: a menu passed by the caller wins, and without the load
        // hook the window simply has none.
        if (!w->menu && !cls->menuName.empty() && l.menuHooks.load)
            w->menu = l.menuHooks.load(instance, cls->menuName.c_str());
        const bool defPos = x == CW_USEDEFAULT;
        defSize = width == CW_USEDEFAULT;
        DefaultPlacement(w, x, y, width, height, defPos, defSize);
    }
    // A negative width or height counts as 0, so the rectangle can be empty but not inverted.
    w->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};

    // Ownership passes to the window table here and w stays as a plain pointer to the record.
    // Messages need the handle, so none can be sent to the window before this point.
    const HWND hwnd = HandleOf<HWND>(l.windows.Add(std::move(owned)));
    w->handle = hwnd;
    if (w->parent) {
        w->parent->children.push_back(w);
    } else {
        l.windows.zorder.push_back(w);
        BringToTop(w);
        // The minimum tracking size also holds for a size the layer chose.
        MINMAXINFO mm = QueryMinMax(w);
        // The window procedure has just run and may have destroyed the window, which would leave w
        // dangling. The same test follows the later messages for the same reason.
        if (!W(hwnd)) return nullptr;
        // A size given by the caller is taken as it is, even below the minimum.
        if (defSize) {
            w->rect.right = w->rect.left + std::max(w->Width(), mm.ptMinTrackSize.x);
            w->rect.bottom = w->rect.top + std::max(w->Height(), mm.ptMinTrackSize.y);
        }
        UpdateMenuHeight(w);
    }

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parentHandle;
    // The struct carries the size and position actually chosen, not CW_USEDEFAULT, but the style
    // as the caller passed it, WS_VISIBLE included. It lives on the stack, so a procedure must not
    // keep the pointer after the message.
    cs.cx = w->Width();
    cs.cy = w->Height();
    cs.x = x;
    cs.y = y;
    cs.style = style;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // Creation is refused by 0 from WM_NCCREATE, in which case WM_CREATE is not sent, or by -1
    // from WM_CREATE. DestroyWindow then cleans up, sending the destroy messages too; if the
    // procedure already destroyed the window, the refused handle makes that call harmless.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
        SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!W(hwnd)) return nullptr;
    gfx::Rect c = ClientRect(w);
    // The client size is packed as width low, height high: 300 by 200 gives 0x00C8012C.
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(unsigned(c.right), unsigned(c.bottom)));
    if (!W(hwnd)) return nullptr;
    // Both cases give the corner of the client area, not of the frame: in the parent's client
    // coordinates for a child, on the screen for a top-level window.
    gfx::Point o =
        w->parent ? gfx::Point{w->rect.left + NonClient(w).left, w->rect.top + NonClient(w).top}
                  : ScreenClientOrigin(w);
    // Each coordinate keeps 16 bits, so -5 travels as 0xFFFB and must be read with GET_X_LPARAM or
    // GET_Y_LPARAM to come back negative.
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(unsigned(o.x), unsigned(o.y)));
    if (!W(hwnd)) return nullptr;
    // The program's main window names the host window.
    if (!w->parent && !w->owner && !(style & WS_POPUP) && l.screen && !w->text.empty())
        l.screen->SetTitle(w->text);
    // For a top-level window WS_MINIMIZE wins over WS_MAXIMIZE. A child skips both minimize cases
    // and goes on to the tests for WS_MAXIMIZE and WS_VISIBLE.
    if ((style & WS_MINIMIZE) && !w->parent && (style & WS_VISIBLE)) {
        ShowWindow(hwnd, SW_SHOWMINIMIZED);
    } else if ((style & WS_MINIMIZE) && !w->parent) {
        // Minimized and hidden: showing it shows its icon.
        w->minimized = true;
        w->iconSlot = FreeIconSlot();
    } else if (style & WS_MAXIMIZE) {
        ShowWindow(hwnd, (style & WS_VISIBLE) ? SW_SHOWMAXIMIZED : SW_MAXIMIZE);
    } else if (style & WS_VISIBLE) {
        ShowWindow(hwnd, SW_SHOW);
    }
    // Showing the window runs its procedure again, so it may be gone by now.
    return W(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    Layer& l = L();
    if (!w->parent) {
        // Owned windows go first.
        std::vector<HWND> owned;
        // The handles are collected first because each DestroyWindow below changes the z-order
        // list. One that falls along with an earlier one is refused and does no harm.
        for (Window* t : l.windows.zorder)
            if (t->owner == w) owned.push_back(H(t));
        for (HWND t : owned) DestroyWindow(t);
        // A procedure that ran above may have destroyed this window as well; the caller's wish is
        // then fulfilled, hence TRUE.
        if (!W(hwnd)) return TRUE;
    }
    if (w->visible || w->iconShown) ShowWindow(hwnd, SW_HIDE);
    if (!W(hwnd)) return TRUE;
    // Focus, capture, activation and a drag in progress are given up while the record still
    // exists, since the layer holds them as plain pointers into the tree about to go.
    if (l.input.focus && Contains(w, l.input.focus)) SetFocus(nullptr);
    if (l.input.capture && Contains(w, l.input.capture)) ReleaseCapture();
    if (l.input.active == w) ActivateNext(w);
    if (l.drag.window && Contains(w, l.drag.window)) {
        l.drag.mode = DragState::Mode::None;
        l.drag.window = nullptr;
    }
    SendDestroy(hwnd);
    if (!W(hwnd)) return TRUE;
    SendNcDestroy(hwnd);
    if (!W(hwnd)) return TRUE;
    // The menu goes after WM_NCDESTROY, so the procedure can still use it in its last messages. A
    // program that wants to keep it must detach it with SetMenu(hwnd, nullptr) before then.
    if (!w->parent && w->menu && l.menuHooks.destroy) l.menuHooks.destroy(w->menu);
    w->menu = nullptr;
    // Out of the tree, out of the queue.
    if (w->parent) {
        // The parent must forget the child before the record is freed, or its list would keep a
        // dangling pointer.
        auto& sib = w->parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
    } else {
        SyncStores();
        l.windows.zorder.erase(std::remove(l.windows.zorder.begin(), l.windows.zorder.end(), w),
                               l.windows.zorder.end());
        LayoutChanged();
        // The owned windows were destroyed above, but a procedure may have created another one
        // since. Such a window stays and loses its owner instead of pointing to a freed record.
        for (Window* t : l.windows.zorder)
            if (t->owner == w) t->owner = nullptr;
    }
    // Procedures that ran after ActivateNext may have made this window active again.
    if (l.input.active == w) l.input.active = nullptr;
    DestroyRecords(w);
    // This has to follow DestroyRecords, because a message is dropped when its handle is no longer
    // known. Messages posted with a null hwnd belong to the loop and stay.
    std::erase_if(l.messages.queue, [&](const MSG& m) { return m.hwnd && !W(m.hwnd); });
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    return W(hwnd) ? TRUE : FALSE;
}

// ---- Relations ---------------------------------------------------------------------------

HWND GetParent(HWND hwnd) {
    Window* w = W(hwnd);
    if (!w) return nullptr;
    return H(w->parent ? w->parent : w->owner);
}

HWND GetTopLevel(HWND hwnd) {
    return H(TopLevel(W(hwnd)));
}

BOOL IsChild(HWND parent, HWND hwnd) {
    Window* p = W(parent);
    Window* w = W(hwnd);
    if (!p || !w) return FALSE;
    // The walk starts at the parent, so a window is not its own child, and a popup is not a child
    // of its owner.
    for (Window* a = w->parent; a; a = a->parent)
        if (a == p) return TRUE;
    return FALSE;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = W(hwnd);
    if (!w) return nullptr;
    // The siblings of a top-level window are all top-level windows, whoever owns them, in the
    // order of the z-order list.
    const std::vector<Window*>& sib = w->parent ? w->parent->children : L().windows.zorder;
    auto it = std::find(sib.begin(), sib.end(), w);
    switch (relation) {
        case GW_CHILD:
            return w->children.empty() ? nullptr : H(w->children.front());
        case GW_OWNER:
            return H(w->owner);
        case GW_HWNDFIRST:
            return sib.empty() ? nullptr : H(sib.front());
        case GW_HWNDLAST:
            return sib.empty() ? nullptr : H(sib.back());
        case GW_HWNDNEXT:
            return (it == sib.end() || it + 1 == sib.end()) ? nullptr : H(*(it + 1));
        case GW_HWNDPREV:
            return (it == sib.begin() || it == sib.end()) ? nullptr : H(*(it - 1));
        default:
            return nullptr;
    }
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = W(hwnd);
    // A top-level window gives 0 even if an id was stored on it through GWL_ID.
    return (w && w->parent) ? w->id : 0;
}

HWND GetDlgItem(HWND parent, int id) {
    Window* p = W(parent);
    if (!p) return nullptr;
    // Looks at direct children only; where several share an id, the first in the list wins.
    for (Window* c : p->children)
        if (c->id == id) return H(c);
    return nullptr;
}

// ---- Text --------------------------------------------------------------------------------

BOOL SetWindowText(HWND hwnd, const char* text) {
    if (!W(hwnd)) return FALSE;
    // The text goes through the window procedure, so a control can react to or refuse the change.
    // Null is sent as an empty string.
    return BOOL(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

int GetWindowText(HWND hwnd, char* buffer, int maxChars) {
    if (!buffer || maxChars <= 0) return 0;
    // Cleared first, so the caller finds an empty string even when the handle is refused or the
    // procedure writes nothing.
    buffer[0] = '\0';
    if (!W(hwnd)) return 0;
    return int(SendMessage(hwnd, WM_GETTEXT, WPARAM(maxChars), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
    if (!W(hwnd)) return 0;
    return int(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

std::string GetWindowTextString(HWND hwnd) {
    int n = GetWindowTextLength(hwnd);
    // The length is in characters, the buffer in bytes: 5 characters and the terminator take up to
    // 6 * 4 = 24 bytes. The string is cut afterwards to the bytes really written.
    std::string buf(size_t(n + 1) * kMaxUtf8Bytes, '\0');
    GetWindowText(hwnd, buf.data(), n + 1);
    buf.resize(std::strlen(buf.c_str()));
    return buf;
}

// ---- Data --------------------------------------------------------------------------------

namespace {

// Testing the sign first keeps a negative index from becoming a huge size_t. With 8 extra bytes, a
// LONG fits at 4 (4 + 4 = 8) but not at 5.
bool ExtraSlot(Window* w, int index, size_t size) {
    return index >= 0 && size_t(index) + size <= w->extra.size();
}

DWORD StyleBits(const Window* w) {
    DWORD s = w->style;
    // A window shown as an icon counts as visible, although its visible flag may be off.
    if (w->visible || w->iconShown) s |= WS_VISIBLE;
    if (!w->enabled) s |= WS_DISABLED;
    if (w->maximized) s |= WS_MAXIMIZE;
    if (w->minimized) s |= WS_MINIMIZE;
    return s;
}

}  // namespace

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    Window* w = W(hwnd);
    if (!w) return 0;
    switch (index) {
        case GWL_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w->proc);
        case GWL_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(w->instance);
        case GWL_HWNDPARENT:
            return reinterpret_cast<LONG_PTR>(H(w->parent ? w->parent : w->owner));
        case GWL_STYLE:
            return LONG_PTR(StyleBits(w));
        case GWL_EXSTYLE:
            return LONG_PTR(w->exStyle);
        case GWL_USERDATA:
            return w->userData;
        case GWL_ID:
            return w->id;
        default:
            break;
    }
    // An index that is no GWL_ value is an offset into the extra bytes. The wide read is tried
    // first: with 12 extra bytes and 8-byte pointers, offset 4 reads 8 bytes, while offset 8 has
    // room for a LONG only. memcpy is used because the offset need not be aligned.
    if (ExtraSlot(w, index, sizeof(LONG_PTR))) {
        LONG_PTR v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
    }
    if (ExtraSlot(w, index, sizeof(LONG))) {
        LONG v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
    }
    return 0;
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    Window* w = W(hwnd);
    if (!w) return 0;
    // Read before anything changes, with the same rules for the index, so the result matches what
    // GetWindowLongPtr would have returned.
    LONG_PTR old = GetWindowLongPtr(hwnd, index);
    switch (index) {
        case GWL_WNDPROC:
            // A null procedure is ignored, so a window keeps one that can be called.
            if (value) w->proc = reinterpret_cast<WNDPROC>(value);
            return old;
        case GWL_STYLE: {
            // Visibility, enabling, maximizing and minimizing have their own calls.
            const DWORD keep = WS_VISIBLE | WS_DISABLED | WS_MAXIMIZE | WS_MINIMIZE;
            // State bits in the value are dropped: setting WS_VISIBLE here does not show the
            // window, and leaving it out does not hide it.
            w->style = DWORD(value) & ~keep;
            w->frameDirty = true;
            return old;
        }
        case GWL_EXSTYLE:
            w->exStyle = DWORD(value);
            return old;
        case GWL_USERDATA:
            w->userData = value;
            return old;
        case GWL_ID:
            w->id = int(value);
            return old;
        case GWL_HINSTANCE:
            w->instance = reinterpret_cast<HINSTANCE>(value);
            return old;
        default:
            break;
    }
    if (ExtraSlot(w, index, sizeof(LONG_PTR))) {
        std::memcpy(w->extra.data() + index, &value, sizeof value);
    } else if (ExtraSlot(w, index, sizeof(LONG))) {
        LONG v = LONG(value);
        std::memcpy(w->extra.data() + index, &v, sizeof v);
    }
    return old;
}

LONG GetWindowLong(HWND hwnd, int index) {
    Window* w = W(hwnd);
    // An offset is handled here and not passed on, because GetWindowLongPtr would read a
    // pointer-sized value where one fits and so mix two neighbouring LONGs, such as those at 0 and
    // 4.
    if (w && index >= 0) {
        if (!ExtraSlot(w, index, sizeof(LONG))) return 0;
        LONG v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
    }
    return LONG(GetWindowLongPtr(hwnd, index));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    Window* w = W(hwnd);
    // Writes exactly four bytes, so with LONGs at 0 and 4 a store at 0 leaves the other alone;
    // SetWindowLongPtr could overwrite both.
    if (w && index >= 0) {
        if (!ExtraSlot(w, index, sizeof(LONG))) return 0;
        LONG old;
        std::memcpy(&old, w->extra.data() + index, sizeof old);
        std::memcpy(w->extra.data() + index, &value, sizeof value);
        return old;
    }
    return LONG(SetWindowLongPtr(hwnd, index, value));
}

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = W(hwnd);
    // Words exist in the extra bytes only; the negative GWL_ indices are refused by ExtraSlot.
    if (!w || !ExtraSlot(w, index, sizeof(WORD))) return 0;
    WORD v;
    std::memcpy(&v, w->extra.data() + index, sizeof v);
    return v;
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = W(hwnd);
    if (!w || !ExtraSlot(w, index, sizeof(WORD))) return 0;
    WORD old;
    std::memcpy(&old, w->extra.data() + index, sizeof old);
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    return old;
}

BOOL SetProp(HWND hwnd, const char* name, LONG_PTR value) {
    Window* w = W(hwnd);
    if (!w || !name) return FALSE;
    w->props[name] = value;
    return TRUE;
}

LONG_PTR GetProp(HWND hwnd, const char* name) {
    Window* w = W(hwnd);
    if (!w || !name) return 0;
    auto it = w->props.find(name);
    // A missing property and one stored as 0 look the same to the caller.
    return it == w->props.end() ? 0 : it->second;
}

LONG_PTR RemoveProp(HWND hwnd, const char* name) {
    Window* w = W(hwnd);
    if (!w || !name) return 0;
    auto it = w->props.find(name);
    if (it == w->props.end()) return 0;
    LONG_PTR v = it->second;
    w->props.erase(it);
    return v;
}

// Keys are compared by address, so a class needs one fixed object as its key. The window keeps
// ownership: the pointer is good until the state is replaced or removed, or the window goes.
WindowState* FindWindowState(HWND hwnd, const void* key) {
    Window* w = W(hwnd);
    if (!w) return nullptr;
    for (auto& [k, state] : w->states)
        if (k == key) return state.get();
    return nullptr;
}

WindowState* SetWindowState(HWND hwnd, const void* key, std::unique_ptr<WindowState> state) {
    Window* w = W(hwnd);
    if (!w) return nullptr;
    for (auto& [k, s] : w->states)
        if (k == key) {
            // Replacing destroys the former state at once, so pointers taken earlier from
            // FindWindowState under this key are dead after it.
            s = std::move(state);
            return s.get();
        }
    w->states.emplace_back(key, std::move(state));
    return w->states.back().second.get();
}

void RemoveWindowState(HWND hwnd, const void* key) {
    if (Window* w = W(hwnd))
        std::erase_if(w->states, [key](const auto& p) { return p.first == key; });
}

// ---- Menus on windows ------------------------------------------------------------------

HMENU GetMenu(HWND hwnd) {
    Window* w = W(hwnd);
    // A child has an id in place of a menu, so it gives null here, and SetMenu refuses it.
    return (w && !w->parent) ? w->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    Window* w = W(hwnd);
    if (!w || w->parent) return FALSE;
    // Null is allowed and takes the bar away. The menu is stored first so that DrawMenuBar lays
    // out the frame for the new one.
    w->menu = menu;
    DrawMenuBar(hwnd);
    return TRUE;
}

RECT GetMenuBarRect(HWND hwnd) {
    Window* w = W(hwnd);
    if (!w || w->parent || !w->menu) return {};
    const int f = FrameWidth(w);
    // The bar lies below the frame and, where there is one, the caption. With a frame of 4, a
    // caption of 20, a bar of 18 and a window 300 wide, the result is left 4, top 24, right 296,
    // bottom 42.
    const int top = f + (HasCaption(w) ? GetSystemMetrics(SM_CYCAPTION) : 0);
    return {f, top, w->Width() - f, top + w->menuHeight};
}

}  // namespace win
