// The parameter dialogs of the four approximations of the nonlinear
// element. Each is started with the element as its creation parameter and
// ends with 1 after "OK" (the typed values stored) or 0 after "Отмена" (the
// element untouched). Values are taken as typed; no range is checked.
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

win::BOOL EXPDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);  // DIALOG_EXP
win::BOOL INTDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);  // DIALOG_INT
win::BOOL POLDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);  // DIALOG_POL
win::BOOL THDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);   // DIALOG_TH

}  // namespace lq8
