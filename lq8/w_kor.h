// The correlation window (kSlotKor): the last auto- or cross-correlation
// function computed, against its lag axis.
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

win::LRESULT KORWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

}  // namespace lq8
