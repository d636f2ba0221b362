/*
 * Holds what the screens share: choosing which kind to open, the bitmap's format, PNG output and
 * the playing of an input script. NextScripted takes script actions one at a time, and Expand
 * turns each into input events queued in pending_, from which they are handed out singly. A new
 * action is read only once that queue is empty, so the events of one action are delivered before
 * the next begins. A screenshot queues nothing and is carried out on the spot.
 */
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/gfx/png.h"
#include "platform/host/screen_base.h"
#include "platform/util/utf8.h"

namespace host {

std::unique_ptr<Screen> OpenHeadless(const ScreenOptions& options, const Settings& settings);
std::unique_ptr<Screen> OpenWindow(const ScreenOptions& options, const Settings& settings,
                                   std::string* error);

std::unique_ptr<Screen> Screen::Open(const ScreenOptions& options, const Settings& settings,
                                     std::string* error) {
    // Checked before either kind of screen is built, so both constructors get a positive width and
    // height.
    if (options.width <= 0 || options.height <= 0) {
        if (error) *error = "screen size must be positive";
        return nullptr;
    }
    if (settings.headless) return OpenHeadless(options, settings);
    return OpenWindow(options, settings, error);
}

ScreenBase::ScreenBase(const ScreenOptions& options, const Settings& settings)
    : options_(options),
      settings_(settings),
      bitmap_(options.width, options.height,
              options.kind == ScreenKind::Graphics ? gfx::PixelFormat::Indexed
                                                   : gfx::PixelFormat::Rgb) {}

bool ScreenBase::Screenshot(const std::string& path, std::string* error) {
    return gfx::WritePng(bitmap_, path, error);
}

void ScreenBase::Hold(std::chrono::milliseconds time) {
    if (!headless()) std::this_thread::sleep_for(time);
}

// Returns false only when exit_at_script_end is off, so WaitEvent can pass the result straight on.
// Otherwise it does not return: stdout is flushed first so that the program's output comes before
// the message, and Shutdown is called explicitly because std::exit does not destroy local objects.
bool ScreenBase::ScriptEnded(const char* message) {
    if (!options_.exit_at_script_end) return false;
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message);
    Shutdown();
    std::exit(kScriptEndedStatus);
}

namespace {

// `buttons` is the mask of buttons held once the event has happened, so a press carries its own
// button and a release carries 0.
Event MouseEvent(EventType type, MouseButton button, int x, int y, uint8_t buttons,
                 int clicks = 0) {
    Event e;
    e.type = type;
    e.button = button;
    e.x = x;
    e.y = y;
    e.buttons = buttons;
    e.clicks = clicks;
    return e;
}

// A key press and its release.
void PushKey(std::deque<Event>& out, Key key, uint8_t mods, std::string text) {
    Event down;
    down.type = EventType::KeyDown;
    down.key = key;
    down.mods = mods;
    down.text = std::move(text);
    // The release is copied before `down` is moved into the queue, and loses its text so that the
    // character is typed once.
    Event up = down;
    up.type = EventType::KeyUp;
    up.text.clear();
    out.push_back(std::move(down));
    out.push_back(std::move(up));
}

uint8_t MaskOf(MouseButton b) {
    return b == MouseButton::Right ? kButtonRight : kButtonLeft;
}

}  // namespace

// One action as the events a user's hands would make: a click is a move to
// the point, a press and a release; a double click presses twice, the second
// press with clicks = 2.
void ScreenBase::Expand(const ScriptAction& a) {
    switch (a.kind) {
        case ScriptAction::Kind::Key:
            PushKey(pending_, a.key, a.mods, KeyText(a.key, a.mods));
            break;
        case ScriptAction::Kind::Text:
            // Each code point becomes a press and release: 'A' is Key::A with Shift, while a
            // Cyrillic letter is Key::Other and is known only by its text.
            for (char32_t c : util::utf8::Decode(a.text)) {
                uint8_t mods = 0;
                const Key key = KeyForChar(c, &mods);
                std::string typed;
                // Control codes and 0x7F are not printable, so their key events carry empty text.
                if (c >= 0x20 && c != 0x7F) util::utf8::Append(typed, c);
                PushKey(pending_, key, mods, std::move(typed));
            }
            break;
        case ScriptAction::Kind::Click: {
            const uint8_t m = MaskOf(a.button);
            pending_.push_back(MouseEvent(EventType::MouseMove, MouseButton::None, a.x1, a.y1, 0));
            pending_.push_back(MouseEvent(EventType::MouseDown, a.button, a.x1, a.y1, m, 1));
            pending_.push_back(MouseEvent(EventType::MouseUp, a.button, a.x1, a.y1, 0));
            // A double click gives five events in all: move, press with clicks 1, release, press
            // with clicks 2, release.
            if (a.double_click) {
                pending_.push_back(MouseEvent(EventType::MouseDown, a.button, a.x1, a.y1, m, 2));
                pending_.push_back(MouseEvent(EventType::MouseUp, a.button, a.x1, a.y1, 0));
            }
            break;
        }
        case ScriptAction::Kind::Drag:
            pending_.push_back(MouseEvent(EventType::MouseMove, MouseButton::None, a.x1, a.y1, 0));
            pending_.push_back(
                MouseEvent(EventType::MouseDown, MouseButton::Left, a.x1, a.y1, kButtonLeft, 1));
            // This move carries kButtonLeft, which tells a drag from a plain move; a program sees
            // just the start and end points, with nothing between.
            pending_.push_back(
                MouseEvent(EventType::MouseMove, MouseButton::None, a.x2, a.y2, kButtonLeft));
            pending_.push_back(MouseEvent(EventType::MouseUp, MouseButton::Left, a.x2, a.y2, 0));
            break;
        case ScriptAction::Kind::Screenshot:
            break;  // done by NextScripted itself
        case ScriptAction::Kind::Menu:
        case ScriptAction::Kind::Control: {
            Event e;
            e.type = EventType::Script;
            e.script = a.command;
            pending_.push_back(e);
            break;
        }
    }
}

// Gives the next event of the script, or false when both the queue and the actions are used up.
// settings_.script must be set, since it is dereferenced at once; HeadlessScreen asks scripted()
// first.
bool ScreenBase::NextScripted(Event* e) {
    const Script& script = *settings_.script;
    // A loop, because an action may queue nothing: a screenshot, or a text with no characters. The
    // search then goes on to the following action.
    while (pending_.empty()) {
        if (next_action_ >= script.actions.size()) return false;
        const ScriptAction& a = script.actions[next_action_++];
        BetweenActions();
        if (a.kind == ScriptAction::Kind::Screenshot) {
            Present();
            std::string err;
            // A picture that cannot be written ends the run with status 2, distinct from
            // kScriptEndedStatus, and the message names the script's path and line.
            if (!Screenshot(a.text, &err)) {
                std::fflush(stdout);
                std::fprintf(stderr, "%s:%d: %s\n", script.path.c_str(), a.line, err.c_str());
                Shutdown();
                std::exit(2);
            }
            continue;
        }
        Expand(a);
    }
    *e = pending_.front();
    pending_.pop_front();
    // The position and buttons are recorded when an event is handed over, not when it is queued,
    // so they never run ahead of what the program has received.
    if (e->type == EventType::MouseMove || e->type == EventType::MouseDown ||
        e->type == EventType::MouseUp) {
        mouse_ = {e->x, e->y};
        buttons_ = e->buttons;
    }
    return true;
}

}  // namespace host
