// Start-up of LQ8: the buffers, the window classes and the window tree.
#pragma once

#include "platform/win/core/types.h"

namespace lq8 {

// The program's instance.
extern win::HINSTANCE hInst;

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
