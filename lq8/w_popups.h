// Window and dialog procedures of the popup windows that show the results
// of modelling and the transformations: the modelling window and its three
// children, the spectrum and correlation windows, the nonlinear element,
// filter and limiter windows, and the dialogs of the spectrum scale and the
// nonlinear approximations.
#pragma once

#include "platform/win/types.h"

namespace lq8 {

win::LRESULT MOD1WNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT MOD1GRAPHWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT MOD1GISTWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT MOD1TITLEWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT SPECTRWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT KORWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT NEWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT FILTERWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::LRESULT OGRANWNDPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

win::BOOL MAXFQDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::BOOL EXPDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::BOOL INTDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::BOOL POLDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
win::BOOL THDLGPROC(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

}  // namespace lq8
