// What the nonlinear element, filter and limiter windows share: the layout
// of a plot above a strip of fields and an "OK" button, the texts of that
// strip, markers drawn by inverting the screen, and the keys that work the
// fields without a mouse.
#pragma once

#include <initializer_list>

#include "platform/win/messages.h"
#include "platform/win/types.h"

namespace lq8 {

// WM_SIZE of a transformation window: stores the client size of the slot,
// sets its plot frame (30-pixel margins, 100 pixels left at the bottom) and
// places the button at (w - 80, h - 40) and the edits at (50, h - 40) and
// (200, h - 40), all 50 x 25. An edit slot of -1 is not there.
void LayoutTransform(int slot, win::LPARAM lParam, int button, int edit1, int edit2);

// A text of the bottom strip at (x, nHeight[slot] - 40).
void StripText(win::HDC hdc, int slot, int x, const char* text);

// Lines drawn by inverting what is under them (drawing one twice erases it).
void InvertLine(win::HDC hdc, int x1, int y1, int x2, int y2);
void InvertLineV(win::HDC hdc, int x, int slot);  // across the frame of the slot
void InvertLineH(win::HDC hdc, int y, int slot);

// True when client point (x, y) lies within the plot frame of the slot.
bool InFrame(int slot, int x, int y);

// Keyboard of a transformation window: when the window itself receives the
// focus it passes it to its first visible field; in its fields and button
// Tab and Shift+Tab walk the visible ones, Enter presses "OK" (command
// `ok`). Installed when the window is shown (its controls exist by then);
// installing again changes nothing.
void InstallTransformKeys(int slot, int ok, std::initializer_list<int> fields);
// Posted by a transformation window to itself when it receives the focus:
// then it passes the focus to its first visible field.
inline constexpr win::UINT kFocusField = win::WM_USER + 11;
void FocusFirstField(int slot);

}  // namespace lq8
