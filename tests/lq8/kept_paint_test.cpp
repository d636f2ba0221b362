// The kept paintings of the main window's cells, the picture strip and the
// title row, and of the plots of the result and transformation windows:
// whatever the table, its scrolling, the range, the realisation, a marker or
// the window size went through, a repaint that copies kept paintings shows
// the pixels of a repaint that draws everything anew, and so does a new
// start of the layer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lq8/filter.h"
#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/kor.h"
#include "lq8/models.h"
#include "lq8/ogran.h"
#include "lq8/paint_cache.h"
#include "lq8/spectr.h"
#include "lq8/table.h"
#include "lq8/vars.h"
#include "lq8/w_main.h"
#include "lq8/w_tab_pp.h"
#include "lq8/w_transform.h"
#include "platform/gfx/bitmap.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/window.h"
#include "resources/resources.h"
#include "tests/support/win_fixture.h"

namespace {

using namespace win;
using namespace lq8;

// LQ8's windows on a headless layer, as the program entry makes them,
// without its message loop.
void StartLq8() {
    ASSERT_TRUE(wintest::StartHeadlessLayer(wintest::LayerStart()));
    lq8::ResetVars();
    lq8::ResetWindows();
    lq8::RegisterResources();
    static int instance;
    lq8::hInst = reinterpret_cast<HINSTANCE>(&instance);
    lq8::redpen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    lq8::violpen = CreatePen(PS_SOLID, 1, RGB(255, 0, 255));
    lq8::greenpen = CreatePen(PS_SOLID, 1, RGB(0, 128, 0));
    lq8::CreateModelObjects();
    lq8::ZT.ClearAll();
    lq8::InitApp();
    lq8::CreateWins();
}

void StopLq8() {
    lq8::DeleteModelObjects();
    lq8::FreeBuffers();
    StopLayer();  // the pens go with the layer
    lq8::redpen = lq8::violpen = lq8::greenpen = nullptr;
    lq8::ResetVars();
    lq8::ResetWindows();
}

// Seven laws of different kinds, the last one current.
void AddLaws() {
    const int kinds[] = {ZAK_RAVNOM,  ZAK_NORMAL, ZAK_EXPONENT, ZAK_ARCSIN,
                         ZAK_PUASSON, ZAK_VEYBUL, ZAK_SYNCHRO};
    for (int kind : kinds) {
        lq8::ZT.Add(static_cast<unsigned>(kind));
        lq8::ZT.setP1(1);
        lq8::ZT.setP2(kind == ZAK_SYNCHRO ? 0.5f : 2);
        lq8::ZT.setP3(8);
    }
}

class Lq8KeptPaintings : public testing::Test {
  protected:
    void SetUp() override {
        StartLq8();
        AddLaws();
    }
    void TearDown() override { StopLq8(); }

    // The whole main window repainted: what it shows once composed.
    static gfx::Bitmap Repaint() {
        RedrawWindow(lq8::Hwnd[kSlotMain], nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        return SettleScreen();
    }
    // The same with nothing kept: every window draws anew.
    static gfx::Bitmap Drawn() {
        lq8::ForgetKeptPaintings();
        return Repaint();
    }
    // The program's own repaint of the cells after a change, a repaint that
    // keeps what comes a second time, and one that copies every kept
    // painting: all show what drawing anew shows.
    static void ExpectKeptAsDrawn(const std::string& step) {
        RedrawMAIN1Wins();
        const gfx::Bitmap afterChange = SettleScreen();
        const gfx::Bitmap keeping = Repaint();
        const uint64_t copied = lq8::KeptPaintingsCopied();
        const gfx::Bitmap copiedAll = Repaint();
        // The picture strip, the title row and the fifteen cells.
        EXPECT_EQ(lq8::KeptPaintingsCopied() - copied, 17u) << step;
        const gfx::Bitmap drawn = Drawn();
        EXPECT_TRUE(copiedAll == drawn) << step;
        EXPECT_TRUE(keeping == drawn) << step;
        EXPECT_TRUE(afterChange == drawn) << step;
    }
};

TEST_F(Lq8KeptPaintings, CopiesShowWhatDrawingShowsAfterEachChange) {
    Repaint();
    ExpectKeptAsDrawn("first painting");
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"a law's parameters",
         [] {
             lq8::ZT.CurrentPos = 1;
             lq8::ZT.setP2(0.25f);
         }},
        {"a law of another kind in the row",
         [] {
             lq8::ZT.CurrentPos = 2;
             lq8::ZT.setT(ZAK_FOTO);
         }},
        {"the current row", [] { TableKey(VK_UP); }},
        {"scrolled down", [] { SendMessage(lq8::Hwnd[kSlotTable], WM_VSCROLL, SB_PAGEDOWN, 0); }},
        {"a law deleted", [] { lq8::ZT.Delete(); }},
        {"the last law repeated (the row above loses its x labels)",
         [] {
             const int last = lq8::ZT.getSize() - 1;
             lq8::ZT.Add(static_cast<unsigned>(lq8::ZT.getT(last)));
             lq8::ZT.setP1(lq8::ZT.getP1(last));
             lq8::ZT.setP2(lq8::ZT.getP2(last));
             lq8::ZT.setP3(lq8::ZT.getP3(last));
         }},
        {"the range of the densities",
         [] {
             lq8::Y0 = -3;
             lq8::Y1 = 5;
         }},
        {"the window made smaller", [] { MoveWindow(lq8::Hwnd[kSlotMain], 0, 0, 800, 600, TRUE); }},
        {"and larger again", [] { MoveWindow(lq8::Hwnd[kSlotMain], 0, 0, 1024, 740, TRUE); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        ExpectKeptAsDrawn(name);
    }
}

// Whether A and B have the same pixels in R (screen coordinates).
bool SameIn(const gfx::Bitmap& a, const gfx::Bitmap& b, const gfx::Rect& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (a.ColorAt(x, y) != b.ColorAt(x, y)) return false;
    return true;
}

TEST_F(Lq8KeptPaintings, APartOfACellIsDrawnAsEver) {
    const gfx::Bitmap before = Repaint();
    const HWND cell = lq8::Hwnd[kSlotRowDensity + 1];
    RECT client{};
    GetClientRect(cell, &client);
    POINT origin{0, 0};
    ClientToScreen(cell, &origin);
    const int half = client.right / 2;
    const gfx::Rect left{origin.x, origin.y, origin.x + half, origin.y + client.bottom};
    const gfx::Rect right{left.right, left.top, origin.x + client.right, left.bottom};
    // The law of the row changes and only the left half of its cell is
    // painted: the new curve there, the old one on the right.
    lq8::ZT.CurrentPos = 1;
    lq8::ZT.setP2(0.75f);
    const RECT leftHalf{0, 0, half, client.bottom};
    InvalidateRect(cell, &leftHalf, TRUE);
    UpdateWindow(cell);
    const gfx::Bitmap part = SettleScreen();
    // The next whole painting draws the cell anew.
    const gfx::Bitmap whole = Repaint();
    const gfx::Bitmap drawn = Drawn();
    EXPECT_TRUE(whole == drawn);
    EXPECT_FALSE(SameIn(before, drawn, left));
    EXPECT_TRUE(SameIn(part, drawn, left));
    EXPECT_TRUE(SameIn(part, before, right));
}

// The cells painted after the laws came, and the whole window twice: what
// is painted a second time is kept.
void PaintKeeping() {
    RedrawMAIN1Wins();
    for (int twice = 0; twice < 2; ++twice)
        RedrawWindow(lq8::Hwnd[kSlotMain], nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

TEST(Lq8KeptPaintingsRestart, ANewLayerShowsTheSamePixels) {
    StartLq8();
    AddLaws();
    PaintKeeping();
    const gfx::Bitmap first = SettleScreen();
    const int objects = LiveGdiObjects();
    StopLq8();
    // The kept paintings of the first layer are gone with its windows; the
    // new windows keep their own and copy them.
    StartLq8();
    AddLaws();
    PaintKeeping();
    const uint64_t copied = lq8::KeptPaintingsCopied();
    RedrawWindow(lq8::Hwnd[kSlotMain], nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(lq8::KeptPaintingsCopied() - copied, 17u);
    EXPECT_TRUE(SettleScreen() == first);
    EXPECT_EQ(LiveGdiObjects(), objects);
    // Destroyed windows let go of what they kept.
    DestroyWindow(lq8::Hwnd[kSlotMain]);
    EXPECT_EQ(LiveGdiObjects(), 3);  // the three pens
    StopLq8();
}

// ---- The plots of the result and transformation windows --------------------

void Command(int id) {
    SendMessage(lq8::Hwnd[kSlotMain], WM_COMMAND, WPARAM(id), 0);
}

// A window shown with its plots, and the changes it then goes through.
struct PlotCase {
    const char* name;
    friend void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.name; }
    int slot;
    std::function<void()> open;
    std::vector<std::pair<std::string, std::function<void()>>> changes;
};

class Lq8KeptPlots : public testing::TestWithParam<PlotCase> {
  protected:
    void SetUp() override {
        StartLq8();
        AddLaws();
        Command(kCmdModel);
    }
    void TearDown() override {
        lq8::SetKorWindowView({});
        StopLq8();
    }

    static gfx::Bitmap Repaint(int slot) {
        RedrawWindow(lq8::Hwnd[slot], nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        return SettleScreen();
    }
    // After a change: the window's own painting, two that keep (the fields a
    // window shows after its first painting clip the second one), one that
    // copies (at least one plot copied) and one drawing anew all agree.
    static void ExpectKeptAsDrawn(int slot, const std::string& step) {
        const gfx::Bitmap afterChange = SettleScreen();
        Repaint(slot);
        const gfx::Bitmap keeping = Repaint(slot);
        const uint64_t copied = lq8::KeptPaintingsCopied();
        const gfx::Bitmap copiedAll = Repaint(slot);
        EXPECT_GT(lq8::KeptPaintingsCopied(), copied) << step;
        lq8::ForgetKeptPaintings();
        const gfx::Bitmap drawn = Repaint(slot);
        EXPECT_TRUE(copiedAll == drawn) << step;
        EXPECT_TRUE(keeping == drawn) << step;
        EXPECT_TRUE(afterChange == drawn) << step;
        // Kept again: the next change meets a kept painting.
        Repaint(slot);
        Repaint(slot);
    }
};

TEST_P(Lq8KeptPlots, CopiesShowWhatDrawingShows) {
    const PlotCase& c = GetParam();
    c.open();
    ASSERT_TRUE(IsWindowVisible(lq8::Hwnd[c.slot]));
    ExpectKeptAsDrawn(c.slot, "opened");
    for (const auto& [name, change] : c.changes) {
        change();
        ExpectKeptAsDrawn(c.slot, name);
    }
}

void Resize(int slot, int width, int height) {
    RECT r{};
    GetWindowRect(lq8::Hwnd[slot], &r);
    MoveWindow(lq8::Hwnd[slot], r.left, r.top, width, height, TRUE);
}

// The markers move through the window's "OK", as the user moves them.
void TypeAndOk(int slot, int field, float value, int ok) {
    SetWindowText(lq8::Hwnd[field], std::to_string(value).c_str());
    SendMessage(lq8::Hwnd[slot], WM_COMMAND, WPARAM(ok), 0);
}

const PlotCase kPlotCases[] = {
    {"Modelling",
     kSlotModelling,
     [] {},
     {{"a new realisation", [] { Command(kCmdModel); }},
      {"a law's parameter",
       [] {
           lq8::ZT.CurrentPos = 1;
           lq8::ZT.setP2(0.5f);
           Command(kCmdModel);
       }},
      {"fewer classes",
       [] {
           lq8::NN = 12;
           Command(kCmdLastResult);
       }},
      {"the window smaller", [] { Resize(kSlotModelling, 640, 420); }}}},
    {"Spectrum",
     kSlotSpectrum,
     [] { SendMessage(lq8::Hwnd[kSlotModelling], WM_COMMAND, kCmdAmplSpectrum, 0); },
     {{"the power spectrum",
       [] { SendMessage(lq8::Hwnd[kSlotModelling], WM_COMMAND, kCmdPowerSpectrum, 0); }},
      {"a lower highest frequency",
       [] {
           lq8::MaxFq = lq8::MaxFq / 3;
           InvalidateRect(lq8::Hwnd[kSlotSpectrum], nullptr, TRUE);
       }}}},
    {"Filter",
     kSlotFilter,
     [] { Command(kBandPass); },
     {{"the lower edge", [] { TypeAndOk(kSlotFilter, kSlotFilterF1, 20, kSlotFilterOk); }},
      {"a low pass", [] { Command(kLowPass); }},
      {"a new realisation", [] { Command(kCmdModel); }}}},
    {"Correlation",
     kSlotKor,
     [] {
         lq8::SetKorWindowView([](const char* title) {
             SetWindowText(lq8::Hwnd[kSlotKor], title);
             lq8::UpdateKorWindow();
         });
         Command(kCmdAutoKor);
     },
     {{"of a new realisation",
       [] {
           Command(kCmdModel);
           Command(kCmdAutoKor);
       }}}},
    {"Element",
     kSlotNe,
     [] {
         lq8::IsOKSelected = 1;
         lq8::CheckNE(kNeTanh);
     },
     {{"the bias", [] { TypeAndOk(kSlotNe, kSlotNeBias, 0.5f, kSlotNeOk); }},
      {"the window larger", [] { Resize(kSlotNe, 700, 500); }}}},
    {"Limiter",
     kSlotOgran,
     [] { Command(kOgranBoth); },
     {{"the lower bound", [] { TypeAndOk(kSlotOgran, kSlotOgranMin, -0.5f, kSlotOgranOk); }},
      {"an upper bound only", [] { Command(kOgranMax); }},
      // The button goes and the whole window is painted in one go: the
      // plot under where it was is drawn, not left out of a copy.
      {"its button hidden", [] { ShowWindow(lq8::Hwnd[kSlotOgranOk], SW_HIDE); }},
      // A field over the plot, kept so, then back in its place: the part it
      // uncovers is the plot's, not what lay under the field when kept.
      {"a field over the plot",
       [] { MoveWindow(lq8::Hwnd[kSlotOgranMin], 120, 90, 60, 30, TRUE); }},
      {"and back",
       [] {
           RECT r{};
           GetClientRect(lq8::Hwnd[kSlotOgran], &r);
           MoveWindow(lq8::Hwnd[kSlotOgranMin], kField1X, r.bottom - 40, 50, 25, TRUE);
       }}}},
};

INSTANTIATE_TEST_SUITE_P(Windows, Lq8KeptPlots, testing::ValuesIn(kPlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The spectrum asked for again of the same realisation gives the lines
// made anew, even where S was changed in between (the power spectrum), and
// follows a new realisation.
TEST(Lq8SpectrumAgain, GivesTheLinesMadeAnew) {
    StartLq8();
    AddLaws();
    Command(kCmdModel);
    const auto fresh = [] {
        lq8::SP->Calc(lq8::Y, static_cast<float>(double(lq8::X1) - lq8::X0));
        return std::vector<float>(lq8::SP->AMPL, lq8::SP->AMPL + lq8::Npixel);
    };
    const auto shown = [] { return std::vector<float>(lq8::S, lq8::S + lq8::Npixel); };
    lq8::CalcSpectr();
    std::vector<float> first = shown();
    EXPECT_EQ(first, fresh());
    for (int i = 0; i < lq8::Npixel; ++i) lq8::S[i] *= lq8::S[i];
    lq8::CalcSpectr();
    EXPECT_EQ(shown(), first);
    lq8::Y[7] += 1.0f;
    lq8::CalcSpectr();
    EXPECT_NE(shown(), first);
    EXPECT_EQ(shown(), fresh());
    StopLq8();
}

}  // namespace
