// The nonlinear element window, its four parameter dialogs and the import
// of a characteristic from a file.
#include "classes/ne.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "classes/floatio.h"
#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/models.h"
#include "lq8/vars.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/menu.h"
#include "tests/lq8/app_harness.h"
#include "tests/lq8popups/popup_fixture.h"

namespace lq8popups {
namespace {

const gfx::Rect kScreen{0, 0, 4096, 4096};

// Preparations of the element tests: the samples 1, -1, 2 from a file,
// modelled, the modelling window closed.
Lines FromFile(Lq8Lab* lab, const std::filesystem::path& dir) {
    (void)lab;
    // The file is written while the test still builds its script, so it exists before Run starts.
    // SetUp made dir_ current, which lets the dialog take the bare name.
    WriteSignal((dir / "three.sig").string(), 128, {1, -1, 2});
    return {"menu Файл/Открыть...", "text \"three.sig\"", "key Enter",
            "menu Моделирование/Моделирование", "menu Закрыть"};
}

// A modelled uniform realisation, probed, with the modelling window closed.
Lines Uniform() {
    Lines s;
    ModelUniform(s, "-1", "1");
    // This probe holds the samples before any transformation, and tests read it as probes.front().
    // Final() is the later probe that Run appends.
    s.push_back(kProbe);
    s.push_back("menu Закрыть");
    return s;
}

// Each sample of `after` is the initial polynomial u + u^2 at the sample of
// `before` plus the bias, as the element computes it.
void ExpectThroughPolynomial(const std::vector<float>& before, const std::vector<float>& after,
                             float e) {
    // The expected values come from a separate element with only the polynomial selected, so they
    // rest on its initial coefficients.
    classes::NONLINEAR ne(1);
    ne.Cur_NE = classes::kNePolynom;
    ASSERT_EQ(before.size(), 1024u);
    ASSERT_EQ(after.size(), 1024u);
    for (size_t i = 0; i < before.size(); ++i) {
        // The sum is formed in double and rounded to float once, because the comparison below is
        // exact and another rounding could differ in the last bit.
        const float u = static_cast<float>(double(before[i]) + e);
        ASSERT_EQ(after[i], ne.VAC(u)) << i;
    }
}

// Sample i must equal want[i % want.size()]. 128 is no multiple of 3, so a three-value pattern
// ends in mid-cycle: sample 127 is checked against want[1].
void ExpectPattern(const std::vector<float>& y, const std::vector<float>& want) {
    ASSERT_EQ(y.size(), 128u);
    for (size_t i = 0; i < y.size(); ++i) ASSERT_EQ(y[i], want[i % want.size()]) << i;
}

TEST_F(Lq8Lab, InitialPolynomialTurnsOneMinusOneTwoIntoTwoZeroSix) {
    Lines s = FromFile(this, dir_);
    s.push_back("menu Преобразования/Нелинейные преобразования/Полином");
    s.push_back("screenshot dialog.png");
    s.push_back("key Enter");
    s.push_back("screenshot ne.png");
    s.push_back("menu @\"Нелинейный элемент\" Продолжить");
    Run(s);
    EXPECT_TRUE(boxes.empty());
    // With zero bias, u + u^2 gives 1 + 1 = 2, -1 + 1 = 0 and 2 + 4 = 6, all exact in float.
    ExpectPattern(Final().Y, {2, 0, 6});
    EXPECT_EQ(lq8::IsSignalConverted, 1);
    EXPECT_FALSE(Visible(25));
    EXPECT_TRUE(Visible(20));  // the transformed realisation is shown
    const gfx::Bitmap dialog = Shot("dialog.png");
    EXPECT_TRUE(HasText(dialog, "Полином", 0xFFFFFF, kScreen));
    EXPECT_TRUE(HasText(dialog, "1.000", 0x000000, kScreen));  // coefficients of u and u^2
    const gfx::Bitmap ne = Shot("ne.png");
    const gfx::Rect client = PopupPlaces().ne;
    EXPECT_TRUE(HasText(ne, "Нелинейный элемент", 0xFFFFFF, kScreen));
    EXPECT_TRUE(HasText(ne, "E=", 0x000000,
                        {client.left, client.bottom - 45, client.left + 40, client.bottom}));
    EXPECT_GT(lqtest::CountColour(ne, client, 0xFF0000), 100);  // the characteristic
}

TEST_F(Lq8Lab, BiasByClickAndClicksOutsideTheFrame) {
    Lines s = Uniform();
    const gfx::Rect c = PopupPlaces().ne;
    s.push_back("menu Преобразования/Нелинейные преобразования/Полином");
    s.push_back("key Enter");
    s.push_back("screenshot start.png");
    // The 200 is relative to the client area, so toX(200, 25) below gives the voltage of the same
    // column; the script needs screen coordinates, hence c.left is added.
    s.push_back(At("click", c.left + 200, c.top + 100));
    s.push_back("screenshot clicked.png");
    s.push_back(At("click", c.left + 10, c.top + 100));     // left of the frame
    s.push_back(At("click", c.left + 200, c.bottom - 60));  // below it
    s.push_back("screenshot outside.png");
    Run(s);
    const float clicked = lq8::toX(200, 25);
    // The two later clicks miss the frame: 10 is less than its left margin of 30, and 60 above the
    // bottom edge lies in the 100 pixel strip under it. E must still hold the first click.
    EXPECT_EQ(Final().E, clicked);
    EXPECT_EQ(Text(27), classes::FloatToText(clicked));
    const gfx::Rect frame{c.left + 30, c.top + 30, c.right - 30, c.bottom - 100};
    // The marker moved: the column at 0 V and the one clicked are inverted.
    const gfx::Bitmap start = Shot("start.png"), clickedShot = Shot("clicked.png");
    const int zeroX = c.left + lq8::toWX(0, 25);
    // Each rectangle is one pixel wide, so the count is the number of changed rows in that column.
    // The old column loses the marker and the clicked one gains it.
    EXPECT_GT(
        lqtest::CountDiffering(start, clickedShot, {zeroX, frame.top, zeroX + 1, frame.bottom}),
        50);
    EXPECT_GT(lqtest::CountDiffering(start, clickedShot,
                                     {c.left + 200, frame.top, c.left + 201, frame.bottom}),
              50);
    EXPECT_EQ(lqtest::CountDiffering(clickedShot, Shot("outside.png"), c), 0);
}

TEST_F(Lq8Lab, TypedBiasUsedWithoutOkOutOfRangeDrawsNoMarker) {
    Lines s = Uniform();
    s.push_back("menu Преобразования/Нелинейные преобразования/Полином");
    s.push_back("key Enter");
    // The window passes its focus to the bias field.
    Type(s, "7");
    s.push_back("key Enter");  // "OK": beyond the range of -5 ... 5 V
    s.push_back("screenshot seven.png");
    // No Enter follows this value: choosing Продолжить has to read the field itself, which the
    // check of Final().E confirms.
    Type(s, "1");
    s.push_back("menu @\"Нелинейный элемент\" Продолжить");
    Run(s);
    EXPECT_EQ(Final().E, 1.0f);
    ExpectThroughPolynomial(probes.front().Y, Final().Y, 1.0f);
    EXPECT_EQ(lq8::IsSignalConverted, 1);
    const gfx::Rect c = PopupPlaces().ne;
    const gfx::Bitmap seven = Shot("seven.png");
    // No inverted column anywhere in the frame: only white, grid and curve colours.
    const gfx::Rect frame{c.left + 31, c.top + 31, c.right - 31, c.bottom - 101};
    // Full inversion turns white into black, which is allowed here, so a marker shows where it
    // crosses a coloured line: 0x0000FF becomes 0xFFFF00 and 0xFF0000 becomes 0x00FFFF. The
    // rectangle is inset one more pixel to leave out the border.
    int other = 0;
    for (int y = frame.top; y < frame.bottom; ++y)
        for (int x = frame.left; x < frame.right; ++x) {
            const gfx::Rgb p = seven.ColorAt(x, y);
            other += p != 0xFFFFFF && p != 0x0000FF && p != 0xFF0000 && p != 0x000000;
        }
    EXPECT_EQ(other, 0);
}

TEST_F(Lq8Lab, CancelKeepsTheCharacteristicAndOkMovesTheCheckMark) {
    Lines s = Uniform();
    s.push_back("menu Преобразования/Нелинейные преобразования/Полином");
    s.push_back("key Enter");
    s.push_back("menu @\"LQ-8\" Преобразования/Нелинейные преобразования/Экспоненциальная функция");
    // Accepting the dialog would put 5 into EXP_IN. The probe after the cancel must still show 1
    // there and the polynomial as Cur_NE.
    Type(s, "5");
    s.push_back("control 115");  // "Отмена"
    s.push_back(kProbe);
    s.push_back("menu @\"LQ-8\" Преобразования/Нелинейные преобразования/Гиперболический тангенс");
    // Taken before Fill overwrites the fields, so it shows the initial values 8.400 and -1.200
    // that are looked for at the end.
    s.push_back("screenshot th.png");
    Fill(s, {"2", "3", "0.5"});
    s.push_back(
        "menu @\"LQ-8\" Преобразования/Нелинейные преобразования/Интервально-степенная функция");
    s.push_back("key Esc");
    Run(s);
    ASSERT_EQ(probes.size(), 3u);      // after modelling, after "Отмена", at the end
    EXPECT_EQ(probes[1].Cur_NE, 335);  // the polynomial stays in force
    EXPECT_EQ(probes[1].EXP_IN, 1.0f);
    EXPECT_EQ(Final().EXP_IN, 1.0f);
    EXPECT_EQ(Final().TH_SM, 2.0f);
    EXPECT_EQ(Final().TH_IN, 3.0f);
    EXPECT_EQ(Final().TH_EM, 0.5f);
    EXPECT_EQ(Final().Cur_NE, 336);
    // The marks act as a radio group: only the accepted hyperbolic tangent, 336, is checked. The
    // menu can be read after Run because the windows last until TearDown.
    win::HMENU menu = win::GetMenu(lq8::Hwnd[lq8::kSlotMain]);
    for (unsigned id : {333u, 334u, 335u, 337u})
        EXPECT_FALSE(win::GetMenuState(menu, id, win::MF_BYCOMMAND) & win::MF_CHECKED) << id;
    EXPECT_TRUE(win::GetMenuState(menu, 336, win::MF_BYCOMMAND) & win::MF_CHECKED);
    // The dialog shows its formula: a picture of black strokes above the fields.
    EXPECT_TRUE(HasText(Shot("th.png"), "Гиперболический тангенс", 0xFFFFFF, kScreen));
    EXPECT_TRUE(
        HasText(Shot("th.png"), "8.400", 0x000000, kScreen));  // the first field is selected
    EXPECT_TRUE(HasText(Shot("th.png"), "-1.200", 0x000000, kScreen));
}

TEST_F(Lq8Lab, EachParameterDialogShowsItsFormulaAndFields) {
    struct Dialog {
        const char* item;                 // and the dialog's caption
        std::vector<const char*> values;  // fields that are not focused
    } dialogs[] = {
        {"Экспоненциальная функция", {"0.100"}},
        {"Интервально-степенная функция", {"0.400", "2.000"}},
        {"Гиперболический тангенс", {"8.400", "-1.200"}},
        {"Полином", {"1.000"}},
    };
    Lines s = Uniform();
    for (size_t i = 0; i < std::size(dialogs); ++i) {
        s.push_back(std::string("menu Преобразования/Нелинейные преобразования/") +
                    dialogs[i].item);
        s.push_back("screenshot d" + std::to_string(i) + ".png");
        s.push_back("key Esc");
    }
    Run(s);
    for (size_t i = 0; i < std::size(dialogs); ++i) {
        const gfx::Bitmap shot = Shot("d" + std::to_string(i) + ".png");
        // The caption's position anchors the picture check, as PopupPlaces does not measure the
        // dialogs. The picture area starts 22 pixels lower and is 120 wide and 68 high.
        auto at = lqtest::FindText(shot, dialogs[i].item, 0xFFFFFF, kScreen);
        ASSERT_TRUE(at.has_value()) << dialogs[i].item;
        for (const char* v : dialogs[i].values)
            EXPECT_TRUE(HasText(shot, v, 0x000000, kScreen)) << dialogs[i].item << v;
        // The formula picture between the caption and the fields.
        const gfx::Rect picture{at->x, at->y + 22, at->x + 120, at->y + 90};
        EXPECT_GT(lqtest::CountColour(shot, picture, 0x000000), 100) << dialogs[i].item;
    }
    // Every dialog was cancelled: no characteristic was chosen.
    EXPECT_EQ(Final().Cur_NE, 0);
    EXPECT_FALSE(Visible(25));
}

// Writes a characteristic of degree 1 on -5 ... 5 with the polynomial 0.5 + u. After the signature
// come 20 bytes: the type, the two limits, the degree and the coefficients from the lowest power
// up.
void WriteIv(const std::string& path) {
    std::vector<char> b(std::begin("ZUR-PRACTICE. NONLINEAR ELEMENT."),
                        std::end("ZUR-PRACTICE. NONLINEAR ELEMENT.") - 1);
    b.push_back(0);
    auto put = [&b](const void* p, int n) {
        b.insert(b.end(), (const char*)p, (const char*)p + n);
    };
    const int16_t type = 102, degree = 1;
    const float lo = -5, hi = 5, a0 = 0.5f, a1 = 1;
    put(&type, 2);
    put(&lo, 4);
    put(&hi, 4);
    put(&degree, 2);
    put(&a0, 4);
    put(&a1, 4);
    // Binary mode prevents newline translation. The temporary stream closes at the end of the
    // statement, so the file is complete before the script opens it.
    std::ofstream(path, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

TEST_F(Lq8Lab, ImportOfACharacteristicFromTheMenu) {
    WriteIv((dir_ / "line.ne").string());
    std::ofstream(dir_ / "text.ne") << "not an element";
    Lines s = FromFile(this, dir_);
    const char* item = "menu @\"LQ-8\" Преобразования/Нелинейные преобразования/Импорт ВАХ из LQ-1";
    s.push_back(item);
    s.push_back("key Esc");
    s.push_back(item);
    s.push_back("text \"text.ne\"");
    s.push_back("key Enter");
    s.push_back(item);
    s.push_back("text \"line.ne\"");
    s.push_back("key Enter");
    s.push_back("menu @\"Нелинейный элемент\" Продолжить");
    Run(s);
    // The first attempt is cancelled with Esc and the second opens a file without the signature.
    // The recorder answers both boxes, so the script has no key for them; the third attempt adds
    // none.
    EXPECT_EQ(boxes, (std::vector<std::string>{"Отказ от открытия файла", "Файл не содержит ВАХ"}));
    EXPECT_EQ(Final().Cur_NE, 333);
    EXPECT_TRUE(win::GetMenuState(win::GetMenu(lq8::Hwnd[lq8::kSlotMain]), 333, win::MF_BYCOMMAND) &
                win::MF_CHECKED);
    ExpectPattern(Final().Y, {1.5f, -0.5f, 2.5f});
}

}  // namespace
}  // namespace lq8popups
