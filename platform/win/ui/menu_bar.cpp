/*
 * Lays out, paints and tracks a window's menu bar, its drop-downs and the system menu. The window
 * layer enters through the hooks that InstallMenuBar sets; Track, Keyboard and TrackSystemMenu
 * each fill a Tracking on their stack and hand it to Run. Run starts a modal loop in which Filter
 * turns mouse and key messages into moves of the MenuSelection, and Sync then makes the popup
 * windows agree with it. Current() points at the running Tracking, so that the paint routines can
 * find the selection and a second tracking is refused. Painting and hit testing share the same
 * layout functions, so what is drawn and what is clicked agree. The chosen command is posted after
 * the popups are gone.
 */
#include "platform/win/ui/menu_bar.h"

#include <algorithm>
#include <cstdio>

#include "platform/host/event.h"
#include "platform/win/core/layer.h"
#include "platform/win/ui/controls/common.h"

namespace win {

namespace {

constexpr const char* kPopupClass = "LQMenuPopup";
constexpr int kBarPad = 8;  // pixels left and right of a bar item's text
constexpr int kPopupBorder = 1;
constexpr int kPopupPadY = 2;
constexpr int kCheckRoom = 20;  // left of an item's text: the check mark
constexpr int kArrowRoom = 20;  // right of it: the arrow of a submenu
constexpr int kSeparatorH = 8;

int ItemHeight() {
    return controls::LineHeight() + 4;
}

const gfx::Face& MenuFont() {
    return SystemFace();
}

// State of one run of the menu, living on the stack of the function that started it. Sync keeps
// popups and shown the same length, index for index. A command of 0 means that nothing was chosen,
// so an item with ID 0 sends no message.
struct Tracking {
    HWND window = nullptr;
    HMENU menu = nullptr;
    MenuSelection selection{nullptr};
    std::vector<HWND> popups;        // popups[k] shows level k + 1
    std::vector<const Menu*> shown;  // the menu each popup shows
    bool done = false;
    UINT command = 0;
    // The system menu: MENU is a one-item bar of its own, shown as BOX (the
    // system box on the screen) instead of a bar item; the command chosen
    // goes back as WM_SYSCOMMAND.
    bool system = false;
    RECT box{};
};

// Null while no menu is open. The Tracking is not owned here: the pointer is good just for the
// duration of Run.
Tracking*& Current() {
    static Tracking* current = nullptr;
    return current;
}

}  // namespace

// Forgets the running Tracking without destroying its popups or ending its loop.
void StopMenuBar() {
    Current() = nullptr;
}

namespace {

// GetMenuBarRect is taken as relative to the window's top left corner, so the window's screen
// position is added.
RECT BarOnScreen(HWND window) {
    RECT bar = GetMenuBarRect(window);
    RECT wr;
    GetWindowRect(window, &wr);
    OffsetRect(&bar, wr.left, wr.top);
    return bar;
}

// The widest item decides. MenuLabel drops the part after the tab, so the accelerator text is
// measured apart, with a gap of 16 pixels: a label of 60 and keys of 40 give 116, and the popup is
// 116 + 20 + 20 + 2 = 158 wide.
int PopupWidth(const Menu* menu) {
    int w = 0;
    for (const MenuItem& item : menu->items) {
        if (item.separator) continue;
        const size_t tab = item.text.find('\t');
        int tw = MenuFont().TextWidth(MenuLabel(item.text));
        if (tab != std::string::npos) tw += 16 + MenuFont().TextWidth(item.text.substr(tab + 1));
        w = std::max(w, tw);
    }
    return w + kCheckRoom + kArrowRoom + 2 * kPopupBorder;
}

// Has to add up the same heights as MenuPopupItemRect, or the last items would fall outside the
// window. With items 20 high, two items and a separator give 6 + 20 + 20 + 8 = 54.
int PopupHeight(const Menu* menu) {
    int h = 2 * (kPopupBorder + kPopupPadY);
    for (const MenuItem& item : menu->items) h += item.separator ? kSeparatorH : ItemHeight();
    return h;
}

RECT KeepOnScreen(RECT r) {
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (r.right > sw) OffsetRect(&r, sw - r.right, 0);
    if (r.bottom > sh) OffsetRect(&r, 0, sh - r.bottom);
    if (r.left < 0) OffsetRect(&r, -r.left, 0);
    if (r.top < 0) OffsetRect(&r, 0, -r.top);
    r.right = r.left + w;
    r.bottom = r.top + h;
    return r;
}

// Takes PT and POPUP in the same coordinates. Separators and the border give -1, but a greyed item
// is still returned, so it can be highlighted.
int ItemAt(const Menu* menu, const RECT& popup, POINT pt) {
    for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
        RECT r = MenuPopupItemRect(menu, popup, i);
        if (PtInRect(&r, pt)) return menu->items[i].separator ? -1 : i;
    }
    return -1;
}

int BarItemAt(HWND window, HMENU menu, POINT pt) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        RECT r = MenuBarItemRect(window, menu, i);
        if (PtInRect(&r, pt)) return i;
    }
    return -1;
}

void DrawCheck(HDC dc, int x, int y, COLORREF colour) {
    // A tick 7 pixels wide, two pixels thick.
    static const int kTick[][2] = {{0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}};
    // The offsets cover rows y + 1 to y + 6 once the second pixel is added, which is why the
    // caller starts 4 above the middle of the item.
    for (const auto& p : kTick) {
        SetPixel(dc, x + p[0], y + p[1], colour);
        SetPixel(dc, x + p[0], y + p[1] + 1, colour);
    }
}

void PaintPopup(HWND hwnd, HDC dc) {
    Tracking* t = Current();
    RECT rc = controls::ClientRect(hwnd);
    FillRect(dc, &rc, controls::SysBrush(COLOR_MENU));
    FrameRect(dc, &rc, controls::SysBrush(COLOR_WINDOWFRAME));
    // Without a running Tracking there is no selection to read, so the popup stays an empty framed
    // box.
    if (!t) return;
    auto it = std::find(t->popups.begin(), t->popups.end(), hwnd);
    if (it == t->popups.end()) return;
    // Level 0 is the bar and has no popup, hence the shift by one.
    const size_t level = static_cast<size_t>(it - t->popups.begin()) + 1;
    // The selection may already have closed this level while its window still waits for Sync to
    // destroy it.
    if (level >= t->selection.Levels().size()) return;
    const MenuSelection::Level& l = t->selection.Levels()[level];
    SetBkMode(dc, TRANSPARENT);
    // The popup's own rectangle in client coordinates, so MenuPopupItemRect gives the places to
    // paint with the same arithmetic that ItemAt uses on the screen.
    const RECT origin{0, 0, rc.right, rc.bottom};
    for (int i = 0; i < static_cast<int>(l.menu->items.size()); ++i) {
        const MenuItem& item = l.menu->items[i];
        RECT r = MenuPopupItemRect(l.menu, origin, i);
        if (item.separator) {
            RECT line{r.left + 1, (r.top + r.bottom) / 2, r.right - 1, (r.top + r.bottom) / 2 + 1};
            FillRect(dc, &line, controls::SysBrush(COLOR_WINDOWFRAME));
            continue;
        }
        const bool sel = i == l.selected;
        if (sel) FillRect(dc, &r, controls::SysBrush(COLOR_HIGHLIGHT));
        // Greyed wins over selected: an item that cannot be chosen keeps its grey text even on the
        // highlight.
        const COLORREF ink = GetSysColor(!item.Selectable() ? COLOR_GRAYTEXT
                                         : sel              ? COLOR_HIGHLIGHTTEXT
                                                            : COLOR_MENUTEXT);
        SetTextColor(dc, ink);
        const size_t tab = item.text.find('\t');
        RECT text{r.left + kCheckRoom, r.top, r.right - kArrowRoom, r.bottom};
        // Without a tab, find gave npos and substr takes the whole text. The '&' marks stay in,
        // because DrawText turns them into underlines; the accelerator text below is drawn with
        // DT_NOPREFIX so that an '&' there is shown as it is.
        const std::string label = item.text.substr(0, tab);
        DrawText(dc, label.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (tab != std::string::npos) {
            const std::string keys = item.text.substr(tab + 1);
            DrawText(dc, keys.c_str(), -1, &text,
                     DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        if (item.state & MF_CHECKED) DrawCheck(dc, r.left + 6, (r.top + r.bottom) / 2 - 4, ink);
        if (item.submenu) {
            // A small triangle pointing right.
            const int cx = r.right - 10, cy = (r.top + r.bottom) / 2;
            // Four columns, each two pixels shorter than the one before: 7, 5, 3 and 1 pixels
            // high, all centred on cy.
            for (int k = 0; k < 4; ++k) {
                RECT bar{cx + k, cy - 3 + k, cx + k + 1, cy + 4 - k};
                FillRect(dc, &bar, controls::SysBrush(sel ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
            }
        }
    }
}

LRESULT PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            PaintPopup(hwnd, dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            // Claims the background as erased, since PaintPopup fills the whole client area
            // itself; erasing first would only add flicker.
            return 1;
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void RegisterPopupClass() {
    WNDCLASS probe{};
    // The class is registered on first use; later calls find it and leave.
    if (GetClassInfo(nullptr, kPopupClass, &probe)) return;
    controls::RegisterClassOf(kPopupClass, PopupProc, CS_SAVEBITS, nullptr);
}

// Makes the drop-down windows match the selection's levels and redraws.
void Sync(Tracking& t) {
    // Filter calls this after each change of the selection that leaves the menu open, and Run
    // calls it at the start and once more after closing, when the empty levels make it destroy
    // every popup.
    const auto& levels = t.selection.Levels();
    std::vector<int> positions;
    for (const auto& l : levels) positions.push_back(l.selected);
    // One popup for each level below the bar: three levels (bar, drop-down, submenu) want two, and
    // an empty selection wants none.
    const size_t want = levels.size() > 1 ? levels.size() - 1 : 0;
    // Drop-downs that no longer match their level go, and all deeper ones.
    size_t keep = 0;
    std::vector<const Menu*>& shown = t.shown;
    while (keep < t.popups.size() && keep < want && shown[keep] == levels[keep + 1].menu) ++keep;
    // Deepest first, so that a submenu goes before the drop-down it hangs from.
    for (size_t k = t.popups.size(); k > keep; --k) DestroyWindow(t.popups[k - 1]);
    t.popups.resize(keep);
    shown.resize(keep);
    if (want > keep) {
        RegisterPopupClass();
        // The selected item of the last level may have a submenu that is not open, so there can be
        // one rectangle more than wanted; the loop below stops at both limits.
        const std::vector<RECT> rects = t.system ? PopupRectsBelow(t.box, t.menu, positions)
                                                 : MenuPopupRects(t.window, t.menu, positions);
        for (size_t k = keep; k < want && k < rects.size(); ++k) {
            const RECT& r = rects[k];
            // WS_EX_NOACTIVATE keeps the activation where it was, and t.window as the owner keeps
            // the popup above it.
            HWND p = CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, kPopupClass, "",
                                    WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                                    r.bottom - r.top, t.window, nullptr, nullptr, nullptr);
            t.popups.push_back(p);
            shown.push_back(levels[k + 1].menu);
        }
    }
    // Popups that were kept need this too, as their selected item may have changed. No erasing is
    // asked for, since painting covers everything.
    for (HWND p : t.popups) InvalidateRect(p, nullptr, FALSE);
    DrawMenuBar(t.window);
}

POINT ScreenPointOf(const MSG& m) {
    // Non-client mouse messages carry screen coordinates already, while the client ones are
    // relative to m.hwnd and must be converted. The coordinates are read as signed, because with
    // the mouse captured a point left of or above the window is negative.
    const bool nc = m.message >= WM_NCMOUSEMOVE && m.message <= WM_NCRBUTTONDOWN;
    POINT pt{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
    if (!nc && m.hwnd) ClientToScreen(m.hwnd, &pt);
    return pt;
}

// The bar item under PT while tracking: the system box stands for the one
// item of the system menu.
int TrackedBarItemAt(const Tracking& t, POINT pt) {
    if (t.system) return PtInRect(&t.box, pt) ? 0 : -1;
    return BarItemAt(t.window, t.menu, pt);
}

// Which drop-down level (1...) holds PT, and the item there; 0 when none.
size_t LevelAt(const Tracking& t, POINT pt, int* item) {
    // Deepest first, because a submenu overlaps its parent and lies on top of it. A hit on a
    // border or separator still returns the level, with *item at -1, so callers can tell it from a
    // point outside all popups. Levels()[k] exists as long as Sync has run since the selection
    // last changed.
    for (size_t k = t.popups.size(); k > 0; --k) {
        RECT r;
        GetWindowRect(t.popups[k - 1], &r);
        if (PtInRect(&r, pt)) {
            *item = ItemAt(t.selection.Levels()[k].menu, r, pt);
            return k;
        }
    }
    return 0;
}

// A key whose character chooses an item by its mnemonic: not one that moves,
// chooses or closes (their characters would reach the window afterwards).
bool TypesMnemonic(const MSG& m) {
    switch (m.wParam) {
        case VK_RETURN:
        case VK_ESCAPE:
        case VK_TAB:
        case VK_BACK:
            return false;
        default:
            return true;
    }
}

// Handles one message of the modal loop. True means the message was used up here, false lets it
// take its normal way. Cases that change the selection leave through the switch, so that the end
// of the function can either finish the tracking or call Sync.
bool Filter(Tracking& t, MSG& m) {
    using O = MenuSelection::Outcome;
    O out;
    switch (m.message) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE: {
            const POINT pt = ScreenPointOf(m);
            int item = -1;
            if (size_t level = LevelAt(t, pt, &item)) {
                // Hover closes the deeper levels, so calling it for the item already selected
                // would disturb its open submenu at each small move of the mouse.
                if (item >= 0 && t.selection.Levels()[level].selected != item)
                    t.selection.Hover(level, item);
            } else if (t.selection.Dropped()) {
                // Sliding along the bar switches drop-downs, but just while one is open; after F10
                // alone, mouse moves leave the bar as it is.
                const int bar = TrackedBarItemAt(t, pt);
                if (bar >= 0 && bar != t.selection.Levels()[0].selected)
                    t.selection.OpenBarItem(bar);
            }
            break;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
        case WM_NCRBUTTONDOWN: {
            const POINT pt = ScreenPointOf(m);
            // Tested before the popups and the box, since otherwise the second click on the box
            // would count as a plain click that closes the menu. For non-client messages wParam
            // holds the hit-test code.
            if (t.system && m.message == WM_NCLBUTTONDBLCLK &&
                (m.wParam == HTSYSMENU || (m.wParam == HTCAPTION && IsIconic(t.window)))) {
                // A double click on the system box closes the window, on an
                // icon it restores the window.
                t.selection.Close();
                out = {O::Command, UINT(m.wParam == HTSYSMENU ? SC_CLOSE : SC_RESTORE)};
                break;
            }
            int item = -1;
            if (size_t level = LevelAt(t, pt, &item)) {
                // A press just selects and opens; the command is chosen when the button is
                // released. A press on a border or separator is swallowed and the menu stays open.
                if (item >= 0) t.selection.Hover(level, item);
                break;
            }
            const int bar = TrackedBarItemAt(t, pt);
            if (bar >= 0) {
                // Pressing the bar item whose menu is open closes it again.
                if (bar == t.selection.Levels()[0].selected && t.selection.Dropped()) {
                    out = {O::Closed};
                    t.selection.Close();
                } else {
                    t.selection.OpenBarItem(bar);
                }
                break;
            }
            // A press outside the menu ends the tracking, and the press itself is used up instead
            // of reaching what lies under it.
            t.selection.Close();
            out = {O::Closed};
            break;
        }
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP: {
            const POINT pt = ScreenPointOf(m);
            int item = -1;
            if (size_t level = LevelAt(t, pt, &item)) {
                if (item >= 0) {
                    // The release may come over an item that no move message has selected yet, so
                    // it is selected first and Choose then acts on it. An item with a submenu is
                    // not chosen; its submenu opens instead.
                    t.selection.Hover(level, item);
                    if (!t.selection.Levels()[level].menu->items[item].submenu)
                        out = t.selection.Choose();
                }
                break;
            }
            // A command on the bar itself is chosen by releasing the button on it.
            const int bar = TrackedBarItemAt(t, pt);
            // An item with a drop-down is left alone here, as the release that follows the opening
            // press arrives over the same bar item.
            if (bar >= 0 && bar == t.selection.Levels()[0].selected && !t.selection.Dropped() &&
                !GetSubMenu(t.menu, bar))
                out = t.selection.Choose();
            break;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (m.wParam == VK_MENU || m.wParam == VK_F10) {
                t.selection.Close();
                out = {O::Closed};
            } else {
                // A letter comes next as its character: the item it marks.
                if (TypesMnemonic(m)) TranslateMessage(&m);
                // Passes the virtual key with no character. A letter's mnemonic is matched when
                // its WM_CHAR or WM_SYSCHAR comes round the loop and is passed with key 0.
                out = t.selection.Key(static_cast<UINT>(m.wParam));
            }
            break;
        case WM_CHAR:
        case WM_SYSCHAR:
            out = t.selection.Key(0, static_cast<char32_t>(m.wParam));
            break;
        // Used up so that the window does not see the release of a key or button whose press went
        // to the menu.
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
            return true;
        default:
            return false;  // painting and the rest go on as usual
    }
    if (out.kind == O::Command) t.command = out.id;
    // No Sync here: setting done ends the loop, and Run takes the popups down.
    if (out.kind != O::Continue || !t.selection.Active()) {
        t.done = true;
        return true;
    }
    Sync(t);
    return true;
}

// Returns when the menu has closed; T must stay alive until then, as Current() points at it.
void Run(Tracking& t) {
    Current() = &t;
    // All mouse input comes to the window while the menu is open, the
    // drop-downs' and the bar's included.
    HWND captured = SetCapture(t.window);
    (void)captured;
    Sync(t);
    RunModalLoop(t.window, t.done, [&t](MSG& m) { return Filter(t, m); });
    // The capture may have passed to another window during the loop; then it is not ours to
    // release.
    if (GetCapture() == t.window) ReleaseCapture();
    t.selection.Close();
    Sync(t);
    // Cleared before the bar is drawn and the command posted, so the bar paints without a
    // highlight and the command's handler may open a menu again.
    Current() = nullptr;
    DrawMenuBar(t.window);
    // The window can be destroyed while the loop runs. Posting, unlike sending, lets the handler
    // run after this call has unwound. WM_COMMAND carries 0 in its high word, which marks a
    // command from a menu.
    if (t.command && IsWindow(t.window)) {
        if (t.system)
            PostMessage(t.window, WM_SYSCOMMAND, t.command, 0);
        else
            PostMessage(t.window, WM_COMMAND, MAKEWPARAM(t.command, 0), 0);
    }
}

// Grows with the rows that a narrow window forces: with SM_CYMENU at 20, one row gives 21 and two
// rows give 41. A menu with no items still takes one row.
int BarHeight(HWND, HMENU menu, int width) {
    const std::vector<RECT> items = LayoutMenuBar(menu, width);
    int h = GetSystemMetrics(SM_CYMENU);
    for (const RECT& r : items) h = std::max(h, static_cast<int>(r.bottom));
    return h + 1;  // and the line under the bar
}

void PaintBar(HWND window, HMENU menu, HDC dc, const RECT& bar) {
    FillRect(dc, &bar, controls::SysBrush(COLOR_MENU));
    RECT line{bar.left, bar.bottom - 1, bar.right, bar.bottom};
    FillRect(dc, &line, controls::SysBrush(COLOR_WINDOWFRAME));
    const Menu* m = MenuOf(menu);
    if (!m) return;
    const Tracking* t = Current();
    // Both window and menu must match. While the system menu is open the Tracking holds its
    // temporary menu, so the real bar shows no highlight.
    const int selected = t && t->window == window && t->menu == menu && t->selection.Active()
                             ? t->selection.Levels()[0].selected
                             : -1;
    SetBkMode(dc, TRANSPARENT);
    // LayoutMenuBar gives one rectangle per item in order, so index i serves both lists. Its
    // rectangles start at 0,0 and are moved to the bar's place.
    const std::vector<RECT> items = LayoutMenuBar(menu, bar.right - bar.left);
    for (size_t i = 0; i < items.size(); ++i) {
        RECT r = items[i];
        OffsetRect(&r, bar.left, bar.top);
        const MenuItem& item = m->items[i];
        const bool sel = static_cast<int>(i) == selected;
        if (sel) FillRect(dc, &r, controls::SysBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(!item.Selectable() ? COLOR_GRAYTEXT
                                     : sel              ? COLOR_HIGHLIGHTTEXT
                                                        : COLOR_MENUTEXT));
        DrawText(dc, item.text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

// Opens the menu under a screen point and returns after the menu has closed. A point on no item
// does nothing.
void Track(HWND window, HMENU menu, POINT screen) {
    if (Current() || !IsMenu(menu)) return;
    const int bar = BarItemAt(window, menu, screen);
    if (bar < 0) return;
    Tracking t;
    t.window = window;
    t.menu = menu;
    t.selection = MenuSelection(menu);
    t.selection.OpenBarItem(bar);
    Run(t);
}

// KEY 0 selects the first bar item with nothing dropped. Any other key is tried as a mnemonic
// before the loop starts, with three results: a command on the bar is posted at once, a dropped
// menu goes on to Run, and a key that drops nothing beeps.
void Keyboard(HWND window, HMENU menu, UINT key) {
    if (Current() || !IsMenu(menu) || GetMenuItemCount(menu) == 0) return;
    Tracking t;
    t.window = window;
    t.menu = menu;
    t.selection = MenuSelection(menu);
    t.selection.Start();
    if (key != 0) {
        // Alt+letter: the bar item of that mnemonic, dropped.
        auto out = t.selection.Key(0, static_cast<char32_t>(key));
        if (!t.selection.Active()) {
            if (out.kind == MenuSelection::Outcome::Command)
                PostMessage(window, WM_COMMAND, MAKEWPARAM(out.id, 0), 0);
            return;
        }
        if (!t.selection.Dropped()) {
            MessageBeep(0);
            return;
        }
    }
    Run(t);
}

// The items of the system menu of WINDOW, those that do not apply greyed.
// An icon moves on the desktop; it is not sized.
MenuDef SystemMenuOf(HWND window) {
    const DWORD style = DWORD(GetWindowLong(window, GWL_STYLE));
    const bool maximized = IsZoomed(window), minimized = IsIconic(window);
    const bool normal = !maximized && !minimized;
    auto item = [](const char* text, WPARAM code, bool applies) {
        return Item(text, UINT(code), applies ? 0 : MF_GRAYED);
    };
    return {Popup("", {item("&Восстановить", SC_RESTORE, !normal),
                       item("&Переместить", SC_MOVE, normal || minimized),
                       item("&Размер", SC_SIZE, (style & WS_THICKFRAME) && normal),
                       item("&Свернуть", SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !minimized),
                       item("Р&азвернуть", SC_MAXIMIZE,
                            (style & WS_MAXIMIZEBOX) && (!maximized || minimized)),
                       Separator(), item("&Закрыть\tAlt+F4", SC_CLOSE, true)})};
}

// The menu is built anew each time, so its greyed items fit the window's present state. The inner
// block ends the Tracking, with its pointers into the menu, before DestroyMenu frees it.
void TrackSystemMenu(HWND window, RECT box) {
    if (Current() || !IsWindow(window)) return;
    HMENU menu = CreateMenuFrom(SystemMenuOf(window));
    {
        Tracking t;
        t.window = window;
        t.menu = menu;
        t.system = true;
        t.box = box;
        t.selection = MenuSelection(menu);
        t.selection.OpenBarItem(0);
        Run(t);
    }
    DestroyMenu(menu);
}

}  // namespace

// Places items from left to right and wraps to a new row when the next one would not fit. With a
// width of 200, a row height of 20 and items of 90, 80 and 60, the third would end at 230 and goes
// to {0, 20, 60, 40}. The test x > 0 lets an item wider than the bar stand alone in its row
// without leaving an empty one before it.
std::vector<RECT> LayoutMenuBar(HMENU menu, int width) {
    std::vector<RECT> out;
    const Menu* m = MenuOf(menu);
    if (!m) return out;
    const int row_h = GetSystemMetrics(SM_CYMENU);
    int x = 0, y = 0;
    for (const MenuItem& item : m->items) {
        const int w = MenuFont().TextWidth(MenuLabel(item.text)) + 2 * kBarPad;
        if (x > 0 && x + w > width) {
            x = 0;
            y += row_h;
        }
        out.push_back({x, y, x + w, y + row_h});
        x += w;
    }
    return out;
}

// The result is in screen coordinates. A position out of range gives an empty rectangle, which
// PtInRect never hits.
RECT MenuBarItemRect(HWND window, HMENU menu, int pos) {
    const RECT bar = BarOnScreen(window);
    const std::vector<RECT> items = LayoutMenuBar(menu, bar.right - bar.left);
    if (pos < 0 || pos >= static_cast<int>(items.size())) return {};
    RECT r = items[pos];
    OffsetRect(&r, bar.left, bar.top);
    return r;
}

// Walks down from the top, since separators and items differ in height. With items 20 high and a
// popup at top 100, the first item is 103..123, a separator 123..131 and the next item 131..151.
// The result is in whatever coordinates POPUP has.
RECT MenuPopupItemRect(const Menu* popup_menu, const RECT& popup, int pos) {
    int y = popup.top + kPopupBorder + kPopupPadY;
    for (int i = 0; i < static_cast<int>(popup_menu->items.size()); ++i) {
        const int h = popup_menu->items[i].separator ? kSeparatorH : ItemHeight();
        if (i == pos) return {popup.left + kPopupBorder, y, popup.right - kPopupBorder, y + h};
        y += h;
    }
    return {};
}

RECT MenuPopupItemRect(HMENU popup_menu, const RECT& popup, int pos) {
    const Menu* m = MenuOf(popup_menu);
    return m ? MenuPopupItemRect(m, popup, pos) : RECT{};
}

std::vector<RECT> MenuPopupRects(HWND window, HMENU menu, const std::vector<int>& positions) {
    if (positions.empty()) return {};
    return PopupRectsBelow(MenuBarItemRect(window, menu, positions[0]), menu, positions);
}

// Follows POSITIONS down through the submenus, giving one rectangle per drop-down, and stops at
// the first position that is -1, out of range or without a submenu.
std::vector<RECT> PopupRectsBelow(const RECT& barItem, HMENU menu,
                                  const std::vector<int>& positions) {
    std::vector<RECT> out;
    const Menu* current = MenuOf(menu);
    RECT anchor{};
    for (size_t k = 0; k < positions.size(); ++k) {
        const int pos = positions[k];
        if (!current || pos < 0 || pos >= static_cast<int>(current->items.size())) break;
        const Menu* sub = MenuOf(current->items[pos].submenu);
        if (!sub) break;
        RECT r;
        if (k == 0) {
            // Below the item, or above it where the screen has no room below.
            const int h = PopupHeight(sub);
            // Goes above only if it fits there. On a screen 600 high, a bar item at 560..580 with
            // a drop-down of 100 would reach 680, so it opens at 460.
            const int top = barItem.bottom + h > GetSystemMetrics(SM_CYSCREEN) && barItem.top >= h
                                ? barItem.top - h
                                : barItem.bottom;
            r = {barItem.left, top, barItem.left + PopupWidth(sub), top + h};
        } else {
            const RECT item = MenuPopupItemRect(current, anchor, pos);
            // Raised by border and padding so that the submenu's first item lines up with the item
            // that opens it, and overlapping the parent by 2 pixels.
            r = {anchor.right - 2, item.top - kPopupBorder - kPopupPadY,
                 anchor.right - 2 + PopupWidth(sub),
                 item.top - kPopupBorder - kPopupPadY + PopupHeight(sub)};
        }
        r = KeepOnScreen(r);
        out.push_back(r);
        // The next level hangs from the rectangle after it was moved onto the screen, which is
        // where the window really stands.
        anchor = r;
        current = sub;
    }
    return out;
}

bool MenuTracking() {
    return Current() != nullptr;
}

// Hands the window layer its entry points into the menu code.
void InstallMenuBar() {
    MenuBarHooks hooks;
    hooks.height = BarHeight;
    hooks.paint = PaintBar;
    hooks.track = Track;
    hooks.keyboard = Keyboard;
    hooks.load = [](HINSTANCE instance, const char* name) { return LoadMenu(instance, name); };
    hooks.destroy = [](HMENU menu) { DestroyMenu(menu); };
    hooks.systemMenu = TrackSystemMenu;
    SetMenuBarHooks(std::move(hooks));
}

}  // namespace win
