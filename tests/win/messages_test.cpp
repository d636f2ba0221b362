// Windows and messages: creation order, sizes, the queue, destruction, text
// and window data.
#include "platform/win/core/messages.h"

#include <cstring>

#include "tests/support/win_fixture.h"

using namespace win;
using wintest::Log;
using wintest::Names;

namespace {

// The tests create windows through the layer, act on them, and compare the messages recorded in
// the shared log, or the returned values and rectangles, with what is expected. CreateWindow
// itself sends messages, so a test that looks at one later action clears the log just before it.
// Expected sizes are worked out from the window style: frame and caption are taken off the outer
// rectangle to get the client area. Posted messages reach the log only through the message loop,
// while sent ones are there as soon as the call returns.
class Messages : public wintest::Layer {};

// Passed to Names as the set of messages to look at, so that other traffic does not take part in
// the comparison.
const std::vector<UINT> kLifecycle = {WM_GETMINMAXINFO, WM_NCCREATE,   WM_CREATE,     WM_SIZE,
                                      WM_MOVE,          WM_SHOWWINDOW, WM_NCACTIVATE, WM_ACTIVATE,
                                      WM_SETFOCUS,      WM_PAINT,      WM_ERASEBKGND, WM_DESTROY,
                                      WM_NCDESTROY};

TEST_F(Messages, CreatingShowingAndPaintingATopLevelWindow) {
    RegisterClass("T");
    // The style lacks WS_VISIBLE, so creation stops short of the show, activation, focus and paint
    // messages; those belong to ShowWindow and UpdateWindow below.
    HWND w = CreateWindow("T", "Главное", WS_OVERLAPPEDWINDOW, 10, 20, 300, 200, nullptr, nullptr,
                          nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Names(w, kLifecycle), (std::vector<std::string>{"WM_GETMINMAXINFO", "WM_NCCREATE",
                                                              "WM_CREATE", "WM_SIZE", "WM_MOVE"}));
    Log().clear();
    ShowWindow(w, SW_SHOW);
    UpdateWindow(w);
    // WM_ERASEBKGND follows WM_PAINT because the erase is requested from inside the paint
    // handling, when BeginPaint runs.
    EXPECT_EQ(Names(w, kLifecycle),
              (std::vector<std::string>{"WM_SHOWWINDOW", "WM_NCACTIVATE", "WM_ACTIVATE",
                                        "WM_SETFOCUS", "WM_PAINT", "WM_ERASEBKGND"}));
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), w);
    // Painted once: nothing left for the loop.
    Log().clear();
    UpdateWindow(w);
    EXPECT_TRUE(Names(w, {WM_PAINT}).empty());
}

TEST_F(Messages, SizeMessagesCarryTheClientArea) {
    RegisterClass("T");
    // A thick frame takes 4 pixels on each side, a plain border or bare caption 1, and a caption
    // 20 more at the top. For the first case the client area is 400 - 8 = 392 by 300 - 8 - 20 =
    // 272.
    struct Case {
        DWORD style;
        int frame;  // each side
        int caption;
    } cases[] = {
        {WS_OVERLAPPEDWINDOW, 4, 20},
        {WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX, 4, 20},
        {WS_POPUP | WS_CAPTION, 1, 20},
        {WS_POPUP | WS_BORDER, 1, 0},
        {WS_POPUP, 0, 0},
    };
    for (const Case& c : cases) {
        Log().clear();
        HWND w = CreateWindow("T", "", c.style, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(w, nullptr);
        const int cw = 400 - 2 * c.frame, ch = 300 - 2 * c.frame - c.caption;
        // Stays 0 if no WM_SIZE arrives, which fails the checks below, since every case expects a
        // non-empty client area. If several arrive, the last one counts.
        LPARAM size = 0;
        for (auto& s : Log())
            if (s.hwnd == w && s.msg == WM_SIZE) size = s.lParam;
        EXPECT_EQ(LOWORD(size), cw) << c.style;
        EXPECT_EQ(HIWORD(size), ch) << c.style;
        RECT r;
        GetClientRect(w, &r);
        EXPECT_EQ(r.right, cw);
        EXPECT_EQ(r.bottom, ch);
        // Moving the window without changing its size sends no WM_SIZE.
        Log().clear();
        MoveWindow(w, 5, 5, 400, 300, TRUE);
        EXPECT_EQ(Names(w, {WM_SIZE, WM_MOVE}), (std::vector<std::string>{"WM_MOVE"}));
        Log().clear();
        // Only the width changes here and the position stays at 5, 5, so the reverse holds:
        // WM_SIZE without WM_MOVE.
        MoveWindow(w, 5, 5, 410, 300, TRUE);
        EXPECT_EQ(Names(w, {WM_SIZE, WM_MOVE}), (std::vector<std::string>{"WM_SIZE"}));
        DestroyWindow(w);
    }
}

// A parent that lays out its child from its stored size, as the program's
// windows do on WM_SIZE.
int gWidth = 0, gHeight = 0;
HWND gChild = nullptr;
// Keeps the client size from WM_SIZE and gives the child everything below a strip 100 pixels high.
// WM_SIZE returns before the recorder is reached, so this window's size messages never show up in
// the log; its other messages do.
LRESULT LayoutProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_SIZE) {
        gWidth = LOWORD(lp);
        gHeight = HIWORD(lp);
        MoveWindow(gChild, 0, 100, gWidth, gHeight - 100, TRUE);
        return 0;
    }
    return wintest::CALLBACK_Recorder(h, m, wp, lp);
}

TEST_F(Messages, ParentSizeIsKnownBeforeItsChildrenAreCreated) {
    RegisterClass("Main", CS_HREDRAW | CS_VREDRAW, LayoutProc);
    RegisterClass("Cell");
    // The parent's first WM_SIZE arrives inside CreateWindow, before there is a child. LayoutProc
    // then calls MoveWindow with a null handle, which is refused, and still stores the size.
    gChild = nullptr;
    HWND main = CreateWindow("Main", "LQ-8", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(main, nullptr);
    ShowWindow(main, SW_SHOW);
    // The first overlapped window fills most of the 1024 x 768 screen.
    RECT wr;
    GetWindowRect(main, &wr);
    EXPECT_EQ(wr.left, 0);
    EXPECT_EQ(wr.top, 0);
    // Seven eighths of the screen in each direction: 1024 * 7 / 8 = 896 and 768 * 7 / 8 = 672.
    EXPECT_EQ(wr.right, 896);
    EXPECT_EQ(wr.bottom, 672);
    EXPECT_EQ(gWidth, 896 - 8);
    EXPECT_EQ(gHeight, 672 - 8 - 20);
    // The child is sized from gWidth and gHeight, 888 by 644, so the parent's WM_SIZE must have
    // come first. For a WS_CHILD window the menu argument carries the control id, here 7.
    gChild =
        CreateWindow("Cell", nullptr, WS_CHILD | WS_BORDER | WS_VISIBLE, 0, 100, gWidth,
                     gHeight - 100, main, reinterpret_cast<HMENU>(intptr_t(7)), nullptr, nullptr);
    ASSERT_NE(gChild, nullptr);
    // A child with only a thin border gets no WM_GETMINMAXINFO, unlike the overlapped window in
    // the first test.
    EXPECT_EQ(Names(gChild, {WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}),
              (std::vector<std::string>{"WM_NCCREATE", "WM_CREATE", "WM_SIZE", "WM_MOVE"}));
    EXPECT_EQ(GetDlgCtrlID(gChild), 7);
    EXPECT_EQ(GetDlgItem(main, 7), gChild);
    EXPECT_EQ(GetParent(gChild), main);
    // Resizing the parent lays out the child again.
    MoveWindow(main, 0, 0, 700, 500, TRUE);
    RECT cr;
    GetClientRect(gChild, &cr);
    // The parent's client area is 692 by 472, so LayoutProc makes the child 692 by 372. Its
    // one-pixel border on each side leaves 690 by 370.
    EXPECT_EQ(cr.right, 700 - 8 - 2);
    EXPECT_EQ(cr.bottom, 500 - 8 - 20 - 100 - 2);
    // The global would otherwise keep this test's handle after the window's use has ended.
    gChild = nullptr;
}

TEST_F(Messages, DefaultPlacementCascadesPopupsAndKeepsGivenSizes) {
    RegisterClass("T");
    HWND main = CreateWindow("T", "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                             nullptr, nullptr, nullptr, nullptr);
    const DWORD popup = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX;
    HWND a = CreateWindow("T", "", popup, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, main, nullptr, nullptr, nullptr);
    HWND b = CreateWindow("T", "", popup, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, main, nullptr,
                          nullptr, nullptr);
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    EXPECT_EQ(ra.left, 32);
    EXPECT_EQ(ra.top, 52);  // below the main window's caption and menu bar
    // Three quarters of the 1024 x 768 screen, where the main overlapped window gets seven
    // eighths.
    EXPECT_EQ(ra.right - ra.left, 768);
    EXPECT_EQ(ra.bottom - ra.top, 576);
    EXPECT_EQ(rb.left, ra.left + 46);  // a caption and a menu bar further
    EXPECT_EQ(rb.top, ra.top + 46);
    EXPECT_EQ(rb.right - rb.left, 400);
    EXPECT_EQ(rb.bottom - rb.top, 300);
    EXPECT_EQ(GetParent(a), main);  // the owner
}

TEST_F(Messages, PostedMessagesWaitForTheLoopAndQuitComesLast) {
    RegisterClass("T");
    HWND w = CreateWindow("T", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    Log().clear();
    PostMessage(w, WM_USER + 1, 1, 0);
    // The quit request is made between two posts, yet the loop must still deliver the second post
    // before it returns 7.
    PostQuitMessage(7);
    PostMessage(w, WM_USER + 2, 2, 0);
    // SendMessage calls the window procedure directly and passes over the queue, so only this
    // message is in the log until RunLoop is called.
    EXPECT_EQ(SendMessage(w, WM_USER + 3, 3, 0), 0);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].msg, WM_USER + 3u);
    EXPECT_EQ(RunLoop(), 7);
    std::vector<UINT> order;
    for (auto& s : Log()) order.push_back(s.msg);
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 3, WM_USER + 1, WM_USER + 2}));
}

TEST_F(Messages, RefusedWindowsAndHandles) {
    RegisterClass("T");
    EXPECT_EQ(CreateWindow("nope", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    // WS_CHILD needs a parent, so a null one makes creation fail.
    EXPECT_EQ(CreateWindow("T", "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    // Class names compare without case; a second registration is refused.
    WNDCLASS wc;
    wc.lpfnWndProc = wintest::CALLBACK_Recorder;
    wc.lpszClassName = "t";
    EXPECT_EQ(win::RegisterClass(&wc), 0);
    EXPECT_NE(CreateWindow("t", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    // Static because a lambda turned into a plain function pointer cannot capture; it can still
    // read a static.
    static bool refuse = false;
    refuse = true;
    RegisterClass("Refuser", 0, [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        // Returning -1 from WM_CREATE cancels the creation, and CreateWindow then gives back null.
        if (m == WM_CREATE && refuse) return -1;
        return DefWindowProc(h, m, wp, lp);
    });
    EXPECT_EQ(CreateWindow("Refuser", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    // Calls with handles the layer does not know fail quietly.
    HWND bogus = reinterpret_cast<HWND>(intptr_t(0x1234));
    EXPECT_FALSE(IsWindow(bogus));
    EXPECT_EQ(SendMessage(bogus, WM_USER, 0, 0), 0);
    EXPECT_FALSE(MoveWindow(nullptr, 0, 0, 1, 1, TRUE));
    EXPECT_FALSE(ShowWindow(nullptr, SW_SHOW));
    EXPECT_FALSE(InvalidateRect(bogus, nullptr, TRUE));
    EXPECT_EQ(GetDC(bogus), nullptr);
}

TEST_F(Messages, DestroyingGoesParentFirstThenOwnedAndChildren) {
    RegisterClass("T");
    HWND main = CreateWindow("T", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300, nullptr,
                             nullptr, nullptr, nullptr);
    HWND child =
        CreateWindow("T", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, main, nullptr, nullptr, nullptr);
    HWND grand =
        CreateWindow("T", "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, child, nullptr, nullptr, nullptr);
    // The parent passed is the child, but a popup is owned by a top-level window, so the owner
    // becomes main.
    HWND popup = CreateWindow("T", "", WS_POPUP | WS_CAPTION, 0, 0, 50, 50, child, nullptr, nullptr,
                              nullptr);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), main);
    Log().clear();
    PostMessage(child, WM_USER, 0, 0);
    EXPECT_TRUE(DestroyWindow(main));
    std::vector<std::pair<HWND, UINT>> seq;
    for (auto& s : Log())
        if (s.msg == WM_DESTROY || s.msg == WM_NCDESTROY) seq.emplace_back(s.hwnd, s.msg);
    // The owned popup is completely gone before main gets its WM_DESTROY. Within the tree
    // WM_DESTROY travels down from main to grand, and WM_NCDESTROY comes back up, so a parent's
    // WM_NCDESTROY is seen after those of its descendants.
    EXPECT_EQ(seq, (std::vector<std::pair<HWND, UINT>>{{popup, WM_DESTROY},
                                                       {popup, WM_NCDESTROY},
                                                       {main, WM_DESTROY},
                                                       {child, WM_DESTROY},
                                                       {grand, WM_DESTROY},
                                                       {grand, WM_NCDESTROY},
                                                       {child, WM_NCDESTROY},
                                                       {main, WM_NCDESTROY}}));
    for (HWND h : {main, child, grand, popup}) EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    // The message posted to the child went with it.
    MSG m;
    // A null window and the range 0 to 0 match any message, so this also shows that no paint is
    // pending for the destroyed windows.
    EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Messages, AContextOutlivingItsWindowDrawsNowhere) {
    RegisterClass("T");
    HWND w = CreateWindow("T", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                          nullptr);
    HDC dc = GetDC(w);
    DestroyWindow(w);
    RECT r{0, 0, 50, 50};
    EXPECT_EQ(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 1);
    MoveTo(dc, 0, 0);
    LineTo(dc, 40, 40);
    TextOut(dc, 0, 0, "Ж", 1);
    // The context still has to be released after its window is gone; the live count below returns
    // to zero through this call.
    EXPECT_EQ(ReleaseDC(w, dc), 1);
    EXPECT_EQ(LiveDCs(), 0);
    // A new window never takes the handle of a destroyed one.
    HWND again = CreateWindow("T", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(again, w);
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(Messages, WindowTextCountsCharacters) {
    RegisterClass("T");
    HWND w =
        CreateWindow("T", "Фильтр", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Six characters, though the Cyrillic text takes twelve bytes in UTF-8.
    EXPECT_EQ(GetWindowTextLength(w), 6);
    // The limits below count characters, so the buffer needs room for nine of them at their
    // longest encoding.
    char buf[9 * kMaxUtf8Bytes];
    struct Case {
        int max;
        const char* expect;
        int copied;
    } cases[] = {{9, "Фильтр", 6}, {7, "Фильтр", 6}, {4, "Фил", 3}, {1, "", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetWindowText(w, buf, c.max), c.copied) << c.max;
        EXPECT_STREQ(buf, c.expect) << c.max;
    }
    SetWindowText(w, "123456789");
    EXPECT_EQ(GetWindowText(w, buf, 9), 8);
    EXPECT_STREQ(buf, "12345678");
    EXPECT_EQ(GetWindowTextString(w), "123456789");
}

TEST_F(Messages, WindowDataSlots) {
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    // The 16 bytes are shared out by offset below: a pointer-sized value at 0 to 7, a long at 8 to
    // 11 and a word at 12 to 13.
    wc.cbWndExtra = 16;
    wc.lpszClassName = "Extra";
    ASSERT_NE(win::RegisterClass(&wc), 0);
    HWND w = CreateWindow("Extra", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(GetWindowLongPtr(w, 0), 0);
    // The value needs more than 32 bits, so a slot cut down to a long would be noticed.
    SetWindowLongPtr(w, 0, LONG_PTR(0x123456789));
    EXPECT_EQ(GetWindowLongPtr(w, 0), LONG_PTR(0x123456789));
    // The setters return the previous value, and the extra bytes start as zero.
    EXPECT_EQ(SetWindowLong(w, 8, 42), 0);
    EXPECT_EQ(GetWindowLong(w, 8), 42);
    EXPECT_EQ(SetWindowWord(w, 12, 7), 0);
    EXPECT_EQ(GetWindowWord(w, 12), 7);
    // Four bytes from offset 14 would end at 18, beyond the 16 reserved.
    EXPECT_EQ(GetWindowLong(w, 14), 0);  // past the end: refused
    EXPECT_EQ(SetWindowLongPtr(w, GWL_USERDATA, 99), 0);
    EXPECT_EQ(GetWindowLongPtr(w, GWL_USERDATA), 99);
    EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & LONG(WS_POPUP));
    EXPECT_FALSE(GetWindowLong(w, GWL_STYLE) & LONG(WS_VISIBLE));
    ShowWindow(w, SW_SHOW);
    // Showing the window sets WS_VISIBLE in the stored style, which was clear just before.
    EXPECT_TRUE(DWORD(GetWindowLong(w, GWL_STYLE)) & WS_VISIBLE);
    SetProp(w, "slot", 25);
    EXPECT_EQ(GetProp(w, "slot"), 25);
    // Removing a property hands back its value; a later lookup gives 0, as for a name that was
    // never set.
    EXPECT_EQ(RemoveProp(w, "slot"), 25);
    EXPECT_EQ(GetProp(w, "slot"), 0);
}

}  // namespace
