// The kept paintings of the main window's cells, the picture strip and the
// title row: whatever the table, its scrolling, the range or the window size
// went through, a repaint that copies kept paintings shows the pixels of a
// repaint that draws everything anew, and so does a new start of the layer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/models.h"
#include "lq8/paint_cache.h"
#include "lq8/table.h"
#include "lq8/vars.h"
#include "lq8/w_tab_pp.h"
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

}  // namespace
