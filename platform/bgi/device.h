// The state of the graphics screen behind the functions of graphics.h: the
// open mode, the host screen and the drawing settings. One screen per process,
// as the DOS program had.
#pragma once

#include <array>
#include <deque>
#include <memory>

#include "platform/bgi/graphics.h"
#include "platform/gfx/font.h"
#include "platform/gfx/painter.h"
#include "platform/host/screen.h"

namespace bgi::detail {

// A graphics mode as the adapter offers it.
struct ModeInfo {
    int driver = 0;
    int mode = 0;
    int width = 0;
    int height = 0;
    int colors = 16;      // 16, 4 or 2
    int bios_mode = 3;    // what the video BIOS reports
    int palette_id = -1;  // CGA four-colour palette 0..3, -1 otherwise
};

// The mode of a driver, or nullptr when the driver has no such mode.
const ModeInfo* FindMode(int driver, int mode);

struct Device {
    bool open = false;
    ModeInfo mode;
    std::unique_ptr<host::Screen> screen;
    std::unique_ptr<gfx::PsfFont> font;
    int result = grOk;

    // Drawing settings.
    int color = WHITE;
    int bkcolor = BLACK;
    linesettingstype line{SOLID_LINE, 0xFFFF, NORM_WIDTH};
    fillsettingstype fill{SOLID_FILL, WHITE};
    std::array<uint8_t, 8> user_fill{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    int write_mode = COPY_PUT;
    viewporttype view{0, 0, 0, 0, 1};
    textsettingstype text{DEFAULT_FONT, HORIZ_DIR, 1, LEFT_TEXT, TOP_TEXT};
    int cx = 0;  // current position, viewport coordinates
    int cy = 0;

    // Keyboard: codes read from the host and not yet handed out.
    std::deque<int> keys;
    bool script_override = false;  // input from UseInputScript
    bool script_ended = false;

    int maxcolor() const { return mode.colors - 1; }
    gfx::Bitmap& bitmap() { return screen->bitmap(); }
};

Device& Dev();

// The picture key (Print Screen): writes the screen into the pictures folder
// and says where on the screen for a moment.
void TakePicture();

// Sets grNoInitGraph and returns false when no screen is open.
bool Ready();

// A painter on the screen with the viewport's origin and clip.
gfx::Painter ViewPainter();

// The colour index a drawing colour gives in the open mode.
inline int Ink(int color) {
    return color & Dev().maxcolor();
}

// Resets the drawing settings to those initgraph sets.
void ResetSettings();

}  // namespace bgi::detail
