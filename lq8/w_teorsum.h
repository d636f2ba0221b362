// The theoretical sum window: the density of the sum of all laws.
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

win::LRESULT TEORSUMWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

}  // namespace lq8
