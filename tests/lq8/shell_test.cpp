// The program's shell run in this process under a headless windowing layer
// driven by scripts, with the message boxes recorded: what the commands and
// dialogs do to the law table and the simulation state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "classes/win/file_dialogs.h"
#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/table.h"
#include "lq8/vars.h"
#include "platform/host/script.h"
#include "platform/host/settings.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/controls/controls.h"
#include "platform/win/ui/menu.h"
#include "platform/win/ui/msgbox.h"
#include "resources/resources.h"
#include "tests/lq8/signal_fixture.h"
#include "tests/support/script.h"
#include "tests/support/temp_dir.h"
#include "tests/support/win_fixture.h"

namespace {

// One recorded message box. The recorder is handed string views, so the texts are copied to
// outlast the call.
struct Box {
    std::string text, caption;
    unsigned type;
};

// Runs the whole program on a script and leaves its globals and windows in place for the checks.
// Run may be called again within a test once the layer has been stopped; the boxes then add up, as
// Run does not clear them.
class Lq8Shell : public testing::Test {
  protected:
    void SetUp() override {
        dir_.KeepOnFailure();
        // Each box is answered with IDOK at once, so a script needs no lines to close one. The
        // recorder holds `this`, which is why TearDown takes it out before the fixture goes.
        win::SetMessageBoxRecorder(
            [this](win::HWND, std::string_view text, std::string_view caption, unsigned type) {
                boxes.push_back({std::string(text), std::string(caption), type});
                return win::IDOK;
            });
    }
    void TearDown() override {
        // Skipped when the layer did not start, or when a test has stopped it itself and cleared
        // started_.
        if (started_) win::StopLayer();
        win::SetMessageBoxRecorder({});
        lq8::ResetVars();
        lq8::ResetWindows();
    }

    // Runs the program's entry on the script; the windows stay until the end
    // of the test.
    int Run(const std::vector<std::string>& lines) {
        // -1 makes the tests' check for 0 fail, and started_ stays false so that TearDown stops
        // nothing.
        if (!wintest::StartLayerOnScript(lqtest::Join(lines))) return -1;
        started_ = true;
        // A second run in the same test must not see the laws or window handles of the first, so
        // both are reset before the program's entry.
        lq8::ResetVars();
        lq8::ResetWindows();
        classes::UseLayerFileDialogs();
        lq8::RegisterResources();
        static int instance;
        return lq8::WINMAIN(reinterpret_cast<win::HINSTANCE>(&instance), nullptr, "", 1);
    }

    // The box texts in the order they came. Comparing the whole list also catches a box too many,
    // one missing or two swapped.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& b : boxes) t.push_back(b.text);
        return t;
    }

    std::vector<Box> boxes;
    // The program's working folder, current during the test.
    lqtest::TempDir dir_{"lq8_shell"};
    // Declared after dir_, whose path it needs. Members are destroyed in reverse order, so this
    // one goes while the folder object still exists.
    lqtest::CurrentDir cwd_{dir_.path()};
    bool started_ = false;
};

using lqtest::Fill;
using lqtest::Lines;
using lqtest::Type;

// Chooses the command on the main window's menu bar at position `pos` by the
// keyboard: the main window is made active through a command that does
// nothing ("Помощь"), then F10 and the arrows.
void BarCommand(Lines& s, int pos) {
    s.push_back("menu @\"LQ-8\" Помощь/Помощь");
    s.push_back("key F10");
    // F10 starts at the first item of the bar, so `pos` counts from 0: 4 goes four items to the
    // right, to the fifth.
    for (int i = 0; i < pos; ++i) s.push_back("key Right");
    s.push_back("key Enter");
}

// "Закрыть" on the modelling window's bar, by the keyboard: the window lies
// above the main window's menu bar.
void CloseModelling(Lines& s) {
    // The keys go to the active window, so these lines must come while the modelling window is
    // active. Two steps right of the first item lies the third, "Закрыть".
    s.push_back("key F10");
    s.push_back("key Right");
    s.push_back("key Right");
    s.push_back("key Enter");
}

TEST_F(Lq8Shell, StartBuildsTheWindowTree) {
    // With an empty script the message loop ends at once, and what is checked below is the state
    // after the start alone.
    ASSERT_EQ(Run({}), 0);
    for (int slot = 0; slot <= 37; ++slot) EXPECT_NE(lq8::Hwnd[slot], nullptr) << slot;
    EXPECT_EQ(lq8::Hwnd[38], nullptr);
    for (int slot = 0; slot <= 19; ++slot)
        EXPECT_TRUE(win::IsWindowVisible(lq8::Hwnd[slot])) << slot;
    for (int slot : {20, 24, 25, 28, 32, 36, 37})
        EXPECT_FALSE(win::IsWindowVisible(lq8::Hwnd[slot])) << slot;
    // The table area below a strip 100 pixels high.
    // Its client area is inside its one-pixel border.
    EXPECT_EQ(lq8::nWidth[lq8::kSlotTable], lq8::nWidth[lq8::kSlotMain] - 2);
    // 100 pixels for the strip and 2 for the border, one above and one below.
    EXPECT_EQ(lq8::nHeight[lq8::kSlotTable], lq8::nHeight[lq8::kSlotMain] - 100 - 2);
    const int w = lq8::nWidth[lq8::kSlotTable], h = lq8::nHeight[lq8::kSlotTable];
    struct Cell {
        int slot, x, width;
    };
    for (int k = 0; k < 5; ++k) {
        // Five rows share what is left below the top 20 pixels. Multiplying before dividing keeps
        // the rounding from adding up: for h = 523 the rows are 100 high and start at 20, 120,
        // 221, 321 and 422, so a gap of one pixel can appear between two rows.
        const int y = 20 + k * (h - 20) / 5;
        // The three cells of row k lie side by side: for w = 1000 they cover 0 to 30, 30 to 730
        // and 730 to 980. The last 20 pixels on the right belong to none of them.
        for (const Cell& c :
             {Cell{4 + k, 0, 30}, Cell{9 + k, 30, w - 300}, Cell{14 + k, w - 270, 250}}) {
            win::RECT r, parent;
            win::GetWindowRect(lq8::Hwnd[c.slot], &r);
            win::GetWindowRect(lq8::Hwnd[lq8::kSlotTable], &parent);
            // GetWindowRect answers in screen coordinates, so the table's client origin is
            // converted to the screen too. The difference is the cell's place inside the table's
            // border.
            win::POINT origin{0, 0};
            win::ClientToScreen(lq8::Hwnd[lq8::kSlotTable], &origin);
            EXPECT_EQ(r.left - origin.x, c.x) << c.slot;
            EXPECT_EQ(r.top - origin.y, y) << c.slot;
            EXPECT_EQ(r.right - r.left, c.width) << c.slot;
            EXPECT_EQ(r.bottom - r.top, (h - 20) / 5) << c.slot;
        }
    }
    // The graph cells' plot frames.
    for (int z = 14; z <= 18; ++z) {
        // N marks the low end of an axis and K the high end. Pixel rows count downwards, so WYN_,
        // the bottom of the frame, is the larger of the two y values.
        EXPECT_EQ(lq8::WXN_[z], 30);
        EXPECT_EQ(lq8::WXK_[z], lq8::nWidth[lq8::kSlotRowDensity] - 10);
        EXPECT_EQ(lq8::WYK_[z], 10);
        EXPECT_EQ(lq8::WYN_[z], lq8::nHeight[lq8::kSlotRowDensity] - 10);
    }
    // Values outside the expected range, so that a call that fills in nothing is noticed.
    int lo = -1, hi = -1;
    win::GetScrollRange(lq8::Hwnd[lq8::kSlotTableScroll], win::SB_CTL, &lo, &hi);
    EXPECT_EQ(lo, 0);
    // The table holds ten laws and shows five rows, so the first row shown runs from 0 to 5.
    EXPECT_EQ(hi, 5);
    EXPECT_EQ(win::GetScrollPos(lq8::Hwnd[lq8::kSlotTableScroll], win::SB_CTL), 0);
    // A new size of the main window: the strip keeps 100 pixels, the table
    // area and its cells follow.
    win::MoveWindow(lq8::Hwnd[lq8::kSlotMain], 0, 0, 700, 500, win::TRUE);
    {
        const int w1 = lq8::nWidth[lq8::kSlotTable], h1 = lq8::nHeight[lq8::kSlotTable];
        EXPECT_EQ(w1, lq8::nWidth[lq8::kSlotMain] - 2);
        EXPECT_EQ(h1, lq8::nHeight[lq8::kSlotMain] - 102);
        win::RECT r;
        win::GetWindowRect(lq8::Hwnd[lq8::kSlotRowParams + 4], &r);
        EXPECT_EQ(r.right - r.left, w1 - 300);
        EXPECT_EQ(r.bottom - r.top, (h1 - 20) / 5);
        EXPECT_EQ(lq8::WXK_[18], 250 - 2 - 10);  // the graph cell's client width less 10
    }
    // The smallest sizes the windows can be dragged to.
    for (auto [slot, w, h] : {std::tuple{0, 600, 400}, std::tuple{36, 400, 300}}) {
        // Zeroed, so a window that does not set its smallest size shows up as 0 x 0.
        win::MINMAXINFO mmi{};
        win::SendMessage(lq8::Hwnd[slot], win::WM_GETMINMAXINFO, 0,
                         reinterpret_cast<win::LPARAM>(&mmi));
        EXPECT_EQ(mmi.ptMinTrackSize.x, w) << slot;
        EXPECT_EQ(mmi.ptMinTrackSize.y, h) << slot;
    }
    // Everything was released at the end.
    EXPECT_EQ(lq8::A, nullptr);
    EXPECT_EQ(lq8::redpen, nullptr);
    EXPECT_TRUE(boxes.empty());
}

// One law dialog: its menu item, field texts it refuses, texts it accepts, and the table entry the
// accepted ones must give. Both lists follow the Tab order, and a parameter the dialog has no
// field for is expected as 0.
struct LawCase {
    const char* item;
    std::vector<std::string> bad, good;
    int16_t kind;
    float p1, p2, p3;
};

// The refused texts probe limits: equal bounds for the uniform law, 1e39 which is beyond the
// largest float (about 3.4e38), zeros and negative numbers. Some accepted ones lie close by: -1 is
// taken as the second parameter of the normal law, and two zeros by the last law.
const LawCase kLaws[] = {
    {"Равномерный", {"1", "1"}, {"1", "2"}, 311, 1, 2, 0},
    {"Нормальный", {"0", "0"}, {"0", "-1"}, 312, 0, -1, 0},
    {"Экспоненциальный", {"1e39"}, {"2"}, 313, 2, 0, 0},
    {"Арксинуса", {"0", "1", "0"}, {"1", "2", "3"}, 314, 1, 2, 3},
    {"Пуассона", {"0"}, {"3"}, 315, 3, 0, 0},
    {"Вейбула", {"-1", "1"}, {"1", "2"}, 316, 1, 2, 0},
    {"Синхронный телеграфный", {"1", "1", "0"}, {"1", "1", "0.5"}, 912, 1, 1, 0.5f},
    {"Фототелеграфный", {"1", "-0.5"}, {"0", "0"}, 911, 0, 0, 0},
};

TEST_F(Lq8Shell, LawDialogsRefuseAndStore) {
    Lines s;
    for (const auto& c : kLaws) {
        s.push_back(std::string("menu Закон/Добавить.../") + c.item);
        Fill(s, c.bad);
        // Refused: the focus is still in the last field; past "OK" to the first.
        s.push_back("key Tab");
        s.push_back("key Tab");
        Fill(s, c.good);
    }
    ASSERT_EQ(Run(s), 0);
    // Eight dialogs, each refused once and then accepted, give eight laws and eight boxes.
    // Accepting a bad set would leave a box missing and send the keys that follow to the wrong
    // place.
    ASSERT_EQ(lq8::ZT.getSize(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(kLaws[i].item);
        EXPECT_EQ(lq8::ZT.getT(i), kLaws[i].kind);
        EXPECT_EQ(lq8::ZT.getP1(i), kLaws[i].p1);
        EXPECT_EQ(lq8::ZT.getP2(i), kLaws[i].p2);
        EXPECT_EQ(lq8::ZT.getP3(i), kLaws[i].p3);
    }
    ASSERT_EQ(boxes.size(), 8u);
    for (const auto& b : boxes) {
        EXPECT_EQ(b.text, "Некорректно заданы параметры");
        EXPECT_TRUE(b.caption.empty() || b.caption == "Ошибка");  // the layer's default
        EXPECT_EQ(b.type, win::MB_TASKMODAL);
    }
    // The current row follows the law added last, at index 7 of eight.
    EXPECT_EQ(lq8::ZT.CurrentPos, 7);
    EXPECT_EQ(lq8::IsModeled, 0);
    EXPECT_EQ(lq8::Npixel, 1024);  // the rows' densities ran on 128 points and put it back
}

TEST_F(Lq8Shell, FullTableRefusesAnotherNewLawOpensWithTheTenths) {
    Lines s;
    // Ten laws fill the table. Their first parameters run from 1 to 10, so a law can be told from
    // its neighbours afterwards.
    for (int i = 0; i < 10; ++i) {
        s.push_back("menu Закон/Добавить.../Фототелеграфный");
        Fill(s, {std::to_string(i + 1), "7"});
    }
    // No key lines may follow this one: without a dialog they would go to another window.
    s.push_back("menu Закон/Добавить.../Равномерный");  // refused: no dialog
    s.push_back("menu Закон/Удалить");                  // the current, tenth law
    s.push_back("menu Закон/Добавить.../Равномерный");  // opens with U = 10, K = 7: refused
    s.push_back("key Enter");
    // No Tabs are needed first: Enter was pressed in the first field, and a refusal leaves the
    // focus where it was.
    Fill(s, {"1", "2"});
    ASSERT_EQ(Run(s), 0);
    // Stops the test here if a box is missing, as the next lines index the first two.
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Таблица законов полностью заполнена");
    EXPECT_EQ(boxes[0].caption, "Ошибка");
    EXPECT_EQ(boxes[1].text, "Некорректно заданы параметры");  // 10 < 7 fails
    EXPECT_EQ(lq8::ZT.getSize(), 10);
    EXPECT_EQ(lq8::ZT.getT(9), 311);
    // The ninth law still has its own first parameter, so the deletion took the tenth and moved
    // nothing else.
    EXPECT_EQ(lq8::ZT.getP1(8), 9);
}

TEST_F(Lq8Shell, ParametersDialogChecksInOrderAndResizesEverything) {
    Lines s;
    s.push_back("menu Закон/Добавить.../Равномерный");
    Fill(s, {"-1", "1"});
    // The realisation made here exists so that the accepted dialog has one to discard.
    s.push_back("menu Моделирование/Моделирование");
    CloseModelling(s);
    BarCommand(s, 4);  // "Параметры"
    // Each group sets some fields and confirms; a refused value stays in its
    // field until a later group mends it.
    using Group = std::vector<std::pair<const char*, const char*>>;
    // The dialog stays open through the refusals, so the values add up from group to group: the
    // second mends field 115 and breaks 111, the fifth mends 111 and breaks 117. The value 1e-45
    // becomes the smallest positive float, about 1.4e-45, which is not zero, but its reciprocal
    // overflows.
    const std::vector<Group> groups = {
        {{"115", "-5"}},                  // Umin = Umax
        {{"115", "5"}, {"111", "0"}},     // Ta = 0
        {{"111", "1e39"}},                // Ta is not a float
        {{"111", "1e-45"}},               // so short that the frequencies leave float
        {{"111", "20"}, {"117", "-10"}},  // min = max
        {{"117", "10"}, {"109", "2"}},    // NN = 2
        {{"109", "129"}},                 // NN = 129
        {{"109", "3"}},                   // accepted
    };
    // Chosen once before the first group; the choice has to survive seven refusals to reach
    // Npixel.
    s.push_back("control 103 click");  // 256 points
    for (const auto& g : groups) {
        for (const auto& [field, value] : g) {
            // The click moves the focus to the field, and Type then replaces what stands in it.
            s.push_back(std::string("control ") + field + " click");
            Type(s, value);
        }
        s.push_back("control 108 click");
    }
    s.push_back("menu @\"LQ-8\" Моделирование/Пред. результат");
    ASSERT_EQ(Run(s), 0);
    // One box for each of the seven refused groups, in their order. The eighth group brings none,
    // and the last text answers the request for the previous result.
    const std::vector<std::string> expected = {
        "Некорректно задан масштаб Н.Э.",
        "Некорректно задан масштаб cигнала",
        "Некорректно задан масштаб cигнала",
        "Некорректно задан масштаб cигнала",
        "Некорректно задан масштаб теоретических законов",
        "Некорректно задано число точек для гистограммы",
        "Некорректно задано число точек для гистограммы",
        "Не было произведено моделирование",
    };
    EXPECT_EQ(Texts(), expected);
    EXPECT_EQ(lq8::Npixel, 256);
    // 3 is accepted while 2 is refused, which pins the lower limit of the class count; 129 is
    // refused at the other end.
    EXPECT_EQ(lq8::NN, 3);
    EXPECT_EQ(lq8::X0, 0);
    EXPECT_EQ(lq8::X1, 20);
    EXPECT_EQ(lq8::Y0, -10);
    EXPECT_EQ(lq8::Y1, 10);
    EXPECT_EQ(lq8::NE_UMin, -5);
    EXPECT_EQ(lq8::NE_UMax, 5);
    EXPECT_EQ(lq8::IsModeled, 0);
    EXPECT_EQ(lq8::ZT.getSize(), 1);  // the table keeps its laws
}

TEST_F(Lq8Shell, ScrollCodesKeepTheFirstRowInRange) {
    ASSERT_EQ(Run({}), 0);
    struct Case {
        int start, code, thumb, expected;
    };
    // A page up from 3 and a page down from 1 stop at the ends, 0 and 5, and a thumb position of 9
    // is brought back to 5. SB_ENDSCROLL moves nothing.
    const Case cases[] = {
        {0, win::SB_LINEUP, 0, 0},        {0, win::SB_LINEDOWN, 0, 1},
        {5, win::SB_LINEDOWN, 0, 5},      {3, win::SB_PAGEUP, 0, 0},
        {1, win::SB_PAGEDOWN, 0, 5},      {4, win::SB_TOP, 0, 0},
        {0, win::SB_BOTTOM, 0, 5},        {0, win::SB_THUMBTRACK, 3, 3},
        {0, win::SB_THUMBPOSITION, 9, 5}, {2, win::SB_ENDSCROLL, 0, 2},
    };
    for (const auto& c : cases) {
        // Set directly, without touching the scroll bar, so the bar still stands where the
        // previous case left it.
        lq8::ZT.FirstPos = static_cast<int16_t>(c.start);
        // The 16-bit layout of the message: the code alone in wParam and the thumb position in the
        // low word of lParam, not in the high word of wParam as in 32-bit Windows.
        win::SendMessage(lq8::Hwnd[lq8::kSlotTable], win::WM_VSCROLL,
                         static_cast<win::WPARAM>(c.code),
                         win::MAKELPARAM(static_cast<unsigned>(c.thumb), 0));
        EXPECT_EQ(lq8::ZT.FirstPos, c.expected) << c.code;
        // The bar must be set even when the row does not change. In the last case it stands at 5
        // from the case before and has to come to 2.
        EXPECT_EQ(win::GetScrollPos(lq8::Hwnd[lq8::kSlotTableScroll], win::SB_CTL), c.expected)
            << c.code;
    }
}

TEST_F(Lq8Shell, TheoreticalSumOfOneUniformLaw) {
    Lines s;
    // Asked for while the table is empty, this brings the one box; the second request, with a law,
    // must bring none.
    s.push_back("menu Закон/Теорет. сумма");
    s.push_back("menu Закон/Добавить.../Равномерный");
    Fill(s, {"-1", "1"});
    s.push_back("menu Закон/Теорет. сумма");
    s.push_back("screenshot sum.png");
    ASSERT_EQ(Run(s), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Отсутствуют теоретические законы");
    EXPECT_EQ(boxes[0].type, win::MB_TASKMODAL);
    EXPECT_TRUE(win::IsWindowVisible(lq8::Hwnd[lq8::kSlotTeorSum]));
    // The range of the curve: -10 ... 10 by 0 ... 0.5.
    EXPECT_NEAR(lq8::MaxY_[36], 0.5, 0.01);
    EXPECT_NEAR(lq8::MinX_[36], -10, 0.01);
    // The x axis chosen for the grid -10 ... 10 - dt: -10 ... 10.
    EXPECT_FLOAT_EQ(lq8::Xs_[36], 2);
    EXPECT_FLOAT_EQ(lq8::X0_[36], -1);
    EXPECT_EQ(lq8::Xi_[36], 1);
    // The y axis holds the height 0.5.
    EXPECT_GE((double(lq8::Y0_[36]) + lq8::Ys_[36]) * lq8::Ym_[36], 0.5);
    EXPECT_EQ(lq8::IsModeled, 0);  // the sum runs the generator without modelling
}

using lq8test::WriteSignal;

TEST_F(Lq8Shell, OpeningSignalFiles) {
    WriteSignal("good.sig", "LQ-8 Signal.", 128);
    // Only the letter case of the signature differs, so the comparison has to be exact.
    WriteSignal("wrong.sig", "LQ-8 SIGNAL.", 128);
    Lines s;
    s.push_back("menu Закон/Добавить.../Нормальный");
    Fill(s, {"0", "1"});
    s.push_back("menu Файл/Открыть...");
    // Cancelling the file dialog is reported too; it gives the first of the two expected texts.
    s.push_back("key Esc");
    s.push_back("menu Файл/Открыть...");
    s.push_back("text \"wrong.sig\"");
    s.push_back("key Enter");
    s.push_back("menu Файл/Открыть...");
    s.push_back("text \"good.sig\"");
    s.push_back("key Enter");
    s.push_back("menu Закон/Добавить.../Равномерный");  // silently refused
    s.push_back("menu Моделирование/Моделирование");
    ASSERT_EQ(Run(s), 0);
    const std::vector<std::string> expected = {"Отказ от открытия файла",
                                               "Файл не содержит сигнала"};
    EXPECT_EQ(Texts(), expected);
    // The opened file takes the place of the normal law: the table holds one entry, of kind 7, and
    // the refused uniform law added none.
    EXPECT_EQ(lq8::ZT.getSize(), 1);
    EXPECT_EQ(lq8::ZT.getT(0), 7);
    EXPECT_EQ(lq8::ZT.CurrentPos, 1);
    EXPECT_EQ(lq8::Npixel, 128);
    EXPECT_EQ(lq8::X1, 5);
    EXPECT_EQ(lq8::IsModeled, 1);  // modelling then keeps the file's samples
    EXPECT_TRUE(win::IsWindowVisible(lq8::Hwnd[lq8::kSlotModelling]));
}

TEST_F(Lq8Shell, EscEndsTheProgramFromAnyWindow) {
    Lines s;
    // With no laws there is nothing to model, which accounts for the single box.
    s.push_back("menu Моделирование/Моделирование");
    s.push_back("menu Закон/Добавить.../Нормальный");
    Fill(s, {"0", "1"});
    s.push_back("menu Моделирование/Моделирование");
    // The modelling window is active here. Esc ends the program from it and does not just close
    // the window.
    s.push_back("key Esc");
    s.push_back("menu Закон/Добавить.../Нормальный");  // never reached
    ASSERT_EQ(Run(s), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Не заданы функции распределения");
    // One law, so the line after Esc was not carried out; the realisation made before the end is
    // still marked as present.
    EXPECT_EQ(lq8::ZT.getSize(), 1);
    EXPECT_EQ(lq8::IsModeled, 1);
}

TEST_F(Lq8Shell, CommandsThatNeedARealisation) {
    Lines s;
    const char* items[] = {
        "Моделирование/Пред. результат",      "Преобразования/Фильтрация/ФНЧ",
        "Преобразования/Ограничение/Сверху",  "Преобразования/Автокорреляция",
        "Преобразования/Взаимная корреляция", "Преобразования/Нелинейные преобразования/Полином"};
    for (const char* item : items) s.push_back(std::string("menu ") + item);
    ASSERT_EQ(Run(s), 0);
    // The same text once per command: six commands, six boxes.
    EXPECT_EQ(Texts(),
              std::vector<std::string>(std::size(items), "Не было произведено моделирование"));
    // A refused command must not leave its window open behind the box.
    for (int slot : {20, 25, 28, 32, 37})
        EXPECT_FALSE(win::IsWindowVisible(lq8::Hwnd[slot])) << slot;
}

TEST_F(Lq8Shell, FilterAndLimiterWindowsShowTheirFields) {
    Lines s;
    s.push_back("menu Закон/Добавить.../Нормальный");
    Fill(s, {"0", "1"});
    s.push_back("menu Моделирование/Моделирование");
    CloseModelling(s);
    s.push_back("menu Преобразования/Фильтрация/ППФ");
    // The filter window is active by now, so the line names the main window whose menu is meant.
    s.push_back("menu @\"LQ-8\" Преобразования/Ограничение/Снизу");
    ASSERT_EQ(Run(s), 0);
    EXPECT_EQ(lq8::CurFilter, 343);
    EXPECT_EQ(win::GetWindowTextString(lq8::Hwnd[lq8::kSlotFilter]), "Полосо-пропускной фильтр");
    EXPECT_TRUE(win::IsWindowVisible(lq8::Hwnd[lq8::kSlotFilter]));
    // A band-pass filter has two edge frequencies, so the second field is shown as well.
    EXPECT_TRUE(win::IsWindowVisible(lq8::Hwnd[lq8::kSlotFilterF2]));
    EXPECT_EQ(lq8::CurOgran, 348);
    EXPECT_EQ(win::GetWindowTextString(lq8::Hwnd[lq8::kSlotOgran]), "Ограничение снизу");
    EXPECT_TRUE(win::IsWindowVisible(lq8::Hwnd[lq8::kSlotOgranMin]));
    // Limiting from below needs a lower bound alone, so the field for the upper one stays hidden.
    EXPECT_FALSE(win::IsWindowVisible(lq8::Hwnd[lq8::kSlotOgranMax]));
}

}  // namespace

namespace {

TEST_F(Lq8Shell, TheProgramEndsOnExitEscAndClose) {
    for (const char* end : {"menu Файл/Выход", "key Esc", "key Alt+F4"}) {
        SCOPED_TRACE(end);
        // Nothing after the end is carried out.
        EXPECT_EQ(Run({end, "menu Закон/Добавить.../Фототелеграфный", "key Enter"}), 0);
        EXPECT_EQ(lq8::ZT.getSize(), 0);
        EXPECT_EQ(lq8::A, nullptr);  // released
        // The next round starts a layer of its own, so this one is stopped here. Clearing started_
        // keeps TearDown from stopping it a second time after the last round.
        win::StopLayer();
        started_ = false;
    }
}

TEST_F(Lq8Shell, SavingASignalFile) {
    Lines s;
    s.push_back("menu Файл/Сохранить как...");
    s.push_back("key Esc");  // cancelled: nothing written
    s.push_back("menu Закон/Добавить.../Равномерный");
    Fill(s, {"-1", "1"});
    s.push_back("menu Моделирование/Моделирование");
    CloseModelling(s);
    s.push_back("menu Файл/Сохранить как...");
    s.push_back("text \"out.sig\"");
    s.push_back("key Enter");
    ASSERT_EQ(Run(s), 0);
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(std::filesystem::exists("out.sig"));
    // A 22-byte header, which begins with the 12-character signature, and four bytes for each of
    // 1024 samples: 4118 bytes.
    EXPECT_EQ(std::filesystem::file_size("out.sig"), 22u + 4u * 1024u);
    std::ifstream f("out.sig", std::ios::binary);
    char signature[12];
    f.read(signature, 12);
    // The buffer has no terminating zero, so the length is given.
    EXPECT_EQ(std::string(signature, 12), "LQ-8 Signal.");
    // One entry in the working folder: the cancelled save left no file, and the program wrote
    // nothing else there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(Lq8Shell, AboutDialogFlagsItsPicture) {
    ASSERT_EQ(Run({"menu Помощь/О программе", "key Enter", "menu Помощь/Помощь"}), 0);
    // The flag must be back at 0 once the dialog has been closed.
    EXPECT_EQ(lq8::IsHelpAbout, 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Lq8Shell, AFullTableKeepsItsLawsWhenAFileIsOpened) {
    WriteSignal("good.sig", "LQ-8 Signal.", 128);
    Lines s;
    for (int i = 0; i < 10; ++i) {
        s.push_back("menu Закон/Добавить.../Фототелеграфный");
        // Enter alone accepts the values the dialog opens with.
        s.push_back("key Enter");
    }
    s.push_back("menu Моделирование/Моделирование");
    CloseModelling(s);
    s.push_back("menu Закон/Удалить");  // the tenth law: the realisation is gone
    // Fills the table up to ten again, so the file is opened with no room for another law.
    s.push_back("menu Закон/Добавить.../Фототелеграфный");
    s.push_back("key Enter");
    s.push_back("menu Файл/Открыть...");
    s.push_back("text \"good.sig\"");
    s.push_back("key Enter");
    ASSERT_EQ(Run(s), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Таблица законов полностью заполнена");
    EXPECT_EQ(lq8::ZT.getSize(), 10);
    // Still the first law added. With room in the table, an opened file puts its own entry of kind
    // 7 here instead.
    EXPECT_EQ(lq8::ZT.getT(0), 911);
    EXPECT_EQ(lq8::Npixel, 128);  // the file's realisation was read all the same
    EXPECT_EQ(lq8::IsModeled, 0);
}

TEST_F(Lq8Shell, TheCheckMarkFollowsConfirmedNonlinearElements) {
    Lines s;
    s.push_back("menu Закон/Добавить.../Нормальный");
    Fill(s, {"0", "1"});
    s.push_back("menu Моделирование/Моделирование");
    CloseModelling(s);
    s.push_back("menu Преобразования/Нелинейные преобразования/Полином");
    s.push_back("control 131 click");  // "OK"
    s.push_back(
        "menu @\"LQ-8\" Преобразования/Нелинейные преобразования/Интервально-степенная функция");
    s.push_back("control 105 click");  // "OK": the mark moves
    s.push_back("menu @\"LQ-8\" Преобразования/Нелинейные преобразования/Экспоненциальная функция");
    s.push_back("control 115 click");  // "Отмена": the mark stays
    ASSERT_EQ(Run(s), 0);
    // The mark belongs to the element confirmed last. Of the three items one is checked: the
    // second "OK" must clear the first mark, and the cancelled dialog must set none.
    win::HMENU menu = win::GetMenu(lq8::Hwnd[lq8::kSlotMain]);
    EXPECT_TRUE(win::GetMenuState(menu, 337, win::MF_BYCOMMAND) & win::MF_CHECKED);
    EXPECT_FALSE(win::GetMenuState(menu, 335, win::MF_BYCOMMAND) & win::MF_CHECKED);
    EXPECT_FALSE(win::GetMenuState(menu, 334, win::MF_BYCOMMAND) & win::MF_CHECKED);
    EXPECT_TRUE(win::IsWindowVisible(lq8::Hwnd[lq8::kSlotNe]));
    // The last dialog was cancelled, so the flag ends at 0 although two were confirmed before it.
    EXPECT_EQ(lq8::IsOKSelected, 0);
}

}  // namespace
