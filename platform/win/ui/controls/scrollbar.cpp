// Class "scrollbar": arrows at both ends, page areas and a thumb that can be
// dragged. It reports to its parent and leaves the position to it.
#include <algorithm>

#include "platform/win/ui/controls/common.h"
#include "platform/win/ui/controls/controls.h"
#include "platform/win/ui/controls/scroll_math.h"

namespace win::controls {

namespace {

// Runs a scroll bar control that stores a range and position for each window but doesn't move the
// position itself on mouse or keyboard input. ScrollBarProc turns a press, drag or key into a
// WM_HSCROLL or WM_VSCROLL message to the parent, and the position changes only when SBM_SETPOS or
// SBM_SETRANGE comes back, directly or through the Set functions at the end. While the thumb is
// held, drag_pos stands in for pos in the geometry shared by painting and mouse handling. Handlers
// change the state and Paint draws from it.
struct BarState {
    int min = 0, max = 100, pos = 0;
    ScrollPart pressed = ScrollPart::None;
    int drag_offset = 0;  // from the thumb's leading edge to the mouse
    int drag_pos = 0;     // the position the dragged thumb shows
};

StateMap<BarState>& States() {
    static StateMap<BarState> states;
    return states;
}

bool Vertical(HWND hwnd) {
    return (StyleOf(hwnd) & SBS_VERT) != 0;
}

ScrollGeometry Geometry(HWND hwnd, const BarState& s) {
    const RECT rc = ClientRect(hwnd);
    const bool v = Vertical(hwnd);
    ScrollGeometry g;
    g.length = v ? rc.bottom : rc.right;
    g.thickness = v ? rc.right : rc.bottom;
    g.min = s.min;
    g.max = s.max;
    // A held thumb is placed by drag_pos, so an SBM_SETPOS arriving during the drag doesn't pull
    // it away from the mouse. Once pressed is cleared, the thumb shows pos again.
    g.pos = s.pressed == ScrollPart::Thumb ? s.drag_pos : s.pos;
    return g;
}

// A rectangle given along and across the bar.
RECT Span(bool vertical, int from, int to, int thickness) {
    return vertical ? RECT{0, from, thickness, to} : RECT{from, 0, to, thickness};
}

// The low word of lParam carries the position and the high word the control id, so 16 bits of each
// arrive: -1 is sent as 0xFFFF. The parent has handled the message by the time SendMessage
// returns, and may have changed pos meanwhile.
void Report(HWND hwnd, int code, int pos) {
    SendMessage(GetParent(hwnd), Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL,
                static_cast<WPARAM>(code),
                MAKELPARAM(static_cast<unsigned>(pos), static_cast<unsigned>(GetDlgCtrlID(hwnd))));
}

int CodeOf(ScrollPart part) {
    switch (part) {
        case ScrollPart::LineUp:
            return SB_LINEUP;
        case ScrollPart::LineDown:
            return SB_LINEDOWN;
        case ScrollPart::PageUp:
            return SB_PAGEUP;
        case ScrollPart::PageDown:
            return SB_PAGEDOWN;
        default:
            // The thumb has no single code: it is reported as SB_THUMBTRACK while moving and
            // SB_THUMBPOSITION on release.
            return -1;
    }
}

// A filled triangle pointing along DIR (0 up, 1 down, 2 left, 3 right).
void Arrow(HDC dc, const RECT& face, int dir, bool pressed) {
    const int cx = (face.left + face.right) / 2 + (pressed ? 1 : 0);
    const int cy = (face.top + face.bottom) / 2 + (pressed ? 1 : 0);
    const int size = std::max(2, std::min(face.right - face.left, face.bottom - face.top) / 4);
    HBRUSH ink = SysBrush(COLOR_BTNTEXT);
    // Fills one strip per step from the tip to the base, each two pixels longer than the last. A
    // 16 by 16 face gives size 4 and centre 8,8: pointing up, k = 0 fills one pixel at row 6 and k
    // = 3 fills columns 5 to 11 at row 9.
    for (int k = 0; k < size; ++k) {
        RECT r;
        switch (dir) {
            case 0:
                r = {cx - k, cy - size / 2 + k, cx + k + 1, cy - size / 2 + k + 1};
                break;
            case 1:
                r = {cx - k, cy + size / 2 - k, cx + k + 1, cy + size / 2 - k + 1};
                break;
            case 2:
                r = {cx - size / 2 + k, cy - k, cx - size / 2 + k + 1, cy + k + 1};
                break;
            default:
                r = {cx + size / 2 - k, cy - k, cx + size / 2 - k + 1, cy + k + 1};
                break;
        }
        FillRect(dc, &r, ink);
    }
}

void Paint(HWND hwnd, HDC dc) {
    BarState& s = States()[hwnd];
    const ScrollGeometry g = Geometry(hwnd, s);
    const bool v = Vertical(hwnd);
    const int arrow = g.Arrow();
    RECT track = Span(v, arrow, g.length - arrow, g.thickness);
    FillRect(dc, &track, SysBrush(COLOR_SCROLLBAR));
    const bool up = s.pressed == ScrollPart::LineUp, down = s.pressed == ScrollPart::LineDown;
    RECT a = DrawButtonFrame(dc, Span(v, 0, arrow, g.thickness), up, false);
    Arrow(dc, a, v ? 0 : 2, up);
    RECT b = DrawButtonFrame(dc, Span(v, g.length - arrow, g.length, g.thickness), down, false);
    Arrow(dc, b, v ? 1 : 3, down);
    if (g.HasThumb()) {
        const int start = g.ThumbStart();
        DrawButtonFrame(dc, Span(v, start, start + g.Thumb(), g.thickness), false, false);
    }
}

}  // namespace

LRESULT ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (LRESULT r = 0; CommonControlMessage(States(), hwnd, msg, Paint, &r)) return r;
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            BarState& s = States()[hwnd];
            const ScrollGeometry g = Geometry(hwnd, s);
            const POINT pt = PointOf(lParam);
            const int along = Vertical(hwnd) ? pt.y : pt.x;
            const ScrollPart part = g.HitTest(along);
            if (part == ScrollPart::None) return 0;
            s.pressed = part;
            // With the capture held, moves and the release still arrive when the mouse leaves the
            // bar.
            SetCapture(hwnd);
            if (part == ScrollPart::Thumb) {
                // Keeps the grabbed point under the mouse: a thumb starting at 40 and pressed at
                // 46 gives 6, so a move to 60 asks for the position of a thumb starting at 54.
                s.drag_offset = along - g.ThumbStart();
                s.drag_pos = s.pos;
            } else {
                Report(hwnd, CodeOf(part), 0);
            }
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        case WM_MOUSEMOVE: {
            BarState& s = States()[hwnd];
            if (s.pressed != ScrollPart::Thumb) return 0;
            const POINT pt = PointOf(lParam);
            const int along = Vertical(hwnd) ? pt.y : pt.x;
            const int pos = Geometry(hwnd, s).PosFromThumb(along - s.drag_offset);
            // Moves that stay within the same position neither repaint nor report. drag_pos is
            // stored before the report, so the parent's handler already finds the new geometry.
            if (pos != s.drag_pos) {
                s.drag_pos = pos;
                InvalidateRect(hwnd, nullptr, FALSE);
                Report(hwnd, SB_THUMBTRACK, pos);
            }
            return 0;
        }
        case WM_LBUTTONUP: {
            BarState& s = States()[hwnd];
            if (s.pressed == ScrollPart::None) return 0;
            const ScrollPart part = s.pressed;
            const POINT pt = PointOf(lParam);
            const int along = Vertical(hwnd) ? pt.y : pt.x;
            int pos = s.drag_pos;
            // The final position comes from the release point, which may differ from that of the
            // last move handled.
            if (part == ScrollPart::Thumb)
                pos = Geometry(hwnd, s).PosFromThumb(along - s.drag_offset);
            // Cleared before ReleaseCapture, so that the WM_CAPTURECHANGED it causes finds nothing
            // pressed. The reports below use only the local copies.
            s.pressed = ScrollPart::None;
            ReleaseCapture();
            InvalidateRect(hwnd, nullptr, FALSE);
            if (part == ScrollPart::Thumb) Report(hwnd, SB_THUMBPOSITION, pos);
            Report(hwnd, SB_ENDSCROLL, 0);
            return 0;
        }
        case WM_CAPTURECHANGED: {
            BarState* s = States().Find(hwnd);
            // Losing the capture to another window abandons the press: the thumb falls back to
            // pos, and neither SB_THUMBPOSITION nor SB_ENDSCROLL is sent.
            if (s && s->pressed != ScrollPart::None && reinterpret_cast<HWND>(lParam) != hwnd) {
                s->pressed = ScrollPart::None;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        }
        case WM_KEYDOWN: {
            const bool v = Vertical(hwnd);
            int code = -1;
            if (wParam == (v ? VK_UP : VK_LEFT)) code = SB_LINEUP;
            if (wParam == (v ? VK_DOWN : VK_RIGHT)) code = SB_LINEDOWN;
            if (wParam == VK_PRIOR) code = SB_PAGEUP;
            if (wParam == VK_NEXT) code = SB_PAGEDOWN;
            if (wParam == VK_HOME) code = SB_TOP;
            if (wParam == VK_END) code = SB_BOTTOM;
            // SB_LINEUP is 0, so "no key matched" has to be a negative value. A key sends the same
            // closing SB_ENDSCROLL as a mouse release.
            if (code >= 0) {
                Report(hwnd, code, 0);
                Report(hwnd, SB_ENDSCROLL, 0);
            }
            return 0;
        }
        case WM_GETDLGCODE:
            // Makes IsDialogMessage leave the arrow keys to this control instead of moving the
            // focus within the group.
            return DLGC_WANTARROWS;
        case SBM_SETPOS: {
            BarState& s = States()[hwnd];
            const int before = s.pos;
            // In a range of 0 to 100 a request for 150 stores 100. The answer is the position
            // before the call, and lParam is the redraw flag.
            s.pos = ClampScrollPos(static_cast<int>(wParam), s.min, s.max);
            if (lParam && s.pos != before) InvalidateRect(hwnd, nullptr, FALSE);
            return before;
        }
        case SBM_GETPOS:
            return States()[hwnd].pos;
        case SBM_GETRANGE: {
            const BarState& s = States()[hwnd];
            // Minimum in the low word, maximum in the high word; GetScrollRange unpacks them.
            return static_cast<LRESULT>(
                MAKELONG(static_cast<unsigned>(s.min), static_cast<unsigned>(s.max)));
        }
        case SBM_SETRANGE: {
            BarState& s = States()[hwnd];
            s.min = static_cast<int>(static_cast<intptr_t>(wParam));
            s.max = static_cast<int>(lParam);
            // Keeps pos inside the new range: 80 becomes 50 when the range shrinks to 0 to 50. The
            // parent isn't told.
            s.pos = ClampScrollPos(s.pos, s.min, s.max);
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        }
        default:
            break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace win::controls

namespace win {

namespace {
// Only scroll bar controls are served; for SB_HORZ or SB_VERT the functions below return 0 or
// FALSE.
bool IsBar(HWND hwnd, int bar) {
    return bar == SB_CTL && IsWindow(hwnd);
}
}  // namespace

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    if (!IsBar(hwnd, bar)) return 0;
    return static_cast<int>(SendMessage(hwnd, SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
}

int GetScrollPos(HWND hwnd, int bar) {
    return IsBar(hwnd, bar) ? static_cast<int>(SendMessage(hwnd, SBM_GETPOS, 0, 0)) : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
    if (!IsBar(hwnd, bar)) return FALSE;
    SendMessage(hwnd, SBM_SETRANGE, static_cast<WPARAM>(static_cast<intptr_t>(min)), max);
    // SBM_SETRANGE has already invalidated the bar, so redraw only decides whether it is painted
    // at once.
    if (redraw) UpdateWindow(hwnd);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
    if (!IsBar(hwnd, bar)) return FALSE;
    const LRESULT r = SendMessage(hwnd, SBM_GETRANGE, 0, 0);
    // The cast through int16_t restores the sign: a minimum of -5 travels as 0xFFFB and comes back
    // as -5. Either pointer may be null.
    if (min) *min = static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(r)));
    if (max) *max = static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(r)));
    return TRUE;
}

}  // namespace win
