/*
 * Gives the plot popups their shared sizing, strip texts, inverted markers and keyboard handling.
 * TransformMessage is the entry: a size message places the frame and the controls, showing the
 * window registers its fields and button in Rows and puts KeyProc in front of them, and receiving
 * the focus posts a message that moves it to a field. KeyProc finds its way back to the registered
 * row through the control's parent window.
 */
#include "lq8/w_transform.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/vars.h"
#include "platform/util/utf8.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/window.h"

namespace lq8 {

using namespace win;

namespace {

struct KeyRow {
    int slot;
    int ok;
    std::vector<int> fields;  // edit slots in Tab order; the button follows
};

std::vector<KeyRow>& Rows() {
    static std::vector<KeyRow> rows;
    return rows;
}

const KeyRow* RowOf(HWND popup) {
    for (const KeyRow& r : Rows())
        if (Hwnd[r.slot] != nullptr && Hwnd[r.slot] == popup) return &r;
    return nullptr;
}

// The visible fields of a row, then its button.
std::vector<HWND> Stops(const KeyRow& r) {
    std::vector<HWND> out;
    for (int f : r.fields)
        if (Hwnd[f] && IsWindowVisible(Hwnd[f])) out.push_back(Hwnd[f]);
    if (Hwnd[r.ok] && IsWindowVisible(Hwnd[r.ok])) out.push_back(Hwnd[r.ok]);
    return out;
}

constexpr const char* kOldProc = "lq8.keys.proc";

// The procedure put in front of the fields and the button: Tab, Shift+Tab
// and Enter work the window, everything else goes to the control.
LRESULT KeyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const auto old = reinterpret_cast<WNDPROC>(GetProp(hwnd, kOldProc));
    const KeyRow* r = RowOf(GetParent(hwnd));
    const bool ours = wParam == VK_TAB || wParam == VK_RETURN;
    // TranslateMessage turns the key press into a separate WM_CHAR, which the control would still
    // get if just WM_KEYDOWN were handled.
    if (r && ours && msg == WM_CHAR) return 0;  // no tab or line break in a field
    if (r && ours && msg == WM_KEYDOWN) {
        if (wParam == VK_RETURN) {
            SendMessage(Hwnd[r->slot], WM_COMMAND, static_cast<WPARAM>(r->ok), 0);
            return 0;
        }
        const std::vector<HWND> stops = Stops(*r);
        if (stops.empty()) return 0;
        size_t at = 0;
        while (at < stops.size() && stops[at] != hwnd) ++at;
        const bool back = GetKeyState(VK_SHIFT) < 0;
        const size_t n = stops.size();
        // With three stops, Shift+Tab on the first gives (0 + 3 - 1) % 3 = 2 and Tab on the last
        // gives 0; adding n first keeps the unsigned index from wrapping below zero. From a
        // control not found among the stops the focus goes to the first.
        const size_t next = at == n ? 0 : back ? (at + n - 1) % n : (at + 1) % n;
        SetFocus(stops[next]);
        return 0;
    }
    return old ? CallWindowProc(old, hwnd, msg, wParam, lParam)
               : DefWindowProc(hwnd, msg, wParam, lParam);
}

void Subclass(HWND control) {
    // Hooking twice would store KeyProc as its own predecessor, and passing a message on would
    // then recurse without end.
    if (control == nullptr || GetProp(control, kOldProc) != 0) return;
    const LONG_PTR old = GetWindowLongPtr(control, GWL_WNDPROC);
    // The property is set before the procedure is swapped, so KeyProc can find the old one from
    // its first message.
    SetProp(control, kOldProc, old);
    SetWindowLongPtr(control, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&KeyProc));
}

}  // namespace

// A 400 x 300 client with bottom = 100 gives a frame of 30 to 370 across and 30 to 200 down.
void SizePlot(int slot, LPARAM lParam, int bottom) {
    const int w = LOWORD(lParam), h = HIWORD(lParam);
    nWidth[slot] = static_cast<int16_t>(w);
    nHeight[slot] = static_cast<int16_t>(h);
    WXN_[slot] = 30;
    WXK_[slot] = static_cast<int16_t>(w - 30);
    WYK_[slot] = 30;
    WYN_[slot] = static_cast<int16_t>(h - bottom);
}

void FocusBack() {
    SetFocus(IsWindowVisible(Hwnd[kSlotModelling]) ? Hwnd[kSlotModelling] : Hwnd[kSlotMain]);
}

namespace {

void FocusFirstField(int slot) {
    for (const KeyRow& r : Rows()) {
        if (r.slot != slot) continue;
        const std::vector<HWND> stops = Stops(r);
        if (!stops.empty()) SetFocus(stops.front());
        return;
    }
}

void LayoutTransform(const TransformWindow& t, LPARAM lParam) {
    SizePlot(t.slot, lParam, 100);
    const int w = LOWORD(lParam), h = HIWORD(lParam);
    // The children do not exist yet while the window itself is created.
    if (Hwnd[t.ok]) MoveWindow(Hwnd[t.ok], w - 80, h - 40, 50, 25, TRUE);
    if (t.edit1 >= 0 && Hwnd[t.edit1]) MoveWindow(Hwnd[t.edit1], kField1X, h - 40, 50, 25, TRUE);
    if (t.edit2 >= 0 && Hwnd[t.edit2]) MoveWindow(Hwnd[t.edit2], kField2X, h - 40, 50, 25, TRUE);
}

}  // namespace

bool TransformMessage(const TransformWindow& t, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam,
                      LRESULT* result) {
    *result = 0;
    switch (msg) {
        case WM_SIZE:
            LayoutTransform(t, lParam);
            return true;
        case WM_GETMINMAXINFO:
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {400, 300};
            return true;
        case WM_SHOWWINDOW:
            if (wParam) {
                // A missing second edit is left out of the list, since its -1 would otherwise be
                // used as an index into Hwnd.
                if (t.edit2 >= 0)
                    InstallTransformKeys(t.slot, t.ok, {t.edit1, t.edit2});
                else
                    InstallTransformKeys(t.slot, t.ok, {t.edit1});
            }
            *result = DefWindowProc(hwnd, msg, wParam, lParam);
            return true;
        case WM_SETFOCUS:
            // After the command that shows the window has shown its fields.
            PostMessage(hwnd, kFocusField, 0, 0);
            return true;
        case kFocusField:
            // The focus may have moved on since the message was posted; it is then left where it
            // is.
            if (GetFocus() == hwnd) FocusFirstField(t.slot);
            return true;
        default:
            return false;
    }
}

void StripText(HDC hdc, int slot, int x, const char* text) {
    TextOut(hdc, x, nHeight[slot] - 40, text, static_cast<int>(util::utf8::CountChars(text)));
}

void FieldLabel(HDC hdc, int slot, int x, int fieldX, const char* text) {
    constexpr int kGap = 2;  // between the label's last glyph and the field's border
    SIZE ext{};
    GetTextExtentPoint(hdc, text, static_cast<int>(util::utf8::CountChars(text)), &ext);
    // With the field at 50 and a label 45 wide, x = 10 becomes min(10, 50 - 2 - 45) = 3, so the
    // label ends at 48; a label 60 wide would give -12 and starts at 0 instead.
    StripText(hdc, slot, std::max(0, std::min(x, fieldX - kGap - static_cast<int>(ext.cx))), text);
}

void InvertLine(HDC hdc, int x1, int y1, int x2, int y2) {
    const int old = SetROP2(hdc, R2_NOT);
    Line(hdc, x1, y1, x2, y2);
    SetROP2(hdc, old);
}

void InvertLineV(HDC hdc, int x, int slot) {
    const int old = SetROP2(hdc, R2_NOT);
    LineV(hdc, x, slot);
    SetROP2(hdc, old);
}

void InvertLineH(HDC hdc, int y, int slot) {
    const int old = SetROP2(hdc, R2_NOT);
    LineH(hdc, y, slot);
    SetROP2(hdc, old);
}

bool InFrame(int slot, int x, int y) {
    return WXN_[slot] <= x && x <= WXK_[slot] && WYK_[slot] <= y && y <= WYN_[slot];
}

void InstallTransformKeys(int slot, int ok, std::initializer_list<int> fields) {
    bool known = false;
    for (const KeyRow& r : Rows()) known = known || r.slot == slot;
    // The first installation fixes a slot's button and fields; later lists for the same slot are
    // ignored.
    if (!known) Rows().push_back({slot, ok, std::vector<int>(fields)});
    for (const KeyRow& r : Rows()) {
        if (r.slot != slot) continue;
        // Runs on repeated calls too, so a control that was missing earlier gets hooked now, while
        // Subclass skips null and already hooked ones.
        for (int f : r.fields) Subclass(Hwnd[f]);
        Subclass(Hwnd[r.ok]);
    }
}

}  // namespace lq8
