#include "lq_8/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lq_8/gr_menu.h"
#include "platform/bgi/graphics.h"
#include "platform/gfx/png.h"
#include "tests/support/bgi_session.h"
#include "tests/support/pixels.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace bgi;
using bgi_test::Session;

// The list "1", "2", ... "n" (kept alive by the vector of texts).
struct Numbers {
    std::vector<std::string> texts;
    std::vector<const char*> list;
    explicit Numbers(int n) {
        for (int i = 1; i <= n; ++i) texts.push_back(std::to_string(i));
        for (const auto& t : texts) list.push_back(t.c_str());
        list.push_back(nullptr);
    }
};

// Something to restore: a pattern over the whole screen.
void Paint() {
    for (int y = 0; y <= getmaxy(); y += 7) {
        setcolor(y % 15 + 1);
        line(0, y, getmaxx(), y);
    }
}

struct NavCase {
    const char* keys;
    int result;
};

void RunNav(const char* const* items, int cols, int rows, const NavCase* cases, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(cases[i].keys);
        Session s(cases[i].keys);
        Paint();
        const gfx::Bitmap before = s.screen();
        EXPECT_EQ(lq_8::graphmenu("", items, 40, 30, cols, rows), cases[i].result);
        EXPECT_TRUE(s.screen() == before);  // the screen under the menu is back
    }
}

TEST(KbGraphMenu, YesNoNavigation) {
    const NavCase cases[] = {
        {"key Enter\n", 1},
        {"key Down\nkey Enter\n", 2},
        {"key Down\nkey Down\nkey Enter\n", 1},
        {"key Up\nkey Enter\n", 2},
        {"key Down\nkey Esc\n", 0},
        {"key End\nkey Enter\n", 2},
        {"key End\nkey Home\nkey Enter\n", 1},
        {"key Right\nkey Left\nkey PgDn\nkey PgUp\nkey Enter\n", 1},      // one column, one page
        {"key F1\nkey Ctrl+F9\ntext \"+-x\"\nkey Down\nkey Enter\n", 2},  // ignored keys
    };
    RunNav(lq_8::MenuYN, 1, 2, cases, std::size(cases));
}

TEST(KbGraphMenu, OneItemStaysPut) {
    Numbers one(1);
    const NavCase cases[] = {{"key Up\nkey Down\nkey Home\nkey End\nkey Enter\n", 1}};
    RunNav(one.list.data(), 1, 1, cases, std::size(cases));
    RunNav(one.list.data(), 1, 8, cases, std::size(cases));
}

TEST(KbGraphMenu, TwentyItemsOnPagesOfEightOverlapByOne) {
    Numbers twenty(20);
    const NavCase cases[] = {
        {"key PgDn\nkey Enter\n", 8},  // page 8..15, lit on 8
        {"key PgDn\nkey End\nkey Enter\n", 15},
        {"key PgDn\nkey PgDn\nkey Enter\n", 15},  // page 15..20
        {"key PgDn\nkey PgDn\nkey End\nkey Enter\n", 20},
        {"key PgDn\nkey PgDn\nkey Up\nkey Enter\n", 20},    // up from the top wraps
        {"key PgDn\nkey PgDn\nkey PgDn\nkey Enter\n", 15},  // no page after the last
        {"key PgUp\nkey Enter\n", 1},                       // none before the first
        {"key PgDn\nkey PgDn\nkey PgUp\nkey Enter\n", 8},   // PgUp retraces the pages
        {"key PgDn\nkey PgUp\nkey Enter\n", 1},
        {"key Up\nkey Enter\n", 8},
        {"key End\nkey Down\nkey Enter\n", 1},
        {"key Down\nkey Down\nkey Down\nkey Enter\n", 4},
    };
    RunNav(twenty.list.data(), 1, 8, cases, std::size(cases));
}

TEST(KbGraphMenu, ColumnsOfAPartialLastColumn) {
    // Five items in three rows: column 0 holds 1, 2, 3 and column 1 holds 4, 5.
    Numbers five(5);
    const NavCase cases[] = {
        {"key Right\nkey Enter\n", 4},
        {"key Left\nkey Enter\n", 4},
        {"key Right\nkey Right\nkey Enter\n", 1},
        {"key Down\nkey Down\nkey Right\nkey Enter\n", 3},  // row 2 has no second column
        {"key Down\nkey Down\nkey Left\nkey Enter\n", 3},
        {"key End\nkey Enter\n", 5},
        {"key End\nkey Down\nkey Enter\n", 4},  // bottom of the partial column
        {"key Right\nkey Up\nkey Enter\n", 5},
        {"key Up\nkey Enter\n", 3},
    };
    RunNav(five.list.data(), 2, 3, cases, std::size(cases));
}

TEST(KbGraphMenu, RefusalsDrawNothingAndKeepTheSettings) {
    Numbers two(2);
    const char* empty[] = {nullptr};
    Numbers wide(27);
    std::string long_item(58, 'x');
    wide.list[0] = long_item.c_str();
    struct Case {
        const char* const* items;
        int left, top, cols, rows;
        int driver, mode;
        int result;
    } cases[] = {
        {empty, 0, 0, 0, 1, EGA, EGAHI, lq_8::kMenuBadGrid},  // the grid is checked first
        {two.list.data(), 0, 0, 1, 0, EGA, EGAHI, lq_8::kMenuBadGrid},
        {two.list.data(), 0, 0, -1, 2, EGA, EGAHI, lq_8::kMenuBadGrid},
        {empty, 0, 0, 1, 1, EGA, EGAHI, lq_8::kMenuEmptyList},
        {two.list.data(), 600, 0, 1, 2, EGA, EGAHI, lq_8::kMenuDoesNotFit},
        {two.list.data(), 0, 320, 1, 2, EGA, EGAHI, lq_8::kMenuDoesNotFit},
        {two.list.data(), -1, 0, 1, 2, EGA, EGAHI, lq_8::kMenuDoesNotFit},
        {two.list.data(), 0, -1, 1, 2, EGA, EGAHI, lq_8::kMenuDoesNotFit},
        {wide.list.data(), 0, 0, 1, 27, VGA, VGAHI, lq_8::kMenuAreaTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Session s("key Enter\n", c.driver, c.mode);
        Paint();
        setcolor(MAGENTA);
        settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
        settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
        const gfx::Bitmap before = s.screen();
        EXPECT_EQ(lq_8::graphmenu("Title", c.items, c.left, c.top, c.cols, c.rows), c.result);
        EXPECT_TRUE(s.screen() == before);
        textsettingstype t;
        gettextsettings(&t);
        EXPECT_EQ(t.charsize, 2);
        EXPECT_EQ(t.horiz, RIGHT_TEXT);
        EXPECT_EQ(getcolor(), MAGENTA);
    }
    // Without a graphics screen there is no colour scheme.
    EXPECT_EQ(lq_8::graphmenu("", two.list.data(), 0, 0, 1, 2), lq_8::kMenuNoColorScheme);
    // No memory for the screen under the menu.
    Session s("key Enter\n");
    lq_8::SetMenuAllocator([](unsigned) -> void* { return nullptr; });
    const gfx::Bitmap before = s.screen();
    EXPECT_EQ(lq_8::graphmenu("", two.list.data(), 0, 0, 1, 2), lq_8::kMenuNoMemory);
    lq_8::SetMenuAllocator(nullptr);
    EXPECT_TRUE(s.screen() == before);
}

TEST(KbGraphMenu, ClosingRestoresTheCallersSettings) {
    Session s("key Down\nkey Enter\n");
    setviewport(10, 10, 600, 300, 0);
    setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
    setfillstyle(LINE_FILL, GREEN);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setcolor(LIGHTRED);
    EXPECT_EQ(lq_8::graphmenu("Закон распределения", lq_8::Menu1, 32, 28, 1, 6), 2);
    viewporttype v;
    getviewsettings(&v);
    EXPECT_EQ(v.left, 10);
    EXPECT_EQ(v.right, 600);
    EXPECT_EQ(v.clip, 0);
    linesettingstype l;
    getlinesettings(&l);
    EXPECT_EQ(l.linestyle, DOTTED_LINE);
    EXPECT_EQ(l.thickness, THICK_WIDTH);
    fillsettingstype f;
    getfillsettings(&f);
    EXPECT_EQ(f.pattern, LINE_FILL);
    EXPECT_EQ(f.color, GREEN);
    textsettingstype t;
    gettextsettings(&t);
    EXPECT_EQ(t.horiz, CENTER_TEXT);
    EXPECT_EQ(t.vert, CENTER_TEXT);
    EXPECT_EQ(getcolor(), LIGHTRED);
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(0, 0, 639, 349), BLACK));
}

// The law menu as the main screen opens it at 350 lines: item width 16
// ("Экспоненциальное"), the title wider than the items.
TEST(KbGraphMenu, OpenMenuPixels) {
    const lqtest::TempDir dir("lq_8kit_menu");
    const std::string shot1 = dir.File("menu1.png"), shot2 = dir.File("menu2.png");
    Session s("screenshot " + shot1 + "\nkey Down\nscreenshot " + shot2 + "\nkey Esc\n");
    const int L = 32, T = 28;  // 4·DX, 2·DY_
    EXPECT_EQ(lq_8::graphmenu("Закон распределения", lq_8::Menu1, L, T, 1, 6), 0);
    std::string err;
    auto png = gfx::ReadPng(shot1, &err);
    ASSERT_TRUE(png) << err;
    const gfx::Bitmap& b = *png;
    // Sizes: items (1·16 + 4)·8 = 160 wide; the title is 19 characters, 160
    // wide with its margin, so the menu becomes 176 wide and the items move 8
    // to the right (x0_box 24). Height 6·12 + 24 = 96.
    const int W = 176, H = 96;
    EXPECT_EQ(int(b.Get(L, T)), CYAN);
    EXPECT_EQ(int(b.Get(L + W, T + H)), CYAN);
    EXPECT_EQ(int(b.Get(L + W + 1, T + H)), BLACK);
    EXPECT_EQ(int(b.Get(L + W, T + H + 1)), BLACK);
    // The double frame, cut by the title on the top edge.
    EXPECT_EQ(int(b.Get(L + 4, T + 50)), BLUE);
    EXPECT_EQ(int(b.Get(L + 6, T + 50)), BLUE);
    EXPECT_EQ(int(b.Get(L + 5, T + 50)), CYAN);
    EXPECT_EQ(int(b.Get(L + W - 4, T + 50)), BLUE);
    EXPECT_EQ(int(b.Get(L + W - 6, T + 50)), BLUE);
    EXPECT_EQ(int(b.Get(L + 5, T + 8)), BLUE);
    EXPECT_EQ(int(b.Get(L + 7, T + 10)), BLUE);
    EXPECT_EQ(int(b.Get(L + 9, T + 8)), CYAN);  // in the title's box, left of its text
    EXPECT_GT(lqtest::CountValue(b, lqtest::Corners(L + 8, T + 4, L + W - 8, T + 11), YELLOW),
              30);  // the title
    // No paging: the bottom frame lines run on across both prompt boxes.
    EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(L + 4, T + H - 4, L + W - 4, T + H - 4), BLUE));
    EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(L + 6, T + H - 6, L + W - 6, T + H - 6), BLUE));
    // The light box on the first item: (24, 16)–(24 + 130, 16 + 10) in RED,
    // its text in LIGHTGREEN; the other items BLACK on CYAN.
    EXPECT_EQ(int(b.Get(L + 24, T + 16)), RED);
    EXPECT_EQ(int(b.Get(L + 154, T + 26)), RED);
    EXPECT_EQ(int(b.Get(L + 155, T + 26)), CYAN);
    EXPECT_EQ(int(b.Get(L + 23, T + 16)), CYAN);
    EXPECT_GT(lqtest::CountValue(b, lqtest::Corners(L + 26, T + 18, L + 154, T + 25), LIGHTGREEN),
              20);
    EXPECT_EQ(lqtest::CountValue(b, lqtest::Corners(L + 24, T + 28, L + 154, T + 38), RED), 0);
    EXPECT_GT(lqtest::CountValue(b, lqtest::Corners(L + 26, T + 30, L + 154, T + 37), BLACK), 20);
    // After Down the light box is on the second item only.
    png = gfx::ReadPng(shot2, &err);
    ASSERT_TRUE(png) << err;
    EXPECT_EQ(lqtest::CountValue(*png, lqtest::Corners(L + 24, T + 16, L + 154, T + 26), RED), 0);
    EXPECT_EQ(int(png->Get(L + 24, T + 28)), RED);
    EXPECT_EQ(int(png->Get(L + 154, T + 38)), RED);
    // Closed: nothing remains.
    EXPECT_TRUE(lqtest::AllValue(s.screen(), lqtest::Corners(0, 0, 639, 349), BLACK));
}

TEST(KbGraphMenu, PagingPromptsShowWhereThereIsAPage) {
    Numbers twenty(20);
    const lqtest::TempDir dir("lq_8kit_page");
    const std::string first = dir.File("page1.png"), middle = dir.File("page2.png");
    Session s("screenshot " + first + "\nkey PgDn\nscreenshot " + middle + "\nkey Esc\n");
    const int L = 80, T = 210;  // 10·DX, 15·DY_ as the file menu opens
    EXPECT_EQ(lq_8::graphmenu("*.dat", twenty.list.data(), L, T, 1, 8), 0);
    // Width: (2 + 4)·8 = 48, the prompts make it 116; height 8·12 + 24 = 120.
    const int W = 116, H = 120, P = 40;
    std::string err;
    auto b = gfx::ReadPng(first, &err);
    ASSERT_TRUE(b) << err;
    const int lbox = W / 2 - 5 * P / 4, lend = W / 2 - P / 4;  // 8 .. 48
    const int rbox = W / 2 + P / 4, rend = W / 2 + 5 * P / 4;  // 68 .. 108
    // First page: the left box shows only the frame lines, the right one "↓PgDn".
    EXPECT_TRUE(
        lqtest::AllValue(*b, lqtest::Corners(L + lbox, T + H - 4, L + lend, T + H - 4), BLUE));
    EXPECT_EQ(
        lqtest::CountValue(*b, lqtest::Corners(L + lbox, T + H - 8, L + lend, T + H - 7), BLUE), 0);
    EXPECT_GT(
        lqtest::CountValue(*b, lqtest::Corners(L + rbox, T + H - 8, L + rend, T + H - 1), BLUE),
        30);
    EXPECT_EQ(int(b->Get(L + rend, T + H - 4)), CYAN);  // the frame is cut there
    // The middle page: both prompts.
    b = gfx::ReadPng(middle, &err);
    ASSERT_TRUE(b) << err;
    EXPECT_GT(
        lqtest::CountValue(*b, lqtest::Corners(L + lbox, T + H - 8, L + lend, T + H - 1), BLUE),
        30);
    EXPECT_GT(
        lqtest::CountValue(*b, lqtest::Corners(L + rbox, T + H - 8, L + rend, T + H - 1), BLUE),
        30);
}

}  // namespace
