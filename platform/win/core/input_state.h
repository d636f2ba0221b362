// Input and its targets: the active, focused and capturing windows, the keys
// and buttons held, the mouse; and moving or sizing a window with the mouse.
#pragma once

#include <cstdint>

#include "platform/gfx/bitmap.h"
#include "platform/win/core/types.h"

namespace win {

struct Window;

struct InputState {
    Window* active = nullptr;
    Window* focus = nullptr;
    Window* capture = nullptr;
    uint8_t mods = 0;
    uint8_t buttons = 0;
    gfx::Point mouse;
    bool altAlone = false;
};

struct DragState {
    // Box: a caption box held down; Icon: an icon pressed, moved once the
    // mouse has gone further than a double click's slack (`moved`).
    enum class Mode { None, Move, Size, Box, Icon };
    Mode mode = Mode::None;
    Window* window = nullptr;
    int hit = 0;
    gfx::Point start;
    gfx::Rect rect;
    MINMAXINFO limits;
    bool moved = false;
};

}  // namespace win
