// Whole laboratory runs through the result and transformation windows, one
// with the keyboard alone and one with the mouse alone; moving between the
// windows, and the main window minimized with its windows and back.
#include <algorithm>

#include "classes/floatio.h"
#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/models.h"
#include "lq8/vars.h"
#include "platform/win/core/window.h"
#include "tests/lq8popups/popup_fixture.h"

namespace lq8popups {
namespace {

// F10, then RIGHT steps along the menu bar, Enter to open the drop-down,
// then for each level DOWN steps and Enter.
void Keys(Lines& s, int right, std::initializer_list<int> downs) {
    s.push_back("key F10");
    for (int i = 0; i < right; ++i) s.push_back("key Right");
    s.push_back("key Enter");
    for (int d : downs) {
        for (int i = 0; i < d; ++i) s.push_back("key Down");
        s.push_back("key Enter");
    }
}

TEST_F(Lq8Lab, KeyboardAlone) {
    Lines s;
    Keys(s, 1, {0, 0});  // Закон / Добавить... / Равномерный
    Fill(s, {"-1", "1"});
    Keys(s, 2, {0});  // Моделирование / Моделирование
    Keys(s, 0, {});   // Спектр амплитуд
    s.push_back("screenshot k_spectr.png");
    Keys(s, 0, {});  // Масштаб
    Type(s, "20");
    s.push_back("screenshot k_scale.png");
    s.push_back("key Enter");
    s.push_back(kProbe);
    Keys(s, 1, {});  // Назад
    s.push_back("screenshot k_back.png");
    Keys(s, 2, {});  // Закрыть
    s.push_back("screenshot k_closed.png");
    Keys(s, 3, {0, 3});  // Преобразования / Нелинейные / Полином
    s.push_back("screenshot k_pol.png");
    s.push_back("key Enter");
    Type(s, "0.5");
    s.push_back("screenshot k_ne.png");
    Keys(s, 0, {});      // Продолжить
    Keys(s, 2, {});      // Закрыть
    Keys(s, 3, {1, 0});  // Фильтрация / ФНЧ
    Type(s, "20");
    s.push_back("key Enter");
    Keys(s, 0, {});
    Keys(s, 2, {});
    Keys(s, 3, {2, 2});  // Ограничение / Двустороннее
    Type(s, "-0.5");
    s.push_back("key Tab");
    Type(s, "0.5");
    s.push_back("screenshot k_ogran.png");
    Keys(s, 0, {});
    s.push_back("screenshot k_end.png");
    s.push_back(kProbe);
    s.push_back("key Esc");  // "Выход"
    EXPECT_EQ(Run(s), 0);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    ASSERT_EQ(probes.size(), 2u);  // the one at the end is not reached
    EXPECT_EQ(probes[0].MaxFq, 20.0f);
    EXPECT_EQ(Final().Cur_NE, 335);
    EXPECT_EQ(Final().E, 0.5f);
    EXPECT_EQ(lq8::CurFilter, 341);
    EXPECT_EQ(lq8::Filter_F1, 20.0f);
    EXPECT_EQ(lq8::CurOgran, 349);
    EXPECT_EQ(lq8::IsSignalConverted, 1);
    EXPECT_EQ(*std::min_element(Final().Y.begin(), Final().Y.end()), -0.5f);
    EXPECT_EQ(*std::max_element(Final().Y.begin(), Final().Y.end()), 0.5f);
}

TEST_F(Lq8Lab, MouseAlone) {
    const Places p = PopupPlaces();
    Lines s;
    s.push_back("menu Закон/Добавить.../Фототелеграфный");
    s.push_back("control 103");  // U = 0, K = 0: a constant process
    s.push_back("menu Моделирование/Моделирование");
    s.push_back("screenshot m_mod.png");
    s.push_back("menu Спектр амплитуд");
    s.push_back("menu Масштаб");
    s.push_back("control 102");
    s.push_back("menu Назад");
    s.push_back("menu Закрыть");
    s.push_back("menu Преобразования/Нелинейные преобразования/Полином");
    s.push_back("control 131");
    s.push_back(At("click", p.ne.left + 250, p.ne.top + 100));
    s.push_back("menu @\"Нелинейный элемент\" Продолжить");
    s.push_back("menu Закрыть");
    s.push_back("menu Преобразования/Ограничение/Сверху");
    s.push_back(At("rclick", p.ogran.left + 200, p.ogran.top + 100));
    s.push_back("menu @\"Ограничение сверху\" Продолжить");
    s.push_back("menu Закрыть");
    s.push_back(kProbe);
    s.push_back("menu Файл/Выход");
    EXPECT_EQ(Run(s), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_GT(Final().E, 0.0f);
    EXPECT_EQ(lq8::IsSignalConverted, 1);
    // A constant 0 through E + E^2, then clipped at the clicked bound.
    const float e = Final().E;
    const float v = static_cast<float>(double(e) + double(e) * e);
    const float want = std::min(v, lq8::Ogran_Max);
    ASSERT_EQ(Final().Y.size(), 1024u);
    // A constant realisation keeps a scale: its range widened by 0.001 each side,
    // the magenta mean line lying on the flat curve.
    EXPECT_NEAR(double(lq8::MaxY_[21]) - lq8::MinY_[21], 0.002, 1e-6);
    const gfx::Bitmap mod = Shot("m_mod.png");
    const gfx::Rect graph = ClientOnScreen(21);
    EXPECT_GT(lqtest::CountColour(mod, graph, 0xFF00FF), 500);
    for (int i = 0; i < lq8::Npixel; ++i) ASSERT_NEAR(Final().Y[i], want, 1e-5f) << i;
}

TEST_F(Lq8Lab, AltF6AndCtrlF6MoveBetweenTheVisibleWindows) {
    Lines s;
    ModelUniform(s, "-1", "1");
    s.push_back("menu Спектр амплитуд");
    s.push_back("menu Назад");
    s.push_back("menu Закрыть");
    s.push_back("menu Преобразования/Фильтрация/ФНЧ");
    s.push_back("menu @\"LQ-8\" Моделирование/Пред. результат");
    // Visible: the main window, the modelling window (active) and the filter
    // window; once the filter window is active its field takes the focus.
    struct Step {
        const char* key;
        int active;  // slot
    };
    const Step steps[] = {{"Alt+F6", 28},      {"Ctrl+F6", 0},        {"Ctrl+F6", 20},
                          {"Shift+Alt+F6", 0}, {"Shift+Ctrl+F6", 28}, {"Alt+F6", 0}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        if (i == 1) s.push_back("control 30");
        s.push_back(std::string("key ") + steps[i].key);
        s.push_back("screenshot step" + std::to_string(i) + ".png");
    }
    // The keys reach the window now active: the main window's menu.
    s.push_back("key F10");
    s.push_back("key Enter");
    s.push_back("key Enter");  // "Открыть..."
    s.push_back("key Esc");
    Run(s);
    EXPECT_EQ(boxes, std::vector<std::string>{"Отказ от открытия файла"});
    EXPECT_EQ(Text(30), classes::FloatToText(lq8::Filter_F1));  // no key typed into it
    const std::string titles[] = {Text(0), Text(20), Text(28)};
    ASSERT_EQ(titles[2], "Фильтр нижних частот");
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + steps[i].key);
        const gfx::Bitmap shot = Shot("step" + std::to_string(i) + ".png");
        // The active caption's text is white (the others may be covered).
        for (int slot : {0, 20, 28}) {
            const std::string& title = titles[slot == 0 ? 0 : slot == 20 ? 1 : 2];
            EXPECT_EQ(HasText(shot, title, 0xFFFFFF, {0, 0, 4096, 4096}), slot == steps[i].active)
                << slot;
        }
    }
}

TEST_F(Lq8Lab, MinimizingTakesThePopupsAlongAndBack) {
    // The main window fills 896 pixels: its minimize box is the second from
    // the right; the icon stands first along the bottom.
    const int minBoxX = 896 - 4 - 19 - 1 - 19 + 9, iconX = 38, iconY = 728;
    Lines s;
    ModelUniform(s, "-1", "1");
    s.push_back("menu Спектр амплитуд");
    s.push_back(At("click", 400, 10));  // the main window's caption: it is active
    s.push_back("screenshot before.png");
    s.push_back(At("click", minBoxX, 12));
    s.push_back("screenshot icon.png");
    s.push_back(At("dclick", iconX, iconY));
    s.push_back("screenshot after.png");
    Run(s);
    EXPECT_TRUE(boxes.empty());
    const gfx::Bitmap icon = Shot("icon.png");
    ASSERT_FALSE(icon.empty());
    // Nothing of the program's windows is left but the icon.
    const gfx::Rect spectr = PopupPlaces().spectr;
    EXPECT_EQ(lqtest::CountColour(icon, spectr, 0x008080), spectr.Width() * spectr.Height());
    EXPECT_EQ(icon.ColorAt(450, 300), 0x008080u);
    EXPECT_TRUE(HasText(icon, "LQ-8", 0xFFFFFF, lqtest::Corners(0, 744, 100, 767)));
    // The modelling and spectrum windows came back with it, as they were;
    // the popups still have no minimize box or system menu.
    EXPECT_EQ(lqtest::CountDiffering(Shot("before.png"), Shot("after.png"), {0, 0, 1024, 768}), 0);
    EXPECT_TRUE(Visible(20));
    EXPECT_TRUE(Visible(24));
    for (int slot : {20, 24}) {
        const win::LONG style = win::GetWindowLong(lq8::Hwnd[slot], win::GWL_STYLE);
        EXPECT_FALSE(style & (win::WS_MINIMIZEBOX | win::WS_SYSMENU)) << slot;
    }
}

}  // namespace
}  // namespace lq8popups
