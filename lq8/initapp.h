// Start-up of LQ8: the buffers, the window classes and the window tree.
#pragma once

#include <cstdint>

#include "platform/win/core/types.h"
#include "resources/ids.h"

namespace lq8 {

// The program's instance.
extern win::HINSTANCE hInst;

// The windows of the program and their client sizes, by window slot.
extern win::HWND Hwnd[kSlots];
extern int16_t nWidth[kSlots];
extern int16_t nHeight[kSlots];

// Empties the window tables (start-up state; used by tests).
void ResetWindows();

// Allocates the sample buffers and registers the eighteen window classes;
// 1 when the last registration succeeded.
int InitApp();
// Creates the window tree of slots 0 ... 37; stops at the first window that
// cannot be created. Returns 0.
int CreateWins();

// The program entry: pens, model objects, buffers and classes, window tree,
// accelerators, then the message loop; everything is released at the end.
// Returns the quit message's wParam.
int WINMAIN(win::HINSTANCE hInstance, win::HINSTANCE hPrevInstance, const char* lpszCmdLine,
            int nCmdShow);

}  // namespace lq8
