// The modelling window: a popup with a statistics strip, the realisation
// with a line at the sample mean, and the histogram with the theoretical
// density and a line at the mean. Its menu opens the amplitude or power
// spectrum of the realisation, or closes the window.
#pragma once

#include <string>

#include "platform/win/core/types.h"

namespace lq8 {

win::LRESULT MOD1WNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT MOD1TITLEWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT MOD1GRAPHWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT MOD1GISTWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

// Titles the spectrum window gets from the modelling menu. The power title
// begins with a Latin capital C, as the program has always shown it.
inline constexpr const char* kAmplSpectrTitle = "Амплитудный спектр";
inline constexpr const char* kPowerSpectrTitle = "Cпектр мощности";

// The text of the statistics strip for a mean and a standard deviation, cut
// to its 80-character buffer.
std::string StatLine(float e0, float ex);

}  // namespace lq8
