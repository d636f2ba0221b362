// The screen on the web page's canvas (the browser build's window): the
// bitmap is copied onto the canvas when the program waits, the browser's
// keyboard and mouse events (queued by web_screen.js) become host events,
// and a wait returns to the browser through Asyncify until the next event
// comes, so an idle tab runs nothing.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/host/chords.h"
#include "platform/host/screen_base.h"
#include "platform/util/saved_file.h"

// web_screen.js.
extern "C" {
int lq_web_open(int width, int height, int kind, const char* title);
void lq_web_resize(int width, int height, int kind);
void lq_web_title(const char* title);
void lq_web_present(const uint8_t* rgba, int width, int height);
int lq_web_take_event(int32_t* fields, char* key, int key_cap, char* text, int text_cap);
void lq_web_wait_event();   // asynchronous
void lq_web_yield(int ms);  // asynchronous
double lq_web_now();
int lq_web_action_pause();
int lq_web_screenshot(const char* path);
void lq_web_script_ended(int status);
void lq_web_toggle_full_screen();
char* lq_web_clipboard_read();  // asynchronous; malloc'd
void lq_web_clipboard_write(const char* text);
}

namespace host {

namespace {

// The event kinds and buttons as web_screen.js numbers them.
enum WebEventType {
    kWebKeyDown = 1,
    kWebKeyUp,
    kWebMouseDown,
    kWebMouseUp,
    kWebMouseMove,
    kWebResize,  // the page's area changed: x, y are the screen's new size
};

MouseButton WebButton(int b) {
    if (b == 1) return MouseButton::Left;
    if (b == 2) return MouseButton::Right;
    if (b == 3) return MouseButton::Middle;
    return MouseButton::None;
}

// How long the program may run between returns to the browser while it
// polls: about one frame, so that its drawing shows and keys come in.
constexpr double kPollSliceMs = 16;

class WebScreen : public ScreenBase {
  public:
    using ScreenBase::ScreenBase;

    bool Start(std::string* error) {
        if (!lq_web_open(bitmap_.width(), bitmap_.height(), int(options_.kind),
                         options_.title.c_str())) {
            *error = "the page has no canvas to draw on";
            return false;
        }
        last_yield_ = lq_web_now();
        Present();
        return true;
    }

    bool headless() const override { return false; }

    void SetTitle(const std::string& title) override {
        options_.title = title;
        lq_web_title(title.c_str());
    }

    void Resize(int width, int height) override {
        bitmap_.Resize(width, height);
        lq_web_resize(width, height, int(options_.kind));
    }

    void Present() override {
        ++presents_;
        const int w = bitmap_.width(), h = bitmap_.height();
        frame_.resize(size_t(w) * size_t(h));
        // The canvas takes bytes R, G, B, A: on little-endian wasm that is
        // 0xAABBGGRR in a word.
        auto canvas_word = [](gfx::Rgb c) {
            return 0xFF000000u | (gfx::BlueOf(c) << 16) | (gfx::GreenOf(c) << 8) | gfx::RedOf(c);
        };
        uint32_t* dst = frame_.data();
        if (bitmap_.indexed()) {
            uint32_t palette[16];
            for (int i = 0; i < 16; ++i) palette[i] = canvas_word(bitmap_.palette()[size_t(i)]);
            for (int y = 0; y < h; ++y, dst += w) {
                const uint8_t* src = bitmap_.row8(y);
                for (int x = 0; x < w; ++x) dst[x] = palette[src[x] & 15u];
            }
        } else {
            for (int y = 0; y < h; ++y, dst += w) {
                const uint32_t* src = bitmap_.row32(y);
                for (int x = 0; x < w; ++x) dst[x] = canvas_word(src[x]);
            }
        }
        lq_web_present(reinterpret_cast<const uint8_t*>(frame_.data()), w, h);
    }

    // The browser paints and takes its input meanwhile; the program's
    // input waits in the queue.
    void Hold(std::chrono::milliseconds time) override {
        lq_web_yield(int(time.count()));
        last_yield_ = lq_web_now();
    }

    bool WaitEvent(Event* e) override {
        Present();
        if (scripted()) {
            if (NextScripted(e)) return true;
            lq_web_script_ended(kScriptEndedStatus);
            return ScriptEnded("input script ended");
        }
        for (;;) {
            if (TakeEvent(e)) return true;
            lq_web_wait_event();
            last_yield_ = lq_web_now();
        }
    }

    bool PollEvent(Event* e) override {
        // A program busy in a loop of its own still lets the browser paint
        // and take input now and then.
        if (lq_web_now() - last_yield_ >= kPollSliceMs) {
            Present();
            lq_web_yield(0);
            last_yield_ = lq_web_now();
        }
        if (scripted()) return false;
        return TakeEvent(e);
    }

    bool Screenshot(const std::string& path, std::string* error) override {
        Present();
        if (!lq_web_screenshot(path.c_str())) {
            if (error) *error = path + ": cannot write the file";
            return false;
        }
        util::AnnounceSavedFile(path);
        return true;
    }

    std::string Clipboard() const override {
        char* text = lq_web_clipboard_read();
        std::string s = text ? text : "";
        std::free(text);
        return s;
    }
    void SetClipboard(const std::string& utf8) override { lq_web_clipboard_write(utf8.c_str()); }

  protected:
    void BetweenActions() override {
        lq_web_yield(lq_web_action_pause());
        last_yield_ = lq_web_now();
    }

  private:
    // The next browser event as a host event; false when none is queued.
    // The host's own chords are kept back.
    bool TakeEvent(Event* e) {
        int32_t f[8];
        char key[16], text[16];
        while (lq_web_take_event(f, key, sizeof key, text, sizeof text)) {
            *e = Event{};
            const int type = f[0];
            e->mods = uint8_t(f[1]);
            if (type == kWebResize) {
                if (FollowPage(f[5], f[6], e)) return true;
                continue;
            }
            if (type == kWebKeyDown || type == kWebKeyUp) {
                const bool down = type == kWebKeyDown;
                Key k = KeyFromName(key);
                if (k == Key::None) k = Key::Other;
                switch (chords_.OnKey(k, e->mods, down, f[7] != 0)) {
                    case HostChords::Action::ToggleFullScreen:
                        lq_web_toggle_full_screen();
                        continue;
                    case HostChords::Action::Swallow:
                        continue;
                    case HostChords::Action::Pass:
                        break;
                }
                e->type = down ? EventType::KeyDown : EventType::KeyUp;
                e->key = k;
                e->repeat = f[7] != 0;
                if (down) e->text = text;
                return true;
            }
            e->type = type == kWebMouseDown ? EventType::MouseDown
                      : type == kWebMouseUp ? EventType::MouseUp
                                            : EventType::MouseMove;
            e->button = WebButton(f[2]);
            e->buttons = uint8_t(f[3]);
            e->clicks = f[4];
            e->x = f[5];
            e->y = f[6];
            mouse_ = {e->x, e->y};
            buttons_ = e->buttons;
            return true;
        }
        return false;
    }

    // A resizable screen takes the size the page asks for, as the desktop's
    // follows its window; a graphics screen or a scripted run keeps its own.
    bool FollowPage(int width, int height, Event* e) {
        if (options_.kind != ScreenKind::Resizable || scripted()) return false;
        width = std::max(1, width);
        height = std::max(1, height);
        if (width == bitmap_.width() && height == bitmap_.height()) return false;
        Resize(width, height);
        e->type = EventType::Resize;
        e->width = width;
        e->height = height;
        return true;
    }

    std::vector<uint32_t> frame_;
    double last_yield_ = 0;
    HostChords chords_;
};

}  // namespace

// The browser build's window is the canvas.
std::unique_ptr<Screen> OpenWindow(const ScreenOptions& options, const Settings& settings,
                                   std::string* error) {
    // The browser's C library starts with a mask of 0777, which would make
    // every file the programs write unreadable, to the page and to
    // themselves; files get the desktop's usual permissions instead.
    ::umask(022);
    return Started(std::make_unique<WebScreen>(options, settings), error);
}

}  // namespace host
