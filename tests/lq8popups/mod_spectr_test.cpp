// The modelling window, the spectrum window with its scale dialog, and the
// correlation window.
#include <cmath>
#include <limits>
#include <vector>

#include "classes/floatio.h"
#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/kor.h"
#include "lq8/spectr.h"
#include "lq8/vars.h"
#include "lq8/w_mod.h"
#include "lq8/w_spectr.h"
#include "platform/win/core/messages.h"
#include "platform/win/core/window.h"
#include "tests/lq8popups/popup_fixture.h"
#include "tests/support/palette.h"

namespace lq8popups {
namespace {

using lqtest::rgb::kBlack;
using lqtest::rgb::kGreen;
using lqtest::rgb::kMagenta;
using lqtest::rgb::kRed;

TEST_F(Lq8Lab, ModellingWindowShowsStatisticsRealisationAndHistogram) {
    Lines s;
    ModelUniform(s, "-1", "1");
    s.push_back("screenshot mod.png");
    Run(s);
    EXPECT_TRUE(boxes.empty());
    // 1024 samples of a uniform law on [-1, 1]: mean near 0, deviation near 1/sqrt(3).
    EXPECT_EQ(lq8::Npixel, 1024);
    EXPECT_NEAR(lq8::E0, 0.0, 0.06);
    EXPECT_NEAR(lq8::Ex, 0.577, 0.03);
    EXPECT_EQ(Text(20), "Моделирование");
    const gfx::Bitmap shot = Shot("mod.png");
    ASSERT_FALSE(shot.empty());
    const gfx::Rect strip = ClientOnScreen(23), graph = ClientOnScreen(21),
                    gist = ClientOnScreen(22);
    EXPECT_TRUE(HasText(shot, lq8::StatLine(lq8::E0, lq8::Ex), kBlack, strip));
    // The realisation: the red curve and the magenta line at the mean, one row long.
    EXPECT_GT(lqtest::CountColour(shot, graph, kRed), 1000);
    const int meanY = graph.top + lq8::toWY(lq8::E0, 21);
    EXPECT_GE(
        lqtest::CountColour(shot, {graph.left + 30, meanY, graph.right - 30, meanY + 1}, kMagenta),
        10);
    // The histogram: the green density and the red line at the mean.
    EXPECT_GT(lqtest::CountColour(shot, gist, kGreen), 100);
    const int meanX = gist.left + lq8::toWX(lq8::E0, 22);
    EXPECT_GT(lqtest::CountColour(shot, {meanX, gist.top + 30, meanX + 1, gist.bottom - 30}, kRed),
              50);
}

TEST_F(Lq8Lab, ModellingLabelsReadWholeAtTheCorners) {
    // Both plots run from -1.00: the realisation's lowest y label and the
    // histogram's first x label meet the other axis's first label there.
    Lines s;
    ModelUniform(s, "-1", "1");
    s.push_back("screenshot mod.png");
    Run(s);
    const gfx::Bitmap shot = Shot("mod.png");
    const gfx::Rect graph = ClientOnScreen(21), gist = ClientOnScreen(22);
    for (const char* text : {"-1.00", "-0.50", "0.00", "0.50", "E0"})
        EXPECT_TRUE(HasText(shot, text, kBlack, gist)) << text;
    EXPECT_TRUE(HasText(shot, "-1.00", kBlack, graph));  // over the red curve, not under it
    EXPECT_TRUE(HasText(
        shot, "0.00", kBlack,
        {graph.left, graph.bottom - 30, graph.right, graph.bottom}));  // the first time label
}

TEST_F(Lq8Lab, ModellingLayoutMinimumSizeAndClose) {
    Lines s;
    ModelUniform(s, "-1", "1");
    s.push_back("menu Закрыть");
    Run(s);
    const int w = lq8::nWidth[lq8::kSlotModelling], h = lq8::nHeight[lq8::kSlotModelling];
    struct Child {
        int slot, y, height;
    };
    for (const Child c : {Child{23, 0, 20}, Child{21, 20, h / 2 - 20}, Child{22, h / 2, h / 2}}) {
        win::RECT r{};
        win::GetWindowRect(lq8::Hwnd[c.slot], &r);
        win::POINT o{0, 0};
        win::ClientToScreen(lq8::Hwnd[lq8::kSlotModelling], &o);
        EXPECT_EQ(r.top - o.y, c.y) << c.slot;
        EXPECT_EQ(r.bottom - r.top, c.height) << c.slot;
        EXPECT_EQ(r.right - r.left, w) << c.slot;
    }
    for (int z : {21, 22}) {
        EXPECT_EQ(lq8::WXN_[z], 30);
        EXPECT_EQ(lq8::WXK_[z], lq8::nWidth[z] - 30);
        EXPECT_EQ(lq8::WYK_[z], 30);
        EXPECT_EQ(lq8::WYN_[z], lq8::nHeight[z] - 30);
    }
    win::MINMAXINFO mm{};
    win::SendMessage(lq8::Hwnd[lq8::kSlotModelling], win::WM_GETMINMAXINFO, 0,
                     reinterpret_cast<win::LPARAM>(&mm));
    EXPECT_EQ(mm.ptMinTrackSize.x, 600);
    EXPECT_EQ(mm.ptMinTrackSize.y, 400);
    // "Закрыть" hid the window and its plots; the main window has the focus.
    for (int slot : {20, 21, 22, 23}) EXPECT_FALSE(Visible(slot)) << slot;
    EXPECT_EQ(win::GetFocus(), lq8::Hwnd[lq8::kSlotMain]);
}

TEST_F(Lq8Lab, SignalFromAFileHasNoTheoreticalDensity) {
    WriteSignal((dir_ / "sig.sig").string(), 256, {1, -1, 2, 0.5f});
    Lines s{"menu Файл/Открыть...", "text \"sig.sig\"", "key Enter",
            "menu Моделирование/Моделирование", "screenshot mod.png"};
    Run(s);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    ASSERT_EQ(lq8::Npixel, 256);
    const gfx::Bitmap shot = Shot("mod.png");
    EXPECT_EQ(lqtest::CountColour(shot, ClientOnScreen(22), kGreen), 0);
    EXPECT_NEAR(lq8::E0, 0.625, 1e-6);
}

TEST_F(Lq8Lab, ASavedSignalWithNonFiniteSamplesOpensAgain) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    WriteSignal((dir_ / "nan.sig").string(), 1024, {1, nan, -1, inf, 0.5f});
    Lines s{"menu Файл/Открыть...", "text \"nan.sig\"", "key Enter",
            "menu Моделирование/Моделирование", "screenshot mod.png"};
    Run(s);
    // No refusal of the file; the histogram reports the samples it cannot
    // place, as it does when modelling gives such samples.
    EXPECT_EQ(boxes, std::vector<std::string>{"<0)"});
    ASSERT_EQ(Final().Y.size(), 1024u);
    EXPECT_TRUE(std::isnan(Final().Y[1]));
    EXPECT_EQ(Final().Y[3], inf);
    EXPECT_TRUE(Visible(20));
    // The finite samples are still plotted.
    EXPECT_GT(lqtest::CountColour(Shot("mod.png"), ClientOnScreen(21), kRed), 100);
}

TEST_F(Lq8Lab, PowerSpectrumSquaresTheAmplitudes) {
    Lines s;
    ModelUniform(s, "-1", "1");
    s.push_back("menu Спектр амплитуд");
    s.push_back("screenshot ampl.png");
    s.push_back(kProbe);
    // The spectrum window lies over the modelling window's menu bar.
    s.push_back("menu Назад");
    s.push_back("menu Спектр мощности");
    s.push_back("screenshot power.png");
    Run(s);
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(Text(24), "Cпектр мощности");
    EXPECT_EQ(Text(24).substr(0, 1), "C");  // the Latin letter
    EXPECT_TRUE(Visible(24));
    const std::vector<float>& ampl = probes[0].S;
    const std::vector<float>& power = probes[1].S;
    ASSERT_EQ(power.size(), 1024u);
    for (int i = 0; i < lq8::Npixel; ++i)
        ASSERT_EQ(power[i], static_cast<float>(double(ampl[i]) * ampl[i])) << i;
    EXPECT_TRUE(HasText(Shot("ampl.png"), lq8::kAmplSpectrTitle, 0xFFFFFF, {0, 0, 4096, 4096}));
    EXPECT_TRUE(HasText(Shot("power.png"), lq8::kPowerSpectrTitle, 0xFFFFFF, {0, 0, 4096, 4096}));
    // Half the lines are drawn: the data range ends at the line below N/2.
    ASSERT_EQ(Final().F.size(), 1024u);
    EXPECT_EQ(lq8::MaxX_[24], Final().F[lq8::Npixel / 2 - 1]);
}

TEST(Lq8SpectrLines, CountsTheLinesUpToTheHighestFrequency) {
    // Lines at i / 10 kHz, 1024 points over 10 ms: half the rate is 51.2.
    std::vector<float> f(1024);
    for (int i = 0; i < 1024; ++i) f[i] = static_cast<float>(i / 10.0);
    struct Case {
        float maxFq;
        int lines;
    } cases[] = {{51.2f, 512}, {1.0f, 11}, {1e6f, 512}, {0.0f, 1}, {-1.0f, 0}, {0.05f, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(lq8::SpectrLines(f.data(), 1024, c.maxFq), c.lines) << c.maxFq;
}

TEST_F(Lq8Lab, ScaleLimitsTheLinesAndOkAloneRedrawsTheSame) {
    Lines s;
    ModelUniform(s, "-1", "1");
    s.push_back("menu Спектр амплитуд");
    s.push_back("screenshot before.png");
    s.push_back("menu Масштаб");
    s.push_back("screenshot dialog.png");
    s.push_back("key Enter");  // unedited
    s.push_back("screenshot same.png");
    s.push_back("menu Масштаб");
    Type(s, "1");
    s.push_back("key Esc");  // not a way out: the dialog stays
    s.push_back("screenshot stays.png");
    s.push_back("key Enter");
    s.push_back("screenshot one.png");
    s.push_back("menu Назад");
    Run(s);
    const gfx::Rect client = PopupPlaces().spectr;
    const gfx::Bitmap dialog = Shot("dialog.png");
    EXPECT_TRUE(HasText(dialog, "Максимальная частота", 0xFFFFFF, {0, 0, 4096, 4096}));
    // The field shows half the sampling rate (selected, as a focused field is, or not).
    const std::string half = classes::FloatToText(static_cast<float>(512 / 10.0));
    EXPECT_TRUE(HasText(dialog, half, kBlack, {0, 0, 4096, 4096}) ||
                HasText(dialog, half, 0xFFFFFF, {0, 0, 4096, 4096}));
    EXPECT_EQ(lqtest::CountDiffering(Shot("before.png"), Shot("same.png"), client), 0);
    EXPECT_TRUE(HasText(Shot("stays.png"), "Максимальная частота", 0xFFFFFF, {0, 0, 4096, 4096}));
    // MaxFq = 1 over 10 ms: lines 0 ... 10, the one at exactly 1 included.
    EXPECT_EQ(lq8::MaxFq, 1.0f);
    EXPECT_EQ(lq8::MaxX_[24], 1.0f);
    EXPECT_GT(lqtest::CountDiffering(Shot("before.png"), Shot("one.png"), client), 1000);
    EXPECT_FALSE(Visible(24));
    EXPECT_EQ(win::GetFocus(), lq8::Hwnd[lq8::kSlotModelling]);
}

TEST_F(Lq8Lab, NegativeHighestFrequencyLeavesTheSpectrumEmpty) {
    Lines s;
    ModelUniform(s, "-1", "1");
    s.push_back("menu Спектр амплитуд");
    s.push_back("menu Масштаб");
    Type(s, "-1");
    s.push_back("key Enter");
    s.push_back("screenshot empty.png");
    Run(s);
    EXPECT_EQ(lq8::MaxFq, -1.0f);
    const gfx::Bitmap shot = Shot("empty.png");
    const gfx::Rect client = ClientOnScreen(24);
    EXPECT_EQ(lqtest::CountColour(shot, client, kRed), 0);
    EXPECT_EQ(lqtest::CountColour(shot, client, 0x0000FF), 0);  // no grid either
    EXPECT_EQ(lqtest::CountColour(shot, client, 0xFFFFFF), client.Width() * client.Height());
}

TEST_F(Lq8Lab, BackWithModellingClosedGivesMainWindowTheKeys) {
    Lines s;
    ModelUniform(s, "-1", "1");
    s.push_back("menu Спектр амплитуд");
    // "Закрыть" by the keyboard (the spectrum window covers that menu bar);
    // the spectrum window stays.
    const gfx::Rect mod = PopupPlaces().mod;
    s.push_back(At("click", mod.right - 60, mod.top - 30));  // the caption
    s.push_back("key F10");
    s.push_back("key Right");
    s.push_back("key Right");
    s.push_back("key Enter");
    s.push_back("screenshot closed.png");
    s.push_back("menu @\"Амплитудный спектр\" Назад");
    s.push_back(kProbe);
    s.push_back("menu Преобразования/Автокорреляция");
    s.push_back("key F10");  // "Назад" of the correlation window
    s.push_back("key Enter");
    // The keys work the main window: "Моделирование" / "Пред. результат".
    s.push_back("key F10");
    s.push_back("key Right");
    s.push_back("key Right");
    s.push_back("key Enter");
    s.push_back("key Down");
    s.push_back("key Enter");
    Run(s);
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_TRUE(HasText(Shot("closed.png"), lq8::kAmplSpectrTitle, kBlack,
                        {0, 0, 4096, 4096}));  // inactive
    EXPECT_FALSE(Visible(24));
    EXPECT_FALSE(Visible(37));
    EXPECT_TRUE(Visible(20));
    EXPECT_EQ(win::GetFocus(), lq8::Hwnd[lq8::kSlotModelling]);
}

TEST_F(Lq8Lab, CorrelationsFromTheMainMenu) {
    WriteSignal((dir_ / "second.sig").string(), 1024, {0.5f, -0.25f, 1});
    WriteSignal((dir_ / "short.sig").string(), 128, {1});
    Lines s;
    ModelUniform(s, "-1", "1");
    s.push_back("menu Закрыть");
    s.push_back("menu Преобразования/Автокорреляция");
    s.push_back("screenshot auto.png");
    s.push_back(kProbe);
    s.push_back("menu Назад");
    s.push_back("menu @\"LQ-8\" Преобразования/Взаимная корреляция");
    s.push_back("key Esc");  // the file dialog cancelled
    s.push_back("menu @\"LQ-8\" Преобразования/Взаимная корреляция");
    s.push_back("text \"short.sig\"");
    s.push_back("key Enter");
    s.push_back("menu @\"LQ-8\" Преобразования/Взаимная корреляция");
    s.push_back("text \"second.sig\"");
    s.push_back("key Enter");
    s.push_back("screenshot cross.png");
    Run(s);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"Отказ от открытия файла", "Файл не содержит сигнала"}));
    EXPECT_EQ(Text(37), lq8::kKorKorTitle);
    EXPECT_TRUE(Visible(37));
    EXPECT_TRUE(HasText(Shot("auto.png"), lq8::kAutoKorTitle, 0xFFFFFF, {0, 0, 4096, 4096}));
    EXPECT_TRUE(HasText(Shot("cross.png"), lq8::kKorKorTitle, 0xFFFFFF, {0, 0, 4096, 4096}));
    // The autocorrelation peaks at lag 0 with the mean square; its curve is drawn.
    EXPECT_GT(lqtest::CountColour(Shot("auto.png"), ClientOnScreen(37), kRed), 200);
    ASSERT_FALSE(probes.empty());
    ASSERT_FALSE(probes[0].KORX.empty());
    EXPECT_EQ(lq8::MinX_[37], probes[0].KORX[0]);
}

}  // namespace
}  // namespace lq8popups
