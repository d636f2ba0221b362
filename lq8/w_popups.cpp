// First procedures of the result and transformation popups: they keep their
// slot's client size (the layout of their children reads it) and hide on
// their "back" commands. Their plots, markers and dialogs of parameters are
// each window's own unit.
#include "lq8/w_popups.h"

#include "lq8/vars.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"

namespace lq8 {

using namespace win;

namespace {

// A hideCommand of 0 means that no command hides the window. WM_COMMAND is answered with 0 whether
// or not it matched, so it does not reach DefWindowProc.
LRESULT Popup(int slot, UINT hideCommand, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SIZE:
            nWidth[slot] = static_cast<int16_t>(LOWORD(lParam));
            nHeight[slot] = static_cast<int16_t>(HIWORD(lParam));
            return 0;
        case WM_COMMAND:
            // The test for 0 keeps a command with id 0 from hiding a window that has no hide
            // command. Just the low word is compared, since the high word carries the notification
            // code.
            if (hideCommand != 0 && LOWORD(wParam) == hideCommand) ShowWindow(hwnd, SW_HIDE);
            return 0;
        default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

BOOL Dialog(HWND hdlg, UINT msg, WPARAM, LPARAM) {
    // TRUE lets the dialog manager give the focus to the first control.
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg == WM_COMMAND) {
        // Any command closes the dialog with the result 0. Where SelectNE stores that result in
        // IsOKSelected, it counts as a cancelled choice and CheckNE changes nothing.
        EndDialog(hdlg, 0);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

// The first number is the slot whose size is kept, the second the command that hides the window;
// command 322 hides just this window, as Popup acts on hwnd alone.
LRESULT MOD1WNDPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Popup(20, 322, h, m, w, l); }
// The three children of the modelling window pass 0: they record their size and have no hide
// command.
LRESULT MOD1GRAPHWNDPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Popup(21, 0, h, m, w, l); }
LRESULT MOD1GISTWNDPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Popup(22, 0, h, m, w, l); }
LRESULT MOD1TITLEWNDPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Popup(23, 0, h, m, w, l); }
LRESULT SPECTRWNDPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Popup(24, 323, h, m, w, l); }
LRESULT KORWNDPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Popup(37, 521, h, m, w, l); }
LRESULT NEWNDPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Popup(25, 0, h, m, w, l); }
LRESULT FILTERWNDPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Popup(28, 0, h, m, w, l); }
LRESULT OGRANWNDPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Popup(32, 0, h, m, w, l); }

BOOL MAXFQDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Dialog(h, m, w, l); }
BOOL EXPDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Dialog(h, m, w, l); }
BOOL INTDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Dialog(h, m, w, l); }
BOOL POLDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Dialog(h, m, w, l); }
BOOL THDLGPROC(HWND h, UINT m, WPARAM w, LPARAM l) { return Dialog(h, m, w, l); }

}  // namespace lq8
