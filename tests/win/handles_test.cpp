// Handles are values that never alias: a destroyed window, a deleted object, a
// released context or anything made before the layer stopped is refused, and
// nothing made later has the same value.
#include <set>

#include "platform/win/core/messages.h"
#include "tests/support/win_fixture.h"

using namespace win;

namespace {

class Handles : public wintest::Layer {};

HWND MakeTop(const char* text) {
    return CreateWindow("Top", text, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                        nullptr, nullptr);
}

TEST_F(Handles, DestroyedWindowsAreRefusedTheirValuesNeverReturn) {
    RegisterClass("Top");
    std::set<HWND> seen;
    std::vector<HWND> gone;
    for (int i = 0; i < 50; ++i) {
        HWND w = MakeTop("a");
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(seen.insert(w).second) << "round " << i;
        ASSERT_TRUE(DestroyWindow(w));
        gone.push_back(w);
    }
    HWND live = MakeTop("live");
    EXPECT_FALSE(seen.count(live));
    for (HWND w : gone) {
        EXPECT_FALSE(IsWindow(w));
        EXPECT_FALSE(SetWindowText(w, "x"));
        EXPECT_EQ(GetWindowTextString(w), "");
        EXPECT_EQ(SendMessage(w, WM_GETTEXTLENGTH, 0, 0), 0);
        EXPECT_FALSE(DestroyWindow(w));
    }
    EXPECT_EQ(GetWindowTextString(live), "live");
}

TEST_F(Handles, DeletedObjectsAndReleasedContextsAreRefused) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    ASSERT_TRUE(DeleteObject(pen));
    HPEN next = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    EXPECT_NE(next, pen);
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(GetObject(pen, 0, nullptr), 0);

    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(dc, pen), nullptr);  // the deleted pen is not selected
    ASSERT_TRUE(DeleteDC(dc));
    HDC other = CreateCompatibleDC(nullptr);
    EXPECT_NE(other, dc);
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(SelectObject(dc, next), nullptr);
    EXPECT_TRUE(DeleteDC(other));
    EXPECT_TRUE(DeleteObject(next));
    EXPECT_EQ(LiveGdiObjects(), 0);
    EXPECT_EQ(LiveDCs(), 0);
}

TEST_F(Handles, WhatWasMadeBeforeAStopIsRefusedAfterIt) {
    RegisterClass("Top");
    HWND w = MakeTop("before");
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HGDIOBJ stock = GetStockObject(BLACK_PEN);
    Restart(1024, 768, "");
    RegisterClass("Top");
    HWND v = MakeTop("after");
    EXPECT_NE(v, w);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(GetWindowTextString(v), "after");
    // Stock objects keep their handles from one start to the next.
    EXPECT_EQ(GetStockObject(BLACK_PEN), stock);
}

}  // namespace
