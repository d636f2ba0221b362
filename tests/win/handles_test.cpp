// Handles are values that never alias: a destroyed window, a deleted object, a
// released context, a destroyed menu or accelerator table, or anything made
// before the layer stopped is refused, and nothing made later has the same
// value.
#include "platform/win/core/handles.h"

#include <set>

#include "platform/win/core/messages.h"
#include "platform/win/core/resource.h"
#include "platform/win/ui/accel.h"
#include "platform/win/ui/menu.h"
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

// A bar with a command and a drop-down holding two commands.
const MenuDef kMenu = {Item("&Go", 10), Popup("&File", {Item("&Open", 11), Item("E&xit", 12)})};

// Every menu call refuses MENU, a handle of a menu no longer there.
void ExpectMenuRefused(HMENU menu) {
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_EQ(GetMenuItemCount(menu), -1);
    EXPECT_EQ(GetMenuItemID(menu, 0), UINT(-1));
    EXPECT_EQ(GetSubMenu(menu, 1), nullptr);
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION), UINT(-1));
    EXPECT_EQ(CheckMenuItem(menu, 11, MF_BYCOMMAND | MF_CHECKED), DWORD(-1));
    EXPECT_EQ(EnableMenuItem(menu, 11, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(FindMenuCommand(menu, 11), nullptr);
    std::vector<int> positions;
    EXPECT_FALSE(FindMenuPath(menu, {"File", "Open"}, &positions));
    EXPECT_FALSE(DestroyMenu(menu));
}

TEST_F(Handles, DestroyedMenusAreRefusedTheirValuesNeverReturn) {
    std::set<HMENU> seen;
    for (int i = 0; i < 20; ++i) {
        HMENU bar = CreateMenuFrom(kMenu);
        HMENU drop = GetSubMenu(bar, 1);
        ASSERT_NE(drop, nullptr);
        EXPECT_TRUE(seen.insert(bar).second) << "round " << i;
        EXPECT_TRUE(seen.insert(drop).second) << "round " << i;
        EXPECT_FALSE(DestroyMenu(drop));  // a drop-down goes with its bar only
        ASSERT_TRUE(DestroyMenu(bar));
        // Made right after, in the slots just freed: other values, and the old
        // ones stay refused, the drop-down's with its bar's.
        HMENU next = CreateMenuFrom(kMenu);
        EXPECT_FALSE(seen.count(next));
        EXPECT_FALSE(seen.count(GetSubMenu(next, 1)));
        ExpectMenuRefused(bar);
        ExpectMenuRefused(drop);
        EXPECT_EQ(GetMenuItemCount(next), 2);
        EXPECT_EQ(CheckMenuItem(next, 11, MF_BYCOMMAND | MF_CHECKED), DWORD(MF_UNCHECKED));
        EXPECT_EQ(GetMenuState(GetSubMenu(next, 1), 0, MF_BYPOSITION), UINT(MF_CHECKED));
        ASSERT_TRUE(DestroyMenu(next));
    }
}

// What TranslateAccelerator does with F9 pressed for WINDOW under TABLE.
int TranslateF9(HWND window, HACCEL table) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_F9;
    return TranslateAccelerator(window, table, &msg);
}

TEST_F(Handles, DestroyedAcceleratorTablesAreRefused) {
    RegisterClass("Top");
    HWND w = MakeTop("keys");
    RegisterAccelerators("KEYS", {{VK_F9, 320, FVIRTKEY}});
    HACCEL table = LoadAccelerators(nullptr, "KEYS");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(LoadAccelerators(nullptr, "KEYS"), table);  // the same name, the same table
    EXPECT_EQ(TranslateF9(w, table), 1);
    ASSERT_TRUE(DestroyAcceleratorTable(table));
    HACCEL next = LoadAccelerators(nullptr, "KEYS");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, table);
    EXPECT_EQ(TranslateF9(w, table), 0);
    EXPECT_FALSE(DestroyAcceleratorTable(table));
    EXPECT_EQ(TranslateF9(w, next), 1);
    EXPECT_EQ(LoadAccelerators(nullptr, "KEYS"), next);
    ClearResources();
}

TEST_F(Handles, WhatWasMadeBeforeAStopIsRefusedAfterIt) {
    RegisterClass("Top");
    RegisterAccelerators("KEYS", {{VK_F9, 320, FVIRTKEY}});
    HWND w = MakeTop("before");
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HGDIOBJ stock = GetStockObject(BLACK_PEN);
    HMENU menu = CreateMenuFrom(kMenu);
    HMENU drop = GetSubMenu(menu, 1);
    HACCEL table = LoadAccelerators(nullptr, "KEYS");
    Restart(1024, 768, "");
    RegisterClass("Top");
    HWND v = MakeTop("after");
    HMENU newMenu = CreateMenuFrom(kMenu);
    HACCEL newTable = LoadAccelerators(nullptr, "KEYS");
    EXPECT_NE(v, w);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(GetWindowTextString(v), "after");
    EXPECT_NE(newMenu, menu);
    EXPECT_NE(GetSubMenu(newMenu, 1), drop);
    ExpectMenuRefused(menu);
    ExpectMenuRefused(drop);
    EXPECT_EQ(GetMenuItemCount(newMenu), 2);
    EXPECT_NE(newTable, table);
    EXPECT_EQ(TranslateF9(v, table), 0);
    EXPECT_FALSE(DestroyAcceleratorTable(table));
    EXPECT_EQ(TranslateF9(v, newTable), 1);
    // Stock objects keep their handles from one start to the next.
    EXPECT_EQ(GetStockObject(BLACK_PEN), stock);
    ClearResources();
}

// The layout of 32-bit pointers (the browser build), tried here on its own
// table: every value fits 32 bits, a freed
// slot used again gets a value never given before, and stale values, values
// of other tables and values from before TakeAll are all refused.
TEST(HandleTable, NarrowValuesFitAPointerOf32BitsAndNeverAlias) {
    HandleTable<int, false> a, b;
    std::set<uint64_t> seen;
    std::vector<uint64_t> gone;
    for (int i = 0; i < 100; ++i) {
        const uint64_t v = a.Add(std::make_unique<int>(i));
        EXPECT_LE(v, 0xFFFFFFFFu);
        EXPECT_TRUE(seen.insert(v).second) << "round " << i;
        ASSERT_NE(a.Find(v), nullptr);
        EXPECT_EQ(*a.Find(v), i);
        if (i % 3 != 0) {
            EXPECT_NE(a.Remove(v), nullptr);
            gone.push_back(v);
        }
    }
    EXPECT_EQ(a.Live(), 34u);
    EXPECT_LE(a.Slots(), 35u);  // freed slots were used again
    for (uint64_t v : gone) {
        EXPECT_EQ(a.Find(v), nullptr);
        EXPECT_EQ(a.Remove(v), nullptr);
    }
    const uint64_t other = b.Add(std::make_unique<int>(-1));
    EXPECT_EQ(a.Find(other), nullptr);
    const uint64_t kept = *seen.begin();
    ASSERT_NE(a.Find(kept), nullptr);
    a.TakeAll();
    EXPECT_EQ(a.Find(kept), nullptr);
    const uint64_t after = a.Add(std::make_unique<int>(7));
    EXPECT_FALSE(seen.count(after));
    EXPECT_EQ(a.Find(kept), nullptr);
}

// Fixed handles of the narrow layout lie below every made one and keep their
// serial and index apart.
TEST(HandleTable, NarrowFixedHandlesLieBelowMadeOnes) {
    using Narrow = HandleLayout<false>;
    const uint64_t highest = ((kFirstHandleSerial - 1) << Narrow::kIndexBits) |
                             ((uint64_t(1) << Narrow::kIndexBits) - 1);
    EXPECT_LT(highest, Narrow::kFirstSerial);
    EXPECT_EQ(SerialOf<false>((uint64_t(1) << Narrow::kIndexBits) | 2000), 1u);
    EXPECT_EQ(SerialOf<false>(Narrow::kFirstSerial), Narrow::kFirstSerial);
}

}  // namespace
