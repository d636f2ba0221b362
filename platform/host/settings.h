// Settings of the screen host, read from the environment.
//
//   host::Settings s;
//   std::string err;
//   if (!host::LoadSettings(&s, &err)) { fprintf(stderr, "%s\n", err.c_str()); return 2; }
//   // ... before any screen is opened: a bad script stops the program here.
//   auto screen = host::Screen::Open({.title = "LQ8", .width = s.screen_width, ...}, s, &err);
//
//   LQ_VIDEO=headless   no window: the screen exists only in memory
//   LQ_INPUT=FILE       input from the script FILE (parsed here)
//   LQ_SCALE=N          integer zoom of the window (default from the display's DPI)
//   LQ_SCREEN=WxH       size of the resizable screen (default 1024x768)
//   LQ_CLOCK=SECONDS    the clock reads this fixed time (seconds since 1970-01-01 UTC)
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host/script.h"

namespace host {

struct Settings {
    bool headless = false;
    std::shared_ptr<const Script> script;  // none: live keyboard and mouse
    int scale = 0;                         // 0: from the display's DPI
    int screen_width = 1024;
    int screen_height = 768;
    std::optional<double> clock;  // fixed clock reading
};

// Reads LQ_VIDEO, LQ_INPUT (and parses the script), LQ_SCALE, LQ_SCREEN and
// LQ_CLOCK. False with a one-line error naming the variable or script line.
bool LoadSettings(Settings* out, std::string* error);

// Parsers of the single values, for tests and the layers.
bool ParseScreenSize(std::string_view text, int* width, int* height);  // "800x600"
bool ParseScale(std::string_view text, int* scale);                    // "1".."16"
bool ParseClock(std::string_view text, double* seconds);               // "12345" or "12345.5"

// The settings and the picture key as `--help` of both programs lists them,
// one line each, ended by '\n'.
const char* SettingsHelp();

// Seconds since 1970-01-01 UTC: LQ_CLOCK's fixed time when it is set, the
// real time otherwise.
double ClockSeconds();

// LQ_DRAW_ANEW: whether windows copy the paintings they kept of the same
// content (unset or 0), draw everything anew each time (1: the pixels are
// the same), or draw anew where they would copy and check that the drawing
// gives the kept pixels (check).
enum class Redrawing { Keep, Anew, Check };
Redrawing RedrawingMode();
bool ParseRedrawing(std::string_view text, Redrawing* mode);  // "0", "1" or "check"

}  // namespace host
