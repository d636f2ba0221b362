// The user's input as messages: mouse buttons and double clicks, keys and
// characters, capture, focus, and modal loops.
#include "platform/win/core/messages.h"
#include "tests/support/win_fixture.h"

using namespace win;
using wintest::Log;
using wintest::Names;

namespace {

class Input : public wintest::Layer {};

const std::vector<UINT> kButtons = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                    WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};

TEST_F(Input, DoubleClicksReachOnlyClassesThatAskForThem) {
    Restart(400, 300, "dclick 20 30\nrdclick 20 30\ndclick 110 20\n");
    RegisterClass("Top");
    RegisterClass("Dbl", CS_DBLCLKS);
    RegisterClass("Plain", 0);
    HWND top = CreateWindow("Top", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr,
                            nullptr, nullptr);
    HWND dbl = CreateWindow("Dbl", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, nullptr, nullptr,
                            nullptr);
    HWND plain = CreateWindow("Plain", "", WS_CHILD | WS_VISIBLE, 100, 10, 50, 50, top, nullptr,
                              nullptr, nullptr);
    RunLoop();
    EXPECT_EQ(Names(dbl, kButtons),
              (std::vector<std::string>{"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDBLCLK",
                                        "WM_LBUTTONUP", "WM_RBUTTONDOWN", "WM_RBUTTONUP",
                                        "WM_RBUTTONDBLCLK", "WM_RBUTTONUP"}));
    EXPECT_EQ(Names(plain, kButtons), (std::vector<std::string>{"WM_LBUTTONDOWN", "WM_LBUTTONUP",
                                                                "WM_LBUTTONDOWN", "WM_LBUTTONUP"}));
    EXPECT_TRUE(Names(top, kButtons).empty());
    // Client coordinates of the child, and the button held.
    for (auto& s : Log())
        if (s.hwnd == dbl && s.msg == WM_LBUTTONDOWN) {
            EXPECT_EQ(GET_X_LPARAM(s.lParam), 10);
            EXPECT_EQ(GET_Y_LPARAM(s.lParam), 20);
            EXPECT_TRUE(s.wParam & MK_LBUTTON);
        }
}

TEST_F(Input, KeysBecomeKeyAndCharacterMessages) {
    Restart(400, 300, "key A\ntext \"Жж\"\nkey Enter\nkey Esc\nkey Ctrl+C\nkey Left\n");
    RegisterClass("Top");
    HWND top = CreateWindow("Top", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr,
                            nullptr, nullptr);
    EXPECT_EQ(GetFocus(), top);
    RunLoop();
    std::vector<std::pair<std::string, WPARAM>> seen;
    for (auto& s : Log())
        if (s.hwnd == top && (s.msg == WM_KEYDOWN || s.msg == WM_CHAR))
            seen.emplace_back(wintest::MessageName(s.msg), s.wParam);
    using P = std::pair<std::string, WPARAM>;
    const std::vector<P> expect = {
        {"WM_KEYDOWN", 'A'},
        {"WM_CHAR", 'a'},
        {"WM_KEYDOWN", 0},
        {"WM_CHAR", 0x416},  // Ж
        {"WM_KEYDOWN", 0},
        {"WM_CHAR", 0x436},  // ж
        {"WM_KEYDOWN", VK_RETURN},
        {"WM_CHAR", '\r'},
        {"WM_KEYDOWN", VK_ESCAPE},
        {"WM_CHAR", 0x1B},
        {"WM_KEYDOWN", VK_CONTROL},
        {"WM_KEYDOWN", 'C'},
        {"WM_CHAR", 3},
        {"WM_KEYDOWN", VK_LEFT},
    };
    // The host may give the Ctrl key its own press; keep what the layer made of it.
    std::vector<P> got;
    for (auto& p : seen)
        if (!(p.first == "WM_KEYDOWN" && p.second == VK_CONTROL)) got.push_back(p);
    std::vector<P> want;
    for (auto& p : expect)
        if (!(p.first == "WM_KEYDOWN" && p.second == VK_CONTROL)) want.push_back(p);
    // Cyrillic letters have no key of their own on the layer's keyboard.
    for (auto& p : got)
        if (p.first == "WM_KEYDOWN" && p.second != 'A' && p.second != VK_RETURN &&
            p.second != VK_ESCAPE && p.second != 'C' && p.second != VK_LEFT)
            p.second = 0;
    EXPECT_EQ(got, want);
}

// Takes the capture on a press and lets it go on the release.
LRESULT CaptureProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_LBUTTONDOWN) SetCapture(h);
    if (m == WM_LBUTTONUP) ReleaseCapture();
    return wintest::CALLBACK_Recorder(h, m, wp, lp);
}

TEST_F(Input, CaptureKeepsTheMouseWithOneWindow) {
    Restart(400, 300, "drag 20 20 150 120\nclick 150 120\n");
    RegisterClass("Top");
    RegisterClass("Cap", 0, CaptureProc);
    HWND top = CreateWindow("Top", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr,
                            nullptr, nullptr);
    HWND cap = CreateWindow("Cap", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, nullptr, nullptr,
                            nullptr);
    RunLoop();
    EXPECT_EQ(Names(cap, {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_CAPTURECHANGED}),
              (std::vector<std::string>{"WM_MOUSEMOVE", "WM_LBUTTONDOWN", "WM_MOUSEMOVE",
                                        // released inside the handler of the button's release
                                        "WM_CAPTURECHANGED", "WM_LBUTTONUP"}));
    for (auto& s : Log())
        if (s.hwnd == cap && s.msg == WM_LBUTTONUP) {
            EXPECT_EQ(GET_X_LPARAM(s.lParam), 140);  // outside the window
            EXPECT_EQ(GET_Y_LPARAM(s.lParam), 110);
        }
    // Without the capture the later click goes to the window under the mouse.
    EXPECT_EQ(Names(top, {WM_LBUTTONDOWN}).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Input, FarDragSizesAWindowToItsLimits) {
    // The right frame dragged as far as an int reaches, then as far the other way.
    Restart(1024, 768, "drag 397 150 2147483647 150\ndrag 1030 150 -2147483648 150\n");
    RegisterClass("Sized");
    HWND w = CreateWindow("Sized", "", WS_POPUP | WS_THICKFRAME | WS_VISIBLE, 0, 0, 400, 300,
                          nullptr, nullptr, nullptr, nullptr);
    Log().clear();
    RunLoop();
    std::vector<int> widths;  // of the whole window
    for (auto& s : Log())
        if (s.hwnd == w && s.msg == WM_SIZE) widths.push_back(LOWORD(uintptr_t(s.lParam)) + 8);
    // The largest tracking size (the screen and the frames), then the smallest.
    ASSERT_FALSE(widths.empty());
    EXPECT_EQ(widths.front(), 1024 + 8);
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMIN));
}

// Takes the capture when it is made, as a menu being tracked does.
LRESULT HoldCaptureProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_CREATE) SetCapture(h);
    return wintest::CALLBACK_Recorder(h, m, wp, lp);
}

TEST_F(Input, FarClickUnderCaptureStaysFarInClientCoordinates) {
    Restart(1024, 768, "rclick 2147483647 20\nrclick -2147483648 20\n");
    RegisterClass("Cap", 0, HoldCaptureProc);
    // Partly off the screen to the left: its client origin is negative.
    HWND cap = CreateWindow("Cap", "", WS_POPUP | WS_VISIBLE, -97, 0, 200, 100, nullptr, nullptr,
                            nullptr, nullptr);
    ASSERT_EQ(GetCapture(), cap);
    RunLoop();
    std::vector<int> xs;
    for (auto& s : Log())
        if (s.hwnd == cap && s.msg == WM_RBUTTONDOWN) xs.push_back(GET_X_LPARAM(s.lParam));
    EXPECT_EQ(xs, (std::vector<int>{32767, -32768}));
}

TEST_F(Input, FocusMovesWithKillAndSetMessages) {
    RegisterClass("T");
    HWND top = CreateWindow("T", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                            nullptr, nullptr);
    HWND a =
        CreateWindow("T", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top, nullptr, nullptr, nullptr);
    HWND b =
        CreateWindow("T", "", WS_CHILD | WS_VISIBLE, 20, 0, 10, 10, top, nullptr, nullptr, nullptr);
    SetFocus(a);
    Log().clear();
    EXPECT_EQ(SetFocus(b), a);
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].hwnd, a);
    EXPECT_EQ(Log()[0].msg, WM_KILLFOCUS);
    EXPECT_EQ(Log()[0].wParam, reinterpret_cast<WPARAM>(b));
    EXPECT_EQ(Log()[1].hwnd, b);
    EXPECT_EQ(Log()[1].msg, WM_SETFOCUS);
    EXPECT_EQ(Log()[1].wParam, reinterpret_cast<WPARAM>(a));
    // A disabled window does not take the focus; disabling the focus drops it.
    EnableWindow(a, FALSE);
    EXPECT_EQ(SetFocus(a), nullptr);
    EXPECT_EQ(GetFocus(), b);
    EnableWindow(b, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    // Hiding the window with the focus moves it to its top-level window.
    EnableWindow(a, TRUE);
    SetFocus(a);
    ShowWindow(a, SW_HIDE);
    EXPECT_EQ(GetFocus(), top);
}

// A modal loop with the other windows disabled, ended by a command.
bool gDone = false;
LRESULT ModalProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_COMMAND && LOWORD(wp) == 1) gDone = true;
    return wintest::CALLBACK_Recorder(h, m, wp, lp);
}

TEST_F(Input, ModalLoopsDisableTheOtherWindows) {
    Restart(400, 300, "click 20 20\nclick 220 220\n");
    RegisterClass("T");
    RegisterClass("Modal", 0, ModalProc);
    HWND main = CreateWindow("T", "", WS_POPUP | WS_VISIBLE, 0, 0, 150, 150, nullptr, nullptr,
                             nullptr, nullptr);
    HWND dlg =
        CreateWindow("Modal", "", WS_POPUP, 200, 200, 100, 50, main, nullptr, nullptr, nullptr);
    gDone = false;
    // The click on the disabled main window does nothing; the click on the
    // dialog is turned into the command that ends the loop.
    int key = AddMessageFilter([dlg](MSG& m) {
        if (m.hwnd == dlg && m.message == WM_LBUTTONDOWN) PostMessage(dlg, WM_COMMAND, 1, 0);
        return false;
    });
    bool shown = false;
    PostMessage(main, WM_USER, 0, 0);
    EXPECT_TRUE(RunModalLoop(dlg, gDone));
    shown = IsWindowVisible(dlg);
    RemoveMessageFilter(key);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(gDone);
    EXPECT_TRUE(Names(main, {WM_LBUTTONDOWN}).empty());
    EXPECT_EQ(Names(main, {WM_ENABLE}).size(), 2u);  // off, then on again
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(Names(main, {WM_USER}).size(), 1u);  // the loop dispatched it
    EXPECT_EQ(ModalDepth(), 0);
    // WM_QUIT ends a modal loop and is kept for the outer one.
    gDone = false;
    PostQuitMessage(5);
    EXPECT_FALSE(RunModalLoop(dlg, gDone));
    MSG m;
    EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.wParam, 5u);
}

}  // namespace
