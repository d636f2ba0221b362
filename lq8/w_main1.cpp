// Shell operations of the main window used by several windows: the choice
// of the nonlinear element and the display of the modelling and correlation
// windows.
#include "lq8/d_ne.h"
#include "lq8/initapp.h"
#include "lq8/models.h"
#include "lq8/val.h"
#include "lq8/vars.h"
#include "lq8/w_main.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/dialog.h"
#include "platform/win/ui/menu.h"
#include "platform/win/ui/msgbox.h"

namespace lq8 {

using namespace win;

// IsOKSelected is a one-shot signal: SelectNE stores the dialog's result there, and it is cleared
// here so that a later call does nothing until another dialog is confirmed.
void CheckNE(int p) {
    HMENU menu = GetMenu(Hwnd[kSlotMain]);
    if (!IsOKSelected) return;  // a cancelled choice changes nothing
    IsOKSelected = 0;
    // The old check mark goes first, because Cur_NE is what names the old menu item and the next
    // line overwrites it.
    CheckMenuItem(menu, static_cast<UINT>(NE->Cur_NE), MF_BYCOMMAND | MF_UNCHECKED);
    NE->Cur_NE = static_cast<int16_t>(p);
    CheckMenuItem(menu, static_cast<UINT>(p), MF_BYCOMMAND | MF_CHECKED);
    NE->Tabulate(Npixel, NE_UMin, NE_UMax);
    ShowWindow(Hwnd[kSlotNe], SW_SHOW);
    InvalidateRect(Hwnd[kSlotNe], nullptr, TRUE);
    UpdateWindow(Hwnd[kSlotNe]);
}

void SelectNE(HWND hwnd, unsigned id) {
    if (!IsModeled) {
        MessageBox(nullptr, kNotModeled, nullptr, MB_OK);
        return;
    }
    // Gr_Cur_NE takes the requested id before the dialog opens; Cur_NE, the element in force,
    // changes in CheckNE after a confirmation.
    NE->Gr_Cur_NE = static_cast<int16_t>(id);
    const LPARAM ne = reinterpret_cast<LPARAM>(NE);
    switch (id) {
        case kNeExp:
            IsOKSelected =
                static_cast<int16_t>(DialogBoxParam(hInst, "DIALOG_EXP", hwnd, EXPDLGPROC, ne));
            break;
        case kNeInterval:
            IsOKSelected =
                static_cast<int16_t>(DialogBoxParam(hInst, "DIALOG_INT", hwnd, INTDLGPROC, ne));
            break;
        case kNePolynom:
            IsOKSelected =
                static_cast<int16_t>(DialogBoxParam(hInst, "DIALOG_POL", hwnd, POLDLGPROC, ne));
            break;
        case kNeTanh:
            IsOKSelected =
                static_cast<int16_t>(DialogBoxParam(hInst, "DIALOG_TH", hwnd, THDLGPROC, ne));
            break;
        default:
            break;
    }
    CheckNE(static_cast<int>(id));
}

// The results are computed before any window is touched, because the UpdateWindow calls below
// paint the strip and both plots straight away.
int UpdateModelWindow() {
    GetGist();
    GetE();
    // Repeats the layout of WM_SIZE in MOD1WNDPROC from the stored size, so the two must be
    // changed together.
    MoveWindow(Hwnd[kSlotModTitle], 0, 0, nWidth[kSlotModelling], 20, TRUE);
    MoveWindow(Hwnd[kSlotRealisation], 0, 20, nWidth[kSlotModelling],
               nHeight[kSlotModelling] / 2 - 20, TRUE);
    MoveWindow(Hwnd[kSlotHistogram], 0, nHeight[kSlotModelling] / 2, nWidth[kSlotModelling],
               nHeight[kSlotModelling] / 2, TRUE);
    ShowWindow(Hwnd[kSlotModelling], SW_SHOW);
    // The order matters: painting the realisation sets its value range, which the histogram's
    // WM_PAINT then takes as its x range.
    for (int slot : {kSlotModTitle, kSlotRealisation, kSlotHistogram}) {
        ShowWindow(Hwnd[slot], SW_SHOW);
        InvalidateRect(Hwnd[slot], nullptr, TRUE);
        UpdateWindow(Hwnd[slot]);
    }
    SetFocus(Hwnd[kSlotModelling]);
    return 0;
}

int UpdateKorWindow() {
    ShowWindow(Hwnd[kSlotKor], SW_SHOW);
    InvalidateRect(Hwnd[kSlotKor], nullptr, TRUE);
    UpdateWindow(Hwnd[kSlotKor]);
    SetFocus(Hwnd[kSlotKor]);
    return 0;
}

}  // namespace lq8
