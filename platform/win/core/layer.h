// Starting and stopping the windowing layer, and what tests and the other
// parts of the layer need beside the program's own calls.
//
//   std::string err;
//   if (!win::StartLayer({}, &err)) { fprintf(stderr, "%s\n", err.c_str()); return 2; }
//   ... CreateWindow, message loop ...
//
// StartLayer opens the screen (LQ_VIDEO, LQ_INPUT, LQ_SCREEN, ... from the
// environment unless settings are given) and the system font. A program that
// calls the layer before StartLayer gets it started from the environment; a
// failure then is reported on stderr and ends the program with status 2.
#pragma once

#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"
#include "platform/host/event.h"
#include "platform/host/screen.h"
#include "platform/host/settings.h"
#include "platform/win/core/types.h"

namespace win {

struct LayerOptions {
    std::optional<host::Settings> settings;  // none: host::LoadSettings()
    std::string title = "LQ8";
    // First word of the names of the picture key's pictures (Print Screen).
    std::string program = "lq8";
    // false: GetMessage returns 0 when the input script is used up (tests).
    bool exit_at_script_end = true;
};

bool StartLayer(const LayerOptions& options, std::string* error);
// Destroys every window, class, GDI object and the screen (tests start anew).
void StopLayer();
bool LayerStarted();

host::Screen* LayerScreen();
// Composes the screen from the backing stores (as before waiting for input)
// and gives its pixels.
const gfx::Bitmap& ComposeScreen();
// Paints everything there is to paint and composes the screen, without
// waiting: what the user would see once the program has nothing left to do.
// Posted messages are not dispatched.
const gfx::Bitmap& SettleScreen();
bool WriteScreenshot(const std::string& path, std::string* error);

// The system font (DejaVu Sans, 16-pixel line).
const gfx::Face& SystemFace();

// Handles an input event as if the user had made it (script actions of the
// menus and controls are carried out as real clicks and keys).
void InjectEvent(const host::Event& event);

// Clipboard text of the screen host (UTF-8).
std::string GetClipboardText();
void SetClipboardText(const std::string& text);

// Live drawing objects made by the program (stock objects not counted).
int LiveGdiObjects();
// Live device contexts (GetDC, BeginPaint, CreateCompatibleDC not yet released).
int LiveDCs();

// What the layer holds records for: live windows, and the slots of its
// tables of windows, drawing objects and contexts (slots are used again, so
// they grow only with what is alive at once).
struct LayerRecords {
    size_t windows = 0;
    size_t windowSlots = 0;
    size_t objectSlots = 0;
    size_t dcSlots = 0;
};
LayerRecords CountLayerRecords();

// The vector units' masked stores steep lines of a solid pen can be stored
// with, a row of up to 32 columns at a time, narrowest first (Plain: none).
// The lines take the widest the processor has; every way gives the same
// pixels. Tests limit them to check the others.
enum class LineStores { Plain, Avx2, Avx512 };
void LinesUseStores(LineStores widest);

// The backing store of a top-level window (for tests; null for a child).
const gfx::Bitmap* WindowStore(HWND hwnd);

}  // namespace win
