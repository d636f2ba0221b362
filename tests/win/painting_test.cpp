// Painting: update regions, the parent/child rule, hidden windows, and the
// screen composed from the backing stores in z-order.
#include <algorithm>

#include "platform/win/core/messages.h"
#include "tests/support/palette.h"
#include "tests/support/win_fixture.h"

using namespace win;
using wintest::At;
using wintest::Log;
using wintest::Names;

namespace {

class Painting : public wintest::Layer {};

// R filled through DC in colour C.
void FillIn(HDC dc, const RECT& r, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

// Paints its whole client area in the colour kept in GWL_USERDATA.
LRESULT FillProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_PAINT) {
        wintest::Log().push_back({h, m, wp, lp});
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT r;
        GetClientRect(h, &r);
        FillIn(dc, r, COLORREF(GetWindowLongPtr(h, GWL_USERDATA)));
        EndPaint(h, &ps);
        return 0;
    }
    return wintest::CALLBACK_Recorder(h, m, wp, lp);
}

HWND Make(const char* cls, DWORD style, int x, int y, int w, int h, HWND parent, COLORREF c) {
    HWND hw = CreateWindow(cls, "", style, x, y, w, h, parent, nullptr, nullptr, nullptr);
    SetWindowLongPtr(hw, GWL_USERDATA, LONG_PTR(c));
    return hw;
}

using lqtest::rgb::kBlue;
using lqtest::rgb::kLime;
using lqtest::rgb::kRed;
using lqtest::rgb::kWhite;

TEST_F(Painting, AParentNeverPaintsOverItsChildren) {
    RegisterClass("Fill", CS_HREDRAW | CS_VREDRAW, FillProc);
    HWND top = Make("Fill", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, RGB(0, 0, 255));
    HWND child = Make("Fill", WS_CHILD | WS_VISIBLE, 10, 10, 50, 40, top, RGB(255, 0, 0));
    const gfx::Bitmap& s = Screen();
    EXPECT_EQ(At(s, 5, 5), kBlue);
    EXPECT_EQ(At(s, 10, 10), kRed);
    EXPECT_EQ(At(s, 59, 49), kRed);
    EXPECT_EQ(At(s, 60, 50), kBlue);
    // The parent repaints in another colour: the child keeps its pixels and gets no WM_PAINT.
    SetWindowLongPtr(top, GWL_USERDATA, LONG_PTR(RGB(0, 255, 0)));
    Log().clear();
    InvalidateRect(top, nullptr, TRUE);
    UpdateWindow(top);
    EXPECT_EQ(Names(top, {WM_PAINT}).size(), 1u);
    EXPECT_TRUE(Names(child, {WM_PAINT}).empty());
    const gfx::Bitmap& s2 = Screen();
    EXPECT_EQ(At(s2, 5, 5), kLime);
    EXPECT_EQ(At(s2, 30, 30), kRed);
}

TEST_F(Painting, OnlyTheInvalidAreaIsPainted) {
    RegisterClass("Fill", CS_HREDRAW | CS_VREDRAW, FillProc);
    HWND top = Make("Fill", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, RGB(255, 0, 0));
    Screen();
    SetWindowLongPtr(top, GWL_USERDATA, LONG_PTR(RGB(0, 0, 255)));
    RECT a{10, 10, 20, 20}, b{30, 30, 40, 40};
    InvalidateRect(top, &a, TRUE);
    InvalidateRect(top, &b, TRUE);
    RECT u;
    EXPECT_TRUE(GetUpdateRect(top, &u, FALSE));
    EXPECT_EQ(u.left, 10);
    EXPECT_EQ(u.bottom, 40);
    const gfx::Bitmap& s = Screen();
    // The update area is the rectangle around both parts.
    EXPECT_EQ(At(s, 9, 9), kRed);
    EXPECT_EQ(At(s, 10, 10), kBlue);
    EXPECT_EQ(At(s, 39, 39), kBlue);
    EXPECT_EQ(At(s, 40, 40), kRed);
    EXPECT_FALSE(GetUpdateRect(top, &u, FALSE));
    // Validating takes the need away.
    InvalidateRect(top, nullptr, TRUE);
    ValidateRect(top, nullptr);
    Log().clear();
    Screen();
    EXPECT_TRUE(Names(top, {WM_PAINT}).empty());
    EXPECT_EQ(LiveDCs(), 0);
    EXPECT_EQ(LiveGdiObjects(), 0);
}

TEST_F(Painting, HiddenWindowsWaitAndShowingPaintsThem) {
    RegisterClass("Fill", CS_HREDRAW | CS_VREDRAW, FillProc);
    HWND top = Make("Fill", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, RGB(0, 0, 255));
    HWND child = Make("Fill", WS_CHILD, 20, 20, 30, 30, top, RGB(255, 0, 0));
    Log().clear();
    Screen();
    EXPECT_TRUE(Names(child, {WM_PAINT}).empty());
    InvalidateRect(child, nullptr, TRUE);
    UpdateWindow(child);
    EXPECT_TRUE(Names(child, {WM_PAINT}).empty());
    // A hidden child does not draw over its parent, even through GetDC.
    HDC dc = GetDC(child);
    RECT all{0, 0, 30, 30};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(child, dc);
    EXPECT_EQ(At(Screen(), 25, 25), kBlue);
    ShowWindow(child, SW_SHOW);
    EXPECT_EQ(At(Screen(), 25, 25), kRed);
    EXPECT_EQ(Names(child, {WM_PAINT}).size(), 1u);
    // Hiding it again uncovers the parent, which repaints that part.
    Log().clear();
    ShowWindow(child, SW_HIDE);
    EXPECT_EQ(At(Screen(), 25, 25), kBlue);
    EXPECT_EQ(Names(top, {WM_PAINT}).size(), 1u);
}

// A popup made hidden (its store made only when it is first wanted) is
// sized, drawn into through GetDC and read back while hidden, then shown: it
// shows its painting and its frame at the new size, over the one below.
TEST_F(Painting, AHiddenPopupSizedDrawnAndShown) {
    RegisterClass("Fill", CS_HREDRAW | CS_VREDRAW, FillProc);
    Make("Fill", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, RGB(0, 0, 255));
    HWND pop = Make("Fill", WS_POPUP | WS_BORDER, 40, 30, 60, 50, nullptr, RGB(255, 0, 0));
    EXPECT_EQ(At(Screen(), 50, 40), kBlue);
    MoveWindow(pop, 40, 30, 120, 90, TRUE);
    HDC dc = GetDC(pop);
    RECT all{0, 0, 118, 88};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(GetPixel(dc, 100, 80), RGB(0, 0, 0));
    ReleaseDC(pop, dc);
    EXPECT_EQ(At(Screen(), 140, 110), kBlue);  // nothing of it on the screen yet
    ShowWindow(pop, SW_SHOWNA);
    const gfx::Bitmap& s = Screen();
    EXPECT_EQ(At(s, 140, 110), kRed);               // painted anew at the new size
    EXPECT_EQ(At(s, 40, 30), lqtest::rgb::kBlack);  // its border
    EXPECT_EQ(At(s, 159, 119), lqtest::rgb::kBlack);
    EXPECT_EQ(At(s, 160, 120), kBlue);
}

TEST_F(Painting, MovingAChildUncoversItsOldPlace) {
    RegisterClass("Fill", CS_HREDRAW | CS_VREDRAW, FillProc);
    HWND top = Make("Fill", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, RGB(0, 0, 255));
    HWND child = Make("Fill", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, top, RGB(255, 0, 0));
    Screen();
    MoveWindow(child, 100, 0, 50, 50, TRUE);
    const gfx::Bitmap& s = Screen();
    EXPECT_EQ(At(s, 25, 25), kBlue);
    EXPECT_EQ(At(s, 125, 25), kRed);
}

TEST_F(Painting, TheScreenShowsTheStoresInZOrder) {
    RegisterClass("Fill", CS_HREDRAW | CS_VREDRAW, FillProc);
    HWND main = Make("Fill", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, RGB(0, 0, 255));
    HWND pop = Make("Fill", WS_POPUP, 100, 100, 100, 100, main, RGB(255, 0, 0));
    HWND other = Make("Fill", WS_POPUP | WS_VISIBLE, 150, 150, 100, 100, nullptr, RGB(0, 255, 0));
    ShowWindow(pop, SW_SHOW);
    EXPECT_EQ(At(Screen(), 160, 160), kRed);
    // Activating the owner keeps its owned popup above it; another window comes above both.
    SetActiveWindow(main);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(At(Screen(), 120, 120), kRed);
    SetActiveWindow(other);
    EXPECT_EQ(At(Screen(), 160, 160), kLime);
    SetActiveWindow(pop);
    EXPECT_EQ(At(Screen(), 160, 160), kRed);
    // Hiding the popup shows the owner's pixels again without repainting it.
    Log().clear();
    ShowWindow(pop, SW_HIDE);
    EXPECT_EQ(At(Screen(), 120, 120), kBlue);
    EXPECT_TRUE(Names(main, {WM_PAINT}).empty());
    // Where no window is, the desktop shows.
    EXPECT_EQ(At(Screen(), 500, 500), 0x008080u);
    (void)kWhite;
}

TEST_F(Painting, SizingRepaintsByTheClassStyle) {
    RegisterClass("Redraw", CS_HREDRAW | CS_VREDRAW, FillProc);
    RegisterClass("Keep", 0, FillProc);
    struct Case {
        const char* cls;
        bool whole;
    } cases[] = {{"Redraw", true}, {"Keep", false}};
    for (const Case& c : cases) {
        HWND w = Make(c.cls, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, RGB(255, 0, 0));
        Screen();
        SetWindowLongPtr(w, GWL_USERDATA, LONG_PTR(RGB(0, 0, 255)));
        MoveWindow(w, 0, 0, 150, 100, TRUE);
        const gfx::Bitmap& s = Screen();
        EXPECT_EQ(At(s, 120, 50), kBlue) << c.cls;  // the new strip is painted either way
        EXPECT_EQ(At(s, 50, 50), c.whole ? kBlue : kRed) << c.cls;
        DestroyWindow(w);
    }
}

TEST_F(Painting, UpdateWindowPaintsTheWindowThenItsChildrenAtOnce) {
    RegisterClass("Fill", CS_HREDRAW | CS_VREDRAW, FillProc);
    HWND top = Make("Fill", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, RGB(0, 0, 255));
    HWND a = Make("Fill", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, top, RGB(255, 0, 0));
    HWND b = Make("Fill", WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, top, RGB(255, 0, 0));
    HWND inner = Make("Fill", WS_CHILD | WS_VISIBLE, 5, 5, 10, 10, a, RGB(0, 255, 0));
    Log().clear();
    UpdateWindow(top);
    std::vector<HWND> order;
    for (auto& s : Log())
        if (s.msg == WM_PAINT) order.push_back(s.hwnd);
    EXPECT_EQ(order, (std::vector<HWND>{top, a, inner, b}));
    // Nothing is left for the loop; a later invalidation waits for it.
    MSG m;
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    InvalidateRect(b, nullptr, FALSE);
    ASSERT_TRUE(PeekMessage(&m, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    EXPECT_EQ(m.hwnd, b);
    // Without erasing, WM_ERASEBKGND is not sent.
    Log().clear();
    DispatchMessage(&m);
    EXPECT_EQ(Names(b, {WM_PAINT, WM_ERASEBKGND}), (std::vector<std::string>{"WM_PAINT"}));
}

// A window's frame is drawn when the window is, or when asked for
// (RDW_FRAME); repainting the parent and its children leaves it alone.
TEST_F(Painting, ChildFramesAreRepaintedOnlyWhenAskedFor) {
    RegisterClass("Fill", CS_HREDRAW | CS_VREDRAW, FillProc);
    HWND top = Make("Fill", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, RGB(0, 0, 255));
    HWND child =
        Make("Fill", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 50, 40, top, RGB(255, 0, 0));
    EXPECT_EQ(At(Screen(), 10, 10), 0x000000u);  // the border
    HDC dc = GetWindowDC(child);
    FillIn(dc, {0, 0, 1, 1}, RGB(0, 255, 0));  // a corner of the border
    ReleaseDC(child, dc);
    Log().clear();
    RedrawWindow(top, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(Names(child, {WM_PAINT}).size(), 1u);
    EXPECT_EQ(At(Screen(), 10, 10), kLime);
    RedrawWindow(top, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | RDW_UPDATENOW);
    EXPECT_EQ(At(Screen(), 10, 10), 0x000000u);
}

// A frame of width f is f rings: a pixel at distance d < f from the nearest
// edge of the window is ring d (the outer and inner rings black, those
// between in the band colour), whatever the window's size.
TEST_F(Painting, FramesAreRingsAtEverySize) {
    RegisterClass("Fill", CS_HREDRAW | CS_VREDRAW, FillProc);
    const struct {
        DWORD style;
        int f;
    } frames[] = {{WS_BORDER, 1}, {WS_DLGFRAME, 4}};
    const int sizes[][2] = {{1, 1}, {2, 2}, {3, 7}, {7, 3}, {8, 8}, {9, 9}, {40, 21}};
    for (const auto& frame : frames) {
        for (const auto& size : sizes) {
            const int w = size[0], h = size[1];
            HWND win = Make("Fill", WS_POPUP | WS_VISIBLE | frame.style, 10, 10, w, h, nullptr,
                            RGB(255, 0, 0));
            const gfx::Bitmap& s = Screen();
            const COLORREF band =
                GetSysColor(GetActiveWindow() == win ? COLOR_ACTIVECAPTION : COLOR_BTNFACE);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int d = std::min({x, w - 1 - x, y, h - 1 - y});
                    COLORREF want = RGB(255, 0, 0);
                    if (d < frame.f) want = (d == 0 || d == frame.f - 1) ? RGB(0, 0, 0) : band;
                    ASSERT_EQ(At(s, 10 + x, 10 + y),
                              gfx::MakeRgb(GetRValue(want), GetGValue(want), GetBValue(want)))
                        << w << "x" << h << " frame " << frame.f << " at " << x << "," << y;
                }
            DestroyWindow(win);
        }
    }
}

TEST_F(Painting, CaptionsShowTheActiveWindow) {
    RegisterClass("Fill", CS_HREDRAW | CS_VREDRAW, FillProc);
    const DWORD popup = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_VISIBLE;
    HWND a = Make("Fill", popup, 0, 0, 200, 100, nullptr, RGB(255, 255, 255));
    HWND b = Make("Fill", popup, 300, 0, 200, 100, nullptr, RGB(255, 255, 255));
    const gfx::Rgb active = 0x000080, inactive = 0xFFFFFF;
    // Inside the caption band, left of the centred title.
    EXPECT_EQ(At(Screen(), 310, 8), active);
    EXPECT_EQ(At(Screen(), 10, 8), inactive);
    SetActiveWindow(a);
    EXPECT_EQ(At(Screen(), 10, 8), active);
    EXPECT_EQ(At(Screen(), 310, 8), inactive);
    (void)b;
}

// A red square drawn outside WM_PAINT, at (10, 10) - (60, 60) of the client area.
void DrawRedSquare(HWND w) {
    HDC dc = GetDC(w);
    FillIn(dc, {10, 10, 60, 60}, RGB(255, 0, 0));
    ReleaseDC(w, dc);
}

// The lowest window draws straight onto the screen where nothing covers it:
// what it draws there must still be in its store whenever the store is used
// (a window moving over it and away, its pixels read back, the host screen
// resized), and never be overwritten by older store pixels.
class ScreenStoreTest : public Painting {
  protected:
    void SetUp() override {
        Painting::SetUp();
        RegisterClass("Fill", CS_HREDRAW | CS_VREDRAW, FillProc);
        main_ = Make("Fill", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, RGB(0, 0, 255));
        Screen();
        DrawRedSquare(main_);
    }
    HWND main_ = nullptr;
};

TEST_F(ScreenStoreTest, LowestWindowDrawsAndKeepsItUnderAPassingOne) {
    EXPECT_EQ(At(Screen(), 20, 20), kRed);
    EXPECT_EQ(At(Screen(), 100, 100), kBlue);
    HWND pop = Make("Fill", WS_POPUP, 0, 0, 100, 100, main_, RGB(0, 255, 0));
    ShowWindow(pop, SW_SHOW);
    EXPECT_EQ(At(Screen(), 20, 20), kLime);
    // Moved away and hidden again: the owner's pixels come back from its store,
    // without a repaint.
    Log().clear();
    MoveWindow(pop, 150, 150, 100, 100, TRUE);
    EXPECT_EQ(At(Screen(), 20, 20), kRed);
    EXPECT_EQ(At(Screen(), 160, 160), kLime);
    ShowWindow(pop, SW_HIDE);
    EXPECT_EQ(At(Screen(), 160, 160), kBlue);
    EXPECT_TRUE(Names(main_, {WM_PAINT}).empty());
}

TEST_F(ScreenStoreTest, PixelsReadBackAreTheDrawnOnes) {
    const gfx::Bitmap* store = WindowStore(main_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(At(*store, 20, 20), kRed);
    EXPECT_EQ(At(*store, 100, 100), kBlue);
    HDC dc = GetDC(main_);
    EXPECT_EQ(GetPixel(dc, 20, 20), RGB(255, 0, 0));
    // Copied into a bitmap, and within the window itself.
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bm = CreateCompatibleBitmap(dc, 10, 10);
    HBITMAP old = SelectObject(mem, bm);
    BitBlt(mem, 0, 0, 10, 10, dc, 15, 15, SRCCOPY);
    EXPECT_EQ(GetPixel(mem, 5, 5), RGB(255, 0, 0));
    BitBlt(dc, 200, 200, 50, 50, dc, 10, 10, SRCCOPY);
    ReleaseDC(main_, dc);
    EXPECT_EQ(At(Screen(), 220, 220), kRed);
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);
}

TEST_F(ScreenStoreTest, PendingUncoveredAreaComposedBeforeDrawing) {
    // The popup leaves; before the screen is composed, the owner draws a line
    // across the uncovered place: the line and the owner's older pixels both show.
    HWND pop = Make("Fill", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, main_, RGB(0, 255, 0));
    Screen();
    ShowWindow(pop, SW_HIDE);
    HDC dc = GetDC(main_);
    MoveTo(dc, 0, 80);
    LineTo(dc, 100, 80);
    ReleaseDC(main_, dc);
    const gfx::Bitmap& s = Screen();
    EXPECT_EQ(At(s, 50, 80), 0x000000u);
    EXPECT_EQ(At(s, 20, 20), kRed);
    EXPECT_EQ(At(s, 50, 90), kBlue);
}

TEST_F(ScreenStoreTest, AContextOpenAcrossAReadKeepsItsLaterDrawing) {
    HDC dc = GetDC(main_);
    FillIn(dc, {0, 0, 1, 1}, RGB(255, 255, 0));
    EXPECT_EQ(GetPixel(dc, 20, 20), RGB(255, 0, 0));  // brings the store up to date
    FillIn(dc, {100, 10, 150, 60}, RGB(255, 255, 0));
    ReleaseDC(main_, dc);
    // What was drawn after the read is in the store when a window passes over it.
    HWND pop = Make("Fill", WS_POPUP | WS_VISIBLE, 90, 0, 100, 100, main_, RGB(0, 255, 0));
    EXPECT_EQ(At(Screen(), 120, 20), kLime);
    ShowWindow(pop, SW_HIDE);
    EXPECT_EQ(At(Screen(), 120, 20), 0xFFFF00u);
    EXPECT_EQ(At(Screen(), 20, 20), kRed);
}

// Every window draws straight onto the screen where nothing covers it: a
// popup too, and a window below drawing under it never shows through.
TEST_F(ScreenStoreTest, APopupDrawsOnTheScreenAndStaysOverTheOneBelow) {
    HWND pop = Make("Fill", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, main_, RGB(0, 255, 0));
    Screen();
    DrawRedSquare(pop);  // at 10 ... 60 of the popup
    HDC dc = GetDC(main_);
    FillIn(dc, {0, 0, 300, 300}, RGB(255, 255, 0));
    ReleaseDC(main_, dc);
    const gfx::Bitmap& s = Screen();
    EXPECT_EQ(At(s, 20, 20), kRed);
    EXPECT_EQ(At(s, 80, 80), kLime);
    EXPECT_EQ(At(s, 150, 150), 0xFFFF00u);
    // Moved away: both windows' pixels come from their stores, unpainted.
    Log().clear();
    MoveWindow(pop, 150, 150, 100, 100, TRUE);
    const gfx::Bitmap& t = Screen();
    EXPECT_EQ(At(t, 170, 170), kRed);
    EXPECT_EQ(At(t, 230, 230), kLime);
    EXPECT_EQ(At(t, 20, 20), 0xFFFF00u);
    EXPECT_TRUE(Names(pop, {WM_PAINT}).empty());
    EXPECT_TRUE(Names(main_, {WM_PAINT}).empty());
    const gfx::Bitmap* store = WindowStore(pop);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(At(*store, 20, 20), kRed);
}

TEST_F(ScreenStoreTest, AResizedHostScreenGetsTheWindowPaintedAgain) {
    ResizeHostScreen(800, 600);
    // The host cleared its screen: the window paints itself again.
    EXPECT_EQ(At(Screen(), 100, 100), kBlue);
    EXPECT_EQ(At(Screen(), 400, 400), 0x008080u);
}

}  // namespace
