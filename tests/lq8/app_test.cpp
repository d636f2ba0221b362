// End-to-end runs of lq8: scripted headless sessions whose screenshots are
// checked where the windows place their texts and plots.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/lq8/app_harness.h"

namespace {

using lq8test::FindLayout;
using lq8test::FindText;
using lq8test::Layout;
using lq8test::RunLq8;
using lq8test::Shot;

constexpr gfx::Rgb kRed = 0xFF0000, kBlack = 0x000000;

using Lines = std::vector<std::string>;

// Replaces the text of the focused field.
void Type(Lines& s, const std::string& value) {
    s.push_back("key Home");
    s.push_back("key Shift+End");
    s.push_back("text \"" + value + "\"");
}

// Fills the fields of a dialog in Tab order and presses Enter.
void Fill(Lines& s, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) s.push_back("key Tab");
        Type(s, values[i]);
    }
    s.push_back("key Enter");
}

std::string Point(const char* action, gfx::Point p) {
    return std::string(action) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
}

const gfx::Rect kScreen{0, 0, 4096, 4096};

// The layout of the main window, from a run that only looks at it.
Layout StartLayout() {
    static std::optional<Layout> layout;
    if (!layout) {
        auto run = RunLq8("layout", {"screenshot start.png", "key Esc"});
        layout = FindLayout(Shot(run, "start.png"));
    }
    return layout.value_or(Layout{});
}

TEST(App, StartsWithTheEmptyTableAndEndsOnEsc) {
    auto run = RunLq8("start", {"screenshot start.png", "key Esc"});
    EXPECT_EQ(run.status, 0) << run.err;
    const gfx::Bitmap shot = Shot(run, "start.png");
    ASSERT_FALSE(shot.empty());
    auto l = FindLayout(shot);
    ASSERT_TRUE(l.has_value()) << "no picture strip";
    EXPECT_GE(l->width, 600);
    EXPECT_GE(l->height, 400);
    EXPECT_TRUE(FindText(shot, "Законы распределения", kBlack, {l->left, l->top + 100, l->left + l->width, l->top + 122}));
    for (int k = 0; k < 5; ++k) {
        const gfx::Rgb c = k == 0 ? kRed : kBlack;  // the current row is red
        EXPECT_TRUE(FindText(shot, std::to_string(k + 1), c, l->NumberRect(k))) << k;
        EXPECT_TRUE(FindText(shot, "Пусто", c, l->NameRect(k))) << k;
        // An empty row has no graph: no grid, no curve.
        const gfx::Rect g = l->GraphRect(k);
        EXPECT_EQ(lq8test::CountColour(shot, 0x0000FF, g), 0) << k;
        EXPECT_EQ(lq8test::CountColour(shot, kRed, g), 0) << k;
    }
    // No popup is shown.
    EXPECT_FALSE(FindText(shot, "Моделирование", kBlack, {0, 0, shot.width(), l->top}));
    EXPECT_FALSE(FindText(shot, "Теоретическая сумма", kBlack, kScreen));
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
    {"Арксинуса", {"1", "0", "0"}, {"1", "2", "3"}, "Закон арксинуса", "f=1.000000   Um=2.000000   Oo=3.000000"},
    {"Пуассона", {"0"}, {"3"}, "Закон Пуассона", "Л=3.000000"},
    {"Вейбула", {"1", "0"}, {"1", "2"}, "Закон Вейбула", "b=1.000000   c=2.000000"},
    {"Синхронный телеграфный", {"1", "1.01", "4"}, {"1", "0.5", "16"}, "Синхронный телеграфный",
     "U=1.000000   P=0.500000   N=16.000000"},
    {"Фототелеграфный", {"-1", "5"}, {"1", "5"}, "Фототелеграфный сигнал", "U=1.000000   K=5.000000"},
};

TEST(App, EveryLawKindRefusesAndAcceptsItsParameters) {
    const Layout l = StartLayout();
    Lines s;
    for (size_t i = 0; i < std::size(kLaws); ++i) {
        s.push_back(std::string("menu Закон/Добавить.../") + kLaws[i].item);
        Fill(s, kLaws[i].bad);
        s.push_back("screenshot refused" + std::to_string(i) + ".png");
        s.push_back("key Enter");  // closes the message
        // The focus is back in the last field; past "OK" to the first.
        s.push_back("key Tab");
        s.push_back("key Tab");
        Fill(s, kLaws[i].good);
        if (i == 2) s.push_back("screenshot three.png");
    }
    s.push_back("screenshot top.png");
    s.push_back(Point("click", {l.left + l.width - 10, l.top + l.height - 30}));  // page down
    s.push_back("screenshot bottom.png");
    s.push_back("key Esc");
    auto run = RunLq8("laws", s);
    EXPECT_EQ(run.status, 0) << run.err;

    for (size_t i = 0; i < std::size(kLaws); ++i) {
        const gfx::Bitmap refused = Shot(run, "refused" + std::to_string(i) + ".png");
        EXPECT_TRUE(FindText(refused, "Некорректно заданы параметры", kBlack, kScreen)) << kLaws[i].item;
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

    const gfx::Bitmap top = Shot(run, "top.png");
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(FindText(top, kLaws[k].name, kBlack, l.NameRect(k))) << k;
        EXPECT_TRUE(FindText(top, kLaws[k].line, kBlack, l.NameRect(k))) << k;
        // Every row with a law shows its density: the blue dotted grid and red.
        EXPECT_GT(lq8test::CountColour(top, 0x0000FF, l.GraphRect(k)), 50) << k;
        EXPECT_GT(lq8test::CountColour(top, kRed, l.GraphRect(k)), 10) << k;
    }
    const gfx::Bitmap bottom = Shot(run, "bottom.png");
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(FindText(bottom, std::to_string(k + 6), k == 2 ? kRed : kBlack, l.NumberRect(k))) << k;
    EXPECT_TRUE(FindText(bottom, kLaws[5].name, kBlack, l.NameRect(0)));
    EXPECT_TRUE(FindText(bottom, kLaws[7].line, kRed, l.NameRect(2)));
    EXPECT_TRUE(FindText(bottom, "Пусто", kBlack, l.NameRect(3)));
}

TEST(App, TheEleventhLawIsRefused) {
    Lines s;
    for (int i = 0; i < 10; ++i) {
        s.push_back("menu Закон/Добавить.../Фототелеграфный");
        s.push_back("key Enter");  // U = 0 and K = 0 are accepted
    }
    s.push_back("menu Закон/Добавить.../Равномерный");
    s.push_back("screenshot full.png");
    s.push_back("key Enter");
    s.push_back("screenshot after.png");
    s.push_back("key Esc");
    auto run = RunLq8("eleventh", s);
    EXPECT_EQ(run.status, 0) << run.err;
    const gfx::Bitmap full = Shot(run, "full.png");
    EXPECT_TRUE(FindText(full, "Таблица законов полностью заполнена", kBlack, kScreen));
    EXPECT_TRUE(FindText(full, "Ошибка", 0xFFFFFF, kScreen) || FindText(full, "Ошибка", kBlack, kScreen));
    // No law dialog opened.
    EXPECT_FALSE(FindText(Shot(run, "after.png"), "Равномерный закон распределения", 0xFFFFFF, kScreen));
}

TEST(App, DoubleClicksEditAndDelete) {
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

TEST(App, ParametersDialogRefusesInOrderAndClearsTheRealisation) {
    Lines s;
    s.push_back("menu Закон/Добавить.../Равномерный");
    Fill(s, {"-1", "1"});
    s.push_back("menu Моделирование/Моделирование");
    s.push_back("menu @\"LQ-8\" Параметры");
    // Tab order: point counts, histogram points, Ta, min, max, Umin, Umax.
    const char* texts[] = {"Некорректно задан масштаб Н.Э.", "Некорректно задан масштаб cигнала",
                           "Некорректно задан масштаб теоретических законов",
                           "Некорректно задано число точек для гистограммы",
                           "Некорректно задано число точек для гистограммы"};
    const std::vector<std::string> fields[] = {
        {"64", "10", "-10", "10", "1", "1"},   // Umin = Umax
        {"64", "0", "-10", "10", "-5", "5"},   // Ta = 0
        {"64", "10", "3", "3", "-5", "5"},     // min = max
        {"2", "10", "-10", "10", "-5", "5"},   // NN = 2
        {"129", "10", "-10", "10", "-5", "5"}, // NN = 129
    };
    for (int i = 0; i < 5; ++i) {
        s.push_back("key Tab");  // from the radio buttons to the first field
        Fill(s, fields[i]);
        s.push_back("screenshot refused" + std::to_string(i) + ".png");
        s.push_back("key Enter");
        // Back to the radio buttons: Shift+Tab through the six fields.
        for (int k = 0; k < 6; ++k) s.push_back("key Shift+Tab");
    }
    s.push_back("key Tab");
    Fill(s, {"3", "20", "-10", "10", "-5", "5"});
    s.push_back("menu @\"LQ-8\" Моделирование/Пред. результат");
    s.push_back("screenshot cleared.png");
    s.push_back("key Enter");
    s.push_back("key Esc");
    auto run = RunLq8("params", s);
    EXPECT_EQ(run.status, 0) << run.err;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(FindText(Shot(run, "refused" + std::to_string(i) + ".png"), texts[i], kBlack, kScreen)) << i;
    EXPECT_TRUE(FindText(Shot(run, "cleared.png"), "Не было произведено моделирование", kBlack, kScreen));
}

// The longest run of horizontally adjacent pixels of a colour.
int LongestRow(const gfx::Bitmap& b, gfx::Rgb c, int* atY = nullptr) {
    int best = 0;
    for (int y = 0; y < b.height(); ++y) {
        int run = 0;
        for (int x = 0; x < b.width(); ++x) {
            run = b.ColorAt(x, y) == c ? run + 1 : 0;
            if (run > best) {
                best = run;
                if (atY) *atY = y;
            }
        }
    }
    return best;
}

TEST(App, TheoreticalSumOfOneUniformLawIsARectangle) {
    Lines s;
    s.push_back("menu Закон/Теорет. сумма");
    s.push_back("screenshot none.png");
    s.push_back("key Enter");
    s.push_back("menu Закон/Добавить.../Равномерный");
    Fill(s, {"-1", "1"});
    s.push_back("menu Закон/Теорет. сумма");
    s.push_back("screenshot sum.png");
    s.push_back("key Esc");
    auto run = RunLq8("teorsum", s);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(FindText(Shot(run, "none.png"), "Отсутствуют теоретические законы", kBlack, kScreen));
    const gfx::Bitmap sum = Shot(run, "sum.png");
    EXPECT_TRUE(FindText(sum, "Теоретическая сумма", 0xFFFFFF, kScreen) ||
                FindText(sum, "Теоретическая сумма", kBlack, kScreen));
    // The window is 400 pixels wide with a 30-pixel margin: the axis -12 ... 12
    // spans about 340 pixels, so the top of the rectangle (-1 ... 1) is about
    // 28 pixels long, at the height 0.5 of an axis 0 ... 0.6.
    int y = 0;
    const int top = LongestRow(sum, kRed, &y);
    EXPECT_GE(top, 24);
    EXPECT_LE(top, 60);
}

void WriteSignal(const std::string& path, const char* signature, int16_t n) {
    std::ofstream f(path, std::ios::binary);
    f.write(signature, 12);
    f.write(reinterpret_cast<const char*>(&n), 2);
    const float x0 = 0, x1 = 5;
    f.write(reinterpret_cast<const char*>(&x0), 4);
    f.write(reinterpret_cast<const char*>(&x1), 4);
    for (int i = 0; i < n; ++i) {
        const float v = float(i % 7) - 3;
        f.write(reinterpret_cast<const char*>(&v), 4);
    }
}

TEST(App, OpeningSignalFiles) {
    const Layout l = StartLayout();
    // The files lie in the program's working folder, where the dialog opens.
    Lines s;
    s.push_back("menu Файл/Открыть...");
    s.push_back("key Esc");  // cancel
    s.push_back("screenshot cancelled.png");
    s.push_back("key Enter");
    s.push_back("menu Файл/Открыть...");
    s.push_back("text \"wrong.sig\"");
    s.push_back("key Enter");
    s.push_back("screenshot wrong.png");
    s.push_back("key Enter");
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
    EXPECT_EQ(lq8test::CountColour(opened, kRed, l.GraphRect(0)), 0);
    // Row 2 is current after the file's entry.
    EXPECT_TRUE(FindText(opened, "Пусто", kRed, l.NameRect(1)));
    EXPECT_FALSE(FindText(Shot(run, "refused.png"), "Равномерный закон распределения", 0xFFFFFF, kScreen));
}

TEST(App, EscEndsTheProgramFromTheModellingWindow) {
    Lines s;
    s.push_back("menu Моделирование/Моделирование");
    s.push_back("screenshot nolaws.png");
    s.push_back("key Enter");
    s.push_back("menu Закон/Добавить.../Нормальный");
    Fill(s, {"0", "1"});
    s.push_back("menu Моделирование/Моделирование");
    s.push_back("screenshot modelled.png");
    s.push_back("key Esc");
    auto run = RunLq8("esc", s);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(FindText(Shot(run, "nolaws.png"), "Не заданы функции распределения", kBlack, kScreen));
    EXPECT_TRUE(FindText(Shot(run, "modelled.png"), "Моделирование", 0xFFFFFF, kScreen) ||
                FindText(Shot(run, "modelled.png"), "Моделирование", kBlack, kScreen));
}

}  // namespace
