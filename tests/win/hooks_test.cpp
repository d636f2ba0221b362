// The extension points: the menu bar hooks, script actions, class
// registrars, resources loaded by name or number, and the screen following
// the host window's size.
#include <string>

#include "platform/host/event.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/resource.h"
#include "tests/support/win_fixture.h"

using namespace win;
using wintest::At;

namespace {

// Exercises the layer's extension points through its public calls and checks the results as
// recorded calls, rectangles and screen pixels. Input is scripted: Restart takes the script first,
// the test then creates its window or sets its handler, and RunLoop plays the script before the
// recorded results are compared. The menu bar hooks record into one global that is emptied at each
// installation, while the resizing tests compare window rectangles before and after the host
// screen changes size.
class Hooks : public wintest::Layer {};

struct Calls {
    int paints = 0;
    std::vector<POINT> tracks;
    std::vector<UINT> keys;
    std::vector<std::string> loaded;
    int destroyed = 0;
} gCalls;

// A made-up non-null handle. It works because the fake hooks ignore their menu argument and the
// test only compares it.
HMENU FakeMenu() {
    return reinterpret_cast<HMENU>(intptr_t(0x10));
}

// Clears the record along with installing the hooks, so counts start from zero at each call.
void InstallFakeBar(int height) {
    gCalls = {};
    MenuBarHooks h;
    // The height is captured by value because the hook is called after this function has returned.
    h.height = [height](HWND, HMENU, int) { return height; };
    h.paint = [](HWND, HMENU, HDC dc, const RECT& bar) {
        ++gCalls.paints;
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &bar, red);
        DeleteObject(red);
    };
    h.track = [](HWND, HMENU, POINT p) { gCalls.tracks.push_back(p); };
    h.keyboard = [](HWND, HMENU, UINT key) { gCalls.keys.push_back(key); };
    h.load = [](HINSTANCE, const char* name) {
        gCalls.loaded.push_back(name);
        return FakeMenu();
    };
    h.destroy = [](HMENU) { ++gCalls.destroyed; };
    SetMenuBarHooks(h);
}

TEST_F(Hooks, TheMenuBarIsReservedDrawnAndTrackedByTheHooks) {
    Restart(800, 600, "click 100 30\nkey F10\nkey Alt+P\nkey Alt\n");
    // The layer installs its own menus with the first window: these come after.
    RegisterClass("First");
    DestroyWindow(
        CreateWindow("First", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    InstallFakeBar(20);
    WNDCLASS wc;
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_DESTROY) PostQuitMessage(0);
        return DefWindowProc(h, m, wp, lp);
    };
    wc.lpszClassName = "WithMenu";
    wc.lpszMenuName = MAKEINTRESOURCE(300);
    // Adding 1 keeps a system colour index of 0 distinct from a null brush. This background gives
    // the white pixel checked below the bar.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    ASSERT_NE(win::RegisterClass(&wc), 0);
    HWND w = CreateWindow("WithMenu", "M", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                          nullptr, nullptr, nullptr, nullptr);
    // A menu given by number reaches the load hook as text, so 300 arrives as "#300".
    EXPECT_EQ(gCalls.loaded, (std::vector<std::string>{"#300"}));
    EXPECT_EQ(GetMenu(w), FakeMenu());
    RECT c;
    GetClientRect(w, &c);
    // 300 - 8 - 20 - 20 leaves 252 rows. Half of the 8 lies above the caption, so the bar starts
    // at 4 + 20 = 24 and ends at 44.
    EXPECT_EQ(c.bottom, 300 - 8 - 20 - 20);  // frame, caption and the bar
    RECT bar = GetMenuBarRect(w);
    EXPECT_EQ(bar.top, 24);
    EXPECT_EQ(bar.bottom, 44);
    const gfx::Bitmap& s = Screen();
    EXPECT_GE(gCalls.paints, 1);
    // Screen pixels hold red in the high byte, while the COLORREF used for the brush holds it in
    // the low byte.
    EXPECT_EQ(At(s, 100, 30), 0xFF0000u);
    EXPECT_EQ(At(s, 100, 50), 0xFFFFFFu);
    RunLoop();
    ASSERT_EQ(gCalls.tracks.size(), 1u);
    // The point is not relative to the client area, which starts at row 44 and would make y
    // negative.
    EXPECT_EQ(gCalls.tracks[0].x, 100);
    EXPECT_EQ(gCalls.tracks[0].y, 30);
    // F10, Alt+P and Alt alone open the menu from the keyboard.
    EXPECT_EQ(gCalls.keys, (std::vector<UINT>{0, 'p', 0}));
    // A taller bar (a menu in two rows) gives the client area less room.
    InstallFakeBar(40);
    DrawMenuBar(w);
    GetClientRect(w, &c);
    EXPECT_EQ(c.bottom, 300 - 8 - 20 - 40);
    DestroyWindow(w);
    EXPECT_EQ(gCalls.destroyed, 1);
    SetMenuBarHooks({});
}

TEST_F(Hooks, ScriptActionsReachTheirHandlerInTheLoop) {
    Restart(400, 300, "menu Файл/Выход\ncontrol 26 dclick\n");
    std::vector<std::string> seen;
    SetScriptCommandHandler([&](const host::ScriptCommand& c) {
        if (c.kind == host::ScriptCommand::Kind::Menu) {
            std::string path;
            // Each level of the menu path is a separate element, so joining them puts a slash
            // before the first one too.
            for (auto& p : c.menu_path) path += "/" + p;
            seen.push_back("menu" + path);
        } else {
            seen.push_back("control " + std::to_string(c.control_id) +
                           (c.click == host::ScriptCommand::Click::Double ? " dclick" : ""));
        }
    });
    RunLoop();
    EXPECT_EQ(seen, (std::vector<std::string>{"menu/Файл/Выход", "control 26 dclick"}));
}

int gRegistered = 0;
void RegisterButtonLike() {
    ++gRegistered;
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "knob";
    win::RegisterClass(&wc);
}

TEST_F(Hooks, BuiltInClassesAreRegisteredBeforeTheFirstWindow) {
    gRegistered = 0;
    AddClassRegistrar(RegisterButtonLike);
    AddClassRegistrar(RegisterButtonLike);  // once only
    // Adding a registrar does not run it; creating the window below does.
    EXPECT_EQ(gRegistered, 0);
    // Class names match regardless of case: "KNOB" finds "knob", and GetClassName returns the
    // registered spelling.
    HWND k = CreateWindow("KNOB", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(k, nullptr);
    EXPECT_EQ(gRegistered, 1);
    char name[16 * kMaxUtf8Bytes];
    EXPECT_EQ(GetClassName(k, name, 16), 4);
    EXPECT_STREQ(name, "knob");
}

TEST_F(Hooks, ResourcesLoadByNameOrNumber) {
    RegisterString(311, "Равномерный закон");
    char buf[46 * kMaxUtf8Bytes];
    // Lengths count characters, not UTF-8 bytes: 17 here, though the text takes 33 bytes. Hence
    // the buffer has kMaxUtf8Bytes for each character.
    EXPECT_EQ(LoadString(nullptr, 311, buf, 46), 17);
    EXPECT_STREQ(buf, "Равномерный закон");
    // The limit of 6 includes the terminator, leaving five whole letters.
    EXPECT_EQ(LoadString(nullptr, 311, buf, 6), 5);
    EXPECT_STREQ(buf, "Равно");
    // An unknown number returns 0 and also empties the buffer, which still held the previous text.
    EXPECT_EQ(LoadString(nullptr, 999, buf, 46), 0);
    EXPECT_STREQ(buf, "");
    RegisterBitmap(ResourceName(7), BitmapArt({{'x', 0x123456}}, {"xx"}));
    HBITMAP b = LoadBitmap(nullptr, MAKEINTRESOURCE(7));
    BITMAP bm;
    ASSERT_NE(b, nullptr);
    GetObject(b, sizeof bm, &bm);
    // One row of two 'x' cells makes a bitmap two pixels wide.
    EXPECT_EQ(bm.bmWidth, 2);
    DeleteObject(b);
    EXPECT_NE(LoadIcon(nullptr, IDI_APPLICATION), nullptr);
    EXPECT_NE(LoadCursor(nullptr, IDC_ARROW), nullptr);
    ClearResources();
}

TEST_F(Hooks, AMaximizedWindowFollowsTheHostWindow) {
    RegisterClass("T");
    HWND w = CreateWindow("T", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, nullptr,
                          nullptr, nullptr, nullptr);
    ShowWindow(w, SW_MAXIMIZE);
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right, 1024);
    ResizeHostScreen(800, 600);
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right, 800);
    EXPECT_EQ(r.bottom, 600);
    EXPECT_EQ(Screen().width(), 800);
    // The normal rectangle survives both maximizing and the resize, so the window returns to 10
    // through 10 + 300.
    ShowWindow(w, SW_RESTORE);
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.right, 310);
}

TEST_F(Hooks, AShrinkingScreenKeepsCaptionsReachable) {
    RegisterClass("T");
    // Right of and below where the smaller screen ends, and one that fits.
    HWND far = CreateWindow("T", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 700, 500, 300, 200, nullptr,
                            nullptr, nullptr, nullptr);
    HWND near = CreateWindow("T", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 30, 300, 200, nullptr,
                             nullptr, nullptr, nullptr);
    ResizeHostScreen(640, 480);
    RECT r;
    GetWindowRect(far, &r);
    // The left edge at 700 lies past the new width of 640, so the window moves until 40 columns
    // show. Its size is kept.
    EXPECT_EQ(r.left, 640 - 40);
    // Likewise 500 is past 480, and the top moves up just enough to show the caption's height.
    EXPECT_EQ(r.top, 480 - GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(r.right - r.left, 300);
    GetWindowRect(near, &r);
    // This window ends at 320 by 230, inside the smaller screen, so it stays put.
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 30);
}

}  // namespace
