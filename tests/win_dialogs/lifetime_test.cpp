// The layer stopped and started in one process gives the same results as a
// fresh one, and windows opened and closed again and again leave no records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/resource.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/accel.h"
#include "platform/win/ui/controls/controls.h"
#include "platform/win/ui/msgbox.h"
#include "tests/win_dialogs/screen_fixture.h"

namespace {

using namespace win;

std::vector<UINT> commands;

LRESULT HOLDERPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND && HIWORD(wParam) == 1) {  // from an accelerator
        commands.push_back(LOWORD(wParam));
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

class Lifetime : public dlgtest::Screen {
  protected:
    // A borderless popup at the screen's corner holding an edit field with
    // id 27 at x 10..210, y 10..34, focused; LIMIT > 0 limits its text.
    static HWND MakeField(const char* text, int limit = 0) {
        WNDCLASS wc{};
        wc.lpfnWndProc = HOLDERPROC;
        wc.lpszClassName = "HOLDER";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1));
        win::RegisterClass(&wc);
        HWND w = CreateWindow("HOLDER", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                              nullptr, nullptr);
        HWND edit = CreateWindow("edit", text, WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24,
                                 w, reinterpret_cast<HMENU>(intptr_t{27}), nullptr, nullptr);
        if (limit > 0) SendMessage(edit, EM_LIMITTEXT, WPARAM(limit), 0);
        SetFocus(edit);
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
    static std::string FieldText(HWND w) { return GetWindowTextString(GetDlgItem(w, 27)); }

    // What a few scenarios give, each on a screen of its own.
    std::vector<std::string> Scenarios() {
        std::vector<std::string> out;
        // Typing into a field limited to 3 characters, then into one without a limit.
        Start("text \"xyzw\"\n");
        HWND limited = MakeField("", 3);
        Loop(limited);
        out.push_back(FieldText(limited));
        Start("text \"xyzw\"\n");
        HWND plain = MakeField("");
        Loop(plain);
        out.push_back(FieldText(plain));
        out.push_back(IsWindow(limited) ? "stale handle accepted" : "stale handle refused");
        // Selecting with the mouse, cutting and pasting.
        const gfx::Face& face = SystemFace();
        const int x0 = 10 + 1 + 2;
        const int b = x0 + face.TextWidth("ab") + 1, d = x0 + face.TextWidth("abcd") + 1;
        Start("drag " + std::to_string(b) + " 20 " + std::to_string(d) + " 20\nkey Ctrl+X\nclick " +
              std::to_string(x0 + 1) + " 20\nkey Ctrl+V\n");
        HWND cut = MakeField("abcdef");
        Loop(cut);
        out.push_back(FieldText(cut));
        // Accelerators reach the window whatever has the focus.
        RegisterAccelerators("LIFE_ACCEL", {{VK_ESCAPE, 357, FVIRTKEY}, {VK_F9, 320, FVIRTKEY}});
        Start("key Esc\nkey F9\nkey Ctrl+F9\n");
        commands.clear();
        HWND acc = MakeField("0");
        Loop(acc, LoadAccelerators(nullptr, "LIFE_ACCEL"));
        for (UINT c : commands) out.push_back("command " + std::to_string(c));
        ClearResources();
        // A message box closed by its keys.
        Start("key Esc\n");
        out.push_back("box " + std::to_string(MessageBox(nullptr, "Текст", nullptr, MB_OKCANCEL)));
        return out;
    }
};

TEST_F(Lifetime, ScenariosGiveTheSameResultsAfterARestart) {
    const std::vector<std::string> first = Scenarios();
    EXPECT_EQ(first, (std::vector<std::string>{"xyz", "xyzw", "stale handle refused", "cdabef",
                                               "command 357", "command 320", "box 2"}));
    StopLayer();
    EXPECT_EQ(Scenarios(), first);
}

TEST_F(Lifetime, BoxesOpenedAndClosedAgainLeaveNoRecords) {
    std::string script;
    for (int i = 0; i < 60; ++i) script += "key Enter\n";
    Start(script);
    ASSERT_EQ(MessageBox(nullptr, "Первый", "Окно", MB_OKCANCEL), IDOK);
    const LayerRecords after1 = CountLayerRecords();
    for (int i = 1; i < 60; ++i)
        ASSERT_EQ(MessageBox(nullptr, "Ещё раз", "Окно", MB_OKCANCEL), IDOK) << "box " << i;
    const LayerRecords after60 = CountLayerRecords();
    EXPECT_EQ(after60.windows, 0u);
    EXPECT_EQ(after60.windowSlots, after1.windowSlots);
    EXPECT_EQ(after60.objectSlots, after1.objectSlots);
    EXPECT_EQ(after60.dcSlots, after1.dcSlots);
    EXPECT_EQ(LiveGdiObjects(), 0);
    EXPECT_EQ(LiveDCs(), 0);
}

}  // namespace
