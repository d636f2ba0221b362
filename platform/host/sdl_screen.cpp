// The screen in an SDL2 window: whole-multiple zoom that fits the display, a
// resizable screen that follows the window, a graphics screen shown near 4:3
// (see zoom.h), Alt+Enter for full screen, and the keyboard and mouse turned
// into host events.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/host/chords.h"
#include "platform/host/screen_base.h"
#include "platform/host/zoom.h"

namespace host {

namespace {

// SDL's functions, looked up in its library when a window is first wanted:
// a program on the headless screen never loads SDL and the libraries SDL
// needs, which are a good part of the time a program takes to start.
#define LQ_SDL_FUNCTIONS(F)   \
    F(CreateRenderer)         \
    F(CreateTexture)          \
    F(CreateWindow)           \
    F(Delay)                  \
    F(DestroyRenderer)        \
    F(DestroyTexture)         \
    F(DestroyWindow)          \
    F(GetClipboardText)       \
    F(GetDisplayBounds)       \
    F(GetDisplayDPI)          \
    F(GetDisplayUsableBounds) \
    F(GetError)               \
    F(GetModState)            \
    F(GetMouseState)          \
    F(GetRendererOutputSize)  \
    F(GetTicks)               \
    F(GetWindowFlags)         \
    F(GetWindowSize)          \
    F(Init)                   \
    F(LockTexture)            \
    F(PeepEvents)             \
    F(PollEvent)              \
    F(PumpEvents)             \
    F(Quit)                   \
    F(RenderClear)            \
    F(RenderCopy)             \
    F(RenderPresent)          \
    F(SetClipboardText)       \
    F(SetHint)                \
    F(SetRenderDrawColor)     \
    F(SetWindowFullscreen)    \
    F(SetWindowSize)          \
    F(SetWindowTitle)         \
    F(StartTextInput)         \
    F(UnlockTexture)          \
    F(WaitEvent)              \
    F(free)

// One pointer for each listed function, typed from SDL's own declaration. decltype doesn't use the
// function itself, so these members create no link-time need for SDL. A function used through
// Sdl() must stand in the list above.
struct SdlLibrary {
#define LQ_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    LQ_SDL_FUNCTIONS(LQ_SDL_POINTER)
#undef LQ_SDL_POINTER
};

// The pointers are null until LoadSdl has succeeded, so no call may go through this table before
// that.
SdlLibrary& Sdl() {
    static SdlLibrary library;
    return library;
}

// Loads the library once; false with the reason when it or one of its
// functions is missing.
bool LoadSdl(std::string* error) {
    // These two remember the outcome: handle set means loaded, failure set means it failed,
    // neither means not tried yet. A failure is final for the process, and later calls repeat its
    // message without trying again.
    static void* handle = nullptr;
    static std::string failure;
    if (handle || !failure.empty()) {
        if (!handle) *error = failure;
        return handle != nullptr;
    }
    // RTLD_NOW resolves the library's symbols here, so an unresolved function shows up as a load
    // error instead of at some later call. RTLD_LOCAL keeps SDL's names out of the symbol lookup
    // of libraries loaded afterwards.
    void* h = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        failure = std::string("cannot load SDL2 (") + dlerror() +
                  "): install libsdl2-2.0-0, or set LQ_VIDEO=headless to run without a window";
        *error = failure;
        return false;
    }
    // Filled in a local copy first, so that Sdl() holds either the full set or nothing. When
    // several functions are missing, the message names the last one.
    SdlLibrary loaded;
#define LQ_SDL_LOOK_UP(name)                                                       \
    loaded.name = reinterpret_cast<decltype(loaded.name)>(dlsym(h, "SDL_" #name)); \
    if (!loaded.name) failure = "SDL2 lacks SDL_" #name;
    LQ_SDL_FUNCTIONS(LQ_SDL_LOOK_UP)
#undef LQ_SDL_LOOK_UP
    if (!failure.empty()) {
        dlclose(h);
        *error = failure;
        return false;
    }
    Sdl() = loaded;
    handle = h;
    return true;
}

// Goes by the key's position, not by the layout's letter: the key right of Caps Lock is Key::A on
// a French keyboard too, while the typed character comes separately as text. The range arithmetic
// needs A to Z, Num1 to Num9 and F1 to F12 to be consecutive in Key, as they are in SDL; F5 is F1
// + 4 in both.
Key KeyOfScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return Key(int(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return Key(int(Key::Num1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return Key(int(Key::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        // SDL numbers 0 after 9, so it falls outside the range from 1 to 9 above. The keypad has
        // the same order, hence its own case for KP_0 below.
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_ESCAPE:
            return Key::Esc;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEUP:
            return Key::PgUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PgDn;
        case SDL_SCANCODE_INSERT:
            return Key::Ins;
        case SDL_SCANCODE_DELETE:
            return Key::Del;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL:
            return Key::Ctrl;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT:
            return Key::Alt;
        case SDL_SCANCODE_MINUS:
        case SDL_SCANCODE_KP_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        case SDL_SCANCODE_COMMA:
            return Key::Comma;
        case SDL_SCANCODE_PERIOD:
        case SDL_SCANCODE_KP_PERIOD:
            return Key::Period;
        case SDL_SCANCODE_SLASH:
            return Key::Slash;
        case SDL_SCANCODE_SEMICOLON:
            return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return Key::Quote;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::RightBracket;
        case SDL_SCANCODE_BACKSLASH:
            return Key::Backslash;
        case SDL_SCANCODE_GRAVE:
            return Key::Backquote;
        case SDL_SCANCODE_PRINTSCREEN:
        case SDL_SCANCODE_SYSREQ:  // Alt+Print Screen on many keyboards
            return Key::PrintScreen;
        case SDL_SCANCODE_KP_0:
            return Key::Num0;
        default:
            if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
                return Key(int(Key::Num1) + (s - SDL_SCANCODE_KP_1));
            // A key without a match, such as F13 or keypad plus, is still reported, and any text
            // it types can go with it.
            return Key::Other;
    }
}

// The SDL masks cover the left and right key alike. Caps Lock, Num Lock and the other state bits
// are dropped.
uint8_t ModsOf(Uint16 m) {
    uint8_t out = 0;
    if (m & KMOD_SHIFT) out |= kModShift;
    if (m & KMOD_CTRL) out |= kModCtrl;
    if (m & KMOD_ALT) out |= kModAlt;
    return out;
}

// Extra buttons, such as the side buttons of a mouse, become None, and Translate discards their
// events.
MouseButton ButtonOf(Uint8 b) {
    if (b == SDL_BUTTON_LEFT) return MouseButton::Left;
    if (b == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::None;
}

uint8_t ButtonsOf(Uint32 state) {
    uint8_t out = 0;
    if (state & SDL_BUTTON_LMASK) out |= kButtonLeft;
    if (state & SDL_BUTTON_RMASK) out |= kButtonRight;
    if (state & SDL_BUTTON_MMASK) out |= kButtonMiddle;
    return out;
}

// Owns the SDL window, its renderer and one streaming texture that receives a copy of the bitmap.
// Start must succeed before the screen is used; OpenWindow sees to that. Drawing into the bitmap
// shows nothing until Present copies it, which WaitEvent does before it blocks and PollEvent does
// at intervals. Input takes the opposite way: Translate turns SDL events into host events and maps
// window positions back to bitmap pixels through the same rectangle that Present draws into.
class SdlScreen : public ScreenBase {
  public:
    using ScreenBase::ScreenBase;
    // Shutdown has to be called here: from the base destructor a virtual call would reach only the
    // empty ScreenBase version.
    ~SdlScreen() override { Shutdown(); }

    // Returns false with a reason in *error, which must not be null. Whatever was opened by then
    // stays in the members, and the destructor releases it.
    bool Start(std::string* error) {
        // Without a display SDL would fall back to a console driver or one that
        // shows nothing, and wait for input that can never come.
        if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY")) {
            *error =
                "no display found (DISPLAY is not set): set LQ_VIDEO=headless to run without a "
                "window";
            return false;
        }
        if (!LoadSdl(error)) return false;
        // Left alone, SDL tries Wayland first and prints about XDG_RUNTIME_DIR.
        if (!std::getenv("SDL_VIDEODRIVER") && std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY"))
            Sdl().SetHint(SDL_HINT_VIDEODRIVER, "x11");
        // "0" asks for nearest-pixel scaling, which keeps pixel edges sharp. SDL reads the hint
        // when a texture is created, so it must be set before the first Present.
        Sdl().SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events, and Ctrl+C
        // in the terminal would no longer end the program directly.
        Sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (Sdl().Init(SDL_INIT_VIDEO) != 0) {
            *error = std::string("no display found (") + Sdl().GetError() +
                     "): set LQ_VIDEO=headless to run without a window";
            // started_ is still false here, so Shutdown would not make this call.
            Sdl().Quit();
            return false;
        }
        // Set before anything else can fail, so that Shutdown calls Quit on the error paths below.
        // The zoom comes next because WindowSize reads zoom_.
        started_ = true;
        zoom_ = FittingZoom();
        int w, h;
        WindowSize(&w, &h);
        window_ = Sdl().CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
        if (!window_) {
            *error = std::string("cannot open a window (") + Sdl().GetError() +
                     "): set LQ_VIDEO=headless to run without a window";
            return false;
        }
        renderer_ = Sdl().CreateRenderer(window_, -1, 0);
        // The first try lets SDL choose a driver; if that fails, drawing on the CPU is the
        // fallback.
        if (!renderer_) renderer_ = Sdl().CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            *error = std::string("cannot draw into the window (") + Sdl().GetError() + ")";
            return false;
        }
        // Turns on the SDL_TEXTINPUT events from which Translate takes the typed characters.
        Sdl().StartTextInput();
        Present();
        return true;
    }

    bool headless() const override { return false; }
    int zoom() const override { return zoom_; }

    // The title is stored as well, so Title() returns the new one.
    void SetTitle(const std::string& title) override {
        options_.title = title;
        if (window_) Sdl().SetWindowTitle(window_, title.c_str());
    }

    // The texture has a fixed size and must go along with the old bitmap size. In full screen the
    // window keeps its size and only the zoom is worked out anew.
    void Resize(int width, int height) override {
        bitmap_.Resize(width, height);
        DropTexture();
        if (started_) zoom_ = FittingZoom();  // the zoom the new size would start at
        if (window_ && !(Sdl().GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
            int w, h;
            WindowSize(&w, &h);
            Sdl().SetWindowSize(window_, w, h);
        }
    }

    // Copies the bitmap to the texture and draws it. Does nothing before there is a renderer, and
    // such calls are not counted in presents_.
    void Present() override {
        if (!renderer_) return;
        ++presents_;
        const int w = bitmap_.width(), h = bitmap_.height();
        // The texture is kept from one call to the next and made again only when it was dropped or
        // the bitmap's size differs.
        if (!texture_ || tex_w_ != w || tex_h_ != h) {
            DropTexture();
            texture_ = Sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, w, h);
            tex_w_ = w;
            tex_h_ = h;
            if (!texture_) return;
        }
        void* pixels;
        int pitch;
        if (Sdl().LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
            const gfx::Palette& pal = bitmap_.palette();
            for (int y = 0; y < h; ++y) {
                // Rows are found through the pitch because SDL may pad them: a row 641 pixels wide
                // needs 2564 bytes, but the next one may start later.
                auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) +
                                                        size_t(y) * size_t(pitch));
                // An indexed pixel uses its low four bits, so an index stays within 16 palette
                // entries: 0x1F picks entry 15. Both branches force the alpha byte to 0xFF, so
                // 0x0000AA is written as 0xFF0000AA.
                if (bitmap_.indexed()) {
                    const uint8_t* src = bitmap_.row8(y);
                    for (int x = 0; x < w; ++x) dst[x] = 0xFF000000u | pal[src[x] & 15u];
                } else {
                    const uint32_t* src = bitmap_.row32(y);
                    for (int x = 0; x < w; ++x) dst[x] = 0xFF000000u | src[x];
                }
            }
            Sdl().UnlockTexture(texture_);
        }
        // Black fills the part of the window that the picture doesn't cover. Clearing each time is
        // needed because SDL doesn't promise to keep the drawn contents after RenderPresent.
        Sdl().SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        Sdl().RenderClear(renderer_);
        const SDL_Rect dst = Shown();
        // Whole multiples only: the screen's pixels become equal blocks.
        Sdl().RenderCopy(renderer_, texture_, nullptr, &dst);
        Sdl().RenderPresent(renderer_);
        last_present_ = Sdl().GetTicks();
    }

    // Presents before blocking, so the user sees what the program drew before being asked for
    // input. Under a script, window events go first, then the next scripted event.
    bool WaitEvent(Event* e) override {
        if (TakePendingResize(e)) return true;
        Present();
        if (scripted()) {
            // The window still answers: closing it ends the run, resizing it is followed.
            if (PumpWindowOnly(e)) return true;
            if (NextScripted(e)) return true;
            return ScriptEnded("input script ended");
        }
        SDL_Event ev;
        // Events that mean nothing to the program are dropped and the wait goes on. SDL's
        // WaitEvent returns 0 only on an error, which is the way to the final false.
        while (Sdl().WaitEvent(&ev))
            if (Translate(ev, e)) return true;
        return false;
    }

    bool PollEvent(Event* e) override {
        if (TakePendingResize(e)) return true;
        // Limits a busy polling loop to less than 50 redraws a second. The unsigned difference
        // stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
        if (Sdl().GetTicks() - last_present_ > 20) Present();
        // Scripted actions are not handed out here; only WaitEvent advances the script.
        if (scripted()) return PumpWindowOnly(e);
        SDL_Event ev;
        while (Sdl().PollEvent(&ev))
            if (Translate(ev, e)) return true;
        return false;
    }

    std::string Clipboard() const override {
        // SDL allocates this string, so it is copied and then released with SDL's own free.
        char* t = Sdl().GetClipboardText();
        std::string s = t ? t : "";
        Sdl().free(t);
        return s;
    }
    void SetClipboard(const std::string& utf8) override { Sdl().SetClipboardText(utf8.c_str()); }

  protected:
    // Releases in the reverse order of creation: destroying the renderer frees its textures, so
    // the texture must go first. The tests and the reset members make a second call harmless,
    // which matters when the destructor runs after an earlier Shutdown.
    void Shutdown() override {
        DropTexture();
        if (renderer_) Sdl().DestroyRenderer(renderer_);
        if (window_) Sdl().DestroyWindow(window_);
        renderer_ = nullptr;
        window_ = nullptr;
        if (started_) Sdl().Quit();
        started_ = false;
    }

    void BetweenActions() override { Sdl().Delay(40); }  // slow enough to watch a demo

  private:
    // LQ_SCALE, or the display's DPI / 96; lowered until the window fits the
    // usable part of the display, which a lowered LQ_SCALE reports.
    int FittingZoom() {
        int requested = settings_.scale;
        // Without a set scale the horizontal DPI decides, rounded down: 192 gives 2, 144 gives 1,
        // and 72 would give 0 but is raised to 1. If SDL can't tell the DPI, 96 stands in and
        // gives 1.
        if (requested <= 0) {
            float ddpi = 0, hdpi = 0, vdpi = 0;
            double dpi = 96;
            if (Sdl().GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) == 0 && hdpi > 0) dpi = hdpi;
            requested = std::max(1, int(std::floor(dpi / 96.0)));
        }
        // The usable bounds leave out desktop panels; the full display is second choice. With
        // neither known, the requested zoom is returned without a fit.
        SDL_Rect usable;
        if (Sdl().GetDisplayUsableBounds(0, &usable) != 0 &&
            Sdl().GetDisplayBounds(0, &usable) != 0)
            return requested;
        const int w = bitmap_.width(), h = bitmap_.height();
        const int zoom = FitZoom(options_.kind, w, h, requested, usable.w, usable.h);
        // A zoom taken from the DPI is lowered without a note. Since Resize comes through here
        // too, the note can appear more than once in a run.
        if (zoom < requested && settings_.scale > 0) {
            int ww, wh;
            SizeAtZoom(options_.kind, w, h, requested, &ww, &wh);
            std::fprintf(stderr, "%s\n",
                         LoweredZoomNote(requested, zoom, ww, wh, usable.w, usable.h).c_str());
        }
        return zoom;
    }

    // The window that shows the whole screen at the zoom.
    void WindowSize(int* w, int* h) const {
        SizeAtZoom(options_.kind, bitmap_.width(), bitmap_.height(), zoom_, w, h);
    }

    // Where the bitmap lands in the window.
    SDL_Rect Shown() const {
        // Present draws into this rectangle and ToScreen maps through it; using it for both keeps
        // the pointer on the pixel the user sees.
        int ow = 0, oh = 0;
        Sdl().GetRendererOutputSize(renderer_, &ow, &oh);
        const gfx::Rect r =
            Placement(options_.kind, bitmap_.width(), bitmap_.height(), zoom_, ow, oh);
        return {r.left, r.top, r.Width(), r.Height()};
    }

    // Maps a window position to a bitmap pixel. With a bitmap 640 wide shown 1280 wide from r.x =
    // 100, and window points equal to output pixels, wx 500 gives (500 - 100) * 640 / 1280 = 200.
    // A position beside the picture is clamped to the nearest edge: wx 50 gives -25, then 0.
    void ToScreen(int wx, int wy, int* x, int* y) const {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        Sdl().GetWindowSize(window_, &ww, &wh);
        Sdl().GetRendererOutputSize(renderer_, &ow, &oh);
        // Window points to output pixels (they differ on high-DPI outputs).
        const long long px = ww > 0 ? (long long)wx * ow / ww : wx;
        // On an output with twice as many pixels as window points, 400 becomes 800 before the
        // offset is taken off.
        const long long py = wh > 0 ? (long long)wy * oh / wh : wy;
        const SDL_Rect r = Shown();
        *x = int(std::clamp<long long>((px - r.x) * bitmap_.width() / r.w, 0, bitmap_.width() - 1));
        *y = int(
            std::clamp<long long>((py - r.y) * bitmap_.height() / r.h, 0, bitmap_.height() - 1));
    }

    void ToggleFullScreen() {
        const bool full = Sdl().GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Saved only on the way into full screen; on the way back the window still has the
        // display's size.
        if (!full) Sdl().GetWindowSize(window_, &windowed_w_, &windowed_h_);
        Sdl().SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        // Back from full screen: the size from before, also where no window
        // manager reports it.
        if (full && windowed_w_ > 0) Sdl().SetWindowSize(window_, windowed_w_, windowed_h_);
        Event resized;
        if (FollowWindow(&resized)) pending_resize_ = resized;
    }

    bool TakePendingResize(Event* e) {
        if (!pending_resize_) return false;
        *e = *pending_resize_;
        // Cleared so that one resize is delivered once.
        pending_resize_.reset();
        return true;
    }

    // Must run while the renderer still exists. The null pointer makes the next Present create a
    // new texture.
    void DropTexture() {
        if (texture_) Sdl().DestroyTexture(texture_);
        texture_ = nullptr;
    }

    // A resizable screen takes the window's new size.
    bool FollowWindow(Event* e) {
        // The other kinds keep their bitmap size; a redraw places the picture anew in the changed
        // window.
        if (options_.kind != ScreenKind::Resizable) {
            Present();
            return false;
        }
        int ow = 0, oh = 0;
        Sdl().GetRendererOutputSize(renderer_, &ow, &oh);
        // The zoom stays and the number of pixels changes: an output of 1291 by 730 at zoom 2
        // gives 645 by 365, with one column left over. The minimum of 1 keeps a tiny window from
        // giving an empty bitmap.
        const int w = std::max(1, ow / zoom_), h = std::max(1, oh / zoom_);
        // Several size events may report the same size, and one may follow from our own
        // SetWindowSize; no Resize is sent when the bitmap already fits.
        if (w == bitmap_.width() && h == bitmap_.height()) return false;
        // The bitmap already has its new size when the caller receives the event.
        bitmap_.Resize(w, h);
        DropTexture();
        e->type = EventType::Resize;
        e->width = w;
        e->height = h;
        return true;
    }

    // Under a script: only closing and resizing the window count.
    bool PumpWindowOnly(Event* e) {
        // Real keys and mouse events are taken off the queue and discarded, so they can't mix with
        // the scripted ones. The loop stops at the first event worth returning and leaves later
        // ones for the next call.
        SDL_Event ev;
        while (Sdl().PollEvent(&ev)) {
            *e = Event{};
            // SDL sends a window close and, for the last window, a quit as well, so either one
            // counts as Close.
            if (ev.type == SDL_QUIT ||
                (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE)) {
                e->type = EventType::Close;
                return true;
            }
            if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
                FollowWindow(e))
                return true;
            if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_EXPOSED) Present();
        }
        return false;
    }

    // Fills *e and returns true when the program should see the event; false means it was handled
    // here or is of no interest. Key, text and window events return from their case, while mouse
    // events break out to the shared end that records the pointer.
    bool Translate(const SDL_Event& ev, Event* e) {
        *e = Event{};
        switch (ev.type) {
            case SDL_QUIT:
                e->type = EventType::Close;
                return true;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                    e->type = EventType::Close;
                    return true;
                }
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return FollowWindow(e);
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) Present();
                return false;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const Key k = KeyOfScancode(ev.key.keysym.scancode);
                const uint8_t mods = ModsOf(ev.key.keysym.mod);
                // chords_ sees key events before the program does, and only Pass lets one through.
                switch (chords_.OnKey(k, mods, ev.type == SDL_KEYDOWN, ev.key.repeat != 0)) {
                    case HostChords::Action::ToggleFullScreen:
                        ToggleFullScreen();
                        return false;
                    case HostChords::Action::Swallow:
                        return false;
                    case HostChords::Action::Pass:
                        break;
                }
                e->type = ev.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
                e->key = k;
                e->mods = mods;
                e->repeat = ev.key.repeat != 0;
                if (ev.type == SDL_KEYDOWN) {
                    // The characters this press types arrive right behind it.
                    SDL_Event next;
                    // Pumping moves waiting input into the queue. The first peek has no type
                    // filter, so it finds a text event only when that is directly next; the second
                    // removes it, or it would come back as a KeyDown of its own. Shift+A thus
                    // becomes one KeyDown with Key::A and the text "A".
                    Sdl().PumpEvents();
                    if (Sdl().PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) ==
                            1 &&
                        next.type == SDL_TEXTINPUT) {
                        Sdl().PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
                        e->text = Printable(next.text.text);
                    }
                }
                return true;
            }
            case SDL_TEXTINPUT:  // typed without a key of its own (an input method)
                e->type = EventType::KeyDown;
                e->key = Key::Other;
                e->text = Printable(ev.text.text);
                // Text made up of control characters alone comes out empty and is dropped.
                return !e->text.empty();
            case SDL_MOUSEMOTION:
                e->type = EventType::MouseMove;
                ToScreen(ev.motion.x, ev.motion.y, &e->x, &e->y);
                e->buttons = ButtonsOf(ev.motion.state);
                // SDL's mouse events carry no modifier keys, so these are asked for separately.
                e->mods = ModsOf(Uint16(Sdl().GetModState()));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                e->type =
                    ev.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp;
                e->button = ButtonOf(ev.button.button);
                // Leaves before the end of the function, so an ignored button doesn't change
                // mouse_ or buttons_.
                if (e->button == MouseButton::None) return false;
                ToScreen(ev.button.x, ev.button.y, &e->x, &e->y);
                // SDL goes on counting quick presses as 1, 2, 3, 4; this makes them 1, 2, 1, 2, so
                // four quick presses are two double clicks. A release has 0.
                e->clicks =
                    ev.type == SDL_MOUSEBUTTONDOWN ? (ev.button.clicks % 2 == 0 ? 2 : 1) : 0;
                e->buttons = ButtonsOf(Sdl().GetMouseState(nullptr, nullptr));
                e->mods = ModsOf(Uint16(Sdl().GetModState()));
                break;
            default:
                return false;
        }
        // Only mouse events get here. A key event has no position, and storing its zeros would
        // move the pointer to the corner.
        mouse_ = {e->x, e->y};
        buttons_ = e->buttons;
        return true;
    }

    // Drops control characters and DEL but keeps UTF-8 sequences, whose bytes are 0x80 and up.
    // Without the cast, a signed char would make those bytes negative and they would be lost.
    static std::string Printable(const char* utf8) {
        std::string s;
        for (const char* p = utf8; *p; ++p)
            if (static_cast<unsigned char>(*p) >= 0x20 && *p != 0x7F) s += *p;
        return s;
    }

    // True between a successful Init and the matching Quit.
    bool started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    // The size texture_ was made with; it means nothing while texture_ is null.
    int tex_w_ = 0, tex_h_ = 0;
    // FollowWindow divides by this, so it must not become 0.
    int zoom_ = 1;
    Uint32 last_present_ = 0;
    // Zero until full screen is first entered.
    int windowed_w_ = 0, windowed_h_ = 0;
    std::optional<Event> pending_resize_;
    HostChords chords_;
};

}  // namespace

// If Start fails, the screen is destroyed on return, which closes whatever was already open, and
// the result is null.
std::unique_ptr<Screen> OpenWindow(const ScreenOptions& options, const Settings& settings,
                                   std::string* error) {
    return Started(std::make_unique<SdlScreen>(options, settings), error);
}

}  // namespace host
