// The window manager in a scripted headless run: a main window with a strip
// and a grid of cells, an owned popup, moved, sized within their minimum
// tracking sizes, maximized, minimized to an icon and back, activated by
// clicks, and closed.
#include <cstdio>
#include <optional>
#include <string>

#include "platform/gfx/png.h"
#include "platform/win/core/messages.h"
#include "tests/support/pixels.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_find.h"
#include "tests/support/win_fixture.h"

using namespace win;
using wintest::At;
using wintest::Log;
using wintest::Names;

namespace {

struct Tree {
    HWND main, popup;
};

class WindowManager : public wintest::Layer {
  protected:
    WindowManager() { shots_.KeepOnFailure(); }
    static Tree Build();
    std::string Shot(const char* name) { return shots_.File(std::string(name) + ".png"); }
    lqtest::TempDir shots_{"wm"};
    gfx::Bitmap Read(const std::string& path) {
        std::string err;
        std::optional<gfx::Bitmap> b = gfx::ReadPng(path, &err);
        EXPECT_TRUE(b.has_value()) << err;
        return b ? *b : gfx::Bitmap();
    }
};

HWND gStrip = nullptr, gTable = nullptr;
HWND gCells[15];

// The main window: quits when destroyed, at least 600 x 400, lays out a strip
// 100 pixels high and the table below it.
LRESULT MainProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    wintest::Log().push_back({h, m, wp, lp});
    switch (m) {
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_GETMINMAXINFO:
            reinterpret_cast<MINMAXINFO*>(lp)->ptMinTrackSize = {600, 400};
            return 0;
        case WM_SIZE:
            MoveWindow(gStrip, 0, 0, LOWORD(lp), 100, TRUE);
            MoveWindow(gTable, 0, 100, LOWORD(lp), HIWORD(lp) - 100, TRUE);
            return 0;
        default:
            return DefWindowProc(h, m, wp, lp);
    }
}

// The table: five rows of three cells, the middle column taking the rest.
LRESULT TableProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_SIZE) {
        const int w = LOWORD(lp), hh = HIWORD(lp);
        for (int k = 0; k < 5; ++k) {
            const int y = k * hh / 5;
            MoveWindow(gCells[k], 0, y, 30, hh / 5, TRUE);
            MoveWindow(gCells[5 + k], 30, y, w - 280, hh / 5, TRUE);
            MoveWindow(gCells[10 + k], w - 250, y, 250, hh / 5, TRUE);
        }
        return 0;
    }
    return DefWindowProc(h, m, wp, lp);
}

// A cell writes its row number centred.
LRESULT CellProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        char text[8];
        std::snprintf(text, sizeof text, "%d", GetDlgCtrlID(h));
        SIZE ext;
        GetTextExtentPoint(dc, text, int(std::char_traits<char>::length(text)), &ext);
        RECT r;
        GetClientRect(h, &r);
        TextOut(dc, (r.right - ext.cx) / 2, (r.bottom - ext.cy) / 2, text,
                int(std::char_traits<char>::length(text)));
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProc(h, m, wp, lp);
}

// The popup: at least 400 x 300, filled light grey.
LRESULT PopupProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    wintest::Log().push_back({h, m, wp, lp});
    if (m == WM_GETMINMAXINFO) {
        reinterpret_cast<MINMAXINFO*>(lp)->ptMinTrackSize = {400, 300};
        return 0;
    }
    return DefWindowProc(h, m, wp, lp);
}

Tree WindowManager::Build() {
    RegisterClass("Main", CS_HREDRAW | CS_VREDRAW, MainProc);
    RegisterClass("Table", CS_HREDRAW | CS_VREDRAW, TableProc);
    RegisterClass("Cell", CS_HREDRAW | CS_VREDRAW, CellProc);
    RegisterClass("Popup", CS_HREDRAW | CS_VREDRAW, PopupProc,
                  reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    gStrip = gTable = nullptr;
    for (HWND& c : gCells) c = nullptr;
    Tree t;
    t.main = CreateWindow("Main", "LQ-8", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(t.main, SW_SHOW);
    UpdateWindow(t.main);
    RECT c;
    GetClientRect(t.main, &c);
    gStrip = CreateWindow("Cell", nullptr, WS_CHILD | WS_BORDER | WS_VISIBLE, 0, 0, c.right, 100,
                          t.main, reinterpret_cast<HMENU>(intptr_t(99)), nullptr, nullptr);
    gTable = CreateWindow("Table", nullptr, WS_CHILD | WS_BORDER, 0, 100, c.right, c.bottom - 100,
                          t.main, nullptr, nullptr, nullptr);
    for (int i = 0; i < 15; ++i)
        gCells[i] =
            CreateWindow("Cell", nullptr, WS_CHILD | WS_BORDER | WS_VISIBLE, 0, 0, 10, 10, gTable,
                         reinterpret_cast<HMENU>(intptr_t(i + 1)), nullptr, nullptr);
    SendMessage(gTable, WM_SIZE, 0, MAKELPARAM(c.right - 2, c.bottom - 102));
    ShowWindow(gTable, SW_SHOW);
    t.popup =
        CreateWindow("Popup", "Фильтр", WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX,
                     CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, gTable, nullptr, nullptr, nullptr);
    ShowWindow(t.popup, SW_SHOW);
    return t;
}

RECT Rect(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return r;
}

constexpr gfx::Rgb kActiveCaption = 0x000080, kInactiveCaption = 0xFFFFFF, kFace = 0xC0C0C0,
                   kDesktop = 0x008080;

TEST_F(WindowManager, MoveSizeMaximizeCloseWithMouseAndKeys) {
    const std::string s1 = Shot("start"), s2 = Shot("moved"), s3 = Shot("maximized"),
                      s4 = Shot("end");
    Restart(1024, 768,
            "screenshot " + s1 +
                "\n"
                // Move the popup by its caption.
                "drag 200 65 300 115\n"
                // Its corner cannot make it smaller than 400 x 300, but larger.
                "drag 531 401 431 351\n"
                "drag 531 401 631 451\n"
                // A click in the main window activates it; the owned popup stays above.
                "click 700 600\n"
                "screenshot " +
                s2 +
                "\n"
                // The maximize box, and back.
                "click 618 115\n"
                "screenshot " +
                s3 +
                "\n"
                "click 1010 13\n"
                // The main window's right frame, dragged far left, stops at 600 pixels.
                "drag 894 300 400 300\n"
                "screenshot " +
                s4 +
                "\n"
                // Alt+F4 in the popup (no close box of its own) closes the main
                // window, and so ends the program.
                "click 300 300\n"
                "key Alt+F4\n");
    Tree t = Build();
    EXPECT_EQ(RunLoop(), 0);
    EXPECT_FALSE(IsWindow(t.main));
    EXPECT_FALSE(IsWindow(t.popup));

    // At the start: the popup is active and cascaded at (32, 52), below the
    // main window's caption and menu bar; the main window is inactive, the
    // table laid out in cells with borders.
    gfx::Bitmap a = Read(s1);
    EXPECT_EQ(At(a, 100, 60), kActiveCaption);    // popup caption
    EXPECT_EQ(At(a, 600, 10), kInactiveCaption);  // main caption
    EXPECT_EQ(At(a, 200, 200), kFace);            // popup client
    EXPECT_EQ(At(a, 950, 700), kDesktop);
    EXPECT_EQ(At(a, 4 + 1 + 29, 600), 0x000000u);  // the border between two cells
    // After moving, sizing and clicking the main window.
    gfx::Bitmap b = Read(s2);
    EXPECT_EQ(At(b, 600, 10), kActiveCaption);     // main is active now
    EXPECT_EQ(At(b, 200, 120), kInactiveCaption);  // popup caption at its new place
    EXPECT_EQ(At(b, 600, 400), kFace);             // popup (500 x 350) still above main
    EXPECT_EQ(At(b, 100, 60), kInactiveCaption);   // main's client where the popup was
    // Maximized, the popup covers the screen.
    gfx::Bitmap c = Read(s3);
    EXPECT_EQ(At(c, 900, 700), kFace);
    EXPECT_EQ(At(c, 100, 10), kActiveCaption);
    // Restored to its place, and the main window 600 pixels wide.
    gfx::Bitmap d = Read(s4);
    EXPECT_EQ(At(d, 700, 300), kDesktop);
    EXPECT_EQ(At(d, 600, 400), kFace);
}

TEST_F(WindowManager, PlacesFromTheScriptedRun) {
    // The same actions, checked on the windows' rectangles.
    Restart(1024, 768,
            "drag 200 65 300 115\n"
            "drag 531 401 431 351\n"
            "drag 531 401 631 451\n"
            "click 618 115\n");
    Tree t = Build();
    RunLoop();
    RECT p = Rect(t.popup);
    EXPECT_TRUE(IsZoomed(t.popup));
    EXPECT_EQ(p.right - p.left, 1024);
    EXPECT_EQ(p.bottom - p.top, 768);
    ShowWindow(t.popup, SW_RESTORE);
    p = Rect(t.popup);
    EXPECT_EQ(p.left, 132);
    EXPECT_EQ(p.top, 102);
    EXPECT_EQ(p.right - p.left, 500);
    EXPECT_EQ(p.bottom - p.top, 350);
    // Sizing sent WM_SIZE to the popup each time its client size changed.
    EXPECT_GE(Names(t.popup, {WM_SIZE}).size(), 3u);
    EXPECT_EQ(GetActiveWindow(), t.popup);
}

TEST_F(WindowManager, TheMainWindowKeepsItsMinimumSize) {
    Restart(1024, 768, "click 700 600\ndrag 894 300 400 300\ndrag 300 671 300 100\n");
    Tree t = Build();
    RunLoop();
    RECT r = Rect(t.main);
    EXPECT_EQ(r.right - r.left, 600);
    EXPECT_EQ(r.bottom - r.top, 400);
    // The strip and the table followed the client area.
    RECT c, s;
    GetClientRect(t.main, &c);
    GetWindowRect(gStrip, &s);
    EXPECT_EQ(s.right - s.left, c.right);
}

TEST_F(WindowManager, TheCloseBoxAndTheHostWindowCloseTheMainWindow) {
    struct Case {
        const char* script;
        bool inject;
    } cases[] = {{"dclick 10 10\n", false}, {"", true}};
    for (const Case& k : cases) {
        Restart(1024, 768, k.script);
        Tree t = Build();
        if (k.inject) {
            host::Event e;
            e.type = host::EventType::Close;
            InjectEvent(e);
        }
        Log().clear();
        EXPECT_EQ(RunLoop(), 0);
        EXPECT_EQ(Names(t.main, {WM_CLOSE}).size(), 1u) << k.script;
        EXPECT_FALSE(IsWindow(t.main));
    }
}

// The caption boxes of the main window (896 pixels wide): the maximize box
// at the right, the minimize box left of it, a frame line apart.
constexpr int kMinBoxX = 896 - 4 - 19 - 1 - 19, kMaxBoxX = 896 - 4 - 19;
// The first icon's picture: in the first place along the bottom of the screen.
const gfx::Rect kFirstIcon{22, 712, 54, 744};
const gfx::Rect kIconRow = lqtest::Corners(0, 700, 300, 767);

TEST_F(WindowManager, OnlyTheMainWindowHasAMinimizeBox) {
    Restart(1024, 768, "");
    Tree t = Build();
    const gfx::Bitmap& s = Screen();
    EXPECT_EQ(Rect(t.main).right, 896);
    // A raised grey box with a black triangle pointing down, beside the
    // maximize box with its triangle up.
    EXPECT_EQ(At(s, kMinBoxX, 5), 0xFFFFFFu);
    EXPECT_EQ(At(s, kMinBoxX + 9, 9), 0xC0C0C0u);
    EXPECT_EQ(At(s, kMinBoxX + 6, 11), 0x000000u);  // the wide top of the triangle
    EXPECT_EQ(At(s, kMinBoxX + 9, 14), 0x000000u);  // its tip
    EXPECT_EQ(At(s, kMinBoxX + 6, 14), 0xC0C0C0u);
    EXPECT_EQ(At(s, kMaxBoxX + 9, 10), 0x000000u);
    EXPECT_EQ(At(s, kMaxBoxX - 1, 10), 0x000000u);  // the line between the boxes
    // The popup's style has none: its caption runs up to its maximize box.
    const RECT p = Rect(t.popup);
    const int popupMaxBox = p.right - 4 - 19;
    EXPECT_EQ(At(s, popupMaxBox - 10, p.top + 10), kActiveCaption);
    EXPECT_EQ(At(s, popupMaxBox - 30, p.top + 10), kActiveCaption);
}

TEST_F(WindowManager, TheBoxLeavesAnIconThatADoubleClickRestores) {
    const std::string before = Shot("before"), icon = Shot("icon"), after = Shot("after");
    const std::string box = std::to_string(kMinBoxX + 9) + " 12";
    Restart(1024, 768,
            "click 700 600\nscreenshot " + before + "\nclick " + box + "\nscreenshot " + icon +
                "\ndclick 38 728\nscreenshot " + after + "\n");
    Tree t = Build();
    const RECT place = Rect(t.main);
    RunLoop();
    // The window and the popup it owns are gone; the icon with the title
    // under it stands first along the bottom.
    const gfx::Bitmap b = Read(icon);
    EXPECT_EQ(At(b, 600, 300), kDesktop);
    EXPECT_EQ(At(b, 200, 200), kDesktop);
    EXPECT_EQ(At(b, kFirstIcon.left + 1, kFirstIcon.top + 3), 0x000000u);  // its frame
    EXPECT_EQ(At(b, 38, 730), 0xFFFFFFu);                                  // its window
    EXPECT_EQ(At(b, 38, kFirstIcon.top + 6), kActiveCaption);              // its caption
    EXPECT_EQ(At(b, 38, 735), 0xFFFFFFu);
    const auto title = lqtest::FindText(b, "LQ-8", 0xFFFFFF, kIconRow);
    ASSERT_TRUE(title.has_value());
    EXPECT_GT(title->y, kFirstIcon.bottom);
    EXPECT_NEAR(title->x + lqtest::TextWidth("LQ-8") / 2, 38, 2);
    // Back at its place and size, the popup above it, every pixel as before.
    EXPECT_EQ(lqtest::CountDiffering(Read(before), Read(after), {0, 0, 1024, 768}), 0);
    const RECT back = Rect(t.main);
    EXPECT_EQ(back.left, place.left);
    EXPECT_EQ(back.top, place.top);
    EXPECT_EQ(back.right, place.right);
    EXPECT_EQ(back.bottom, place.bottom);
    EXPECT_FALSE(IsIconic(t.main));
    EXPECT_TRUE(IsWindowVisible(t.popup));
}

TEST_F(WindowManager, TheMinimizeBoxShowsPressedWhileHeld) {
    Restart(1024, 768, "");
    Tree t = Build();
    auto mouse = [](host::EventType type, int x, int y, uint8_t buttons) {
        host::Event e;
        e.type = type;
        e.button = host::MouseButton::Left;
        e.x = x;
        e.y = y;
        e.buttons = buttons;
        e.clicks = type == host::EventType::MouseDown ? 1 : 0;
        InjectEvent(e);
        RunLoop();
    };
    const int x = kMinBoxX + 9, y = 12;
    mouse(host::EventType::MouseMove, x, y, 0);
    mouse(host::EventType::MouseDown, x, y, host::kButtonLeft);
    // Sunk: grey on its top left, the triangle a pixel right and down.
    EXPECT_EQ(At(Screen(), kMinBoxX, 5), 0x808080u);
    EXPECT_EQ(At(Screen(), kMinBoxX + 10, 15), 0x000000u);
    EXPECT_EQ(At(Screen(), kMinBoxX + 9, 15), 0xC0C0C0u);
    EXPECT_EQ(At(Screen(), kMinBoxX + 13, 12), 0x000000u);
    // Off the box it rises; released there, nothing happens.
    mouse(host::EventType::MouseMove, x - 60, y, host::kButtonLeft);
    EXPECT_EQ(At(Screen(), kMinBoxX, 5), 0xFFFFFFu);
    EXPECT_EQ(At(Screen(), kMinBoxX + 13, 12), 0xC0C0C0u);
    mouse(host::EventType::MouseUp, x - 60, y, 0);
    EXPECT_FALSE(IsIconic(t.main));
    // Pressed and released on it, the window goes to its icon.
    mouse(host::EventType::MouseDown, x, y, host::kButtonLeft);
    mouse(host::EventType::MouseUp, x, y, 0);
    EXPECT_TRUE(IsIconic(t.main));
    EXPECT_EQ(At(Screen(), kFirstIcon.left + 1, kFirstIcon.top + 3), 0x000000u);
}

TEST_F(WindowManager, MinimizingFromCodeHidesOwnedWindowsUntilRestored) {
    Restart(1024, 768, "");
    Tree t = Build();
    RECT client;
    GetClientRect(t.main, &client);
    Log().clear();
    ShowWindow(t.main, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(t.main));
    EXPECT_TRUE(IsWindowVisible(t.main));
    EXPECT_TRUE(GetWindowLong(t.main, GWL_STYLE) & WS_MINIMIZE);
    EXPECT_FALSE(IsWindowVisible(t.popup));
    EXPECT_EQ(Names(t.popup, {WM_SHOWWINDOW}), (std::vector<std::string>{"WM_SHOWWINDOW"}));
    // The only window left keeps the activation as an icon, without the focus.
    EXPECT_EQ(GetActiveWindow(), t.main);
    EXPECT_EQ(GetFocus(), nullptr);
    std::vector<std::pair<WPARAM, LPARAM>> sizes;
    for (const auto& s : Log())
        if (s.hwnd == t.main && s.msg == WM_SIZE) sizes.emplace_back(s.wParam, s.lParam);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].first, SIZE_MINIMIZED);
    EXPECT_EQ(At(Screen(), 600, 300), kDesktop);

    Log().clear();
    ShowWindow(t.main, SW_RESTORE);
    EXPECT_FALSE(IsIconic(t.main));
    EXPECT_FALSE(GetWindowLong(t.main, GWL_STYLE) & WS_MINIMIZE);
    EXPECT_TRUE(IsWindowVisible(t.popup));
    EXPECT_EQ(GetActiveWindow(), t.main);
    sizes.clear();
    for (const auto& s : Log())
        if (s.hwnd == t.main && s.msg == WM_SIZE) sizes.emplace_back(s.wParam, s.lParam);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].first, SIZE_RESTORED);
    EXPECT_EQ(sizes[0].second, MAKELPARAM(unsigned(client.right), unsigned(client.bottom)));
    EXPECT_EQ(At(Screen(), kFirstIcon.left + 1, kFirstIcon.top + 3), kDesktop);  // no icon
}

TEST_F(WindowManager, MinimizingPassesActivationToAnotherWindow) {
    Restart(1024, 768, "");
    Tree t = Build();
    RegisterClass("Other");
    HWND other = CreateWindow("Other", "Другое", WS_OVERLAPPEDWINDOW, 300, 300, 300, 200, nullptr,
                              nullptr, nullptr, nullptr);
    ShowWindow(other, SW_SHOWNA);
    ShowWindow(t.main, SW_MINIMIZE);
    EXPECT_EQ(GetActiveWindow(), other);
    // A second icon takes the next place.
    ShowWindow(other, SW_MINIMIZE);
    EXPECT_TRUE(lqtest::HasText(Screen(), "Другое", 0xFFFFFF, lqtest::Corners(76, 740, 300, 767)));
    EXPECT_EQ(GetActiveWindow(), other);
}

TEST_F(WindowManager, TheMinimizeCommandsDecideWhoIsActive) {
    struct Case {
        int cmd;
        bool mainActive;  // else the other window stays (or becomes) active
    } cases[] = {{SW_MINIMIZE, false}, {SW_SHOWMINIMIZED, true}, {SW_SHOWMINNOACTIVE, false}};
    for (const Case& k : cases) {
        Restart(1024, 768, "");
        Tree t = Build();
        RegisterClass("Other");
        HWND other = CreateWindow("Other", "Другое", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300,
                                  300, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(GetActiveWindow(), other);
        ShowWindow(t.main, k.cmd);
        EXPECT_TRUE(IsIconic(t.main)) << k.cmd;
        EXPECT_EQ(GetActiveWindow(), k.mainActive ? t.main : other) << k.cmd;
        // The active icon's title shows in the caption's colours.
        const gfx::Bitmap& s = Screen();
        EXPECT_EQ(lqtest::CountColour(s, lqtest::Corners(0, 746, 76, 763), kActiveCaption) > 0,
                  k.mainActive)
            << k.cmd;
    }
}

TEST_F(WindowManager, AWindowMadeMinimizedShowsOnlyItsIcon) {
    Restart(1024, 768, "");
    RegisterClass("Made");
    HWND shown = CreateWindow("Made", "Первое", WS_OVERLAPPEDWINDOW | WS_MINIMIZE | WS_VISIBLE, 0,
                              0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    HWND hidden = CreateWindow("Made", "Второе", WS_OVERLAPPEDWINDOW | WS_MINIMIZE, 0, 0, 400, 300,
                               nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(IsIconic(shown));
    EXPECT_TRUE(IsIconic(hidden));
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_FALSE(IsWindowVisible(hidden));
    EXPECT_EQ(At(Screen(), 200, 150), kDesktop);
    EXPECT_EQ(At(Screen(), kFirstIcon.left + 1, kFirstIcon.top + 3), 0x000000u);
    EXPECT_EQ(At(Screen(), 76 + kFirstIcon.left + 1, kFirstIcon.top + 3), kDesktop);
    // Shown, the second one is an icon too, in the next place.
    ShowWindow(hidden, SW_SHOW);
    EXPECT_TRUE(IsIconic(hidden));
    EXPECT_EQ(At(Screen(), 76 + kFirstIcon.left + 1, kFirstIcon.top + 3), 0x000000u);
    EXPECT_EQ(At(Screen(), 200, 150), kDesktop);
}

}  // namespace
