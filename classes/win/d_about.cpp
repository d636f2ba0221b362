/*
 * Handles the About dialog and mirrors its state in a flag owned by the caller, raised at
 * WM_INITDIALOG and lowered when the button ends the dialog. Until SetAboutFlag has installed a
 * flag, nothing is written.
 */
#include "classes/win/d_about.h"

#include "platform/win/core/messages.h"
#include "platform/win/ui/dialog.h"

namespace classes {

using namespace win;

namespace {
int16_t* aboutFlag = nullptr;
void SetFlag(int16_t v) {
    if (aboutFlag) *aboutFlag = v;
}
}  // namespace

void SetAboutFlag(int16_t* flag) {
    aboutFlag = flag;
}

BOOL ABOUTDLGPROC(HWND hdlg, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            SetFlag(1);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) != 100) return FALSE;  // "Продолжить"
            EndDialog(hdlg, 0);
            SetFlag(0);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace classes
