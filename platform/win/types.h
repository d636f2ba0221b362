// Basic types and handles of the windowing layer.
#pragma once

#include <cstdint>

namespace win {

struct Window;  // a window of the layer; owned by the layer
using HWND = Window*;

using UINT = unsigned;
using BOOL = int;
using WORD = uint16_t;
using DWORD = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

}  // namespace win
