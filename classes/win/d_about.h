// The About dialog.
#pragma once

#include <cstdint>

#include "platform/win/core/types.h"

namespace classes {

// The flag that is 1 exactly while the dialog is open (the program's
// IsHelpAbout); installed by the program.
void SetAboutFlag(int16_t* flag);

win::BOOL ABOUTDLGPROC(win::HWND hdlg, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);

}  // namespace classes
