// The limiter window (kSlotOgran): the realisation with the clipping levels
// marked, the bounds typed into its fields or clicked (left: lower bound,
// right: upper bound), and "Продолжить" clipping the realisation.
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

win::LRESULT OGRANWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

inline constexpr const char* kBadOgran = "Параметры ограничителя заданы некорректно";

}  // namespace lq8
