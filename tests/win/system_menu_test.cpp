// The system menu of a main window in scripted headless runs: a press on the
// system box drops it with the items that do not apply greyed, Alt+Space
// drops it from the keyboard, an item chosen is carried out, and a double
// click on the box closes the window. Minimized, the window's icon drops the
// same menu, and the keyboard alone takes the window to its icon and back.
#include <string>

#include "platform/win/core/messages.h"
#include "tests/support/pixels.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_find.h"
#include "tests/support/win_fixture.h"

using namespace win;
using wintest::Log;
using wintest::Names;

namespace {

constexpr gfx::Rgb kInk = 0x000000, kGrey = 0x808080;

class SystemMenu : public wintest::Layer {
  protected:
    std::string Shot(const char* name) { return shots_.File(std::string(name) + ".png"); }
    const lqtest::TempDir shots_{"sysmenu"};
    static HWND MakeMain();
};

LRESULT MainProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    Log().push_back({h, m, wp, lp});
    if (m == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(h, m, wp, lp);
}

HWND SystemMenu::MakeMain() {
    RegisterClass("SysMain", CS_HREDRAW | CS_VREDRAW, MainProc);
    HWND w = CreateWindow("SysMain", "LQ-8", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr, nullptr,
                          nullptr, nullptr);
    ShowWindow(w, SW_SHOW);
    UpdateWindow(w);
    return w;
}

// The drop-down below the system box at the window's top left corner.
const gfx::Rect kMenuArea = lqtest::Corners(0, 20, 300, 250);

TEST_F(SystemMenu, APressOnTheBoxDropsItWithGreyedItems) {
    struct Case {
        bool maximized;
        gfx::Rgb restore, move, maximize;
    } cases[] = {{false, kGrey, kInk, kInk}, {true, kInk, kGrey, kGrey}};
    for (const Case& k : cases) {
        const std::string shot = Shot(k.maximized ? "maximized" : "normal");
        Restart(1024, 768, "click 10 10\nscreenshot " + shot + "\nkey Esc\n");
        HWND w = MakeMain();
        if (k.maximized) ShowWindow(w, SW_MAXIMIZE);
        RunLoop();
        // One press opens the menu and closes nothing.
        EXPECT_TRUE(IsWindow(w));
        const gfx::Bitmap b = lqtest::ReadShot(shot);
        EXPECT_TRUE(lqtest::HasText(b, "Восстановить", k.restore, kMenuArea));
        EXPECT_TRUE(lqtest::HasText(b, "Развернуть", k.maximize, kMenuArea));
        EXPECT_TRUE(lqtest::HasText(b, "Переместить", k.move, kMenuArea));
        EXPECT_TRUE(lqtest::HasText(b, "Свернуть", kInk, kMenuArea));
        EXPECT_TRUE(lqtest::HasText(b, "Закрыть", kInk, kMenuArea));
        EXPECT_TRUE(lqtest::HasText(b, "Alt+F4", kInk, kMenuArea));
        // Esc took the menu away without a command.
        EXPECT_TRUE(Names(w, {WM_CLOSE}).empty());
        EXPECT_EQ(bool(IsZoomed(w)), k.maximized);
    }
}

TEST_F(SystemMenu, AltSpaceDropsItAndEnterCarriesOutTheItem) {
    const std::string shot = Shot("keyboard");
    // Down steps over every item, greyed ones too: five reach Развернуть.
    Restart(1024, 768,
            "key Alt+Space\nscreenshot " + shot +
                "\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n");
    HWND w = MakeMain();
    RunLoop();
    const gfx::Bitmap b = lqtest::ReadShot(shot);
    EXPECT_TRUE(lqtest::HasText(b, "Закрыть", kInk, kMenuArea));
    EXPECT_TRUE(IsZoomed(w));
}

TEST_F(SystemMenu, AltSpaceOfAKeyboardThatTypesTheSpaceToo) {
    // A real window's Space comes with the text it types, Alt held or not.
    const std::string shot = Shot("typed");
    Restart(1024, 768, "screenshot " + shot + "\nkey Esc\n");
    HWND w = MakeMain();
    host::Event e;
    e.type = host::EventType::KeyDown;
    e.key = host::Key::Space;
    e.mods = host::kModAlt;
    e.text = " ";
    InjectEvent(e);
    e.type = host::EventType::KeyUp;
    e.text.clear();
    InjectEvent(e);
    RunLoop();
    EXPECT_TRUE(lqtest::HasText(lqtest::ReadShot(shot), "Закрыть", kInk, kMenuArea));
    EXPECT_TRUE(IsWindow(w));
}

TEST_F(SystemMenu, MoveAndSizeFollowTheArrowsUntilEnterOrEsc) {
    // Two Downs reach Переместить, three Размер; the arrows step 8 pixels.
    struct Case {
        const char* keys;
        RECT want;
    } cases[] = {
        {"key Down\nkey Down\nkey Enter\nkey Right\nkey Right\nkey Down\nkey Enter\n",
         {16, 8, 616, 408}},
        {"key Down\nkey Down\nkey Down\nkey Enter\nkey Right\nkey Up\nkey Enter\n",
         {0, 0, 608, 392}},
        {"key Down\nkey Down\nkey Enter\nkey Right\nkey Down\nkey Esc\n", {0, 0, 600, 400}},
    };
    for (const Case& k : cases) {
        Restart(1024, 768, std::string("key Alt+Space\n") + k.keys);
        HWND w = MakeMain();
        RunLoop();
        RECT r;
        GetWindowRect(w, &r);
        EXPECT_EQ(r.left, k.want.left) << k.keys;
        EXPECT_EQ(r.top, k.want.top) << k.keys;
        EXPECT_EQ(r.right, k.want.right) << k.keys;
        EXPECT_EQ(r.bottom, k.want.bottom) << k.keys;
    }
}

TEST_F(SystemMenu, ClosingFromTheMenuOrByDoubleClickEndsTheProgram) {
    // Закрыть is the last item: Up from nothing selected reaches it.
    for (const char* script : {"dclick 10 10\n", "click 10 10\nkey Up\nkey Enter\n"}) {
        Restart(1024, 768, script);
        HWND w = MakeMain();
        Log().clear();
        EXPECT_EQ(RunLoop(), 0) << script;
        EXPECT_EQ(Names(w, {WM_CLOSE}).size(), 1u) << script;
        EXPECT_FALSE(IsWindow(w)) << script;
    }
}

// The icon of the first minimized window: its picture and its title under it.
constexpr int kIconX = 38, kIconY = 728;
const gfx::Rect kAboveIcon = lqtest::Corners(0, 450, 300, 711);

TEST_F(SystemMenu, AClickOnAnIconDropsItsMenuAboveIt) {
    const std::string shot = Shot("icon");
    Restart(1024, 768,
            "click " + std::to_string(kIconX) + " " + std::to_string(kIconY) + "\nscreenshot " +
                shot + "\nkey Esc\n");
    HWND w = MakeMain();
    ShowWindow(w, SW_MINIMIZE);
    RunLoop();
    EXPECT_TRUE(IsIconic(w));
    const gfx::Bitmap b = lqtest::ReadShot(shot);
    EXPECT_TRUE(lqtest::HasText(b, "Восстановить", kInk, kAboveIcon));
    EXPECT_TRUE(lqtest::HasText(b, "Переместить", kInk, kAboveIcon));
    EXPECT_TRUE(lqtest::HasText(b, "Размер", kGrey, kAboveIcon));
    EXPECT_TRUE(lqtest::HasText(b, "Свернуть", kGrey, kAboveIcon));
    EXPECT_TRUE(lqtest::HasText(b, "Развернуть", kInk, kAboveIcon));
    EXPECT_TRUE(lqtest::HasText(b, "Закрыть", kInk, kAboveIcon));
    // The icon stays in sight under the menu.
    EXPECT_TRUE(lqtest::HasText(b, "LQ-8", 0xFFFFFF, lqtest::Corners(0, 744, 100, 767)));
}

TEST_F(SystemMenu, AnIconMovesByTheMouseOrTheArrows) {
    // Dragged, the icon follows the mouse and drops no menu; Переместить
    // steps it 8 pixels an arrow, Esc takes it back; a double click where it
    // now stands restores the window.
    const std::string dragged = Shot("dragged"), keys = Shot("keys");
    Restart(1024, 768,
            "drag 38 728 438 328\nscreenshot " + dragged +
                "\nkey Alt+Space\ntext \"п\"\nkey Right\nkey Down\nkey Enter\nscreenshot " + keys +
                "\nkey Alt+Space\ntext \"п\"\nkey Left\nkey Esc\ndclick 446 344\n");
    HWND w = MakeMain();
    ShowWindow(w, SW_MINIMIZE);
    RunLoop();
    const gfx::Bitmap a = lqtest::ReadShot(dragged), b = lqtest::ReadShot(keys);
    // The picture's top left went from (22, 712) to (422, 312).
    EXPECT_EQ(a.ColorAt(423, 315), kInk);  // its frame
    EXPECT_EQ(a.ColorAt(23, 715), 0x008080u);
    EXPECT_FALSE(lqtest::HasText(a, "Восстановить", kInk, {0, 0, 1024, 768}));
    EXPECT_TRUE(lqtest::HasText(a, "LQ-8", 0xFFFFFF, lqtest::Corners(400, 340, 480, 370)));
    EXPECT_EQ(b.ColorAt(431, 323), kInk);
    EXPECT_EQ(b.ColorAt(423, 315), 0x008080u);
    // Esc put it back at (430, 320): the double click there restored the window.
    EXPECT_FALSE(IsIconic(w));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 600);
}

TEST_F(SystemMenu, TheKeyboardAloneMinimizesAndRestores) {
    // Свернуть by its letter or by the arrows (four Downs), then back by the
    // icon's menu or by Enter on the icon.
    const char* down = "key Alt+Space\ntext \"с\"\n";
    const char* arrows = "key Alt+Space\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n";
    const char* back[] = {"key Alt+Space\ntext \"в\"\n", "key Enter\n"};
    for (const char* there : {down, arrows}) {
        for (const char* again : back) {
            const std::string icon = Shot("icon"), window = Shot("window");
            Restart(1024, 768,
                    std::string(there) + "screenshot " + icon + "\n" + again + "screenshot " +
                        window + "\n");
            HWND w = MakeMain();
            RunLoop();
            const gfx::Bitmap a = lqtest::ReadShot(icon), b = lqtest::ReadShot(window);
            EXPECT_EQ(a.ColorAt(300, 200), 0x008080u) << there << again;
            EXPECT_TRUE(lqtest::HasText(a, "LQ-8", 0xFFFFFF, lqtest::Corners(0, 744, 100, 767)))
                << there << again;
            EXPECT_EQ(b.ColorAt(300, 10), 0x000080u) << there << again;  // active caption
            EXPECT_FALSE(IsIconic(w)) << there << again;
            EXPECT_EQ(GetFocus(), w) << there << again;
        }
    }
}

}  // namespace
