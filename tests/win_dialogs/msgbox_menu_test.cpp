// Message boxes and menus on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/png.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/menu.h"
#include "platform/win/ui/menu_bar.h"
#include "platform/win/ui/msgbox.h"
#include "tests/support/pixels.h"
#include "tests/win_dialogs/screen_fixture.h"

namespace {

using namespace win;

// Turns a system colour into the picture's type, so that it can be compared with screenshot
// pixels.
gfx::Rgb Rgb(COLORREF c) {
    return gfx::MakeRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A screenshot the script took, read back.
gfx::Bitmap ReadShot(const std::string& name) {
    std::string err;
    auto b = gfx::ReadPng(name, &err);
    EXPECT_TRUE(b.has_value()) << err;
    // The failure is already recorded; the one-pixel picture lets the caller carry on without
    // touching an empty optional.
    return b ? *b : gfx::Bitmap(1, 1, gfx::PixelFormat::Rgb);
}

// The rectangle of the pixels that differ from the desktop.
gfx::Rect NonDesktop(const gfx::Bitmap& b) {
    const gfx::Rgb desktop = Rgb(GetSysColor(COLOR_BACKGROUND));
    // Starts inside out, so the first differing pixel sets all four sides. Right and bottom lie
    // one past the last pixel: a single pixel at (5, 7) gives {5, 7, 6, 8}. If nothing differs,
    // the rectangle stays inverted.
    gfx::Rect r{b.width(), b.height(), 0, 0};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.ColorAt(x, y) != desktop) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    return r;
}

class MsgBoxTest : public dlgtest::Screen {};

TEST_F(MsgBoxTest, CentredDefaultCaptionClosedByEnterOrEsc) {
    // OK is the sole button, so Esc answers IDOK as well.
    for (const char* key : {"Enter", "Esc", "Space"}) {
        // The first screenshot comes before the key, while the box is still up.
        Start(std::string("screenshot message_box.png\nkey ") + key +
              "\nscreenshot after_box.png\n");
        EXPECT_EQ(MessageBox(nullptr, "Не было произведено моделирование", nullptr, MB_OK), IDOK)
            << key;
        const gfx::Bitmap shown = ReadShot("message_box.png");
        const gfx::Rect r = NonDesktop(shown);
        // The screen is 1024 by 768. One pixel of slack covers a box of odd size, whose middle is
        // rounded.
        EXPECT_NEAR((r.left + r.right) / 2, 512, 1) << key;
        EXPECT_NEAR((r.top + r.bottom) / 2, 384, 1) << key;
        EXPECT_GT(r.Width(), 200);
        // The caption bar and the text: dark pixels in both.
        const gfx::Rgb ink = Rgb(GetSysColor(COLOR_WINDOWTEXT));
        const gfx::Rgb caption_ink = Rgb(GetSysColor(COLOR_CAPTIONTEXT));
        EXPECT_GT(lqtest::CountColour(shown, {r.left, r.top, r.right, r.top + 24}, caption_ink),
                  20);
        // Starts 30 rows down, below the caption, so that only the message's own ink is counted.
        EXPECT_GT(
            lqtest::CountColour(shown, {r.left + 10, r.top + 30, r.right - 10, r.top + 60}, ink),
            50);
        StopLayer();
    }
}

TEST_F(MsgBoxTest, OwnedTaskModalBoxWithItsCaptionClosedByItsButton) {
    // With a single button Tab has nowhere else to go; "control 1" then presses OK by its id.
    Start("key Tab\ncontrol 1\n");
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "OWNER";
    win::RegisterClass(&wc);
    HWND owner = CreateWindow("OWNER", "LQ-8", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400,
                              nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(MessageBox(owner, "Отсутствуют теоретические законы", "Теорет. сумма",
                         MB_OK | MB_TASKMODAL),
              IDOK);
    EXPECT_TRUE(IsWindowEnabled(owner));  // enabled again afterwards
}

TEST_F(MsgBoxTest, LongTextIsBrokenBetweenWordsNeverCut) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Некорректно ";
    text += "конец";
    Start("screenshot long_box.png\nkey Enter\n");
    EXPECT_EQ(MessageBox(nullptr, text.c_str(), nullptr, MB_OK), IDOK);
    const gfx::Rect r = NonDesktop(ReadShot("long_box.png"));
    // 1024 * 3 / 4 is 768, so the box may be at most 776 wide.
    EXPECT_LE(r.Width(), 1024 * 3 / 4 + 8);
    // The high word of the dialog base units is the height of the system font, used here as the
    // height of a line.
    const int line = HIWORD(static_cast<uintptr_t>(GetDialogBaseUnits()));
    // An estimate from the width the text would have on one line, with 768 - 32 = 736 pixels to a
    // row: a text 7360 wide gives 8127 / 736, that is 11 lines.
    const int lines = (SystemFace().TextWidth(text) + 1024 * 3 / 4 - 1) / (1024 * 3 / 4 - 32);
    EXPECT_GE(r.Height(), lines * line + 26 + 3 * 16);  // every line, the button and the margins
}

TEST_F(MsgBoxTest, OkCancelBoxAnswersByItsButtons) {
    // Enter presses the button that has the focus, so after one Tab it answers IDCANCEL and not
    // the default IDOK.
    struct Case {
        const char* keys;
        int answer;
    } cases[] = {{"key Enter\n", IDOK},
                 {"key Esc\n", IDCANCEL},
                 {"key Tab\nkey Enter\n", IDCANCEL},
                 {"control 2\n", IDCANCEL}};
    for (const Case& c : cases) {
        Start(c.keys);
        EXPECT_EQ(MessageBox(nullptr, "Заменить?", "Вопрос", MB_OKCANCEL), c.answer) << c.keys;
    }
}

TEST_F(MsgBoxTest, RecorderReplacesTheBox) {
    std::string text, caption;
    SetMessageBoxRecorder([&](HWND, std::string_view t, std::string_view c, UINT) {
        text = t;
        caption = c;
        // An MB_OK box closes with IDOK even on Esc, so this answer can only have come from the
        // recorder.
        return IDCANCEL;
    });
    EXPECT_EQ(MessageBox(nullptr, "Файл не содержит сигнала", nullptr, MB_OK), IDCANCEL);
    // The recorder refers to the local strings and must be removed before they go out of scope.
    SetMessageBoxRecorder(nullptr);
    EXPECT_EQ(text, "Файл не содержит сигнала");
    // A null caption is replaced by "Ошибка" before the recorder is called.
    EXPECT_EQ(caption, "Ошибка");
}

// ---- Menus ---------------------------------------------------------------------------

std::vector<UINT> commands;

// Notes the command id, the low word of wParam, and leaves other messages to the default handling.
// The list is shared by the menu tests, which is why SetUp empties it.
LRESULT MAINWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND) {
        commands.push_back(LOWORD(wParam));
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Tests call Start with the script, then MakeMain, then Loop, and compare the commands gathered on
// the way.
class MenuScreenTest : public dlgtest::Screen {
  protected:
    void SetUp() override { commands.clear(); }
    void TearDown() override {
        // Forgets MAIN_MENU, so that the next test can register it afresh.
        ClearResources();
        dlgtest::Screen::TearDown();
    }
    // The menu is registered first because the window class refers to it by name, and the window
    // gets its bar from the class.
    HWND MakeMain() {
        RegisterMenu(
            "MAIN_MENU",
            {
                Popup("Файл", {Item("Открыть...", 355), Item("Сохранить как...", 356), Separator(),
                               Item("Выход", 357)}),
                Popup("Преобразования",
                      {Popup("Нелинейные преобразования",
                             {Item("Интервально-степенная функция", 337), Item("Полином", 335)}),
                       Item("Автокорреляция", 401)}),
                Item("Параметры", 319),
            });
        WNDCLASS wc{};
        wc.lpfnWndProc = MAINWNDPROC;
        wc.lpszClassName = "LQ8MAIN";
        wc.lpszMenuName = "MAIN_MENU";
        // A system colour passed as a class brush is given plus one, so that colour 0 is not taken
        // for a missing brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1));
        win::RegisterClass(&wc);
        HWND w = CreateWindow("LQ8MAIN", "LQ-8", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600,
                              nullptr, nullptr, nullptr, nullptr);
        return w;
    }
    // Returns when GetMessage answers 0, so checks placed after it see the effect of the script.
    static void Loop() {
        MSG m;
        while (GetMessage(&m, nullptr, 0, 0)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
};

TEST_F(MenuScreenTest, ScriptMenuPathsAreClicks) {
    Start(
        "menu Файл/Выход\n"
        "menu Параметры\n"
        "menu Преобразования/Нелинейные преобразования/Полином\n"
        "menu Файл/Нет такого\n");
    HWND w = MakeMain();
    ASSERT_NE(GetMenu(w), nullptr);
    Loop();
    // The fourth path names an item that does not exist; it sends no command and does not upset
    // the run.
    EXPECT_EQ(commands, (std::vector<UINT>{357, 319, 335}));
}

TEST_F(MenuScreenTest, DraggingFromTheBarChoosesOnRelease) {
    // Where the items are, from a first run of the same window.
    Start("");
    // This window only supplies the coordinates. The one made later has the same size, place and
    // menu, so they hold for it too.
    HWND w = MakeMain();
    HMENU m = GetMenu(w);
    const RECT bar = MenuBarItemRect(w, m, 0);
    const std::vector<RECT> popups = MenuPopupRects(w, m, {0});
    ASSERT_EQ(popups.size(), 1u);
    // Positions count the separator: it stands at 2 and "Выход" at 3.
    const RECT exit = MenuPopupItemRect(GetSubMenu(m, 0), popups[0], 3);
    const RECT separator = MenuPopupItemRect(GetSubMenu(m, 0), popups[0], 2);
    // The centre of a rectangle as the script writes a point: 10..30 across and 0..20 down gives
    // "20 10".
    auto at = [](const RECT& r) {
        return std::to_string((r.left + r.right) / 2) + " " +
               std::to_string((r.top + r.bottom) / 2);
    };
    // MakeMain registers MAIN_MENU again below, so the first registration is dropped here.
    ClearResources();
    Start("drag " + at(bar) + " " + at(exit) +
          "\n"  // Выход
          "click " +
          at(bar) +
          "\nclick 700 500\n"  // opened, then a click elsewhere closes it
          "drag " +
          at(bar) + " " + at(separator) +
          "\n"  // released on a separator: stays open
          "screenshot still_open.png\nkey Esc\nkey Esc\n");
    MakeMain();
    Loop();
    // One command from three gestures: the click elsewhere and the release on the separator choose
    // nothing.
    EXPECT_EQ(commands, (std::vector<UINT>{357}));
    const gfx::Bitmap open = ReadShot("still_open.png");
    const gfx::Rect drop{popups[0].left, popups[0].top, popups[0].right, popups[0].bottom};
    // Menu text still drawn inside the measured rectangle shows that the drop-down stayed open.
    EXPECT_GT(lqtest::CountColour(open, drop, Rgb(GetSysColor(COLOR_MENUTEXT))), 100);
}

TEST_F(MenuScreenTest, KeyboardF10AltArrowsEnterEsc) {
    // Down on the bar drops the menu with its first item selected, so a second Down is needed to
    // reach "Сохранить как...". The fourth line adds nothing to the list: its first Esc closes the
    // drop-down and its second leaves the bar.
    Start(
        "key F10\nkey Down\nkey Down\nkey Enter\n"  // Файл/Сохранить как...
        "key F10\nkey Right\nkey Down\nkey Right\nkey Down\nkey Enter\n"  // .../Полином
        "key F10\nkey Left\nkey Enter\n"         // Параметры on the bar
        "key F10\nkey Down\nkey Esc\nkey Esc\n"  // closed: nothing
        "key Alt\nkey Down\nkey Enter\n"         // Alt alone: Файл/Открыть...
        "key Alt+F4\n");
    HWND w = MakeMain();
    (void)w;
    Loop();
    EXPECT_EQ(commands, (std::vector<UINT>{356, 335, 319, 355}));
}

TEST_F(MenuScreenTest, CheckMarkShownInTheDropDown) {
    // The picture is taken with the submenu open. The three Esc then close the submenu, the
    // drop-down and the bar in turn.
    Start(
        "key F10\nkey Right\nkey Down\nkey Right\nscreenshot menu_check.png\nkey Esc\nkey Esc\nkey "
        "Esc\n");
    HWND w = MakeMain();
    HMENU m = GetMenu(w);
    // Set before Loop plays the script, so the mark is there when the submenu is first drawn.
    EXPECT_EQ(CheckMenuItem(m, 335, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    Loop();
    const gfx::Bitmap open = ReadShot("menu_check.png");
    // The path goes from bar item 1 to its item 0 and on to item 1 there. The last is a command
    // and opens nothing, hence two rectangles for three positions.
    const std::vector<RECT> popups = MenuPopupRects(w, m, {1, 0, 1});
    ASSERT_EQ(popups.size(), 2u);
    const RECT item = MenuPopupItemRect(GetSubMenu(GetSubMenu(m, 1), 0), popups[1], 1);
    const RECT other = MenuPopupItemRect(GetSubMenu(GetSubMenu(m, 1), 0), popups[1], 0);
    // The tick sits in the left margin of "Полином" only.
    const gfx::Rect tick{item.left + 4, item.top, item.left + 16, item.bottom};
    // The same strip beside the unmarked item must hold no ink at all; otherwise the count above
    // might come from something drawn in both margins.
    const gfx::Rect none{other.left + 4, other.top, other.left + 16, other.bottom};
    const gfx::Rgb ink = Rgb(GetSysColor(COLOR_MENUTEXT));
    EXPECT_GE(lqtest::CountColour(open, tick, ink), 10);
    EXPECT_EQ(lqtest::CountColour(open, none, ink), 0);
    // Opening the menu and leaving it by Esc sends no command.
    EXPECT_TRUE(commands.empty());
}

}  // namespace
