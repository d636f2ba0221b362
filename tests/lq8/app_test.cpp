// End-to-end runs of lq8: scripted headless sessions whose screenshots are
// checked where the windows place their texts and plots.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/lq8/app_harness.h"
#include "tests/lq8/signal_fixture.h"
#include "tests/support/palette.h"
#include "tests/support/pixels.h"
#include "tests/support/script.h"
#include "tests/support/text_find.h"

namespace {

using lq8test::FindLayout;
using lq8test::Layout;
using lq8test::RunLq8;
using lq8test::Shot;
using lqtest::FindText;
using lqtest::rgb::kBlack;
using lqtest::rgb::kRed;

using lqtest::Fill;
using lqtest::Lines;
using lqtest::Type;

std::string Point(const char* action, gfx::Point p) {
    return std::string(action) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
}

const gfx::Rect kScreen{0, 0, 4096, 4096};

// Clicks the caption of a dialog placed at (x, y) dialog units in the main
// window's client area (2 pixels a unit), so that it is active again after a
// message box without an owner has closed; the focus returns to its field.
std::string DialogCaption(const Layout& l, int x, int y) {
    return "click " + std::to_string(l.left + 2 * x + 40) + " " +
           std::to_string(l.top + 2 * y + 12);
}

// Clicks the main window's caption: after a message box without an owner
// has closed, no window is active until the user clicks one.
std::string MainCaption(const Layout& l) {
    return "click " + std::to_string(l.left + 300) + " " + std::to_string(l.top - 33);
}

// The main window's menu bar commands, by the keyboard (F10 and the arrows).
void BarCommand(Lines& s, int pos) {
    s.push_back("key F10");
    for (int i = 0; i < pos; ++i) s.push_back("key Right");
    s.push_back("key Enter");
}

// "Закрыть" of the modelling window, which lies over the main window's menu.
void CloseModelling(Lines& s) {
    BarCommand(s, 2);
}

// The layout of the main window, from a run that only looks at it.
Layout StartLayout() {
    static std::optional<Layout> layout;
    if (!layout) {
        auto run = RunLq8("layout", {"screenshot start.png", "key Esc"});
        layout = FindLayout(Shot(run, "start.png"));
    }
    return layout.value_or(Layout{});
}

TEST(Lq8App, StartsWithTheEmptyTableAndEndsOnEsc) {
    auto run = RunLq8("start", {"screenshot start.png", "key Esc"});
    EXPECT_EQ(run.status, 0) << run.err;
    const gfx::Bitmap shot = Shot(run, "start.png");
    ASSERT_FALSE(shot.empty());
    auto l = FindLayout(shot);
    ASSERT_TRUE(l.has_value()) << "no picture strip";
    EXPECT_GE(l->width, 600);
    EXPECT_GE(l->height, 400);
    EXPECT_TRUE(FindText(shot, "Законы распределения", kBlack,
                         {l->left, l->top + 100, l->left + l->width, l->top + 122}));
    for (int k = 0; k < 5; ++k) {
        const gfx::Rgb c = k == 0 ? kRed : kBlack;  // the current row is red
        EXPECT_TRUE(FindText(shot, std::to_string(k + 1), c, l->NumberRect(k))) << k;
        EXPECT_TRUE(FindText(shot, "Пусто", c, l->NameRect(k))) << k;
        // An empty row has no graph: no grid, no curve.
        const gfx::Rect g = l->GraphRect(k);
        EXPECT_EQ(lqtest::CountColour(shot, g, 0x0000FF), 0) << k;
        EXPECT_EQ(lqtest::CountColour(shot, g, kRed), 0) << k;
    }
    // No popup is shown: no caption but the main window's.
    EXPECT_TRUE(FindText(shot, "LQ-8", 0xFFFFFF, {0, 0, shot.width(), l->top}));
    EXPECT_FALSE(FindText(shot, "Моделирование", 0xFFFFFF, kScreen));
    EXPECT_FALSE(FindText(shot, "Теоретическая сумма", kBlack, kScreen));
    EXPECT_FALSE(FindText(shot, "Теоретическая сумма", 0xFFFFFF, kScreen));
}

// The longest run of horizontally adjacent pixels of a colour in a region,
// and its row.
int LongestRow(const gfx::Bitmap& b, gfx::Rgb c, const gfx::Rect& region, int* atY = nullptr) {
    const gfx::Rect r = region.Intersect(b.bounds());
    int best = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        int run = 0;
        for (int x = r.left; x < r.right; ++x) {
            run = b.ColorAt(x, y) == c ? run + 1 : 0;
            if (run > best) {
                best = run;
                if (atY) *atY = y;
            }
        }
    }
    return best;
}

struct LawCase {
    const char* item;  // menu item
    std::vector<std::string> bad, good;
    const char* name;  // in the table
    const char* line;  // the parameter line
};

const LawCase kLaws[] = {
    {"Равномерный", {"1", "1"}, {"2", "4"}, "Равномерный закон", "Мин.=2.000000   Макс.=4.000000"},
    {"Нормальный", {"1e39", "1"}, {"0", "-1"}, "Нормальный закон", "M=0.000000   6=-1.000000"},
    {"Экспоненциальный", {"0"}, {"0.5"}, "Экспоненциальный закон", "b=0.500000"},
    {"Арксинуса",
     {"1", "0", "0"},
     {"1", "2", "3"},
     "Закон арксинуса",
     "f=1.000000   Um=2.000000   Oo=3.000000"},
    {"Пуассона", {"0"}, {"3"}, "Закон Пуассона", "Л=3.000000"},
    {"Вейбула", {"1", "0"}, {"1", "2"}, "Закон Вейбула", "b=1.000000   c=2.000000"},
    {"Синхронный телеграфный",
     {"1", "1.01", "4"},
     {"1", "0.5", "16"},
     "Синхронный телеграфный",
     "U=1.000000   P=0.500000   N=16.000000"},
    {"Фототелеграфный",
     {"-1", "5"},
     {"1", "5"},
     "Фототелеграфный сигнал",
     "U=1.000000   K=5.000000"},
};

TEST(Lq8App, EveryLawKindRefusesAndAcceptsItsParameters) {
    const Layout l = StartLayout();
    Lines s;
    for (size_t i = 0; i < std::size(kLaws); ++i) {
        s.push_back(std::string("menu Закон/Добавить.../") + kLaws[i].item);
        Fill(s, kLaws[i].bad);
        s.push_back("screenshot refused" + std::to_string(i) + ".png");
        s.push_back("key Enter");  // closes the message
        s.push_back(DialogCaption(l, 40, 30));
        // The focus is back in the last field; past "OK" to the first.
        s.push_back("key Tab");
        s.push_back("key Tab");
        Fill(s, kLaws[i].good);
        if (i == 2) s.push_back("screenshot three.png");
    }
    // The eighth law was scrolled into view; a page up shows the first five.
    s.push_back("screenshot eighth.png");
    s.push_back(Point("click", {l.left + l.width - 10, l.top + 145}));
    s.push_back("screenshot top.png");
    s.push_back(Point("click", {l.left + l.width - 10, l.top + l.height - 30}));  // page down
    s.push_back("screenshot bottom.png");
    s.push_back("key Esc");
    auto run = RunLq8("laws", s);
    EXPECT_EQ(run.status, 0) << run.err;

    for (size_t i = 0; i < std::size(kLaws); ++i) {
        const gfx::Bitmap refused = Shot(run, "refused" + std::to_string(i) + ".png");
        EXPECT_TRUE(FindText(refused, "Некорректно заданы параметры", kBlack, kScreen))
            << kLaws[i].item;
    }
    // After the third law: its row is current and the only one of rows 1-3
    // whose graph has x labels.
    const gfx::Bitmap three = Shot(run, "three.png");
    EXPECT_TRUE(FindText(three, "3", kRed, l.NumberRect(2)));
    EXPECT_TRUE(FindText(three, "Экспоненциальный закон", kRed, l.NameRect(2)));
    EXPECT_TRUE(FindText(three, "Равномерный закон", kBlack, l.NameRect(0)));
    EXPECT_TRUE(FindText(three, "E0", kBlack, l.GraphRect(2)));
    EXPECT_FALSE(FindText(three, "E0", kBlack, l.GraphRect(0)));
    EXPECT_FALSE(FindText(three, "E1", kBlack, l.GraphRect(0)));

    const gfx::Bitmap eighth = Shot(run, "eighth.png");
    EXPECT_TRUE(FindText(eighth, "4", kBlack, l.NumberRect(0)));
    EXPECT_TRUE(FindText(eighth, "8", kRed, l.NumberRect(4)));
    EXPECT_TRUE(FindText(eighth, kLaws[7].line, kRed, l.NameRect(4)));
    const gfx::Bitmap top = Shot(run, "top.png");
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(FindText(top, kLaws[k].name, kBlack, l.NameRect(k))) << k;
        EXPECT_TRUE(FindText(top, kLaws[k].line, kBlack, l.NameRect(k))) << k;
        // Every row with a law shows its density: the blue dotted grid and red.
        EXPECT_GT(lqtest::CountColour(top, l.GraphRect(k), 0x0000FF), 50) << k;
        EXPECT_GT(lqtest::CountColour(top, l.GraphRect(k), kRed), 10) << k;
    }
    // The Poisson law (row 5) is drawn as stems: no red run along a row; the
    // uniform law (row 1) as a curve along its zero line.
    EXPECT_LE(LongestRow(top, kRed, l.GraphRect(4)), 3);
    EXPECT_GE(LongestRow(top, kRed, l.GraphRect(0)), 20);
    const gfx::Bitmap bottom = Shot(run, "bottom.png");
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(
            FindText(bottom, std::to_string(k + 6), k == 2 ? kRed : kBlack, l.NumberRect(k)))
            << k;
    EXPECT_TRUE(FindText(bottom, kLaws[5].name, kBlack, l.NameRect(0)));
    EXPECT_TRUE(FindText(bottom, kLaws[7].line, kRed, l.NameRect(2)));
    EXPECT_TRUE(FindText(bottom, "Пусто", kBlack, l.NameRect(3)));
}

// A value once accepted is accepted again untouched: 34028e34 (3.4028e38) is
// shown as it was typed, not as a text that reads as infinity, and "OK" on
// the reopened dialog keeps it. The Poisson law takes 103.97, not 103.98.
TEST(Lq8App, LawDialogsKeepTheLargestValuesAndThePoissonBound) {
    const Layout l = StartLayout();
    Lines s;
    s.push_back("menu Закон/Добавить.../Равномерный");
    Fill(s, {"0", "34028e34"});
    s.push_back("menu Закон/Изменить");
    s.push_back("screenshot reopened.png");
    s.push_back("key Enter");
    s.push_back("screenshot kept.png");
    s.push_back("menu Закон/Добавить.../Пуассона");
    Fill(s, {"103.98"});
    s.push_back("screenshot refused.png");
    s.push_back("key Enter");
    s.push_back(DialogCaption(l, 40, 30));
    Fill(s, {"103.97"});
    s.push_back("screenshot accepted.png");
    s.push_back("key Esc");
    auto run = RunLq8("bounds", s);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(FindText(Shot(run, "reopened.png"), "34028e34", kBlack, kScreen));
    const gfx::Bitmap kept = Shot(run, "kept.png");
    EXPECT_FALSE(FindText(kept, "Некорректно заданы параметры", kBlack, kScreen));
    EXPECT_TRUE(FindText(kept, "Равномерный закон", kRed, l.NameRect(0)));
    EXPECT_TRUE(
        FindText(Shot(run, "refused.png"), "Некорректно заданы параметры", kBlack, kScreen));
    const gfx::Bitmap accepted = Shot(run, "accepted.png");
    EXPECT_TRUE(FindText(accepted, "Закон Пуассона", kRed, l.NameRect(1)));
    EXPECT_TRUE(FindText(accepted, "Л=103.970001", kRed, l.NameRect(1)));
}

TEST(Lq8App, TableKeysMoveTheCurrentLawAndScroll) {
    const Layout l = StartLayout();
    Lines s;
    for (int i = 0; i < 7; ++i) {
        s.push_back("menu Закон/Добавить.../Равномерный");
        Fill(s, {std::to_string(-i - 1), "1"});
    }
    // After each key: the first position shown and the current one.
    struct Step {
        const char* key;
        int first, current;
    };
    const Step steps[] = {{"", 2, 6},     {"Home", 0, 0}, {"End", 2, 6},  {"Up", 2, 5},
                          {"PgUp", 0, 0}, {"Up", 0, 0},   {"Down", 0, 1}, {"PgDn", 2, 6},
                          {"Down", 2, 6}, {"Up", 2, 5},   {"Up", 2, 4},   {"Up", 2, 3},
                          {"Up", 2, 2},   {"Up", 1, 1}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        if (*steps[i].key) s.push_back(std::string("key ") + steps[i].key);
        s.push_back("screenshot step" + std::to_string(i) + ".png");
    }
    // Enter edits the current law (the second): its dialog, new bounds.
    s.push_back("key Enter");
    Fill(s, {"-5", "5"});
    s.push_back("screenshot edited.png");
    s.push_back("key Esc");
    auto run = RunLq8("table_keys", s);
    EXPECT_EQ(run.status, 0) << run.err;
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(std::string("after ") + steps[i].key + " " + std::to_string(i));
        const gfx::Bitmap shot = Shot(run, "step" + std::to_string(i) + ".png");
        const int first = steps[i].first, row = steps[i].current - first;
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(FindText(shot, std::to_string(first + k + 1), k == row ? kRed : kBlack,
                                 l.NumberRect(k)))
                << k;
        const std::string bounds =
            "Мин.=-" + std::to_string(steps[i].current + 1) + ".000000   Макс.=1.000000";
        EXPECT_TRUE(FindText(shot, bounds, kRed, l.NameRect(row)));
    }
    const gfx::Bitmap edited = Shot(run, "edited.png");
    EXPECT_TRUE(FindText(edited, "Мин.=-5.000000   Макс.=5.000000", kRed, l.NameRect(0)));
    EXPECT_TRUE(FindText(edited, "Мин.=-3.000000   Макс.=1.000000", kBlack, l.NameRect(1)));
}

TEST(Lq8App, TheEleventhLawIsRefused) {
    const Layout l = StartLayout();
    Lines s;
    for (int i = 0; i < 10; ++i) {
        s.push_back("menu Закон/Добавить.../Фототелеграфный");
        s.push_back("key Enter");  // U = 0 and K = 0 are accepted
    }
    s.push_back("menu Закон/Добавить.../Равномерный");
    s.push_back("screenshot full.png");
    s.push_back("key Enter");
    s.push_back(MainCaption(l));
    s.push_back("screenshot after.png");
    s.push_back("key Esc");
    auto run = RunLq8("eleventh", s);
    EXPECT_EQ(run.status, 0) << run.err;
    const gfx::Bitmap full = Shot(run, "full.png");
    EXPECT_TRUE(FindText(full, "Таблица законов полностью заполнена", kBlack, kScreen));
    EXPECT_TRUE(FindText(full, "Ошибка", 0xFFFFFF, kScreen) ||
                FindText(full, "Ошибка", kBlack, kScreen));
    // No law dialog opened.
    EXPECT_FALSE(
        FindText(Shot(run, "after.png"), "Равномерный закон распределения", 0xFFFFFF, kScreen));
}

TEST(Lq8App, DoubleClicksEditAndDelete) {
    const Layout l = StartLayout();
    Lines s;
    s.push_back("menu Закон/Добавить.../Равномерный");
    Fill(s, {"2", "4"});
    s.push_back("menu Закон/Добавить.../Нормальный");
    Fill(s, {"0", "1"});
    s.push_back(Point("dclick", l.NameCell(0)));
    s.push_back("screenshot edit.png");
    Fill(s, {"1", "2"});
    s.push_back("screenshot edited.png");
    s.push_back(Point("rdclick", l.GraphCell(0)));
    s.push_back("screenshot deleted.png");
    s.push_back(Point("dclick", l.NameCell(3)));  // an empty row: selected, no dialog
    s.push_back("screenshot empty.png");
    s.push_back("key Esc");
    auto run = RunLq8("dclick", s);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(FindText(Shot(run, "edit.png"), "Минимальное значение   =", kBlack, kScreen));
    const gfx::Bitmap edited = Shot(run, "edited.png");
    EXPECT_TRUE(FindText(edited, "Мин.=1.000000   Макс.=2.000000", kRed, l.NameRect(0)));
    EXPECT_TRUE(FindText(edited, "Нормальный закон", kBlack, l.NameRect(1)));
    const gfx::Bitmap deleted = Shot(run, "deleted.png");
    EXPECT_TRUE(FindText(deleted, "Нормальный закон", kRed, l.NameRect(0)));
    EXPECT_TRUE(FindText(deleted, "Пусто", kBlack, l.NameRect(1)));
    const gfx::Bitmap empty = Shot(run, "empty.png");
    EXPECT_TRUE(FindText(empty, "Пусто", kRed, l.NameRect(3)));
    EXPECT_TRUE(FindText(empty, "4", kRed, l.NumberRect(3)));
}

TEST(Lq8App, ParametersDialogRefusesInOrderAndClearsTheRealisation) {
    const Layout l = StartLayout();
    Lines s;
    s.push_back("menu Закон/Добавить.../Равномерный");
    Fill(s, {"-1", "1"});
    s.push_back("menu Моделирование/Моделирование");
    CloseModelling(s);
    BarCommand(s, 4);  // "Параметры"
    s.push_back("screenshot dialog.png");
    const char* texts[] = {"Некорректно задан масштаб Н.Э.", "Некорректно задан масштаб cигнала",
                           "Некорректно задан масштаб теоретических законов",
                           "Некорректно задано число точек для гистограммы"};
    // Each group sets fields and confirms; a refused value stays until mended.
    using Group = std::vector<std::pair<const char*, const char*>>;
    const std::vector<Group> groups = {
        {{"115", "-5"}},                   // Umin = Umax
        {{"115", "5"}, {"111", "-1"}},     // Ta < 0
        {{"111", "20"}, {"116", "10"}},    // min = max
        {{"116", "-10"}, {"109", "129"}},  // NN = 129
        {{"109", "3"}},                    // accepted
    };
    for (size_t i = 0; i < groups.size(); ++i) {
        for (const auto& [field, value] : groups[i]) {
            s.push_back(std::string("control ") + field + " click");
            s.push_back("key Home");
            s.push_back("key Shift+End");
            s.push_back(std::string("text \"") + value + "\"");
        }
        s.push_back("control 108 click");
        if (i + 1 < groups.size()) {
            s.push_back("screenshot refused" + std::to_string(i) + ".png");
            s.push_back("key Enter");
            s.push_back(DialogCaption(l, 30, 20));
        }
    }
    s.push_back("screenshot accepted.png");
    s.push_back("menu Моделирование/Пред. результат");
    s.push_back("screenshot cleared.png");
    s.push_back("key Enter");
    s.push_back(MainCaption(l));
    s.push_back("key Esc");
    auto run = RunLq8("params", s);
    EXPECT_EQ(run.status, 0) << run.err;
    const gfx::Bitmap dialog = Shot(run, "dialog.png");
    EXPECT_TRUE(FindText(dialog, "Параметры моделирования", 0xFFFFFF, kScreen));
    for (const char* label :
         {"Кол-во точек в сигнале", "1024", "Ta =", "Umin=", "Umax=", "10.000", "-5.000"})
        EXPECT_TRUE(FindText(dialog, label, kBlack, kScreen)) << label;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(
            FindText(Shot(run, "refused" + std::to_string(i) + ".png"), texts[i], kBlack, kScreen))
            << i;
    EXPECT_FALSE(FindText(Shot(run, "accepted.png"), "Параметры моделирования", 0xFFFFFF, kScreen));
    EXPECT_TRUE(
        FindText(Shot(run, "cleared.png"), "Не было произведено моделирование", kBlack, kScreen));
}

TEST(Lq8App, TheoreticalSumOfOneUniformLawIsARectangle) {
    const Layout l = StartLayout();
    Lines s;
    s.push_back("menu Закон/Теорет. сумма");
    s.push_back("screenshot none.png");
    s.push_back("key Enter");
    s.push_back(MainCaption(l));
    s.push_back("menu Закон/Добавить.../Равномерный");
    Fill(s, {"-1", "1"});
    s.push_back("menu Закон/Теорет. сумма");
    s.push_back("screenshot sum.png");
    s.push_back("key Esc");
    auto run = RunLq8("teorsum", s);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(
        FindText(Shot(run, "none.png"), "Отсутствуют теоретические законы", kBlack, kScreen));
    const gfx::Bitmap sum = Shot(run, "sum.png");
    const auto caption = FindText(sum, "Теоретическая сумма", 0xFFFFFF, kScreen);
    ASSERT_TRUE(caption.has_value());
    // The window, 400 x 300 pixels around its caption.
    const gfx::Rect window{caption->x - 150, caption->y, caption->x + 250, caption->y + 290};
    // The x axis -10 ... 10 spans about 330 pixels: the zero line outside
    // -1 ... 1 is the longest red row, the top of the rectangle (about 33
    // pixels) the longest above it.
    int zero = 0;
    EXPECT_GT(LongestRow(sum, kRed, window, &zero), 100);
    const int top = LongestRow(sum, kRed, {window.left, window.top, window.right, zero - 5});
    EXPECT_GE(top, 28);
    EXPECT_LE(top, 38);
}

using lq8test::WriteSignal;

TEST(Lq8App, OpeningSignalFiles) {
    const Layout l = StartLayout();
    // The files lie in the program's working folder, where the dialog opens.
    Lines s;
    s.push_back("menu Файл/Открыть...");
    s.push_back("key Esc");  // cancel
    s.push_back("screenshot cancelled.png");
    s.push_back("key Enter");
    s.push_back(MainCaption(l));
    s.push_back("menu Файл/Открыть...");
    s.push_back("text \"wrong.sig\"");
    s.push_back("key Enter");
    s.push_back("screenshot wrong.png");
    s.push_back("key Enter");
    s.push_back(MainCaption(l));
    s.push_back("menu Файл/Открыть...");
    s.push_back("text \"good.sig\"");
    s.push_back("key Enter");
    s.push_back("screenshot opened.png");
    s.push_back("menu Закон/Добавить.../Равномерный");  // refused silently
    s.push_back("screenshot refused.png");
    s.push_back("key Esc");
    // Write the fixtures where the run will look for them.
    auto prepare = [](const std::string& dir) {
        WriteSignal(dir + "/good.sig", "LQ-8 Signal.", 128);
        WriteSignal(dir + "/wrong.sig", "LQ-8 signal.", 128);
    };
    auto run = RunLq8("open", s, prepare);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(FindText(Shot(run, "cancelled.png"), "Отказ от открытия файла", kBlack, kScreen));
    EXPECT_TRUE(FindText(Shot(run, "wrong.png"), "Файл не содержит сигнала", kBlack, kScreen));
    const gfx::Bitmap opened = Shot(run, "opened.png");
    EXPECT_TRUE(FindText(opened, "Процесс из файла", kBlack, l.NameRect(0)));
    EXPECT_EQ(lqtest::CountColour(opened, l.GraphRect(0), kRed), 0);
    // Row 2 is current after the file's entry.
    EXPECT_TRUE(FindText(opened, "Пусто", kRed, l.NameRect(1)));
    EXPECT_FALSE(
        FindText(Shot(run, "refused.png"), "Равномерный закон распределения", 0xFFFFFF, kScreen));
}

TEST(Lq8App, EscEndsTheProgramFromTheModellingWindow) {
    const Layout l = StartLayout();
    Lines s;
    s.push_back("menu Моделирование/Моделирование");
    s.push_back("screenshot nolaws.png");
    s.push_back("key Enter");
    s.push_back(MainCaption(l));
    s.push_back("menu Закон/Добавить.../Нормальный");
    Fill(s, {"0", "1"});
    s.push_back("menu Моделирование/Моделирование");
    s.push_back("screenshot modelled.png");
    s.push_back("key Esc");
    auto run = RunLq8("esc", s);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(
        FindText(Shot(run, "nolaws.png"), "Не заданы функции распределения", kBlack, kScreen));
    EXPECT_TRUE(FindText(Shot(run, "modelled.png"), "Моделирование", 0xFFFFFF, kScreen) ||
                FindText(Shot(run, "modelled.png"), "Моделирование", kBlack, kScreen));
}

TEST(Lq8App, AboutDialogShowsItsPicture) {
    auto run = RunLq8("about", {"menu Помощь/О программе", "screenshot about.png", "key Enter",
                                "screenshot closed.png", "key Esc"});
    EXPECT_EQ(run.status, 0) << run.err;
    const gfx::Bitmap about = Shot(run, "about.png");
    EXPECT_TRUE(FindText(about, "О программе", 0xFFFFFF, kScreen));
    EXPECT_TRUE(FindText(about, "ZUR-практикум: LQ-8", kBlack, kScreen));
    EXPECT_TRUE(FindText(about, "\"Исследование случайных процессов\"", kBlack, kScreen));
    EXPECT_TRUE(FindText(about, "Лабораторная работа LQ-8", kBlack, kScreen));  // the credits
    // The colour picture: its red realisation, magenta bars and green density.
    EXPECT_GT(lqtest::CountColour(about, kScreen, 0xFF00FF), 300);
    EXPECT_GT(lqtest::CountColour(about, kScreen, 0x008000), 100);
    EXPECT_FALSE(FindText(Shot(run, "closed.png"), "О программе", 0xFFFFFF, kScreen));
}

// The plotting windows dragged over each other and the modelling window, as
// the user moves them: every painting they would copy from what they kept is
// checked against drawing it anew (LQ_DRAW_ANEW=check ends the program on a
// difference), and the screens are those of a run that keeps paintings.
TEST(Lq8App, PlotsKeptWhileWindowsMoveShowTheirDrawing) {
    Lines s;
    s.push_back("menu Закон/Добавить.../Нормальный");
    Fill(s, {"0", "0.5"});
    s.push_back("menu @\"LQ-8\" Моделирование/Моделирование");
    s.push_back("menu @\"LQ-8\" Преобразования/Фильтрация/ППФ");
    const char* drags[] = {
        "drag 400 248 300 150", "drag 300 150 600 400", "menu @\"Моделирование\" Спектр амплитуд",
        "drag 400 248 200 300", "drag 200 300 500 100", "drag 500 100 700 500",
        "drag 700 500 80 100"};
    int shot = 0;
    for (const char* d : drags) {
        s.push_back(d);
        s.push_back("screenshot " + std::to_string(++shot) + ".png");
    }
    s.push_back("key Esc");
    const auto kept = RunLq8("moves_kept", s);
    setenv("LQ_DRAW_ANEW", "check", 1);
    const auto checked = RunLq8("moves_checked", s);
    unsetenv("LQ_DRAW_ANEW");
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(checked.status, 0) << checked.err;
    for (int k = 1; k <= shot; ++k) {
        const std::string name = std::to_string(k) + ".png";
        const gfx::Bitmap a = Shot(kept, name), b = Shot(checked, name);
        ASSERT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == b) << name;
    }
}

}  // namespace
