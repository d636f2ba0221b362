// What the popups of results and transformations share: the plot frame kept
// on every size change; and for the nonlinear element, filter and limiter
// windows the layout of a plot above a strip of fields and an "OK" button,
// the texts of that strip, markers drawn by inverting the screen, and the
// keys that work the fields without a mouse.
#pragma once

#include <initializer_list>

#include "lq8/initapp.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/types.h"

namespace lq8 {

// WM_SIZE of a plot window: stores the client size (w, h in lParam) of the
// slot and sets its plot frame to 30 pixels from the left, right and top
// edges and `bottom` pixels from the bottom edge.
void SizePlot(int slot, win::LPARAM lParam, int bottom = 30);

// "Назад" of the spectrum and correlation windows: the focus goes to the
// modelling window, or to the main window while the modelling window is
// closed (a hidden window would take the keys out of the user's reach).
void FocusBack();

// A transformation window: its slot, the "OK" button's slot (= command id)
// and its edit slots (-1: not there).
struct TransformWindow {
    int slot, ok, edit1, edit2;
};

// The messages the transformation windows answer alike. WM_SIZE: the plot
// frame leaves 100 pixels at the bottom, the button goes to (w - 80, h - 40)
// and the edits to (50, h - 40) and (200, h - 40), all 50 x 25.
// WM_GETMINMAXINFO: at least 400 x 300. WM_SHOWWINDOW, WM_SETFOCUS and
// kFocusField: the keyboard below. True when MSG was one of them, with its
// result in *result.
bool TransformMessage(const TransformWindow& t, win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                      win::LPARAM lParam, win::LRESULT* result);

// Left edges of the strip's first and second edit fields.
inline constexpr int kField1X = 50, kField2X = 200;

// A text of the bottom strip at (x, nHeight[slot] - 40).
void StripText(win::HDC hdc, int slot, int x, const char* text);
// The label of the field at FIELDX, at X when it ends clear of the field,
// otherwise moved left the least that makes it so ("Umin=" is wider than
// the room before its field).
void FieldLabel(win::HDC hdc, int slot, int x, int fieldX, const char* text);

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

}  // namespace lq8
