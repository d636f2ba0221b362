/*
 * Converts keys to and from their script names, and characters to and from the US layout presses
 * that type them. Letters are computed from their offset in the Key enum, as are digits when names
 * are looked up; the rest comes from linear searches of two constant tables. The arithmetic
 * depends on A to Z and Num0 to Num9 staying consecutive and in order in event.h. Nothing is kept
 * between calls, so their order does not matter.
 */
#include <array>
#include <cctype>

#include "platform/host/event.h"

namespace host {

namespace {

struct Named {
    Key key;
    const char* name;
};

// Names of the keys that are neither letters nor digits. Key::None has no row, so KeyName gives an
// empty string for it.
constexpr Named kNamed[] = {
    {Key::Esc, "Esc"},
    {Key::Enter, "Enter"},
    {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"},
    {Key::Space, "Space"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::PgUp, "PgUp"},
    {Key::PgDn, "PgDn"},
    {Key::Ins, "Ins"},
    {Key::Del, "Del"},
    {Key::F1, "F1"},
    {Key::F2, "F2"},
    {Key::F3, "F3"},
    {Key::F4, "F4"},
    {Key::F5, "F5"},
    {Key::F6, "F6"},
    {Key::F7, "F7"},
    {Key::F8, "F8"},
    {Key::F9, "F9"},
    {Key::F10, "F10"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::Shift, "Shift"},
    {Key::Ctrl, "Ctrl"},
    {Key::Alt, "Alt"},
    {Key::Minus, "Minus"},
    {Key::Equals, "Equals"},
    {Key::Comma, "Comma"},
    {Key::Period, "Period"},
    {Key::Slash, "Slash"},
    {Key::Semicolon, "Semicolon"},
    {Key::Quote, "Quote"},
    {Key::LeftBracket, "LeftBracket"},
    {Key::RightBracket, "RightBracket"},
    {Key::Backslash, "Backslash"},
    {Key::Backquote, "Backquote"},
    {Key::PrintScreen, "PrintScreen"},
    {Key::Other, "Other"},
};

constexpr const char* kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                    "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                    "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The size check comes first and keeps b[i] in range. The casts to unsigned char are needed
// because std::tolower is undefined for most negative values, which bytes of UTF-8 text become
// where char is signed.
bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view KeyName(Key k) {
    if (k >= Key::A && k <= Key::Z) return kLetters[int(k) - int(Key::A)];
    if (k >= Key::Num0 && k <= Key::Num9) return kDigits[int(k) - int(Key::Num0)];
    for (const Named& n : kNamed)
        if (n.key == k) return n.name;
    return "";
}

Key KeyFromName(std::string_view name) {
    // One-character names are computed: "c" is raised to 'C' and gives Key::A + 2, "7" gives
    // Key::Num0 + 7. Any other single character falls through and ends as Key::None, since no name
    // below is that short.
    if (name.size() == 1) {
        const char c = char(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= 'A' && c <= 'Z') return Key(int(Key::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return Key(int(Key::Num0) + (c - '0'));
    }
    // Key::Other is passed over, so "Other" reads back as Key::None although KeyName produces it.
    for (const Named& n : kNamed)
        if (n.key != Key::Other && SameNoCase(name, n.name)) return n.key;
    // Common other spellings.
    if (SameNoCase(name, "Escape")) return Key::Esc;
    if (SameNoCase(name, "Return")) return Key::Enter;
    if (SameNoCase(name, "PageUp")) return Key::PgUp;
    if (SameNoCase(name, "PageDown")) return Key::PgDn;
    if (SameNoCase(name, "Insert")) return Key::Ins;
    if (SameNoCase(name, "Delete")) return Key::Del;
    if (SameNoCase(name, "Control")) return Key::Ctrl;
    return Key::None;
}

namespace {

// The printable keys of the US layout: unshifted and shifted characters.
struct Printable {
    Key key;
    char plain, shifted;
};
constexpr Printable kPrintable[] = {
    {Key::Space, ' ', ' '},        {Key::Minus, '-', '_'},      {Key::Equals, '=', '+'},
    {Key::Comma, ',', '<'},        {Key::Period, '.', '>'},     {Key::Slash, '/', '?'},
    {Key::Semicolon, ';', ':'},    {Key::Quote, '\'', '"'},     {Key::LeftBracket, '[', '{'},
    {Key::RightBracket, ']', '}'}, {Key::Backslash, '\\', '|'}, {Key::Backquote, '`', '~'},
    {Key::Num0, '0', ')'},         {Key::Num1, '1', '!'},       {Key::Num2, '2', '@'},
    {Key::Num3, '3', '#'},         {Key::Num4, '4', '$'},       {Key::Num5, '5', '%'},
    {Key::Num6, '6', '^'},         {Key::Num7, '7', '&'},       {Key::Num8, '8', '*'},
    {Key::Num9, '9', '('},
};

}  // namespace

std::string KeyText(Key k, uint8_t mods) {
    if (mods & (kModCtrl | kModAlt)) return "";
    const bool shift = (mods & kModShift) != 0;
    // The enum offset is added to 'a' or 'A': Key::C is 2 past Key::A, so it types "c", or "C"
    // with Shift.
    if (k >= Key::A && k <= Key::Z)
        return std::string(1, char((shift ? 'A' : 'a') + (int(k) - int(Key::A))));
    for (const Printable& p : kPrintable)
        if (p.key == k) return std::string(1, shift ? p.shifted : p.plain);
    return "";
}

// Writes *mods on every path, so the pointer must not be null; it stays kModNone when the result
// is Key::Other.
Key KeyForChar(char32_t c, uint8_t* mods) {
    *mods = kModNone;
    if (c >= U'a' && c <= U'z') return Key(int(Key::A) + int(c - U'a'));
    if (c >= U'A' && c <= U'Z') {
        *mods = kModShift;
        return Key(int(Key::A) + int(c - U'A'));
    }
    for (const Printable& p : kPrintable) {
        // The plain character is tested before the shifted one, so a space, which is both for
        // Key::Space, comes back without Shift.
        if (char32_t(p.plain) == c) return p.key;
        if (char32_t(p.shifted) == c) {
            *mods = kModShift;
            return p.key;
        }
    }
    return Key::Other;
}

}  // namespace host
