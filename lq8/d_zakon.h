// The eight law dialogs: the parameters of the current entry of the law
// table, validated on "OK" by the rule of the law's kind.
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

win::BOOL ZRAVDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::BOOL ZNORDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::BOOL ZEXPDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::BOOL ZARCDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::BOOL ZPUADLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::BOOL ZVEYDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::BOOL ZSYNCHRODLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::BOOL ZFOTODLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

// The dialog resource and procedure of a law kind; false for kinds without
// a dialog (0, 7).
struct LawDialog {
    const char* name;
    win::BOOL (*proc)(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
};
bool FindLawDialog(int kind, LawDialog* out);

}  // namespace lq8
