// Shell operations of the main window used by several windows: the choice
// of the nonlinear element and the display of the modelling and correlation
// windows.
#include "lq8/d_ne.h"
#include "lq8/initapp.h"
#include "lq8/models.h"
#include "lq8/val.h"
#include "lq8/vars.h"
#include "lq8/w_main.h"
#include "platform/win/dialog.h"
#include "platform/win/menu.h"
#include "platform/win/msgbox.h"
#include "platform/win/window.h"

namespace lq8 {

using namespace win;

void CheckNE(int p) {
    HMENU menu = GetMenu(Hwnd[0]);
    if (!IsOKSelected) return;  // a cancelled choice changes nothing
    IsOKSelected = 0;
    CheckMenuItem(menu, static_cast<UINT>(NE->Cur_NE), MF_BYCOMMAND | MF_UNCHECKED);
    NE->Cur_NE = static_cast<int16_t>(p);
    CheckMenuItem(menu, static_cast<UINT>(p), MF_BYCOMMAND | MF_CHECKED);
    NE->Tabulate(Npixel, NE_UMin, NE_UMax);
    ShowWindow(Hwnd[25], SW_SHOW);
    InvalidateRect(Hwnd[25], nullptr, TRUE);
    UpdateWindow(Hwnd[25]);
}

void SelectNE(HWND hwnd, unsigned id) {
    if (!IsModeled) {
        MessageBox(nullptr, kNotModeled, nullptr, MB_OK);
        return;
    }
    NE->Gr_Cur_NE = static_cast<int16_t>(id);
    const LPARAM ne = reinterpret_cast<LPARAM>(NE);
    switch (id) {
        case 334:
            IsOKSelected =
                static_cast<int16_t>(DialogBoxParam(hInst, "DIALOG_EXP", hwnd, EXPDLGPROC, ne));
            break;
        case 337:
            IsOKSelected =
                static_cast<int16_t>(DialogBoxParam(hInst, "DIALOG_INT", hwnd, INTDLGPROC, ne));
            break;
        case 335:
            IsOKSelected =
                static_cast<int16_t>(DialogBoxParam(hInst, "DIALOG_POL", hwnd, POLDLGPROC, ne));
            break;
        case 336:
            IsOKSelected =
                static_cast<int16_t>(DialogBoxParam(hInst, "DIALOG_TH", hwnd, THDLGPROC, ne));
            break;
        default:
            break;
    }
    CheckNE(static_cast<int>(id));
}

int UpdateModelWindow() {
    GetGist();
    GetE();
    MoveWindow(Hwnd[23], 0, 0, nWidth[20], 20, TRUE);
    MoveWindow(Hwnd[21], 0, 20, nWidth[20], nHeight[20] / 2 - 20, TRUE);
    MoveWindow(Hwnd[22], 0, nHeight[20] / 2, nWidth[20], nHeight[20] / 2, TRUE);
    ShowWindow(Hwnd[20], SW_SHOW);
    for (int slot : {23, 21, 22}) {
        ShowWindow(Hwnd[slot], SW_SHOW);
        InvalidateRect(Hwnd[slot], nullptr, TRUE);
        UpdateWindow(Hwnd[slot]);
    }
    SetFocus(Hwnd[20]);
    return 0;
}

int UpdateKorWindow() {
    ShowWindow(Hwnd[37], SW_SHOW);
    InvalidateRect(Hwnd[37], nullptr, TRUE);
    UpdateWindow(Hwnd[37]);
    SetFocus(Hwnd[37]);
    return 0;
}

}  // namespace lq8
