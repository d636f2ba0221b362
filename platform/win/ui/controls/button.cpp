// Class "button": push buttons (the default one with a second black line),
// radio buttons, check boxes and group boxes.
#include <string>

#include "platform/win/ui/controls/common.h"
#include "platform/win/ui/controls/controls.h"

namespace win::controls {

namespace {

struct ButtonState {
    bool checked = false;
    // Separate from tracking: dragging off a held button clears this while tracking stays set, and
    // BM_SETSTATE sets it with no mouse involved.
    bool pressed = false;   // shown pushed in
    bool tracking = false;  // the left button went down on it
    bool focused = false;
};

StateMap<ButtonState>& States() {
    // One map serves the whole class; its address is the key under which each window keeps its
    // state, so it must be a single object.
    static StateMap<ButtonState> states;
    return states;
}

DWORD Kind(HWND hwnd) {
    // Read from the style each time, because BM_SETSTYLE can change the type of a living button.
    return StyleOf(hwnd) & BS_TYPEMASK;
}
bool IsPush(DWORD kind) {
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}
bool IsRadio(DWORD kind) {
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// 12 x 12 marks of the radio button and check box.
constexpr const char* kCircle[12] = {
    "....####....", "..##....##..", ".#........#.", ".#........#.", "#..........#", "#..........#",
    "#..........#", "#..........#", ".#........#.", ".#........#.", "..##....##..", "....####....",
};
constexpr const char* kDot[12] = {
    "............", "............", "............", "....####....", "...######...", "...######...",
    "...######...", "...######...", "....####....", "............", "............", "............",
};

// ROWS must hold 12 strings of at least 12 characters. Pixels not marked '#' are left alone, so
// kDot can be drawn over kCircle.
void DrawMask(HDC dc, int x, int y, const char* const* rows, COLORREF colour) {
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            if (rows[r][c] == '#') SetPixel(dc, x + c, y + r, colour);
}

// Radio buttons of the same group: from the nearest WS_GROUP sibling at or
// before HWND up to the next one.
void UncheckGroupOthers(HWND hwnd) {
    HWND parent = GetParent(hwnd);
    HWND start = hwnd;
    while (!(StyleOf(start) & WS_GROUP)) {
        HWND prev = GetWindow(start, GW_HWNDPREV);
        // With no WS_GROUP on the way back, the group begins at the first sibling.
        if (!prev) break;
        start = prev;
    }
    for (HWND w = start; w && GetParent(w) == parent; w = GetWindow(w, GW_HWNDNEXT)) {
        // The start normally carries WS_GROUP itself, so only a later one ends the group.
        if (w != start && (StyleOf(w) & WS_GROUP)) break;
        if (w == hwnd) continue;
        char cls[16];
        GetClassName(w, cls, 16);
        // The class is checked first because the style bits and BM_ messages have this meaning
        // only for buttons. BM_SETCHECK neither notifies the parent nor calls Click, so clearing
        // the others sets off no further clicks.
        if (std::string(cls) == "button" && IsRadio(Kind(w)) && SendMessage(w, BM_GETCHECK, 0, 0))
            SendMessage(w, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

// Updates the check mark first and notifies last, so a parent that asks for BM_GETCHECK while
// handling BN_CLICKED gets the new value. Only the two auto kinds change here; for BS_RADIOBUTTON,
// as for other kinds, the mark is left to whoever sends BM_SETCHECK.
void Click(HWND hwnd) {
    const DWORD kind = Kind(hwnd);
    if (kind == BS_AUTORADIOBUTTON) {
        SendMessage(hwnd, BM_SETCHECK, BST_CHECKED, 0);
        UncheckGroupOthers(hwnd);
    } else if (kind == BS_AUTOCHECKBOX) {
        SendMessage(hwnd, BM_SETCHECK, States()[hwnd].checked ? BST_UNCHECKED : BST_CHECKED, 0);
    }
    Notify(hwnd, BN_CLICKED);
}

void Paint(HWND hwnd, HDC dc) {
    ButtonState& s = States()[hwnd];
    const DWORD kind = Kind(hwnd);
    const RECT rc = ClientRect(hwnd);
    const std::string text = GetWindowTextString(hwnd);
    const bool enabled = IsWindowEnabled(hwnd);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    if (IsPush(kind)) {
        RECT face = DrawButtonFrame(dc, rc, s.pressed, kind == BS_DEFPUSHBUTTON);
        RECT textRect = face;
        // The label moves one pixel right and down with the pressed face; the focus rectangle
        // below uses the unmoved face.
        if (s.pressed) OffsetRect(&textRect, 1, 1);
        DrawText(dc, text.c_str(), -1, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (s.focused) {
            RECT focus = face;
            InflateRect(&focus, -2, -2);
            DrawFocusRect(dc, &focus);
        }
        return;
    }
    // FillRect takes a system colour index plus one in place of a brush handle; the one keeps
    // index 0 apart from a null brush.
    FillRect(dc, &rc, reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1)));
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    if (kind == BS_GROUPBOX) {
        const int line = LineHeight();
        HBRUSH frame = SysBrush(COLOR_WINDOWFRAME);
        // The top edge runs half a line down, so that it meets the caption at mid-height: with a
        // line of 16, the frame starts 8 below the window's top.
        RECT box{rc.left, rc.top + line / 2, rc.right, rc.bottom};
        FrameRect(dc, &box, frame);
        SIZE ext{};
        GetTextExtentPoint(dc, text.c_str(), static_cast<int>(text.size()), &ext);
        if (!text.empty()) {
            // Blanks the frame behind the caption: the text's width plus 4, which leaves 2 pixels
            // on each side once t.left has moved. Without text the frame stays unbroken.
            RECT label{rc.left + 6, rc.top, rc.left + 10 + ext.cx, rc.top + line};
            FillRect(dc, &label, reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1)));
            RECT t = label;
            t.left += 2;
            DrawText(dc, text.c_str(), -1, &t, DT_LEFT | DT_SINGLELINE);
        }
        return;
    }
    // Radio button or check box: the mark on the left, the text beside it.
    const int y = rc.top + (rc.bottom - rc.top - 12) / 2;
    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    if (IsRadio(kind)) {
        DrawMask(dc, rc.left, y, kCircle, ink);
        if (s.checked) DrawMask(dc, rc.left, y, kDot, ink);
    } else {
        RECT box{rc.left, y, rc.left + 12, y + 12};
        FrameRect(dc, &box, SysBrush(COLOR_WINDOWFRAME));
        if (s.checked) {
            HPEN pen = CreatePen(PS_SOLID, 1, ink);
            HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(pen));
            // LineTo leaves out its end point, hence the uneven offsets: in a box from 0 to 12 the
            // strokes run from (2,2) to (9,9) and from (9,2) to (2,9).
            MoveTo(dc, box.left + 2, box.top + 2);
            LineTo(dc, box.right - 2, box.bottom - 2);
            MoveTo(dc, box.right - 3, box.top + 2);
            LineTo(dc, box.left + 1, box.bottom - 2);
            // The pen must be out of the device context before it is deleted.
            SelectObject(dc, old);
            DeleteObject(reinterpret_cast<HGDIOBJ>(pen));
        }
    }
    // 12 pixels of mark and a gap of 4.
    RECT t{rc.left + 16, rc.top, rc.right, rc.bottom};
    DrawText(dc, text.c_str(), -1, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (s.focused && !text.empty()) {
        RECT calc = t;
        // DT_CALCRECT draws nothing and shrinks calc to the text's size, which places the focus
        // rectangle around the centred text. For a height of 20 and text of 16, it runs from 1 to
        // 19, a pixel beyond the text above and below.
        DrawText(dc, text.c_str(), -1, &calc, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
        RECT focus{t.left - 1, t.top + (t.bottom - t.top - (calc.bottom - calc.top)) / 2 - 1,
                   calc.right + 1, 0};
        focus.bottom = focus.top + (calc.bottom - calc.top) + 2;
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace

// The shared handler goes first and answers painting; WM_NCDESTROY drops the state there but still
// falls through to DefWindowProc. A mouse click spans several messages: the press sets tracking
// and takes the capture, moves update the pressed look, and the release clicks if it is inside.
// Losing the capture to another window cancels it.
LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (LRESULT r = 0; CommonControlMessage(States(), hwnd, msg, Paint, &r)) return r;
    switch (msg) {
        case WM_GETDLGCODE: {
            const DWORD kind = Kind(hwnd);
            if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            if (kind == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            if (IsRadio(kind)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
            if (kind == BS_GROUPBOX) return DLGC_STATIC;
            return DLGC_BUTTON;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            States()[hwnd].focused = msg == WM_SETFOCUS;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_ENABLE:
        case WM_SETTEXT: {
            // The default processing goes first, so that the repaint finds the new text or enabled
            // state.
            LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return r;
        }
        case WM_LBUTTONDOWN:
        // The second press of a quick pair can arrive as a double click; it has to start a click
        // like the first.
        case WM_LBUTTONDBLCLK: {
            if (Kind(hwnd) == BS_GROUPBOX) return 0;
            ButtonState& s = States()[hwnd];
            s.tracking = true;
            s.pressed = true;
            // With the capture, moves and the release reach the button even outside its area, so
            // tracking can be ended there.
            SetCapture(hwnd);
            if (GetFocus() != hwnd) SetFocus(hwnd);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        case WM_MOUSEMOVE: {
            ButtonState& s = States()[hwnd];
            if (!s.tracking) return 0;
            RECT rc = ClientRect(hwnd);
            const bool inside = PtInRect(&rc, PointOf(lParam));
            // Repaints only when the pointer crosses the edge, not on every move.
            if (inside != s.pressed) {
                s.pressed = inside;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        }
        case WM_LBUTTONUP: {
            ButtonState& s = States()[hwnd];
            if (!s.tracking) return 0;
            // Cleared before ReleaseCapture, which can bring WM_CAPTURECHANGED back into this
            // procedure; that case then finds nothing to cancel.
            s.tracking = false;
            RECT rc = ClientRect(hwnd);
            const bool inside = PtInRect(&rc, PointOf(lParam));
            s.pressed = false;
            ReleaseCapture();
            InvalidateRect(hwnd, nullptr, FALSE);
            // Comes last because the parent's handler may do anything, even destroy this window;
            // the state is not touched afterwards.
            if (inside) Click(hwnd);
            return 0;
        }
        case WM_CAPTURECHANGED: {
            ButtonState& s = States()[hwnd];
            // lParam is the window gaining the capture. The press is dropped without a BN_CLICKED.
            if (s.tracking && reinterpret_cast<HWND>(lParam) != hwnd) {
                s.tracking = s.pressed = false;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        }
        case WM_KEYDOWN:
            // The space bar clicks on the way down, without the pressed look or tracking.
            if (wParam == VK_SPACE && Kind(hwnd) != BS_GROUPBOX) {
                Click(hwnd);
                return 0;
            }
            break;
        case WM_CHAR:
            // The character that follows the handled space key is swallowed here, so it does not
            // reach the default processing.
            if (wParam == ' ') return 0;
            break;
        case BM_CLICK:
            Click(hwnd);
            return 0;
        case BM_GETCHECK:
            return States()[hwnd].checked ? BST_CHECKED : BST_UNCHECKED;
        case BM_SETCHECK: {
            ButtonState& s = States()[hwnd];
            // Any value but BST_UNCHECKED counts as checked.
            const bool checked = wParam != BST_UNCHECKED;
            if (s.checked != checked) {
                s.checked = checked;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        }
        case BM_GETSTATE: {
            const ButtonState& s = States()[hwnd];
            // The parts are separate bits: a checked button with the focus that is not pressed
            // gives 1 + 8 = 9.
            return (s.checked ? 1 : 0) | (s.pressed ? BST_PUSHED : 0) | (s.focused ? BST_FOCUS : 0);
        }
        case BM_SETSTATE:
            // Changes the look only; tracking stays as it was, so this alone does not make a later
            // release count as a click.
            States()[hwnd].pressed = wParam != 0;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case BM_SETSTYLE: {
            const DWORD style =
                (StyleOf(hwnd) & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
            SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style));
            if (lParam) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        default:
            break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace win::controls
