// Class "listbox": a column of text lines with one selected, scrolled by a
// scroll bar control of its own (style WS_VSCROLL) and by the keyboard.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/util/utf8.h"
#include "platform/win/ui/controls/common.h"
#include "platform/win/ui/controls/controls.h"

namespace win::controls {

namespace {

constexpr int kBarId = 0x7FFF;  // id of the list's own scroll bar

// `selected` is an index into items, or -1 for none. `top` is the first row shown. `bar` stays
// null for a list without WS_VSCROLL, and the helpers below check for that.
struct ListState {
    std::vector<std::string> items;
    int selected = -1;
    int top = 0;
    bool focused = false;
    HWND bar = nullptr;
};

StateMap<ListState>& States() {
    static StateMap<ListState> states;
    return states;
}

int ItemHeight() {
    return LineHeight();
}

// A hidden bar takes no width, so the rows then reach the right edge.
int BarWidth(const ListState& s) {
    return s.bar && IsWindowVisible(s.bar) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
}

// Counts whole rows only: 100 pixels with 16-pixel rows give 6. At least 1, so that a very low
// list can still scroll its selected row into view.
int Visible(HWND hwnd) {
    return std::max(1, static_cast<int>(ClientRect(hwnd).bottom) / ItemHeight());
}

// The highest top that still fills the list: 10 items with 6 visible give 4, which shows rows 4 to
// 9. It is 0 when everything fits.
int MaxTop(HWND hwnd, const ListState& s) {
    return std::max(0, static_cast<int>(s.items.size()) - Visible(hwnd));
}

// Only places the bar along the right edge; whether it shows is decided in SyncBar.
void Layout(HWND hwnd, ListState& s) {
    if (!s.bar) return;
    const RECT rc = ClientRect(hwnd);
    const int w = GetSystemMetrics(SM_CXVSCROLL);
    MoveWindow(s.bar, rc.right - w, 0, w, rc.bottom, TRUE);
}

// Called after each change to items, top or the window's size. Callers may leave top out of range,
// since it is clamped here before the bar and the next paint use it.
void SyncBar(HWND hwnd, ListState& s) {
    s.top = std::clamp(s.top, 0, MaxTop(hwnd, s));
    if (s.bar) {
        // The bar shows only when there is something to scroll.
        SetScrollRange(s.bar, SB_CTL, 0, MaxTop(hwnd, s), FALSE);
        // The range, whose upper end is MaxTop, is set first and without redrawing, so a bar
        // position is the same number as top and the bar is redrawn once.
        SetScrollPos(s.bar, SB_CTL, s.top, TRUE);
        ShowWindow(s.bar, MaxTop(hwnd, s) > 0 ? SW_SHOW : SW_HIDE);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
}

// The index may lie outside the list, as when Up is pressed on row 0, and is pulled to the nearest
// row. An empty list is left alone, which also keeps the clamp's bounds in order.
void Select(HWND hwnd, ListState& s, int index, bool notify) {
    if (s.items.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(s.items.size()) - 1);
    const bool changed = index != s.selected;
    s.selected = index;
    // Scrolls no farther than needed. With 6 rows visible and top at 0, selecting row 8 sets top
    // to 3, so that rows 3 to 8 show.
    if (index < s.top) s.top = index;
    if (index >= s.top + Visible(hwnd)) s.top = index - Visible(hwnd) + 1;
    SyncBar(hwnd, s);
    // Sent last, when selection, scroll position and bar already agree, and not when the same row
    // is chosen again.
    if (changed && notify) Notify(hwnd, LBN_SELCHANGE);
}

void Paint(HWND hwnd, HDC dc) {
    ListState& s = States()[hwnd];
    RECT rc = ClientRect(hwnd);
    // The strip under the bar is left out, so the background and the highlight do not paint over
    // it.
    rc.right -= BarWidth(s);
    FillRect(dc, &rc, reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1)));
    SetBkMode(dc, TRANSPARENT);
    const int h = ItemHeight();
    for (int i = s.top; i < static_cast<int>(s.items.size()); ++i) {
        const int y = (i - s.top) * h;
        // Stops at the first row that starts below the window, so a partly visible row is still
        // drawn. At 100 pixels with 16-pixel rows and top at 0, row 6 starts at 96 and is cut off,
        // and row 7 is skipped.
        if (y >= rc.bottom) break;
        RECT line{0, y, rc.right, y + h};
        const bool sel = i == s.selected;
        if (sel) FillRect(dc, &line, SysBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(sel ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        RECT text = line;
        text.left += 2;
        // DT_NOPREFIX shows an ampersand in an item as it is instead of underlining the next
        // letter.
        DrawText(dc, s.items[i].c_str(), -1, &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        if (sel && s.focused) DrawFocusRect(dc, &line);
    }
}

}  // namespace

LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (LRESULT r = 0; CommonControlMessage(States(), hwnd, msg, Paint, &r)) return r;
    switch (msg) {
        case WM_CREATE: {
            ListState& s = States()[hwnd];
            if (StyleOf(hwnd) & WS_VSCROLL) {
                // Created one pixel in size: Layout gives it its real place, and SyncBar hides it
                // at once because the list is still empty. As a child of the list, it sends its
                // WM_VSCROLL here.
                s.bar = CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 1, 1,
                                     hwnd, reinterpret_cast<HMENU>(static_cast<intptr_t>(kBarId)),
                                     nullptr, nullptr);
                Layout(hwnd, s);
                SyncBar(hwnd, s);
            }
            return 0;
        }
        case WM_SIZE: {
            ListState& s = States()[hwnd];
            Layout(hwnd, s);
            // A taller window shows more rows, so top may have to come back: with 10 items and top
            // at 4, growing from 6 to 8 rows lowers it to 2.
            SyncBar(hwnd, s);
            return 0;
        }
        case WM_GETDLGCODE:
            // Keeps a dialog from using the arrows to move the focus to another control.
            return DLGC_WANTARROWS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            States()[hwnd].focused = msg == WM_SETFOCUS;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        // Scrolling moves only the view, not the selection. The cases change top without checking
        // it, because SyncBar clamps it afterwards.
        case WM_VSCROLL: {
            ListState& s = States()[hwnd];
            switch (static_cast<int>(wParam)) {
                case SB_LINEUP:
                    s.top -= 1;
                    break;
                case SB_LINEDOWN:
                    s.top += 1;
                    break;
                case SB_PAGEUP:
                    s.top -= Visible(hwnd);
                    break;
                case SB_PAGEDOWN:
                    s.top += Visible(hwnd);
                    break;
                case SB_TOP:
                    s.top = 0;
                    break;
                case SB_BOTTOM:
                    s.top = MaxTop(hwnd, s);
                    break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    // The thumb position is read from the low word of lParam, and wParam is used
                    // whole as the scroll code. The position is a row index, as SyncBar gave the
                    // bar a range in rows.
                    s.top = LOWORD(static_cast<uintptr_t>(lParam));
                    break;
                // Codes that do not move the view, such as SB_ENDSCROLL, return before the
                // repaint.
                default:
                    return 0;
            }
            SyncBar(hwnd, s);
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            ListState& s = States()[hwnd];
            if (GetFocus() != hwnd) SetFocus(hwnd);
            // With top at 3 and 16-pixel rows, a click at y 40 gives 3 + 2 = row 5. A click below
            // the last item fails the next test and leaves the selection as it is.
            const int index = s.top + GET_Y_LPARAM(lParam) / ItemHeight();
            if (index < static_cast<int>(s.items.size())) {
                Select(hwnd, s, index, true);
                // Follows Select, so a parent asking for the current selection gets the row that
                // was double-clicked.
                if (msg == WM_LBUTTONDBLCLK) Notify(hwnd, LBN_DBLCLK);
            }
            return 0;
        }
        case WM_KEYDOWN: {
            ListState& s = States()[hwnd];
            const int page = Visible(hwnd);
            // Without a selection, paging counts from row 0, while Up and Down both select row 0
            // itself.
            const int cur = s.selected < 0 ? 0 : s.selected;
            switch (wParam) {
                case VK_UP:
                    Select(hwnd, s, s.selected < 0 ? 0 : cur - 1, true);
                    break;
                case VK_DOWN:
                    Select(hwnd, s, s.selected < 0 ? 0 : cur + 1, true);
                    break;
                case VK_PRIOR:
                    // One row less than a page, so the old row stays in view: with 6 rows visible,
                    // Page Up goes from row 10 to row 5. Select pulls results outside the list
                    // back in.
                    Select(hwnd, s, cur - page + 1, true);
                    break;
                case VK_NEXT:
                    Select(hwnd, s, cur + page - 1, true);
                    break;
                case VK_HOME:
                    Select(hwnd, s, 0, true);
                    break;
                case VK_END:
                    // On an empty list this passes -1, and Select returns before using it.
                    Select(hwnd, s, static_cast<int>(s.items.size()) - 1, true);
                    break;
                default:
                    break;
            }
            return 0;
        }
        case LB_ADDSTRING: {
            ListState& s = States()[hwnd];
            // Items are appended in the order they come, without sorting, so the index returned is
            // that of the last row. A null pointer adds an empty row.
            s.items.emplace_back(lParam ? reinterpret_cast<const char*>(lParam) : "");
            SyncBar(hwnd, s);
            return static_cast<LRESULT>(s.items.size()) - 1;
        }
        case LB_DELETESTRING: {
            ListState& s = States()[hwnd];
            const auto i = static_cast<size_t>(wParam);
            // As an unsigned number a negative index is very large, so this one test covers both
            // ends.
            if (i >= s.items.size()) return LB_ERR;
            s.items.erase(s.items.begin() + static_cast<long>(i));
            // The selection stays with its item: with row 5 selected, deleting row 2 makes it row
            // 4. Deleting the selected row leaves none selected, and no LBN_SELCHANGE is sent.
            if (s.selected == static_cast<int>(i))
                s.selected = -1;
            else if (s.selected > static_cast<int>(i))
                --s.selected;
            SyncBar(hwnd, s);
            return static_cast<LRESULT>(s.items.size());
        }
        case LB_RESETCONTENT: {
            ListState& s = States()[hwnd];
            s.items.clear();
            s.selected = -1;
            s.top = 0;
            SyncBar(hwnd, s);
            return 0;
        }
        case LB_GETCOUNT:
            return static_cast<LRESULT>(States()[hwnd].items.size());
        case LB_GETCURSEL: {
            const ListState& s = States()[hwnd];
            return s.selected < 0 ? LB_ERR : s.selected;
        }
        case LB_SETCURSEL: {
            ListState& s = States()[hwnd];
            const int i = static_cast<int>(static_cast<intptr_t>(wParam));
            // Any index outside the list clears the selection, but only -1, the request to clear
            // it, is answered with 0 instead of LB_ERR.
            if (i < 0 || i >= static_cast<int>(s.items.size())) {
                s.selected = -1;
                InvalidateRect(hwnd, nullptr, FALSE);
                return i == -1 ? 0 : LB_ERR;
            }
            // A selection set by the program scrolls into view but sends no notification, so a
            // parent's LBN_SELCHANGE handler does not run on account of its own call.
            Select(hwnd, s, i, false);
            return i;
        }
        case LB_GETTEXT: {
            const ListState& s = States()[hwnd];
            const auto i = static_cast<size_t>(wParam);
            if (i >= s.items.size() || !lParam) return LB_ERR;
            const std::string& t = s.items[i];
            // The caller's buffer holds the whole text (LB_GETTEXTLEN + 1 characters).
            t.copy(reinterpret_cast<char*>(lParam), t.size());
            reinterpret_cast<char*>(lParam)[t.size()] = '\0';
            return static_cast<LRESULT>(util::utf8::CountChars(t));
        }
        case LB_GETTEXTLEN: {
            const ListState& s = States()[hwnd];
            const auto i = static_cast<size_t>(wParam);
            return i < s.items.size() ? static_cast<LRESULT>(util::utf8::CountChars(s.items[i]))
                                      : LB_ERR;
        }
        case LB_GETTOPINDEX:
            return States()[hwnd].top;
        case LB_SETTOPINDEX: {
            ListState& s = States()[hwnd];
            // Taken as given; SyncBar limits it to the last full page.
            s.top = static_cast<int>(wParam);
            SyncBar(hwnd, s);
            return 0;
        }
        case LB_FINDSTRINGEXACT: {
            const ListState& s = States()[hwnd];
            if (!lParam) return LB_ERR;
            const std::string want = reinterpret_cast<const char*>(lParam);
            const int start = static_cast<int>(static_cast<intptr_t>(wParam));
            // The search starts after the given row and wraps around: from 2 in a list of 5 the
            // order is 3, 4, 0, 1, 2. A start of -1 covers the list once in this loop, and the
            // second loop does not run. The comparison is exact, including case.
            for (int i = std::max(0, start + 1); i < static_cast<int>(s.items.size()); ++i)
                if (s.items[i] == want) return i;
            for (int i = 0; i <= start && i < static_cast<int>(s.items.size()); ++i)
                if (s.items[i] == want) return i;
            return LB_ERR;
        }
        default:
            break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// The zeroed structure leaves the instance handle null, matching the null instance used for the
// class lookup and for creating the list's scroll bar.
void RegisterClassOf(const char* name, WNDPROC proc, UINT style, HBRUSH brush) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hbrBackground = brush;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace win::controls

namespace win {

void RegisterControlClasses() {
    using namespace controls;
    WNDCLASS probe{};
    // The button class stands for all five, as they are registered together: once it is known, a
    // repeated call returns without doing anything.
    if (GetClassInfo(nullptr, "button", &probe)) return;
    HBRUSH window = reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1));
    RegisterClassOf("button", ButtonProc, CS_DBLCLKS, window);
    // The one class here without CS_DBLCLKS, so a double click on it arrives as two ordinary
    // clicks.
    RegisterClassOf("static", StaticProc, 0, nullptr);
    RegisterClassOf("edit", EditProc, CS_DBLCLKS, window);
    RegisterClassOf("scrollbar", ScrollBarProc, CS_DBLCLKS, nullptr);
    RegisterClassOf("listbox", ListBoxProc, CS_DBLCLKS, window);
}

}  // namespace win
