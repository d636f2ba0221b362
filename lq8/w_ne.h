// The nonlinear element window (kSlotNe): the characteristic in force with
// a marker at the bias voltage, the bias typed into its field or clicked on
// the plot, and "Продолжить" passing the realisation through the element.
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

win::LRESULT NEWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

}  // namespace lq8
