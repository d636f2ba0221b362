#include "lq8/w_transform.h"

#include <cstring>
#include <vector>

#include "lq8/graph.h"
#include "lq8/vars.h"
#include "platform/win/controls/utf8.h"
#include "platform/win/gdi.h"
#include "platform/win/window.h"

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

bool KeyFilter(MSG& msg) {
    if (msg.message != WM_KEYDOWN || msg.hwnd == nullptr) return false;
    if (msg.wParam != VK_TAB && msg.wParam != VK_RETURN) return false;
    const KeyRow* r = RowOf(GetParent(msg.hwnd));
    if (r == nullptr) return false;
    if (msg.wParam == VK_RETURN) {
        SendMessage(Hwnd[r->slot], WM_COMMAND, static_cast<WPARAM>(r->ok), 0);
        return true;
    }
    const std::vector<HWND> stops = Stops(*r);
    if (stops.empty()) return true;
    size_t at = 0;
    while (at < stops.size() && stops[at] != msg.hwnd) ++at;
    const bool back = GetKeyState(VK_SHIFT) < 0;
    const size_t n = stops.size();
    const size_t next = at == n ? 0 : back ? (at + n - 1) % n : (at + 1) % n;
    SetFocus(stops[next]);
    return true;
}

}  // namespace

void LayoutTransform(int slot, LPARAM lParam, int button, int edit1, int edit2) {
    const int w = LOWORD(lParam), h = HIWORD(lParam);
    nWidth[slot] = static_cast<int16_t>(w);
    nHeight[slot] = static_cast<int16_t>(h);
    _WXN[slot] = 30;
    _WXK[slot] = static_cast<int16_t>(w - 30);
    _WYK[slot] = 30;
    _WYN[slot] = static_cast<int16_t>(h - 100);
    // The children do not exist yet while the window itself is created.
    if (Hwnd[button]) MoveWindow(Hwnd[button], w - 80, h - 40, 50, 25, TRUE);
    if (edit1 >= 0 && Hwnd[edit1]) MoveWindow(Hwnd[edit1], 50, h - 40, 50, 25, TRUE);
    if (edit2 >= 0 && Hwnd[edit2]) MoveWindow(Hwnd[edit2], 200, h - 40, 50, 25, TRUE);
}

void StripText(HDC hdc, int slot, int x, const char* text) {
    TextOut(hdc, x, nHeight[slot] - 40, text, static_cast<int>(utf8::CountChars(text)));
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
    return _WXN[slot] <= x && x <= _WXK[slot] && _WYK[slot] <= y && y <= _WYN[slot];
}

void InstallTransformKeys(int slot, int ok, std::initializer_list<int> fields) {
    if (Rows().empty()) AddMessageFilter(KeyFilter);
    for (const KeyRow& r : Rows())
        if (r.slot == slot) return;
    Rows().push_back({slot, ok, std::vector<int>(fields)});
}

void FocusFirstField(int slot) {
    for (const KeyRow& r : Rows()) {
        if (r.slot != slot) continue;
        const std::vector<HWND> stops = Stops(r);
        if (!stops.empty()) SetFocus(stops.front());
        return;
    }
}

}  // namespace lq8
