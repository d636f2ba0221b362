// The screen host: the one screen a program draws into, shown in an SDL2
// window or kept in memory (headless), and the source of its input events.
//
//   host::Settings settings;                       // see settings.h
//   if (!host::LoadSettings(&settings, &err)) ...;
//   auto screen = host::Screen::Open({.title = "LQ8", .kind = host::ScreenKind::Resizable,
//                                     .width = settings.screen_width,
//                                     .height = settings.screen_height}, settings, &err);
//   gfx::Painter p(screen->bitmap());               // draw ...
//   host::Event e;
//   while (screen->WaitEvent(&e)) { ... }           // presents, then blocks for input
//   screen->PollEvent(&e);                         // never blocks; nothing under a script
//
// Kinds: `Resizable` is an RGB screen whose size follows the window (the
// program gets a Resize event); `Graphics` is a fixed-size 16-colour indexed
// screen shown near the 4:3 shape whatever its pixel size. Either is shown by
// whole multiples of its pixels, centred, with black bars (zoom.h). The zoom
// is LQ_SCALE or the display's DPI / 96, lowered until the window fits the
// display; Alt+Enter toggles full screen and never reaches the program
// (chords.h).
//
// Under an input script the host hands over the next action only from
// WaitEvent, i.e. when the program has nothing left to do: each action turns
// into its events (a click is a move, a press and a release), `screenshot`
// lines are written by the host itself, and `menu`/`control` lines come as
// Script events for the layer above. When the script is used up and the
// program waits again, the host prints "input script ended" and exits with
// status 3 (see ScreenOptions::exit_at_script_end).
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/host/event.h"
#include "platform/host/settings.h"

namespace host {

enum class ScreenKind { Resizable, Graphics };

struct ScreenOptions {
    std::string title;
    ScreenKind kind = ScreenKind::Resizable;
    int width = 1024;
    int height = 768;
    // false: at the end of the script WaitEvent returns false instead of
    // ending the process (for tests).
    bool exit_at_script_end = true;
};

// Exit status when the input script is used up.
constexpr int kScriptEndedStatus = 3;

class Screen {
  public:
    // Opens the window, or the headless screen when settings.headless. nullptr
    // with a one-line error (e.g. no display: suggests LQ_VIDEO=headless).
    static std::unique_ptr<Screen> Open(const ScreenOptions& options, const Settings& settings,
                                        std::string* error);
    virtual ~Screen() = default;

    // The screen's pixels: RGB for Resizable, indexed (palette) for Graphics.
    virtual gfx::Bitmap& bitmap() = 0;
    virtual bool headless() const = 0;
    virtual ScreenKind kind() const = 0;

    virtual void SetTitle(const std::string& title) = 0;
    virtual std::string Title() const = 0;
    // Changes the screen's size (a Graphics screen changing its mode). The
    // contents are cleared to 0; a window chooses its zoom for the new size
    // as it did at the start, and takes the size that shows it.
    virtual void Resize(int width, int height) = 0;
    // The window's zoom (zoom.h: ScaleAtZoom); 1 without a window.
    virtual int zoom() const { return 1; }

    // Shows the bitmap in the window (nothing headless).
    virtual void Present() = 0;
    // Keeps what was presented on view for a while, taking no input (a
    // notice the user must have time to read); at once headless.
    virtual void Hold(std::chrono::milliseconds time) = 0;
    // How many times the screen has been presented, by Present or by a wait
    // for an event (counted headless too: tests see when a user would).
    virtual long presents() const = 0;

    // Presents the screen, then blocks until an event arrives. Under a script
    // the event comes from the script. False only at the end of the script when
    // exit_at_script_end is off.
    virtual bool WaitEvent(Event* e) = 0;
    // Takes a waiting event without blocking; false when there is none (always,
    // under a script, except a Close of the real window).
    virtual bool PollEvent(Event* e) = 0;

    // Writes the current screen as PNG (a palette PNG for a Graphics screen).
    virtual bool Screenshot(const std::string& path, std::string* error) = 0;

    // The mouse position last reported, in screen pixels.
    virtual gfx::Point mouse() const = 0;

    // The clipboard's text (UTF-8); empty headless unless set by SetClipboard.
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& utf8) = 0;
};

}  // namespace host
