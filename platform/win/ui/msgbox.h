// Message boxes.
#pragma once

#include <functional>
#include <string_view>

#include "platform/win/core/types.h"

namespace win {

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Shows TEXT ("\n" breaks lines) in a modal box centred on the screen, with
// CAPTION (null: "Ошибка") and an "OK" button (MB_OKCANCEL: also "Отмена"),
// and returns the id of the button that closed it. Enter presses the focused
// button, Esc closes the box as its last button does (IDOK for an MB_OK box).
// While it is shown no other window of the program takes input, with or
// without an owner (MB_TASKMODAL and the default behave alike).
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);

// Tests of the model install a recorder: while one is set, MessageBox calls it
// instead of showing a box and returns what it returns.
using MessageBoxRecorder =
    std::function<int(HWND owner, std::string_view text, std::string_view caption, UINT type)>;
void SetMessageBoxRecorder(MessageBoxRecorder recorder);

}  // namespace win
