// Accelerator tables: keys that become commands.
//
//   HACCEL acc = win::LoadAccelerators(hInst, "MAIN_ACCEL");
//   while (GetMessage(&msg, nullptr, 0, 0)) {
//       if (acc && TranslateAccelerator(Hwnd[0], acc, &msg)) continue;
//       TranslateMessage(&msg); DispatchMessage(&msg);
//   }
#pragma once

#include "platform/win/core/resource.h"
#include "platform/win/core/types.h"

namespace win {

// The table NAME (or MAKEINTRESOURCE(id)) of the registry; null when none.
// Loading a name again gives the same handle, with the registry's entries of
// now. A table lives until DestroyAcceleratorTable or the layer's stop.
HACCEL LoadAccelerators(HINSTANCE instance, const char* name);
// FALSE for a handle that names no loaded table; its handle is refused from then on.
BOOL DestroyAcceleratorTable(HACCEL table);
void FreeAccelerators();  // every loaded table (when the layer stops)
// When MSG is a key press (WM_KEYDOWN or WM_SYSKEYDOWN) or a character
// (WM_CHAR) of the table, with exactly the table's Shift, Ctrl and Alt, sends
// WM_COMMAND with the command (HIWORD 1) to WINDOW, whichever window the key
// was for, and returns TRUE; the message is not to be dispatched.
int TranslateAccelerator(HWND window, HACCEL table, MSG* msg);

}  // namespace win
