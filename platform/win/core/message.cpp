// The message queue and loop: sending, posting, getting, translating and
// dispatching messages, message filters and nested modal loops.
#include <algorithm>
#include <cstdio>

#include "platform/util/utf8.h"
#include "platform/win/core/core.h"

namespace win {

namespace {

// Scoped so that the depth drops again on every way out of a window procedure. A procedure that
// sends another message while it runs raises the count to 2.
struct CallGuard {
    CallGuard() { ++L().messages.callDepth; }
    ~CallGuard() { --L().messages.callDepth; }
};

// A window filter accepts messages for that window and for its descendants, found by climbing the
// parent chain. A range of 0 to 0 means no range; otherwise both ends are included.
bool Matches(const MSG& m, Window* filter, UINT min, UINT max) {
    if (filter) {
        Window* w = W(m.hwnd);
        while (w && w != filter) w = w->parent;
        if (!w) return false;
    }
    if (min == 0 && max == 0) return true;
    return m.message >= min && m.message <= max;
}

bool InRange(UINT msg, UINT min, UINT max) {
    return (min == 0 && max == 0) || (msg >= min && msg <= max);
}

// The time is a counter that goes up by one for each message made, not a clock, so it gives an
// order but no durations. The mouse position is the one at the time of making, not of delivery.
MSG MakeMsg(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, DWORD serial) {
    Layer& l = L();
    MSG m;
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wp;
    m.lParam = lp;
    m.time = ++l.messages.time;
    m.pt = {l.input.mouse.x, l.input.mouse.y};
    m.serial = serial;
    return m;
}

// The next message for GetMessage (wait) or PeekMessage (no wait).
bool NextMessage(MSG* out, HWND hwnd, UINT min, UINT max, bool remove, bool wait) {
    EnsureScreen();
    Layer& l = L();
    Window* filter = W(hwnd);
    if (hwnd && !filter) return false;
    // Sources are tried in a fixed order: posted messages, the quit request, painting, injected
    // events, then the screen's own input. An input event is never returned directly; it is
    // translated and the search starts over, so that whatever it caused is found in that same
    // order.
    for (;;) {
        for (auto it = l.messages.queue.begin(); it != l.messages.queue.end(); ++it) {
            if (!Matches(*it, filter, min, max)) continue;
            *out = *it;
            if (remove) l.messages.queue.erase(it);
            return true;
        }
        // Quit is a flag and not a queue entry, so matching posted messages come out first. It
        // ignores the window filter and the range.
        if (l.messages.quit) {
            *out = MakeMsg(nullptr, WM_QUIT, WPARAM(l.messages.quitCode), 0, 0);
            if (remove) l.messages.quit = false;
            return true;
        }
        // Paint messages are made on demand and never queued, so the remove flag has no effect on
        // them.
        if (InRange(WM_PAINT, min, max)) {
            PaintFrames();
            if (Window* w = FindWindowToPaint(filter)) {
                *out = MakeMsg(H(w), WM_PAINT, 0, 0, 0);
                return true;
            }
        }
        if (!l.messages.injected.empty()) {
            host::Event e = l.messages.injected.front();
            // Taken off before it is translated, so that a message loop run from inside the
            // translation can't handle the same event again.
            l.messages.injected.pop_front();
            TranslateEvent(e);
            continue;
        }
        host::Event e;
        if (!wait) {
            if (l.screen->PollEvent(&e)) {
                TranslateEvent(e);
                continue;
            }
            return false;
        }
        // Painting again matters when the range left out WM_PAINT and the step above was skipped;
        // the screen must be current before the wait blocks.
        PaintFrames();
        Compose();
        if (!l.screen->WaitEvent(&e)) {
            // The script of a test is used up: the program is asked to end.
            l.messages.scriptEnded = true;
            l.messages.quit = true;
            continue;
        }
        TranslateEvent(e);
    }
}

}  // namespace

void PostInternal(Window* w, UINT msg, WPARAM wp, LPARAM lp, DWORD serial) {
    L().messages.queue.push_back(MakeMsg(H(w), msg, wp, lp, serial));
}

// Runs the procedure at once, past the queue and the message filters. The window record isn't used
// after the call, since the procedure may destroy its window.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = W(hwnd);
    if (!w || !w->proc) return 0;
    CallGuard guard;
    return w->proc(hwnd, msg, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!proc || !W(hwnd)) return 0;
    CallGuard guard;
    return proc(hwnd, msg, wParam, lParam);
}

// A null window is allowed and posts a thread message; a handle that no longer names a window is
// refused.
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !W(hwnd)) return FALSE;
    PostInternal(W(hwnd), msg, wParam, lParam);
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    Layer& l = L();
    l.messages.quit = true;
    l.messages.quitCode = exitCode;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT min, UINT max) {
    MSG local;
    if (!msg) msg = &local;
    // While waiting, this fails only for a handle without a window. That is reported as a quit
    // with code 0, so that the caller's loop ends.
    if (!NextMessage(msg, hwnd, min, max, true, true)) {
        *msg = MSG{};
        msg->message = WM_QUIT;
        return FALSE;
    }
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

// Unlike GetMessage, this returns TRUE for WM_QUIT. Pending input is translated even when the
// message itself is left in place.
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT min, UINT max, UINT removeFlags) {
    MSG local;
    if (!msg) msg = &local;
    return NextMessage(msg, hwnd, min, max, (removeFlags & PM_REMOVE) != 0, false) ? TRUE : FALSE;
}

BOOL WaitMessage() {
    MSG m;
    return NextMessage(&m, nullptr, 0, 0, false, true) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || !HaveLayer()) return FALSE;
    Layer& l = L();
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
    std::string text;
    // The typed text is matched to its key by serial number, 0 meaning none, and is erased once
    // used.
    for (auto it = l.messages.keyTexts.begin(); it != l.messages.keyTexts.end(); ++it)
        if (it->first == msg->serial && msg->serial != 0) {
            text = it->second;
            l.messages.keyTexts.erase(it);
            break;
        }
    std::u32string chars = util::utf8::Decode(text);
    const UINT vk = UINT(msg->wParam);
    const bool ctrl = l.input.mods & host::kModCtrl, alt = l.input.mods & host::kModAlt;
    UINT charMsg = WM_CHAR;
    if (msg->message == WM_SYSKEYDOWN && !(ctrl && !chars.empty())) {
        // With Alt the character is a system character, whether the keyboard
        // typed one (a real window's keys do) or not; AltGr (Ctrl and Alt)
        // types its character as usual.
        if (!alt) return FALSE;
        charMsg = WM_SYSCHAR;
        // Alt+F without typed text gives 70 - 65 + 97 = 102, 'f'. Keys such as F4 leave the list
        // empty and yield no character.
        if (chars.empty()) {
            if (vk >= 'A' && vk <= 'Z')
                chars.push_back(char32_t(vk - 'A' + 'a'));
            else if ((vk >= '0' && vk <= '9') || vk == VK_SPACE)
                chars.push_back(char32_t(vk));
        }
    } else if (chars.empty()) {
        if (vk == VK_RETURN) {
            chars.push_back(U'\r');
        } else if (vk == VK_ESCAPE) {
            chars.push_back(0x1B);
        } else if (vk == VK_BACK) {
            chars.push_back(0x08);
        } else if (vk == VK_TAB) {
            chars.push_back(U'\t');
        } else if (ctrl && !alt && vk >= 'A' && vk <= 'Z') {
            // Ctrl+A to Ctrl+Z become 1 to 26, so Ctrl+C gives 67 - 65 + 1 = 3.
            chars.push_back(char32_t(vk - 'A' + 1));
        }
    }
    if (chars.empty()) return FALSE;
    // The characters come next, before anything posted after the key.
    auto pos = l.messages.queue.begin();
    for (char32_t c : chars) {
        // Inserting invalidates deque iterators, so the returned one is kept and stepped past the
        // new entry; "ab" thus stays in order at the front.
        pos = l.messages.queue.insert(pos, MakeMsg(msg->hwnd, charMsg, WPARAM(c), msg->lParam, 0));
        ++pos;
    }
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg || !HaveLayer()) return 0;
    Layer& l = L();
    if (!msg->hwnd) {
        if (msg->message == kScriptMessage && !l.messages.scripts.empty()) {
            host::ScriptCommand cmd = l.messages.scripts.front();
            // Removed before the handler runs, so that a nested loop started by it goes on with
            // the following action.
            l.messages.scripts.pop_front();
            if (l.scriptHandler)
                l.scriptHandler(cmd);
            else
                std::fprintf(stderr, "script line %d: no menus and controls to carry it out\n",
                             cmd.line);
        }
        return 0;
    }
    if (!l.messages.filters.empty()) {
        MSG copy = *msg;
        auto filters = l.messages.filters;  // a filter may remove itself
        // The newest filter goes first, and the first to return true swallows the message. One
        // removed during this pass still runs if its turn is yet to come.
        for (auto it = filters.rbegin(); it != filters.rend(); ++it)
            if (it->second(copy)) return 0;
    }
    // Looked up only after the filters, as one of them may have destroyed the window.
    Window* w = W(msg->hwnd);
    if (!w) return 0;
    if (msg->message == WM_PAINT) return SendPaint(w);
    return SendMessage(H(w), msg->message, msg->wParam, msg->lParam);
}

int AddMessageFilter(MessageFilter filter) {
    Layer& l = L();
    const int key = l.messages.nextFilterKey++;
    l.messages.filters.emplace_back(key, std::move(filter));
    return key;
}

void RemoveMessageFilter(int key) {
    auto& f = L().messages.filters;
    f.erase(std::remove_if(f.begin(), f.end(), [key](const auto& p) { return p.first == key; }),
            f.end());
}

// The done flag is a reference read again before each message, so it must outlive the loop and be
// set by something the loop runs. The result is false when a quit request ended it.
bool RunModalLoop(HWND modal, const bool& done, const MessageFilter& filter) {
    Layer& l = L();
    Window* m = W(modal);
    std::vector<HWND> disabled;
    for (Window* t : l.windows.zorder) {
        // Windows already disabled are left out, so a nested modal loop enables again only what it
        // disabled itself.
        if (t == m || !t->enabled) continue;
        bool ownedByModal = false;
        // The whole owner chain is climbed, so a popup owned by a popup of the modal window stays
        // usable too.
        for (Window* o = t->owner; o; o = o->owner)
            if (o == m) ownedByModal = true;
        if (ownedByModal) continue;
        disabled.push_back(H(t));
    }
    // Done in a second pass over saved handles, because enabling can run program code that changes
    // the window order.
    for (HWND t : disabled) EnableWindow(t, FALSE);
    if (Window* mw = W(modal)) {
        if (!mw->visible)
            ShowWindow(modal, SW_SHOW);
        else
            SetActiveWindow(modal);
    }
    ++l.messages.modalDepth;
    bool quit = false;
    while (!done) {
        MSG msg;
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            quit = true;
            // GetMessage has cleared the request, so it is posted again with its code for the loop
            // outside this one.
            PostQuitMessage(int(msg.wParam));
            break;
        }
        if (filter && filter(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    --l.messages.modalDepth;
    for (HWND t : disabled) EnableWindow(t, TRUE);
    return !quit;
}

int ModalDepth() {
    return HaveLayer() ? L().messages.modalDepth : 0;
}

}  // namespace win
