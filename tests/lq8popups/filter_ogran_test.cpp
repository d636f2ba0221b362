// The filter and limiter windows: markers, clicks, typed values, refusals
// and the transformation on "Продолжить".
#include <algorithm>
#include <vector>

#include "classes/floatio.h"
#include "lq8/graph.h"
#include "lq8/vars.h"
#include "lq8/w_filter.h"
#include "lq8/w_ogran.h"
#include "platform/win/core/window.h"
#include "tests/lq8popups/popup_fixture.h"

namespace lq8popups {
namespace {

// Plays scripted menu, mouse and key lines against the filter and limiter windows, then checks the
// outcome. Each test builds its script on top of Modelled() and hands it to Run; the expectations
// see the lq8 globals and window texts as the script left them, so a state in between has to be
// caught by a screenshot line. Slot 28 is the filter window with fields 30 and 31, slot 32 the
// limiter window with fields 34 and 35.
const gfx::Rect kScreen{0, 0, 4096, 4096};

// A modelled uniform realisation with the modelling window closed.
Lines Modelled() {
    Lines s;
    ModelUniform(s, "-1", "1");
    s.push_back("menu Закрыть");
    return s;
}

// A clicked value passes through its field's text and can lose digits there; sending the expected
// value the same way lets EXPECT_EQ compare the floats exactly.
float Shown(float v) {
    return classes::TextToFloat(classes::FloatToText(v).c_str());
}

TEST_F(Lq8Lab, LowPassLeftClickSetsEdgeRightClickIgnored) {
    const gfx::Rect c = PopupPlaces().filter;
    Lines s = Modelled();
    s.push_back("menu Преобразования/Фильтрация/ФНЧ");
    s.push_back("screenshot start.png");
    s.push_back(At("click", c.left + 150, c.top + 100));
    s.push_back("screenshot clicked.png");
    // A low-pass filter has a single edge, so the right button has no second bound to set.
    s.push_back(At("rclick", c.left + 250, c.top + 100));
    s.push_back(At("click", c.left + 250, c.top + 10));  // above the frame
    s.push_back("screenshot ignored.png");
    Run(s);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Text(28), "Фильтр нижних частот");
    EXPECT_FALSE(Visible(31));
    // The edge is the frequency the axis shows there, as its field shows it.
    const float f1 = Shown(lq8::toX(150, 28));
    EXPECT_EQ(lq8::Filter_F1, f1);
    EXPECT_EQ(Text(30), classes::FloatToText(f1));
    EXPECT_GT(f1, 0.0f);
    const gfx::Bitmap start = Shot("start.png"), clicked = Shot("clicked.png");
    EXPECT_TRUE(HasText(start, "F1=", 0x000000, c));
    EXPECT_FALSE(HasText(start, "F2=", 0x000000, c));
    // The edge marker: the inverted column at the click.
    const int x = c.left + lq8::toWX(f1, 28);
    // The column comes from the rounded f1, not from the clicked 150, since rounding may shift the
    // marker. The strip is one pixel wide, so more than 50 differing pixels mean a tall line.
    EXPECT_GT(lqtest::CountDiffering(start, clicked, {x, c.top + 30, x + 1, c.bottom - 100}), 50);
    EXPECT_EQ(lqtest::CountDiffering(clicked, Shot("ignored.png"), c), 0);
}

// The edges are typed in the wrong order, 2 then 1. Enter and the menu command each run the check,
// hence two identical boxes, and the window stays open.
TEST_F(Lq8Lab, RefusedBandPassKeepsTheMarkersAndDoesNotFilter) {
    Lines s = Modelled();
    s.push_back("menu Преобразования/Фильтрация/ППФ");
    s.push_back("screenshot start.png");
    Type(s, "2");  // the window gives its focus to the first field
    s.push_back("key Tab");
    Type(s, "1");
    s.push_back("key Enter");  // "OK"
    s.push_back("screenshot refused.png");
    s.push_back("menu @\"Полосо-пропускной фильтр\" Продолжить");
    Run(s);
    EXPECT_EQ(boxes, (std::vector<std::string>{lq8::kBadFilter, lq8::kBadFilter}));
    EXPECT_EQ(lq8::IsSignalConverted, 0);
    EXPECT_TRUE(Visible(28));
    EXPECT_TRUE(Visible(31));
    EXPECT_EQ(lq8::Filter_F1, 2.0f);  // stored before the check
    EXPECT_EQ(lq8::Filter_F2, 1.0f);
    const gfx::Rect c = PopupPlaces().filter;
    // Leaves out the bottom 60 rows, as the typed digits do change the fields; the rest must match
    // exactly, so refused values move no marker.
    const gfx::Rect plot{c.left, c.top, c.right, c.bottom - 60};
    EXPECT_EQ(lqtest::CountDiffering(Shot("start.png"), Shot("refused.png"), plot), 0);
    EXPECT_TRUE(HasText(Shot("start.png"), "F2=", 0x000000, c));
}

// The band-stop filter runs first so that the shared window has already shown field 31 when the
// low-pass filter needs it hidden.
TEST_F(Lq8Lab, LowPassFilteringShowsTheSmootherRealisation) {
    Lines s = Modelled();
    s.push_back("menu Преобразования/Фильтрация/ПЗФ");
    s.push_back(At("rclick", PopupPlaces().filter.left + 300, PopupPlaces().filter.top + 100));
    s.push_back("menu @\"Полосо-задерживающий фильтр\" Продолжить");
    s.push_back("menu Закрыть");
    s.push_back("menu @\"LQ-8\" Преобразования/Фильтрация/ФНЧ");
    // With power spread evenly over the lines, keeping ten of 512 gives a deviation near 0.577 *
    // sqrt(10 / 512) = 0.08, so the limit of 0.2 leaves room for a random signal.
    Type(s, "1");
    s.push_back("menu @\"Фильтр нижних частот\" Продолжить");
    s.push_back("screenshot filtered.png");
    Run(s);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(lq8::IsSignalConverted, 1);
    EXPECT_EQ(lq8::Filter_F1, 1.0f);
    EXPECT_FALSE(Visible(28));
    EXPECT_FALSE(Visible(31));  // the second field is hidden again
    EXPECT_TRUE(Visible(20));
    // Ten of 512 lines left: the deviation falls well below 0.577.
    EXPECT_LT(lq8::Ex, 0.2);
    EXPECT_GT(lqtest::CountColour(Shot("filtered.png"), ClientOnScreen(21), 0xFF0000), 300);
}

TEST_F(Lq8Lab, LimiterFromAboveClipsAtTheUntouchedFieldsZero) {
    const gfx::Rect c = PopupPlaces().ogran;
    Lines s = Modelled();
    s.push_back("menu Преобразования/Ограничение/Сверху");
    s.push_back("screenshot start.png");
    s.push_back(At("click", c.left + 200, c.top + 100));  // left clicks do nothing here
    s.push_back("screenshot left.png");
    s.push_back("menu @\"Ограничение сверху\" Продолжить");
    Run(s);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(lq8::Ogran_Max, 0.0f);
    EXPECT_EQ(*std::max_element(Final().Y.begin(), Final().Y.end()), 0.0f);
    // The lower side must stay unclipped. One uniform sample falls below -0.9 with probability
    // 0.05, so 1024 samples all missing that range is practically impossible.
    EXPECT_LT(*std::min_element(Final().Y.begin(), Final().Y.end()), -0.9f);
    EXPECT_EQ(lq8::IsSignalConverted, 1);
    EXPECT_FALSE(Visible(32));
    EXPECT_FALSE(Visible(35));
    EXPECT_EQ(lqtest::CountDiffering(Shot("start.png"), Shot("left.png"), c), 0);
    // The caption lies outside the client rectangle c, so the whole picture is searched.
    EXPECT_TRUE(HasText(Shot("start.png"), "Ограничение сверху", 0xFFFFFF, kScreen));
}

TEST_F(Lq8Lab, LimiterRightClickSetsUpperBoundEqualRefused) {
    const gfx::Rect c = PopupPlaces().ogran;
    Lines s = Modelled();
    s.push_back("menu Преобразования/Ограничение/Двустороннее");
    s.push_back("screenshot start.png");
    s.push_back(At("rclick", c.left + 200, c.top + 60));
    s.push_back("screenshot upper.png");
    s.push_back(At("click", c.left + 200, c.top + 150));
    Run(s);
    // The conversion happens after the run, so it relies on slot 32 still having the axis scale it
    // had at the click.
    const float upper = Shown(lq8::toY(60, 32));
    EXPECT_EQ(lq8::Ogran_Max, upper);
    EXPECT_EQ(Text(35), classes::FloatToText(upper));
    EXPECT_EQ(lq8::Ogran_Min, Shown(lq8::toY(150, 32)));
    const gfx::Bitmap start = Shot("start.png");
    EXPECT_TRUE(HasText(start, "Umin", 0x000000, c));
    // The upper marker: an inverted row at the clicked height.
    const int y = c.top + lq8::toWY(upper, 32);
    // The screenshot precedes the left click, so the lower marker cannot add to this count.
    EXPECT_GT(
        lqtest::CountDiffering(start, Shot("upper.png"), {c.left + 30, y, c.right - 30, y + 1}),
        100);
}

// Equal bounds of 0.5 are refused by Enter and again by the menu command. Raising the upper one to
// 0.75 is accepted, and the samples then fill exactly the range 0.5 to 0.75.
TEST_F(Lq8Lab, TwoSidedLimiterRefusesEqualBounds) {
    Lines s = Modelled();
    s.push_back("menu Преобразования/Ограничение/Двустороннее");
    Type(s, "0.5");
    s.push_back("key Tab");
    Type(s, "0.5");
    s.push_back("key Enter");
    s.push_back("menu @\"Двустороннее ограничение\" Продолжить");
    // Goes to the upper field by its slot, whatever the refusals did to the focus.
    s.push_back("control 35");
    Type(s, "0.75");
    s.push_back("menu @\"Двустороннее ограничение\" Продолжить");
    Run(s);
    EXPECT_EQ(boxes, (std::vector<std::string>{lq8::kBadOgran, lq8::kBadOgran}));
    EXPECT_EQ(lq8::Ogran_Min, 0.5f);
    EXPECT_EQ(lq8::Ogran_Max, 0.75f);
    EXPECT_EQ(*std::max_element(Final().Y.begin(), Final().Y.end()), 0.75f);
    EXPECT_EQ(*std::min_element(Final().Y.begin(), Final().Y.end()), 0.5f);
}

TEST_F(Lq8Lab, AShortValueTypedOverALongOneIsShownWhole) {
    // F2 starts at half the sampling rate, wider than its field.
    Lines s = Modelled();
    s.push_back("menu Преобразования/Фильтрация/ППФ");
    s.push_back("key Tab");
    Type(s, "30");
    s.push_back("screenshot typed.png");
    Run(s);
    EXPECT_EQ(Text(31), "30");
    // The field's text alone could be right while the picture shows it scrolled or cut off, so the
    // pixels are checked too.
    EXPECT_TRUE(HasText(Shot("typed.png"), "30", 0x000000, ClientOnScreen(31)));
}

TEST_F(Lq8Lab, FieldLabelsStandClearOfTheirFields) {
    Lines s = Modelled();
    s.push_back("menu Преобразования/Ограничение/Двустороннее");
    s.push_back("screenshot ogran.png");
    // The limiter window is still open, so the main window has to be named.
    s.push_back("menu @\"LQ-8\" Преобразования/Фильтрация/ППФ");
    s.push_back("screenshot filter.png");
    Run(s);
    // A label stays where the window puts it (x from the client's left)
    // when it fits before its field, and ends before the field otherwise.
    struct Case {
        const char* shot;
        int window;
        const char* label;
        int field, x;
        bool fits;
    } cases[] = {{"ogran.png", 32, "Umin=", 34, 10, false},
                 {"ogran.png", 32, "Umax=", 35, 160, false},
                 {"filter.png", 28, "F1=", 30, 10, true},
                 {"filter.png", 28, "F2=", 31, 160, true}};
    for (const Case& k : cases) {
        const gfx::Rect client = ClientOnScreen(k.window), field = ClientOnScreen(k.field);
        // The search area ends at the field's left edge, so a label running into its field is not
        // found whole.
        const auto at = lqtest::FindText(Shot(k.shot), k.label, 0x000000,
                                         {client.left, field.top - 6, field.left, field.bottom});
        ASSERT_TRUE(at.has_value()) << k.label;
        EXPECT_LE(at->x + lqtest::TextWidth(k.label), field.left - 2) << k.label;
        // Together with the check above, a moved label must end 2 to 4 pixels before its field:
        // for a field at 100 and a label 40 wide, x may be 56 to 58.
        if (k.fits) {
            EXPECT_EQ(at->x, client.left + k.x) << k.label;
        } else {
            // Moved the least: it ends just before the field.
            EXPECT_GE(at->x + lqtest::TextWidth(k.label), field.left - 4) << k.label;
            EXPECT_GE(at->x, client.left) << k.label;
        }
    }
}

}  // namespace
}  // namespace lq8popups
