// Message boxes.
#pragma once

#include <functional>
#include <string_view>

#include "platform/win/types.h"

namespace win {

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Shows TEXT in a modal box with an "OK" button and CAPTION (null: "Ошибка")
// and returns the id of the button that closed it.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);

// Tests of the model install a recorder: while one is set, MessageBox calls it
// instead of showing a box and returns what it returns.
using MessageBoxRecorder =
    std::function<int(HWND owner, std::string_view text, std::string_view caption, UINT type)>;
void SetMessageBoxRecorder(MessageBoxRecorder recorder);

}  // namespace win
