// The scroll bar control under clicks and drags, and accelerators.
#include "platform/win/ui/controls/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/png.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/accel.h"
#include "tests/support/pixels.h"
#include "tests/win_dialogs/screen_fixture.h"

namespace {

using namespace win;

struct Scroll {
    int code, pos;
    bool operator==(const Scroll&) const = default;
};
std::vector<Scroll> scrolls;
std::vector<UINT> commands;

// Like the law table: moves the bar as the codes say, within 0..5.
LRESULT TABLEWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_VSCROLL) {
        const int code = static_cast<int>(wParam);
        const int pos = LOWORD(static_cast<uintptr_t>(lParam));
        scrolls.push_back({code, code == SB_THUMBTRACK || code == SB_THUMBPOSITION ? pos : -1});
        HWND bar = GetDlgItem(hwnd, 19);
        int p = GetScrollPos(bar, SB_CTL);
        if (code == SB_LINEUP) --p;
        if (code == SB_LINEDOWN) ++p;
        if (code == SB_PAGEUP) p = 0;
        if (code == SB_PAGEDOWN) p = 5;
        if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) p = pos;
        SetScrollPos(bar, SB_CTL, std::clamp(p, 0, 5), TRUE);
        return 0;
    }
    if (msg == WM_COMMAND && HIWORD(wParam) == 1) {  // from an accelerator
        commands.push_back(LOWORD(wParam));
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

class ControlsTest : public dlgtest::Screen {
  protected:
    void SetUp() override {
        scrolls.clear();
        commands.clear();
    }
    // A borderless popup at the screen's corner holding a vertical scroll bar
    // at x 100..120, y 0..200 with the range 0..5.
    HWND MakeTable() {
        WNDCLASS wc{};
        wc.lpfnWndProc = TABLEWNDPROC;
        wc.lpszClassName = "TESTTABLE";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1));
        win::RegisterClass(&wc);
        HWND w = CreateWindow("TESTTABLE", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 300, nullptr,
                              nullptr, nullptr, nullptr);
        HWND bar = CreateWindow("scrollbar", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, 100, 0, 20,
                                200, w, reinterpret_cast<HMENU>(intptr_t{19}), nullptr, nullptr);
        SetScrollRange(bar, SB_CTL, 0, 5, TRUE);
        return w;
    }
    static void Loop(HWND main, HACCEL acc = nullptr) {
        MSG m;
        while (GetMessage(&m, nullptr, 0, 0)) {
            if (acc && TranslateAccelerator(main, acc, &m)) continue;
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
};

TEST_F(ControlsTest, ScrollBarCodesFromArrowsPagesAndThumb) {
    // Track 20..180 (160 px), thumb 20 px: 28 px per position.
    Start(
        "click 110 190\n"        // down arrow: 1
        "click 110 10\n"         // up arrow: 0
        "click 110 150\n"        // below the thumb: page down, 5
        "click 110 60\n"         // above the thumb (now at 160): page up, 0
        "drag 110 30 110 100\n"  // thumb from 20 by 70 px: 2.5 -> 3
        "screenshot scroll_bar\n");
    HWND w = MakeTable();
    Loop(w);
    const std::vector<Scroll> expected = {
        {SB_LINEDOWN, -1},  {SB_ENDSCROLL, -1},    {SB_LINEUP, -1},    {SB_ENDSCROLL, -1},
        {SB_PAGEDOWN, -1},  {SB_ENDSCROLL, -1},    {SB_PAGEUP, -1},    {SB_ENDSCROLL, -1},
        {SB_THUMBTRACK, 3}, {SB_THUMBPOSITION, 3}, {SB_ENDSCROLL, -1},
    };
    EXPECT_EQ(scrolls, expected);
    HWND bar = GetDlgItem(w, 19);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 3);
    int lo = -1, hi = -1;
    EXPECT_TRUE(GetScrollRange(bar, SB_CTL, &lo, &hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 5);
    // The thumb is drawn at 20 + 3 * 28 = 104: its face is the button colour.
    const gfx::Bitmap& s = win::SettleScreen();
    const gfx::Rgb face = GetSysColor(COLOR_BTNFACE);
    const gfx::Rgb face_rgb = gfx::MakeRgb(GetRValue(face), GetGValue(face), GetBValue(face));
    EXPECT_GT(lqtest::CountColour(s, {104, 106, 116, 122}, face_rgb), 60);
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 99, TRUE), 3);  // clamped into the range
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 5);
    EXPECT_EQ(SetScrollPos(bar, SB_VERT, 1, TRUE), 0);  // only scroll bar controls
}

TEST_F(ControlsTest, AcceleratorReachesMainWindowWhateverHasFocus) {
    RegisterAccelerators("TEST_ACCEL",
                         {{VK_ESCAPE, 357, FVIRTKEY}, {VK_F9, 320, FVIRTKEY | FCONTROL}});
    Start("key Esc\nkey F9\nkey Ctrl+F9\nkey Shift+Ctrl+F9\n");
    HWND w = MakeTable();
    HWND edit = CreateWindow("edit", "0", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 60, 24, w,
                             reinterpret_cast<HMENU>(intptr_t{27}), nullptr, nullptr);
    SetFocus(edit);
    HACCEL acc = LoadAccelerators(nullptr, "TEST_ACCEL");
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(LoadAccelerators(nullptr, "NONE"), nullptr);
    Loop(w, acc);
    EXPECT_EQ(commands, (std::vector<UINT>{357, 320}));
    EXPECT_EQ(GetWindowTextString(edit), "0");  // Esc never reached the field
    ClearResources();
}

TEST_F(ControlsTest, EditSelectsWithTheMouse) {
    // Character boundaries of "abcdef" on the screen: the field at x 10 in a
    // borderless popup at the corner, its border 1 pixel, its text 2 pixels in.
    const gfx::Face& face = SystemFace();
    const int x0 = 10 + 1 + 2;
    const int b = x0 + face.TextWidth("ab") + 1, d = x0 + face.TextWidth("abcd") + 1;
    Start("drag " + std::to_string(b) + " 20 " + std::to_string(d) +
          " 20\n"         // selects "cd"
          "key Ctrl+X\n"  // abef
          "click " +
          std::to_string(x0 + 1) +
          " 20\n"           // the caret to the start
          "key Ctrl+V\n");  // cdabef
    HWND w = MakeTable();
    HWND edit = CreateWindow("edit", "abcdef", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24,
                             w, reinterpret_cast<HMENU>(intptr_t{27}), nullptr, nullptr);
    Loop(w);
    EXPECT_EQ(GetWindowTextString(edit), "cdabef");
    char buf[4 * 4];
    EXPECT_EQ(GetWindowText(edit, buf, 4), 3);  // 3 characters and the NUL
    EXPECT_STREQ(buf, "cda");
}

TEST_F(ControlsTest, LongTextScrollsToKeepTheCaretInView) {
    Start("control 27\nkey End\ntext \"0123456789 ЁЖЗИЙ 0123456789\"\nscreenshot narrow.png\n");
    HWND w = MakeTable();
    HWND edit = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 60, 24, w,
                             reinterpret_cast<HMENU>(intptr_t{27}), nullptr, nullptr);
    Loop(w);
    EXPECT_EQ(GetWindowTextString(edit), "0123456789 ЁЖЗИЙ 0123456789");
    std::string err;
    auto shot = gfx::ReadPng("narrow.png", &err);
    ASSERT_TRUE(shot) << err;
    // The caret: a column of text-coloured pixels a whole line high, inside
    // the field although the text is far wider than it.
    const int line = HIWORD(static_cast<uintptr_t>(GetDialogBaseUnits()));
    int caret_columns = 0;
    for (int x = 12; x < 69; ++x) {
        int run = 0, best = 0;
        for (int y = 11; y < 33; ++y) {
            run = shot->ColorAt(x, y) == 0x000000u ? run + 1 : 0;
            best = std::max(best, run);
        }
        if (best >= line) ++caret_columns;
    }
    EXPECT_EQ(caret_columns, 1);
}

TEST_F(ControlsTest, ShortTextOverALongOneShowsFromItsStart) {
    // Field 27 scrolls to the end of a long text, which is then selected
    // whole and replaced by "30"; field 28 was given "30" from the start.
    // Once the focus is in field 29 the two must look alike.
    Start(
        "control 27\nkey End\ntext \"0123456789 ЁЖЗИЙ 0123456789\"\n"
        "key Home\nkey Shift+End\ntext \"30\"\n"
        "screenshot focused.png\ncontrol 29\nscreenshot typed.png\n");
    HWND w = MakeTable();
    for (int id : {27, 28, 29})
        CreateWindow("edit", id == 28 ? "30" : "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10,
                     10 + 30 * (id - 27), 60, 24, w, reinterpret_cast<HMENU>(intptr_t{id}), nullptr,
                     nullptr);
    Loop(w);
    EXPECT_EQ(GetWindowTextString(GetDlgItem(w, 27)), "30");
    std::string err;
    auto typed = gfx::ReadPng("typed.png", &err);
    ASSERT_TRUE(typed) << err;
    int differ = 0;
    for (int y = 10; y < 34; ++y)
        for (int x = 10; x < 70; ++x) differ += typed->ColorAt(x, y) != typed->ColorAt(x, y + 30);
    EXPECT_EQ(differ, 0);
    // The border and the digits.
    EXPECT_GT(lqtest::CountColour(*typed, {10, 40, 70, 64}, 0x000000u), 2 * 60 + 2 * 24);
    // While focused, the caret stands right after the "30".
    auto focused = gfx::ReadPng("focused.png", &err);
    ASSERT_TRUE(focused) << err;
    const int caret = 10 + 1 + 2 + SystemFace().TextWidth("30");
    EXPECT_GE(lqtest::CountColour(*focused, {caret, 11, caret + 1, 33}, 0x000000u),
              HIWORD(static_cast<uintptr_t>(GetDialogBaseUnits())));
}

}  // namespace
