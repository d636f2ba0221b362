// The keyboard: host key events turned into the codes the DOS console gave.
#include "platform/bgi/keyboard.h"

#include <cstdio>
#include <cstdlib>

#include "platform/bgi/device.h"
#include "platform/host/event.h"
#include "platform/util/utf8.h"

namespace bgi {

using detail::Dev;
using host::Key;

namespace {

constexpr int kEsc = 27;

// Scan codes of the letter keys A..Z (the code Alt with a letter gives).
constexpr int kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

struct NavScan {
    Key key;
    int plain, ctrl, alt;
};
// The grey keys: plain, with Ctrl, with Alt.
constexpr NavScan kNavScan[] = {
    {Key::Home, 71, 119, 151}, {Key::Up, 72, 141, 152},    {Key::PgUp, 73, 132, 153},
    {Key::Left, 75, 115, 155}, {Key::Right, 77, 116, 157}, {Key::End, 79, 117, 159},
    {Key::Down, 80, 145, 160}, {Key::PgDn, 81, 118, 161},  {Key::Ins, 82, 146, 162},
    {Key::Del, 83, 147, 163},
};

void Extended(int scan) {
    Dev().keys.push_back(0);
    Dev().keys.push_back(scan);
}

// The scan code of a function key with its modifiers.
int FunctionScan(int n, uint8_t mods) {  // n = 1..12
    if (n <= 10) {
        if (mods & host::kModAlt) return 103 + n;
        if (mods & host::kModCtrl) return 93 + n;
        if (mods & host::kModShift) return 83 + n;
        return 58 + n;
    }
    const int k = n - 11;  // F11, F12
    if (mods & host::kModAlt) return 139 + k;
    if (mods & host::kModCtrl) return 137 + k;
    if (mods & host::kModShift) return 135 + k;
    return 133 + k;
}

// Appends the codes a key press gives to the waiting keys.
void Translate(const host::Event& e) {
    auto& keys = Dev().keys;
    const uint8_t mods = e.mods;
    const bool ctrl = mods & host::kModCtrl;
    const bool alt = mods & host::kModAlt;
    const bool shift = mods & host::kModShift;
    if (!e.text.empty() && !ctrl && !alt) {
        for (char32_t c : util::utf8::Decode(e.text))
            if (int code = UnicodeToCp866(c)) keys.push_back(code);
        return;
    }
    const Key k = e.key;
    if (k >= Key::F1 && k <= Key::F12) {
        Extended(FunctionScan(int(k) - int(Key::F1) + 1, mods));
        return;
    }
    for (const NavScan& n : kNavScan) {
        if (n.key != k) continue;
        Extended(alt ? n.alt : ctrl ? n.ctrl : n.plain);
        return;
    }
    if (k >= Key::A && k <= Key::Z) {
        const int i = int(k) - int(Key::A);
        if (alt)
            Extended(kLetterScan[i]);
        else if (ctrl)
            keys.push_back(i + 1);
        else
            keys.push_back((shift ? 'A' : 'a') + i);
        return;
    }
    if (k >= Key::Num0 && k <= Key::Num9) {
        const int i = int(k) - int(Key::Num0);
        if (alt)
            Extended(i == 0 ? 129 : 119 + i);
        else if (!ctrl)
            keys.push_back('0' + i);
        return;
    }
    switch (k) {
        case Key::Esc:
            keys.push_back(kEsc);
            break;
        case Key::Enter:
            keys.push_back(ctrl ? 10 : 13);
            break;
        case Key::Tab:
            if (shift)
                Extended(15);
            else if (!ctrl && !alt)
                keys.push_back(9);
            break;
        case Key::Backspace:
            keys.push_back(ctrl ? 127 : 8);
            break;
        case Key::Space:
            keys.push_back(' ');
            break;
        default:
            break;
    }
}

// Takes the host's events into the waiting keys; waits for one when `wait`.
// Returns false when no screen is open.
bool Pump(bool wait) {
    detail::Device& d = Dev();
    if (!d.open) return false;
    host::Event e;
    while (d.keys.empty()) {
        bool got;
        if (wait) {
            if (d.script_ended) {
                d.keys.push_back(kEsc);
                break;
            }
            got = d.screen->WaitEvent(&e);
            if (!got) {
                // The test's script is used up: Esc from now on.
                d.script_ended = true;
                continue;
            }
        } else {
            got = d.screen->PollEvent(&e);
            if (!got) break;
        }
        if (e.type == host::EventType::Close) std::exit(0);
        if (e.type != host::EventType::KeyDown) continue;
        // The picture key is the layer's own: the program never sees it.
        if (e.key == Key::PrintScreen)
            detail::TakePicture();
        else
            Translate(e);
    }
    return true;
}

}  // namespace

int getch() {
    detail::Device& d = Dev();
    if (!d.open) {
        // No graphics screen: the console, as DOS read it.
        std::fflush(stdout);
        const int c = std::getchar();
        return c == EOF ? 13 : c;
    }
    Pump(true);
    const int code = d.keys.front();
    d.keys.pop_front();
    return code;
}

int kbhit() {
    if (!Dev().open) return 0;
    Pump(false);
    return Dev().keys.empty() ? 0 : 1;
}

}  // namespace bgi
