/*
 * Runs the windowing layer without a real display and records what window procedures receive.
 * Layer::Start goes through StartHeadlessLayer and then empties the log; windows of a class
 * registered with the default procedure append to that log through CALLBACK_Recorder, and Names
 * reads it back for one window. The log is shared by the whole process, so it is cleared at each
 * successful start rather than at the end of a test.
 */
#include "tests/support/win_fixture.h"

#include <map>
#include <memory>

#include "platform/host/event.h"
#include "platform/host/script.h"
#include "platform/win/core/messages.h"

namespace wintest {

bool StartHeadlessLayer(const LayerStart& start) {
    host::Settings settings;
    settings.headless = true;
    settings.screen_width = start.width;
    settings.screen_height = start.height;
    std::string error;
    // Tests whether a script is present, not whether it has text: an empty string is still parsed,
    // while no value leaves the settings without a script.
    if (start.script) {
        auto parsed = std::make_shared<host::Script>();
        if (!host::ParseScript(*start.script, "test", parsed.get(), &error)) {
            ADD_FAILURE() << error;
            return false;
        }
        settings.script = parsed;
    }
    win::LayerOptions options;
    options.settings = settings;
    options.exit_at_script_end = false;
    if (!win::StartLayer(options, &error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return true;
}

void Layer::Start(int width, int height, const std::string& script) {
    LayerStart start{.script = std::nullopt, .width = width, .height = height};
    // Here an empty string means no script, so the optional stays unset.
    if (!script.empty()) start.script = script;
    // A failed ASSERT returns from this function only; the caller goes on and the log keeps its
    // old entries.
    ASSERT_TRUE(StartHeadlessLayer(start));
    Log().clear();
}

void Layer::ResizeHostScreen(int width, int height) {
    // The screen takes its new size before the event is injected, so whoever handles the event
    // finds the two in agreement.
    win::LayerScreen()->Resize(width, height);
    host::Event e;
    e.type = host::EventType::Resize;
    e.width = width;
    e.height = height;
    win::InjectEvent(e);
    // Takes what is waiting and returns once the queue is empty, where RunLoop would go on to the
    // end of the input. Without TranslateMessage, key messages handled here produce no WM_CHAR.
    win::MSG m;
    while (win::PeekMessage(&m, nullptr, 0, 0, win::PM_REMOVE)) win::DispatchMessage(&m);
}

void Layer::RegisterClass(const char* name, win::UINT style, win::WNDPROC proc,
                          win::HBRUSH background) {
    win::WNDCLASS wc;
    wc.style = style;
    wc.lpfnWndProc = proc ? proc : CALLBACK_Recorder;
    wc.lpszClassName = name;
    // A class background may be a system colour index plus one in place of a brush handle; the one
    // added keeps colour 0 distinct from a null brush.
    wc.hbrBackground =
        background ? background : reinterpret_cast<win::HBRUSH>(win::COLOR_WINDOW + 1);
    ASSERT_NE(win::RegisterClass(&wc), 0) << name;
}

int Layer::RunLoop() {
    win::MSG m;
    while (win::GetMessage(&m, nullptr, 0, 0)) {
        win::TranslateMessage(&m);
        win::DispatchMessage(&m);
    }
    // GetMessage has filled M with the message that ended the loop, whose wParam holds the exit
    // code given to PostQuitMessage.
    return int(m.wParam);
}

// The static local is built at the first call and returned by reference, so callers can append to
// it or clear it.
std::vector<Seen>& Log() {
    static std::vector<Seen> log;
    return log;
}

std::string MessageName(win::UINT msg) {
    static const std::map<win::UINT, std::string> names = {
        {win::WM_CREATE, "WM_CREATE"},
        {win::WM_DESTROY, "WM_DESTROY"},
        {win::WM_MOVE, "WM_MOVE"},
        {win::WM_SIZE, "WM_SIZE"},
        {win::WM_ACTIVATE, "WM_ACTIVATE"},
        {win::WM_SETFOCUS, "WM_SETFOCUS"},
        {win::WM_KILLFOCUS, "WM_KILLFOCUS"},
        {win::WM_ENABLE, "WM_ENABLE"},
        {win::WM_SETTEXT, "WM_SETTEXT"},
        {win::WM_GETTEXT, "WM_GETTEXT"},
        {win::WM_PAINT, "WM_PAINT"},
        {win::WM_CLOSE, "WM_CLOSE"},
        {win::WM_ERASEBKGND, "WM_ERASEBKGND"},
        {win::WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {win::WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
        {win::WM_NCCREATE, "WM_NCCREATE"},
        {win::WM_NCDESTROY, "WM_NCDESTROY"},
        {win::WM_NCACTIVATE, "WM_NCACTIVATE"},
        {win::WM_KEYDOWN, "WM_KEYDOWN"},
        {win::WM_KEYUP, "WM_KEYUP"},
        {win::WM_CHAR, "WM_CHAR"},
        {win::WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
        {win::WM_SYSKEYUP, "WM_SYSKEYUP"},
        {win::WM_SYSCHAR, "WM_SYSCHAR"},
        {win::WM_COMMAND, "WM_COMMAND"},
        {win::WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {win::WM_VSCROLL, "WM_VSCROLL"},
        {win::WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {win::WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {win::WM_LBUTTONUP, "WM_LBUTTONUP"},
        {win::WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {win::WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
        {win::WM_RBUTTONUP, "WM_RBUTTONUP"},
        {win::WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"},
        {win::WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
        {win::WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
        {win::WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"},
        {win::WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
    };
    auto it = names.find(msg);
    return it == names.end() ? "0x" + std::to_string(msg) : it->second;
}

std::vector<std::string> Names(win::HWND hwnd) {
    std::vector<std::string> out;
    for (const Seen& s : Log())
        if (s.hwnd == hwnd) out.push_back(MessageName(s.msg));
    return out;
}

// The order is that of the log, not of ONLY. An empty ONLY gives no names, and a message listed
// there twice is named twice.
std::vector<std::string> Names(win::HWND hwnd, const std::vector<win::UINT>& only) {
    std::vector<std::string> out;
    for (const Seen& s : Log())
        if (s.hwnd == hwnd)
            for (win::UINT m : only)
                if (m == s.msg) out.push_back(MessageName(s.msg));
    return out;
}

win::LRESULT CALLBACK_Recorder(win::HWND h, win::UINT m, win::WPARAM wp, win::LPARAM lp) {
    // Recorded before the default handling, which may send further messages: WM_CLOSE then stands
    // ahead of the WM_DESTROY it leads to.
    Log().push_back({h, m, wp, lp});
    return win::DefWindowProc(h, m, wp, lp);
}

}  // namespace wintest
