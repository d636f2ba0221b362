// Float values in dialog fields and window texts: shown with three decimals,
// read from the first 8 characters like atof.
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

void SetDlgItemFloat(win::HWND hdlg, int id, float f);
void SetWindowFloat(win::HWND hwnd, float f);
float GetDlgItemFloat(win::HWND hdlg, int id);
float GetWindowFloat(win::HWND hwnd);

}  // namespace lq8
