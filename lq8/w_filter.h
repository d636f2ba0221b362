// The filter window (kSlotFilter): the amplitude spectrum of the realisation
// with the pass and stop bands of the chosen ideal filter marked, the edges
// typed into its fields or clicked (left: first edge, right: second edge),
// and "Продолжить" filtering the realisation.
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

win::LRESULT FILTERWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

inline constexpr const char* kBadFilter = "Параметры фильтра заданы некорректно";

// Draws (or, drawn again, erases) the markers of the edges f1, f2 for the
// filter CurFilter on the plot frame of kSlotFilter: a line near the top spans
// the pass band, one near the bottom the stop band.
void FilterMarkers(win::HDC hdc, float f1, float f2);

}  // namespace lq8
