// The user's input: events of the screen host become messages to windows,
// and mouse drags on a frame move or size the window.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/host/picture.h"
#include "platform/win/core/core.h"

namespace win {

namespace {

UINT VirtualKey(host::Key k) {
    using host::Key;
    if (k >= Key::A && k <= Key::Z) return 'A' + UINT(k) - UINT(Key::A);
    if (k >= Key::Num0 && k <= Key::Num9) return '0' + UINT(k) - UINT(Key::Num0);
    if (k >= Key::F1 && k <= Key::F12) return VK_F1 + UINT(k) - UINT(Key::F1);
    switch (k) {
        case Key::Esc:
            return VK_ESCAPE;
        case Key::Enter:
            return VK_RETURN;
        case Key::Tab:
            return VK_TAB;
        case Key::Backspace:
            return VK_BACK;
        case Key::Space:
            return VK_SPACE;
        case Key::Up:
            return VK_UP;
        case Key::Down:
            return VK_DOWN;
        case Key::Left:
            return VK_LEFT;
        case Key::Right:
            return VK_RIGHT;
        case Key::Home:
            return VK_HOME;
        case Key::End:
            return VK_END;
        case Key::PgUp:
            return VK_PRIOR;
        case Key::PgDn:
            return VK_NEXT;
        case Key::Ins:
            return VK_INSERT;
        case Key::Del:
            return VK_DELETE;
        case Key::Shift:
            return VK_SHIFT;
        case Key::Ctrl:
            return VK_CONTROL;
        case Key::Alt:
            return VK_MENU;
        case Key::Minus:
            return VK_OEM_MINUS;
        case Key::Equals:
            return VK_OEM_PLUS;
        case Key::Comma:
            return VK_OEM_COMMA;
        case Key::Period:
            return VK_OEM_PERIOD;
        case Key::Slash:
            return VK_OEM_2;
        case Key::Semicolon:
            return VK_OEM_1;
        case Key::Quote:
            return VK_OEM_7;
        case Key::LeftBracket:
            return VK_OEM_4;
        case Key::RightBracket:
            return VK_OEM_6;
        case Key::Backslash:
            return VK_OEM_5;
        case Key::Backquote:
            return VK_OEM_3;
        default:
            return 0;
    }
}

WPARAM MouseKeys() {
    Layer& l = L();
    WPARAM k = 0;
    if (l.input.buttons & host::kButtonLeft) k |= MK_LBUTTON;
    if (l.input.buttons & host::kButtonRight) k |= MK_RBUTTON;
    if (l.input.buttons & host::kButtonMiddle) k |= MK_MBUTTON;
    if (l.input.mods & host::kModShift) k |= MK_SHIFT;
    if (l.input.mods & host::kModCtrl) k |= MK_CONTROL;
    return k;
}

// A mouse message's coordinate: the distance from the client origin, held to
// what its 16 bits can carry, so a point far off stays far off.
unsigned MouseCoordinate(int screen, int origin) {
    const int64_t d = std::clamp<int64_t>(int64_t(screen) - origin, INT16_MIN, INT16_MAX);
    return unsigned(uint16_t(int16_t(d)));
}

LPARAM ClientPoint(Window* w, gfx::Point screen) {
    gfx::Point o = ScreenClientOrigin(w);
    return MAKELPARAM(MouseCoordinate(screen.x, o.x), MouseCoordinate(screen.y, o.y));
}

uint8_t ButtonBit(host::MouseButton b) {
    switch (b) {
        case host::MouseButton::Left:
            return host::kButtonLeft;
        case host::MouseButton::Right:
            return host::kButtonRight;
        case host::MouseButton::Middle:
            return host::kButtonMiddle;
        default:
            return 0;
    }
}

UINT ButtonMessage(host::MouseButton b, bool down, bool dbl) {
    UINT base = b == host::MouseButton::Left    ? WM_LBUTTONDOWN
                : b == host::MouseButton::Right ? WM_RBUTTONDOWN
                                                : WM_MBUTTONDOWN;
    if (!down) return base + 1;
    return dbl ? base + 2 : base;
}

// The client window under a screen point, or null when the point is on a
// frame or on a disabled window.
Window* ClientTarget(Window* top, gfx::Point p) {
    if (top->minimized) return nullptr;  // an icon has no client area
    Window* w = WindowAt(p);
    if (!w || TopLevel(w) != top) return nullptr;
    gfx::Point o = ScreenClientOrigin(w);
    if (!ClientRect(w).Offset(o.x, o.y).Contains(p.x, p.y)) return nullptr;
    return EnabledChain(w) ? w : nullptr;
}

void PostMouse(Window* w, UINT msg, gfx::Point p) {
    Layer& l = L();
    // Moves that have not been handled yet are replaced by the newer one.
    if (msg == WM_MOUSEMOVE && !l.messages.queue.empty() &&
        l.messages.queue.back().message == WM_MOUSEMOVE && l.messages.queue.back().hwnd == H(w)) {
        l.messages.queue.pop_back();
    }
    PostInternal(w, msg, MouseKeys(), ClientPoint(w, p));
}

void DragTo(gfx::Point p) {
    Layer& l = L();
    Window* w = l.drag.window;
    if (!w) {
        l.drag.mode = DragState::Mode::None;
        return;
    }
    // In 64 bits: the mouse may be anywhere an int reaches.
    const int64_t dx = int64_t(p.x) - l.drag.start.x, dy = int64_t(p.y) - l.drag.start.y;
    if (l.drag.mode == DragState::Mode::Icon) {
        // Within a double click's slack the icon stays: a click, not a move.
        const int slack = GetSystemMetrics(SM_CXDOUBLECLK);
        const int64_t dx = int64_t(p.x) - l.drag.start.x, dy = int64_t(p.y) - l.drag.start.y;
        l.drag.moved = l.drag.moved || dx > slack || dx < -slack || dy > slack || dy < -slack;
        if (l.drag.moved)
            MoveIcon(w, {int(std::clamp<int64_t>(l.drag.rect.left + dx, INT16_MIN, INT16_MAX)),
                         int(std::clamp<int64_t>(l.drag.rect.top + dy, INT16_MIN, INT16_MAX))});
        return;
    }
    if (l.drag.mode == DragState::Mode::Box) {
        // The box shows pressed while the mouse is on it.
        const int pressed = HitTest(w, p) == l.drag.hit ? l.drag.hit : 0;
        if (pressed != w->pressedBox) {
            w->pressedBox = pressed;
            w->frameDirty = true;
        }
        return;
    }
    gfx::Rect r = l.drag.rect;
    if (l.drag.mode == DragState::Mode::Move) {
        SetWindowRect(w, CaptionReachable(r, dx, dy), true);
        return;
    }
    const MINMAXINFO& mm = l.drag.limits;
    const int h = l.drag.hit;
    const bool left = h == HTLEFT || h == HTTOPLEFT || h == HTBOTTOMLEFT;
    const bool right = h == HTRIGHT || h == HTTOPRIGHT || h == HTBOTTOMRIGHT;
    const bool top = h == HTTOP || h == HTTOPLEFT || h == HTTOPRIGHT;
    const bool bottom = h == HTBOTTOM || h == HTBOTTOMLEFT || h == HTBOTTOMRIGHT;
    auto limit = [](int64_t size, int lo, int hi) {
        return int(std::clamp<int64_t>(size, lo, std::max(lo, hi)));
    };
    if (left) r.left = r.right - limit(r.Width() - dx, mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x);
    if (right) r.right = r.left + limit(r.Width() + dx, mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x);
    if (top) r.top = r.bottom - limit(r.Height() - dy, mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y);
    if (bottom) r.bottom = r.top + limit(r.Height() + dy, mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y);
    SetWindowRect(w, r, true);
}

void MouseDown(const host::Event& e) {
    Layer& l = L();
    const gfx::Point p{e.x, e.y};
    const bool dbl = e.clicks >= 2;
    if (Window* c = l.input.capture) {
        const int hit =
            dbl && e.button == host::MouseButton::Left && !c->parent ? HitTest(c, p) : HTNOWHERE;
        if (hit == HTSYSMENU || (hit == HTCAPTION && c->minimized)) {
            // The second press of a double click on the system box or an
            // icon, while the press before it holds the system menu open.
            PostInternal(c, WM_NCLBUTTONDBLCLK, WPARAM(hit),
                         MAKELPARAM(unsigned(p.x) & 0xFFFF, unsigned(p.y) & 0xFFFF));
            return;
        }
        const bool useDbl = dbl && (c->cls->style & CS_DBLCLKS);
        PostMouse(c, ButtonMessage(e.button, true, useDbl), p);
        return;
    }
    Window* top = TopLevelAt(p);
    if (!top) return;
    if (!top->enabled) {
        // A modal window is open: it comes forward instead.
        if (Window* a = l.input.active) BringToTop(a);
        MessageBeep(0);
        return;
    }
    const HWND htop = H(top);
    if (top != l.input.active && !(top->exStyle & WS_EX_NOACTIVATE)) Activate(top, WA_CLICKACTIVE);
    if (!W(htop)) return;
    const int hit = HitTest(top, p);
    if (hit != HTCLIENT) {
        if (e.button == host::MouseButton::Left)
            PostInternal(top, dbl ? WM_NCLBUTTONDBLCLK : WM_NCLBUTTONDOWN, WPARAM(hit),
                         MAKELPARAM(unsigned(p.x) & 0xFFFF, unsigned(p.y) & 0xFFFF));
        return;
    }
    Window* w = ClientTarget(top, p);
    if (!w) return;
    const bool useDbl = dbl && (w->cls->style & CS_DBLCLKS);
    PostMouse(w, ButtonMessage(e.button, true, useDbl), p);
}

void MouseUp(const host::Event& e) {
    Layer& l = L();
    const gfx::Point p{e.x, e.y};
    if (l.drag.mode != DragState::Mode::None && e.button == host::MouseButton::Left) {
        DragTo(p);
        if (Window* w = l.drag.window; w && l.drag.mode == DragState::Mode::Icon && !l.drag.moved) {
            PostInternal(w, WM_NCLBUTTONUP, WPARAM(HTCAPTION),
                         MAKELPARAM(unsigned(p.x) & 0xFFFF, unsigned(p.y) & 0xFFFF));
        } else if (w && l.drag.mode == DragState::Mode::Box) {
            // Released on the box it was pressed on: the box's command.
            if (w->pressedBox == HTMINBUTTON)
                PostInternal(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            else if (w->pressedBox == HTMAXBUTTON)
                PostInternal(w, WM_SYSCOMMAND, w->maximized ? SC_RESTORE : SC_MAXIMIZE, 0);
            w->pressedBox = 0;
            w->frameDirty = true;
        }
        l.drag.mode = DragState::Mode::None;
        l.drag.window = nullptr;
        return;
    }
    if (Window* c = l.input.capture) {
        PostMouse(c, ButtonMessage(e.button, false, false), p);
        return;
    }
    Window* top = TopLevelAt(p);
    if (!top || !top->enabled) return;
    if (Window* w = ClientTarget(top, p)) PostMouse(w, ButtonMessage(e.button, false, false), p);
}

void MouseMove(const host::Event& e) {
    Layer& l = L();
    const gfx::Point p{e.x, e.y};
    if (l.drag.mode != DragState::Mode::None) {
        if (e.buttons & host::kButtonLeft) {
            DragTo(p);
        } else {
            if (l.drag.window) l.drag.window->pressedBox = 0;
            l.drag.mode = DragState::Mode::None;
        }
        return;
    }
    if (Window* c = l.input.capture) {
        PostMouse(c, WM_MOUSEMOVE, p);
        return;
    }
    Window* top = TopLevelAt(p);
    if (!top || !top->enabled) return;
    if (Window* w = ClientTarget(top, p)) PostMouse(w, WM_MOUSEMOVE, p);
}

// The program's main window: the first window without owner or parent.
Window* MainWindow() {
    const std::vector<Window*> all = L().windows.ByAge();
    for (Window* w : all)
        if (!w->parent && !w->owner && !(w->style & WS_POPUP)) return w;
    for (Window* w : all)
        if (!w->parent && !w->owner) return w;
    return nullptr;
}

// The host window's title as the main window gives it.
void RestoreHostTitle() {
    Layer& l = L();
    if (!l.pictureNotice) return;
    l.pictureNotice = false;
    const Window* m = MainWindow();
    l.screen->SetTitle(m && !m->text.empty() ? m->text : l.title);
}

// The picture key: Print Screen (or Ctrl+Print Screen) pictures the whole
// screen, Alt+Print Screen the active window with its frame. The host title
// says where the picture went until the user's next key or click; nothing
// else changes, whether the write succeeds or not.
void TakePicture(uint8_t mods) {
    Layer& l = L();
    PaintFrames();
    Compose();
    const gfx::Bitmap& screen = l.screen->bitmap();
    gfx::Rect area = screen.bounds();
    const Window* named = MainWindow();
    if (mods & host::kModAlt) {
        const Window* top = l.input.active;
        while (top && top->parent) top = top->parent;
        if (top) {
            area = top->rect;
            named = top;
        }
    }
    std::string path, error;
    const std::string title = named ? named->text : l.title;
    if (host::SavePicture(screen, area, l.program, title, &path, &error)) {
        l.screen->SetTitle("Снимок экрана: " + path);
    } else {
        l.screen->SetTitle("Снимок экрана не записан: " + error);
        std::fprintf(stderr, "%s\n", error.c_str());
    }
    l.pictureNotice = true;
}

// Keys go to the focus, or without one to the active window: an icon then,
// which takes them as system keys.
Window* KeyTarget() {
    Layer& l = L();
    return l.input.focus ? l.input.focus : l.input.active;
}

void KeyDown(const host::Event& e) {
    Layer& l = L();
    if (e.key == host::Key::PrintScreen) {
        l.input.altAlone = false;
        TakePicture(e.mods);
        return;
    }
    RestoreHostTitle();
    const UINT vk = VirtualKey(e.key);
    l.input.altAlone = e.key == host::Key::Alt;
    Window* target = KeyTarget();
    if (!target) return;
    if (vk == 0) {
        // A key without a code of its own still types its characters.
        if (!e.text.empty()) {
            PostInternal(target, WM_KEYDOWN, 0, 1, ++l.messages.serial);
            l.messages.keyTexts.emplace_back(l.messages.serial, e.text);
        }
        return;
    }
    const bool alt = (e.mods & host::kModAlt) || e.key == host::Key::Alt;
    if (vk == VK_F6 && (alt || (e.mods & host::kModCtrl))) {
        // Moving between the program's windows is the window manager's:
        // no window sees these keys, whatever has the focus.
        SwitchWindow((e.mods & host::kModShift) != 0);
        return;
    }
    const UINT msg = (alt || vk == VK_F10 || target->minimized) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    const LPARAM lp = 1 | (alt ? (1 << 29) : 0) | (e.repeat ? (1 << 30) : 0);
    const DWORD serial = ++l.messages.serial;
    if (!e.text.empty()) {
        l.messages.keyTexts.emplace_back(serial, e.text);
        while (l.messages.keyTexts.size() > 64) l.messages.keyTexts.pop_front();
    }
    PostInternal(target, msg, vk, lp, serial);
}

void KeyUp(const host::Event& e) {
    const UINT vk = VirtualKey(e.key);
    Window* target = KeyTarget();
    if (!target || vk == 0) return;
    const bool alt = (e.mods & host::kModAlt) || e.key == host::Key::Alt;
    const UINT msg = (alt || vk == VK_F10 || target->minimized) ? WM_SYSKEYUP : WM_KEYUP;
    PostInternal(target, msg, vk, LPARAM(1) | (LPARAM(3) << 30) | (alt ? (1 << 29) : 0));
}

void ScreenResized() {
    Layer& l = L();
    // The host cleared the screen: what a window had drawn straight onto it
    // and not yet into its store is drawn again.
    for (Window* t : l.windows.zorder) {
        if (t->direct.Empty()) continue;
        const Insets in = NonClient(t);
        t->frameDirty = true;
        InvalidateSubtree(t, t->direct.Offset(-in.left, -in.top), true);
        t->direct = {};
    }
    LayoutChanged();
    MarkScreenDirty(l.screen->bitmap().bounds());
    const gfx::Rect s{0, 0, l.screen->bitmap().width(), l.screen->bitmap().height()};
    // Maximized windows follow the screen; the others keep their captions
    // where the mouse reaches them.
    // Minimized windows do so when they come back.
    for (HWND ht : Handles(l.windows.zorder)) {
        Window* t = W(ht);
        if (!t || t->minimized) continue;
        SetWindowRect(t, t->maximized ? s : CaptionReachable(t->rect), true);
    }
}

}  // namespace

void TranslateEvent(const host::Event& e) {
    Layer& l = L();
    if (e.type != host::EventType::Script && e.type != host::EventType::Resize &&
        e.type != host::EventType::Close && e.type != host::EventType::None)
        l.input.mods = e.mods;
    switch (e.type) {
        case host::EventType::KeyDown:
            KeyDown(e);
            break;
        case host::EventType::KeyUp:
            KeyUp(e);
            break;
        case host::EventType::MouseDown:
            l.input.mouse = {e.x, e.y};
            l.input.buttons |= ButtonBit(e.button);
            l.input.altAlone = false;
            RestoreHostTitle();
            MouseDown(e);
            break;
        case host::EventType::MouseUp:
            l.input.mouse = {e.x, e.y};
            l.input.buttons &= uint8_t(~ButtonBit(e.button));
            MouseUp(e);
            break;
        case host::EventType::MouseMove:
            l.input.mouse = {e.x, e.y};
            l.input.buttons = e.buttons;
            MouseMove(e);
            break;
        case host::EventType::Resize:
            ScreenResized();
            break;
        case host::EventType::Close:
            if (Window* m = MainWindow())
                PostInternal(m, WM_CLOSE, 0, 0);
            else
                PostQuitMessage(0);
            break;
        case host::EventType::Script:
            l.messages.scripts.push_back(e.script);
            PostInternal(nullptr, kScriptMessage, 0, 0);
            break;
        default:
            break;
    }
}

int16_t GetKeyState(int vk) {
    if (!HaveLayer()) return 0;
    Layer& l = L();
    bool down = false;
    switch (vk) {
        case VK_SHIFT:
            down = l.input.mods & host::kModShift;
            break;
        case VK_CONTROL:
            down = l.input.mods & host::kModCtrl;
            break;
        case VK_MENU:
            down = l.input.mods & host::kModAlt;
            break;
        case VK_LBUTTON:
            down = l.input.buttons & host::kButtonLeft;
            break;
        case VK_RBUTTON:
            down = l.input.buttons & host::kButtonRight;
            break;
        case VK_MBUTTON:
            down = l.input.buttons & host::kButtonMiddle;
            break;
        default:
            break;
    }
    return down ? int16_t(0x8000) : int16_t(0);
}

BOOL GetCursorPos(POINT* pt) {
    if (!pt) return FALSE;
    if (!HaveLayer()) {
        *pt = {};
        return TRUE;
    }
    *pt = {L().input.mouse.x, L().input.mouse.y};
    return TRUE;
}

}  // namespace win
