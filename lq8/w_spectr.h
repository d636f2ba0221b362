// The spectrum window (kSlotSpectrum) with its highest-frequency dialog, and the
// correlation window (kSlotKor, in w_kor.h). Both are owned by the modelling
// window and return the focus to it on "Назад".
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

win::LRESULT SPECTRWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::BOOL MAXFQDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

// Number of leading spectrum lines whose frequency freq[i] does not exceed
// maxFq, at most npixel / 2 (the mirrored upper half is never drawn).
int SpectrLines(const float* freq, int npixel, float maxFq);

}  // namespace lq8
