#include "platform/win/ui/dialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/win/core/layer.h"
#include "platform/win/ui/controls/common.h"
#include "platform/win/ui/controls/utf8.h"
#include "platform/win/ui/dialog_run.h"

namespace win {

namespace {

constexpr const char* kDialogClass = "LQDialog";

struct DialogState {
    DialogHandler handler;
    bool ready = false;  // the controls are made: the handler sees messages from now on
    // Where EndDialog leaves its answer: the running RunDialog's own variables,
    // so that they outlive the window.
    bool* done = nullptr;
    int* result = nullptr;
    HWND focus = nullptr;  // the control that had the focus last
    int default_id = -1;   // the template's default push button, if any
};

controls::StateMap<DialogState>& States() {
    static controls::StateMap<DialogState> states;
    return states;
}

DialogState* StateOf(HWND dialog) {
    return States().Find(dialog);
}

LRESULT CodeOf(HWND control, MSG* msg) {
    return SendMessage(control, WM_GETDLGCODE, msg ? msg->wParam : 0,
                       reinterpret_cast<LPARAM>(msg));
}

bool IsPushButton(HWND w) {
    return w && (CodeOf(w, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

// The push button that shows the default look: the focused push button, or
// the template's default one while the focus is elsewhere.
void ShowDefault(HWND dialog, HWND focused) {
    DialogState* s = StateOf(dialog);
    if (!s) return;
    HWND wanted = IsPushButton(focused) ? focused : GetDlgItem(dialog, s->default_id);
    for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (!IsPushButton(w)) continue;
        const bool is_default = (CodeOf(w, nullptr) & DLGC_DEFPUSHBUTTON) != 0;
        if (is_default != (w == wanted))
            SendMessage(w, BM_SETSTYLE, w == wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

// Puts the focus on CONTROL the way the keyboard does: an edit field gets its
// whole text selected, a push button becomes the default one.
void FocusControl(HWND dialog, HWND control) {
    if (!control) return;
    SetFocus(control);
    if (CodeOf(control, nullptr) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, -1);
    ShowDefault(dialog, control);
    if (DialogState* s = StateOf(dialog)) s->focus = control;
}

// The control of DIALOG that holds HWND (HWND itself or an ancestor).
HWND ControlOf(HWND dialog, HWND hwnd) {
    while (hwnd && GetParent(hwnd) != dialog) hwnd = GetParent(hwnd);
    return hwnd;
}

// A control the keyboard can reach: shown (by its own style, so that this
// holds while the dialog itself is still hidden) and enabled.
bool Navigable(HWND w) {
    return (controls::StyleOf(w) & WS_VISIBLE) && IsWindowEnabled(w);
}

// The id Enter presses: the focused push button, else the template's default
// push button, else IDOK.
int DefaultId(HWND dialog, HWND focused) {
    if (IsPushButton(focused)) return GetDlgCtrlID(focused);
    const DialogState* s = StateOf(dialog);
    return s && s->default_id >= 0 ? s->default_id : IDOK;
}

void PressButton(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) return;
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
                reinterpret_cast<LPARAM>(button));
}

LRESULT DialogWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        States()[hwnd].handler = *static_cast<const DialogHandler*>(cs->lpCreateParams);
    }
    DialogState* s = StateOf(hwnd);
    if (s && s->ready && s->handler) {
        // The handler may end the dialog and the loop may destroy it; keep a copy.
        DialogHandler handler = s->handler;
        const BOOL handled = handler(hwnd, msg, wParam, lParam);
        // WM_INITDIALOG answers whether the layer is to set the focus.
        if (msg == WM_INITDIALOG) return handled;
        if (handled && msg != WM_NCDESTROY) return TRUE;
    }
    if (msg == WM_NCDESTROY) {
        LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
        if (s && s->done) *s->done = true;  // destroyed from outside: the loop ends
        States().Erase(hwnd);
        return r;
    }
    return DefDlgProc(hwnd, msg, wParam, lParam);
}

void RegisterDialogClass() {
    WNDCLASS probe{};
    if (GetClassInfo(nullptr, kDialogClass, &probe)) return;
    RegisterControlClasses();
    controls::RegisterClassOf(kDialogClass, DialogWndProc, 0,
                              reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1)));
}

int BaseX() {
    return LOWORD(static_cast<uintptr_t>(GetDialogBaseUnits()));
}
int BaseY() {
    return HIWORD(static_cast<uintptr_t>(GetDialogBaseUnits()));
}
int UnitsX(int v, bool pixels) {
    return pixels ? v : v * BaseX() / 4;
}
int UnitsY(int v, bool pixels) {
    return pixels ? v : v * BaseY() / 8;
}

// Makes the dialog window and its controls, hidden; null on failure.
HWND MakeDialog(const DialogTemplate& t, HWND owner, const DialogHandler& handler,
                const DialogOptions& opt) {
    RegisterDialogClass();
    const DWORD style = WS_POPUP | WS_CAPTION | (t.style & DS_MODALFRAME ? WS_DLGFRAME : 0);
    HWND dlg =
        CreateWindowEx(WS_EX_DLGMODALFRAME, kDialogClass, t.caption.c_str(), style, 0, 0, 100, 100,
                       owner, nullptr, nullptr, const_cast<DialogHandler*>(&handler));
    if (!dlg) return nullptr;
    // Size the frame around the template's client area.
    RECT outer, inner;
    GetWindowRect(dlg, &outer);
    GetClientRect(dlg, &inner);
    const int cw = UnitsX(t.cx, opt.pixels), ch = UnitsY(t.cy, opt.pixels);
    const int w = cw + (outer.right - outer.left) - inner.right;
    const int h = ch + (outer.bottom - outer.top) - inner.bottom;
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    int x, y;
    if (opt.centred) {
        x = (sw - w) / 2;
        y = (sh - h) / 2;
    } else {
        POINT origin{0, 0};
        if (owner) ClientToScreen(GetTopLevel(owner), &origin);
        x = origin.x + UnitsX(t.x, opt.pixels);
        y = origin.y + UnitsY(t.y, opt.pixels);
    }
    // Kept on the screen, its caption above all.
    x = std::max(0, std::min(x, sw - w));
    y = std::max(0, std::min(y, sh - h));
    MoveWindow(dlg, x, y, w, h, FALSE);
    for (const ControlDef& c : t.controls) {
        const DWORD cstyle = WS_CHILD | WS_VISIBLE | c.style;
        HWND ctl = CreateWindow(
            c.class_name.c_str(), c.text.c_str(), cstyle, UnitsX(c.x, opt.pixels),
            UnitsY(c.y, opt.pixels), UnitsX(c.cx, opt.pixels), UnitsY(c.cy, opt.pixels), dlg,
            reinterpret_cast<HMENU>(static_cast<intptr_t>(c.id)), nullptr, nullptr);
        if (!ctl)
            std::fprintf(stderr, "dialog \"%s\": no control class \"%s\"\n", t.caption.c_str(),
                         c.class_name.c_str());
    }
    return dlg;
}

// The keyboard enters a group of radio buttons at its checked button.
HWND EnterGroup(HWND dialog, HWND w) {
    if (!w || !(CodeOf(w, nullptr) & DLGC_RADIOBUTTON)) return w;
    for (HWND g = w;;) {
        if ((CodeOf(g, nullptr) & DLGC_RADIOBUTTON) && Navigable(g) &&
            SendMessage(g, BM_GETCHECK, 0, 0))
            return g;
        g = GetNextDlgGroupItem(dialog, g, FALSE);
        if (!g || g == w) return w;
    }
}

HWND FirstTabStop(HWND dialog) {
    for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if ((controls::StyleOf(w) & WS_TABSTOP) && Navigable(w)) return EnterGroup(dialog, w);
    return nullptr;
}

}  // namespace

int RunDialog(const DialogTemplate& t, HWND owner, const DialogHandler& handler, LPARAM param,
              const DialogOptions& opt) {
    if (owner && !IsWindow(owner)) owner = nullptr;
    HWND top_owner = owner ? GetTopLevel(owner) : nullptr;
    HWND dlg = MakeDialog(t, top_owner, handler, opt);
    if (!dlg) return -1;
    HWND had_focus = GetFocus();
    HWND was_active = GetActiveWindow();
    bool done = false;
    int result = 0;
    DialogState& s = States()[dlg];
    s.done = &done;
    s.result = &result;
    s.ready = true;
    for (HWND w = GetWindow(dlg, GW_CHILD); w && s.default_id < 0; w = GetWindow(w, GW_HWNDNEXT))
        if (CodeOf(w, nullptr) & DLGC_DEFPUSHBUTTON) s.default_id = GetDlgCtrlID(w);
    HWND first = FirstTabStop(dlg);
    const LRESULT init = SendMessage(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!done && IsWindow(dlg)) {
        ShowWindow(dlg, SW_SHOW);
        // The first control takes the focus as the keyboard gives it: a
        // field with its whole text selected, so that typing replaces it, or
        // the button of a radio group that the initialisation has checked.
        if (init) FocusControl(dlg, FirstTabStop(dlg));
        RunModalLoop(dlg, done, [dlg](MSG& m) { return IsDialogMessage(dlg, &m) != FALSE; });
    }
    if (DialogState* st = StateOf(dlg)) {
        st->done = nullptr;
        st->result = nullptr;
    }
    if (IsWindow(dlg)) DestroyWindow(dlg);
    // The window that was active before (the owner, or any window for a
    // dialog without one) is active again, with its focus.
    HWND back = top_owner && IsWindow(top_owner) ? top_owner : was_active;
    if (back && IsWindow(back) && back != dlg) {
        SetActiveWindow(back);
        if (had_focus && IsWindow(had_focus)) SetFocus(had_focus);
    }
    return result;
}

int DialogBoxIndirectParam(HINSTANCE, const DialogTemplate& dialog, HWND owner, DLGPROC proc,
                           LPARAM param) {
    if (!proc) return -1;
    DialogHandler handler = [proc](HWND h, UINT m, WPARAM w, LPARAM l) { return proc(h, m, w, l); };
    return RunDialog(dialog, owner, handler, param, {});
}

int DialogBoxParam(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc, LPARAM param) {
    if (!name) return -1;
    const DialogTemplate* t =
        IS_INTRESOURCE(name)
            ? FindDialog(ResourceName(static_cast<int>(reinterpret_cast<uintptr_t>(name))))
            : FindDialog(name);
    if (!t) return -1;
    const DialogTemplate copy = *t;  // the registry may change while the dialog runs
    return DialogBoxIndirectParam(instance, copy, owner, proc, param);
}

int DialogBox(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc) {
    return DialogBoxParam(instance, name, owner, proc, 0);
}

BOOL EndDialog(HWND dialog, int result) {
    DialogState* s = StateOf(dialog);
    if (!s || !s->done) return FALSE;
    *s->done = true;
    *s->result = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CLOSE:
            PressButton(dialog, IDCANCEL);
            return 0;
        case WM_SETFOCUS:
            // The dialog itself passes the focus on to its control.
            if (DialogState* s = StateOf(dialog)) {
                HWND to = s->focus && IsWindow(s->focus) ? s->focus : FirstTabStop(dialog);
                if (to) SetFocus(to);
            }
            return 0;
        case WM_INITDIALOG:
            return TRUE;
        default:
            break;
    }
    return DefWindowProc(dialog, msg, wParam, lParam);
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> stops;
    for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (((controls::StyleOf(w) & WS_TABSTOP) && Navigable(w)) || w == control)
            stops.push_back(w);
    if (stops.empty()) return nullptr;
    auto it = std::find(stops.begin(), stops.end(), control);
    if (it == stops.end()) return EnterGroup(dialog, previous ? stops.back() : stops.front());
    const size_t n = stops.size();
    size_t i = static_cast<size_t>(it - stops.begin());
    for (size_t k = 1; k <= n; ++k) {
        HWND w = stops[(i + (previous ? n - k : k)) % n];
        if ((controls::StyleOf(w) & WS_TABSTOP) && Navigable(w)) return EnterGroup(dialog, w);
    }
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    if (!control || GetParent(control) != dialog) return nullptr;
    // The group: from its WS_GROUP control up to the next one.
    HWND start = control;
    while (!(controls::StyleOf(start) & WS_GROUP)) {
        HWND prev = GetWindow(start, GW_HWNDPREV);
        if (!prev) break;
        start = prev;
    }
    std::vector<HWND> group;
    for (HWND w = start; w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w != start && (controls::StyleOf(w) & WS_GROUP)) break;
        group.push_back(w);
    }
    auto it = std::find(group.begin(), group.end(), control);
    const size_t n = group.size();
    size_t i = static_cast<size_t>(it - group.begin());
    for (size_t k = 1; k <= n; ++k) {
        HWND w = group[(i + (previous ? n - k : k)) % n];
        if (Navigable(w)) return w;
    }
    return control;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !IsWindow(dialog) || !msg->hwnd) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    HWND control = ControlOf(dialog, msg->hwnd);
    const LRESULT code = msg->hwnd != dialog ? CodeOf(msg->hwnd, msg) : 0;
    if (msg->message == WM_KEYDOWN) {
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        switch (msg->wParam) {
            case VK_TAB:
                if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return FALSE;
                FocusControl(dialog, GetNextDlgTabItem(dialog, control, shift));
                return TRUE;
            case VK_RETURN:
                if (code & DLGC_WANTALLKEYS) return FALSE;
                PressButton(dialog, DefaultId(dialog, control));
                return TRUE;
            case VK_ESCAPE:
                if (code & DLGC_WANTALLKEYS) return FALSE;
                PressButton(dialog, IDCANCEL);
                return TRUE;
            case VK_LEFT:
            case VK_UP:
            case VK_RIGHT:
            case VK_DOWN: {
                if (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS)) return FALSE;
                if (!control) return TRUE;
                const bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
                HWND next = GetNextDlgGroupItem(dialog, control, back);
                if (next && next != control) {
                    FocusControl(dialog, next);
                    if (CodeOf(next, nullptr) & DLGC_RADIOBUTTON) SendMessage(next, BM_CLICK, 0, 0);
                }
                return TRUE;
            }
            default:
                return FALSE;
        }
    }
    if (msg->message == WM_LBUTTONDOWN && control && IsWindowEnabled(control) &&
        !(CodeOf(control, nullptr) & DLGC_STATIC)) {
        // A click gives the control the focus: the default look follows it.
        ShowDefault(dialog, control);
        if (DialogState* s = StateOf(dialog)) s->focus = control;
        return FALSE;
    }
    if (msg->message == WM_CHAR) {
        // The characters of the keys handled above never reach a control.
        const WPARAM ch = msg->wParam;
        if ((ch == '\t' || ch == '\r' || ch == 0x1B) && !(code & DLGC_WANTALLKEYS)) return TRUE;
    }
    return FALSE;
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
    HWND ctl = GetDlgItem(dialog, id);
    return ctl ? SetWindowText(ctl, text ? text : "") : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, char* buffer, int maxChars) {
    HWND ctl = GetDlgItem(dialog, id);
    if (!ctl) {
        if (buffer && maxChars > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(utf8::CopyToBuffer(GetWindowTextString(ctl), buffer, maxChars));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    const std::string text =
        isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    return SetDlgItemText(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    if (translated) *translated = FALSE;
    HWND ctl = GetDlgItem(dialog, id);
    if (!ctl) return 0;
    const std::string text = GetWindowTextString(ctl);
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        if (negative && !isSigned) return 0;
        ++i;
    }
    long value = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        value = value * 10 + (text[i] - '0');
        if (value > 65535) return 0;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    if (digits == 0 || i != text.size()) return 0;
    if (negative) value = -value;
    if (isSigned ? (value < -32768 || value > 32767) : value > 65535) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(static_cast<int>(value));
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    for (int id = first; id <= last; ++id)
        if (HWND b = GetDlgItem(dialog, id))
            SendMessage(b, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND b = GetDlgItem(dialog, id);
    if (!b) return FALSE;
    SendMessage(b, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND b = GetDlgItem(dialog, id);
    return b ? static_cast<UINT>(SendMessage(b, BM_GETCHECK, 0, 0)) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND ctl = GetDlgItem(dialog, id);
    return ctl ? SendMessage(ctl, msg, wParam, lParam) : 0;
}

BOOL MapDialogRect(HWND, RECT* rect) {
    if (!rect) return FALSE;
    rect->left = UnitsX(rect->left, false);
    rect->right = UnitsX(rect->right, false);
    rect->top = UnitsY(rect->top, false);
    rect->bottom = UnitsY(rect->bottom, false);
    return TRUE;
}

}  // namespace win
