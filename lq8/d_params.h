// The simulation parameters dialog.
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

win::BOOL PARAMSDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

}  // namespace lq8
