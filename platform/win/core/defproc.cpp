// What a window does with the messages its procedure leaves to the layer.
#include "platform/util/utf8.h"
#include "platform/win/core/core.h"

namespace win {

namespace {

// Alt+F4 closes the window that has a close box: the active window, or the
// window that owns it (the main window, when a popup without one is active).
Window* CloseTarget(Window* w) {
    Window* top = TopLevel(w);
    for (Window* t = top; t; t = t->owner)
        if (t->style & WS_SYSMENU) return t->enabled ? t : nullptr;
    return nullptr;
}

void KeyMenu(Window* w, UINT key) {
    Layer& l = L();
    Window* top = TopLevel(w);
    if (key == ' ' || (top && top->minimized)) {
        // Alt+Space: the system menu of the window that has one; an icon
        // shows no menu bar, so Alt and F10 open its system menu too.
        if (key == ' ' || key == 0) OpenSystemMenu(top);
        return;
    }
    if (!top || !top->menu || !l.menuHooks.keyboard) return;
    l.menuHooks.keyboard(H(top), top->menu, key);
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = W(hwnd);
    if (!w) return 0;
    Layer& l = L();
    switch (msg) {
        case WM_NCCREATE:
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(H(w));
            return 0;
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            w->text = text ? text : "";
            if (HasCaption(w)) w->frameDirty = true;
            if (!w->parent && !w->owner && !(w->style & WS_POPUP) && l.screen)
                l.screen->SetTitle(w->text);
            return TRUE;
        }
        case WM_GETTEXT: {
            int copied = 0;
            CopyChars(w->text, reinterpret_cast<char*>(lParam), int(wParam), &copied);
            return copied;
        }
        case WM_GETTEXTLENGTH:
            return LRESULT(util::utf8::CountChars(w->text));
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(H(w), &ps);
            EndPaint(H(w), &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            BrushImpl* b = BrushFromHandle(w->cls->background);
            if (!b) return 0;
            RECT r;
            GetClientRect(H(w), &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, GdiHandle<HBRUSH>(b));
            return 1;
        }
        case WM_NCACTIVATE:
            w->frameDirty = true;
            return TRUE;
        case WM_ACTIVATE:
            // An icon keeps no focus: its keys come to it as system keys.
            if (LOWORD(wParam) != WA_INACTIVE && !w->minimized) {
                Window* f = l.input.focus;
                while (f && f != w) f = f->parent;
                if (!f) SetFocus(H(w));
            }
            return 0;
        case WM_SYSKEYDOWN:
            if (wParam == VK_F4 && (l.input.mods & host::kModAlt)) {
                if (Window* t = CloseTarget(w)) SendMessage(H(t), WM_SYSCOMMAND, SC_CLOSE, 0);
            } else if (wParam == VK_F10) {
                SendMessage(H(TopLevel(w)), WM_SYSCOMMAND, SC_KEYMENU, 0);
            } else if (wParam == VK_RETURN && w->minimized) {
                SendMessage(H(w), WM_SYSCOMMAND, SC_RESTORE, 0);
            }
            return 0;
        case WM_SYSKEYUP:
            if (wParam == VK_MENU && l.input.altAlone) {
                l.input.altAlone = false;
                SendMessage(H(TopLevel(w)), WM_SYSCOMMAND, SC_KEYMENU, 0);
            }
            return 0;
        case WM_SYSCHAR:
            SendMessage(H(TopLevel(w)), WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
            return 0;
        case WM_SYSCOMMAND:
            switch (wParam & 0xFFF0) {
                case SC_CLOSE:
                    SendMessage(H(w), WM_CLOSE, 0, 0);
                    break;
                case SC_MINIMIZE:
                    ShowWindow(H(w), SW_MINIMIZE);
                    break;
                case SC_MAXIMIZE:
                    ShowWindow(H(w), SW_MAXIMIZE);
                    break;
                case SC_RESTORE:
                    ShowWindow(H(w), SW_RESTORE);
                    break;
                case SC_MOVE:
                case SC_SIZE:
                    KeyboardMoveSize(w, (wParam & 0xFFF0) == SC_SIZE);
                    break;
                case SC_KEYMENU:
                    KeyMenu(w, UINT(lParam));
                    break;
                default:
                    break;
            }
            return 0;
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK: {
            const int hit = int(wParam);
            POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (w->minimized) {
                // The icon: a press moves it or drops its system menu (on
                // WM_NCLBUTTONUP), a double click restores the window.
                if (msg == WM_NCLBUTTONDBLCLK)
                    SendMessage(H(w), WM_SYSCOMMAND, SC_RESTORE, 0);
                else
                    BeginDrag(w, hit);
            } else if (hit == HTCAPTION && msg == WM_NCLBUTTONDBLCLK &&
                       (w->style & WS_MAXIMIZEBOX)) {
                SendMessage(H(w), WM_SYSCOMMAND, w->maximized ? SC_RESTORE : SC_MAXIMIZE, 0);
            } else if (hit == HTSYSMENU) {
                // A press drops the system menu; a double click closes.
                if (msg == WM_NCLBUTTONDBLCLK)
                    SendMessage(H(w), WM_SYSCOMMAND, SC_CLOSE, 0);
                else
                    OpenSystemMenu(w);
            } else if (hit == HTMENU) {
                if (w->menu && l.menuHooks.track) l.menuHooks.track(H(w), w->menu, pt);
            } else {
                BeginDrag(w, hit);
            }
            return 0;
        }
        case WM_NCLBUTTONUP:
            if (w->minimized) OpenSystemMenu(w);  // an icon clicked without moving it
            return 0;
        case WM_NCHITTEST:
            return HitTest(TopLevel(w), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        default:
            return 0;
    }
}

}  // namespace win
