// Input events of the screen host: keys, mouse, window changes, and script
// commands that only the layer above can carry out.
//
//   host::Event e;
//   screen.WaitEvent(e);
//   switch (e.type) {
//     case host::EventType::KeyDown:
//       if (e.key == host::Key::F9 && (e.mods & host::kModCtrl)) ...;
//       if (!e.text.empty()) ...;            // the characters the key types (UTF-8)
//       break;
//     case host::EventType::MouseDown:       // e.button, e.clicks (2 = double), e.x, e.y
//     case host::EventType::Script:          // e.script: a `menu` or `control` action
//     ...
//   }
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Key identity, independent of the keyboard layout for letters and digits.
enum class Key : uint16_t {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Esc,
    Enter,
    Tab,
    Backspace,
    Space,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PgUp,
    PgDn,
    Ins,
    Del,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Shift,
    Ctrl,
    Alt,  // the modifier keys themselves
    Minus,
    Equals,
    Comma,
    Period,
    Slash,
    Semicolon,
    Quote,
    LeftBracket,
    RightBracket,
    Backslash,
    Backquote,
    PrintScreen,  // the picture key: taken by the layers, never given to the program
    Other,        // a key without a name here; its text (if any) is still given
};

// Script name of a key ("A", "7", "Esc", "PgDn", "F10", "Ctrl", ...), and back.
std::string_view KeyName(Key k);
Key KeyFromName(std::string_view name);  // case-insensitive; Key::None when unknown

enum Mod : uint8_t {
    kModNone = 0,
    kModShift = 1,
    kModCtrl = 2,
    kModAlt = 4,
};

// The characters a key types on the US layout ("a", "A" with Shift, "!" for
// Shift+1, " " for Space); empty for keys that type nothing and with Ctrl or Alt.
std::string KeyText(Key k, uint8_t mods);
// The key and modifiers that type a character; Key::Other for characters of
// no key (Cyrillic letters, for one).
Key KeyForChar(char32_t c, uint8_t* mods);

enum class MouseButton : uint8_t { None, Left, Right, Middle };

// Mouse buttons held during a move.
enum ButtonMask : uint8_t {
    kButtonLeft = 1,
    kButtonRight = 2,
    kButtonMiddle = 4,
};

// A script action the layer above carries out: `menu` and `control`.
struct ScriptCommand {
    enum class Kind { Menu, Control };
    Kind kind = Kind::Menu;
    int line = 0;  // line of the script, for messages
    // menu: the window caption to activate first (empty: the active window) and
    // the item texts from the menu bar down.
    std::string window_title;
    std::vector<std::string> menu_path;
    // control: the control id and how to click its centre.
    int control_id = 0;
    enum class Click { Left, Right, Double };
    Click click = Click::Left;
};

enum class EventType {
    None,
    KeyDown,    // key, mods, text (printable characters the key types, may be empty), repeat
    KeyUp,      // key, mods
    MouseDown,  // button, clicks (1, or 2 for the second press of a double click), x, y, mods
    MouseUp,    // button, x, y, mods
    MouseMove,  // x, y, buttons, mods
    Resize,     // width, height: the screen bitmap has this new size
    Close,      // the user closed the window
    Script,     // script: a `menu` or `control` action
};

struct Event {
    EventType type = EventType::None;
    Key key = Key::None;
    uint8_t mods = kModNone;
    bool repeat = false;
    // Printable characters typed (UTF-8). Enter, Tab, Esc, Backspace and keys
    // with Ctrl or Alt type nothing here; the layers derive control codes from
    // key and mods.
    std::string text;
    MouseButton button = MouseButton::None;
    uint8_t buttons = 0;
    int clicks = 0;
    int x = 0;  // screen pixels
    int y = 0;
    int width = 0;
    int height = 0;
    ScriptCommand script;
};

}  // namespace host
