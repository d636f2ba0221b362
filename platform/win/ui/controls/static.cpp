// Class "static": text (left, centred, right; "&" underlines the next
// letter), black frames and black rectangles.
#include <string>

#include "platform/win/ui/controls/common.h"
#include "platform/win/ui/controls/controls.h"

namespace win::controls {

// Draws a label, frame or filled rectangle chosen by the type bits of the window style, and keeps
// no state of its own. Text and enabled state are read from the window at each paint, so a change
// to either only has to invalidate it. Types other than the two black ones are drawn as text,
// left-aligned unless centred or right.
LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT rc = ClientRect(hwnd);
            const DWORD type = StyleOf(hwnd) & SS_TYPEMASK;
            if (type == SS_BLACKFRAME) {
                FrameRect(dc, &rc, SysBrush(COLOR_WINDOWFRAME));
            } else if (type == SS_BLACKRECT) {
                FillRect(dc, &rc, SysBrush(COLOR_WINDOWFRAME));
            } else {
                // FillRect accepts a system colour index plus one in place of a brush handle.
                FillRect(dc, &rc,
                         reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1)));
                const std::string text = GetWindowTextString(hwnd);
                SetBkMode(dc, TRANSPARENT);
                SetTextColor(
                    dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
                const UINT align = type == SS_CENTER  ? DT_CENTER
                                   : type == SS_RIGHT ? DT_RIGHT
                                                      : DT_LEFT;
                DrawText(dc, text.c_str(), -1, &rc,
                         align | DT_WORDBREAK | (StyleOf(hwnd) & SS_NOPREFIX ? DT_NOPREFIX : 0));
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            const DWORD type = StyleOf(hwnd) & SS_TYPEMASK;
            if (type == SS_BLACKFRAME) break;  // a frame shows what lies inside it
            // Reports the erase as done, because WM_PAINT fills the whole client area for these
            // types.
            return 1;
        }
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_SETTEXT:
        case WM_ENABLE: {
            LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
            // The new text may be shorter or the colour different, so the whole area is redrawn.
            InvalidateRect(hwnd, nullptr, TRUE);
            return r;
        }
        default:
            break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace win::controls
