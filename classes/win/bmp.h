// Bitmaps on the screen: DrawBitmap copies a bitmap resource into a device
// context, BMPWNDPROC is the picture control "static_bmp" of the dialogs.
#pragma once

#include "platform/win/core/types.h"

namespace classes {

// Draws the named bitmap resource at (x, y) in its natural size.
void DrawBitmap(win::HINSTANCE hInst, win::HDC hDC, int x, int y, const char* lpszBitmap);

// The picture control's choice of bitmap: the program installs a function
// that names the bitmap to show (null: nothing is drawn).
using BitmapChooser = const char* (*)();
void SetBitmapChooser(BitmapChooser chooser);

win::LRESULT BMPWNDPROC(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);

}  // namespace classes
