// What the control window procedures share: notifications, colours, the state
// that each control keeps per window.
#pragma once

#include <memory>

#include "platform/win/core/gdi.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/resource.h"
#include "platform/win/core/window.h"

namespace win::controls {

// WM_COMMAND with CODE to the control's parent.
inline void Notify(HWND hwnd, WORD code) {
    SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code),
                reinterpret_cast<LPARAM>(hwnd));
}

inline DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}
inline bool KeyDown(int vk) {
    return GetKeyState(vk) < 0;
}
inline HBRUSH SysBrush(int index) {
    return GetSysColorBrush(index);
}
inline RECT ClientRect(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return r;
}
inline POINT PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}
inline int LineHeight() {
    return HIWORD(static_cast<uintptr_t>(GetDialogBaseUnits()));
}

// Per-window state of a control class: kept with the window (SetWindowState),
// made on first use and dropped on WM_NCDESTROY.
template <typename State>
class StateMap {
  public:
    // The window's state; for a handle the layer refuses, a blank state that
    // no window keeps.
    State& operator[](HWND hwnd) {
        if (State* s = Find(hwnd)) return *s;
        if (WindowState* s = SetWindowState(hwnd, this, std::make_unique<Held>())) {
            return static_cast<Held*>(s)->state;
        }
        scratch_ = State();
        return scratch_;
    }
    State* Find(HWND hwnd) {
        WindowState* s = FindWindowState(hwnd, this);
        return s ? &static_cast<Held*>(s)->state : nullptr;
    }
    void Erase(HWND hwnd) { RemoveWindowState(hwnd, this); }

  private:
    struct Held : WindowState {
        State state;
    };
    State scratch_;
};

// The messages every control answers alike: its state goes with the window
// (WM_NCDESTROY, then the default processing), and WM_PAINT paints the whole
// client area with PAINT(hwnd, dc), so WM_ERASEBKGND has nothing to do.
// True when the message is answered, with the answer in *result.
template <typename State, typename PaintFn>
bool CommonControlMessage(StateMap<State>& states, HWND hwnd, UINT msg, PaintFn paint,
                          LRESULT* result) {
    switch (msg) {
        case WM_NCDESTROY:
            states.Erase(hwnd);
            return false;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            paint(hwnd, dc);
            EndPaint(hwnd, &ps);
            *result = 0;
            return true;
        }
        case WM_ERASEBKGND:
            *result = 1;
            return true;
        default:
            return false;
    }
}

LRESULT ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ScrollBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListBoxProc(HWND, UINT, WPARAM, LPARAM);

}  // namespace win::controls

namespace win::controls {
void RegisterClassOf(const char* name, WNDPROC proc, UINT style, HBRUSH brush);
}  // namespace win::controls
