#include "lq_8/get.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/bgi/graphics.h"
#include "platform/gfx/png.h"
#include "tests/support/bgi_session.h"
#include "tests/support/pixels.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace bgi;
using bgi_test::Session;

constexpr int kX = 100, kY = 50;  // the field's box
constexpr unsigned char Spase = WHITE, Spase_Inp = BLUE, Text = BLACK, Text_Inp = YELLOW,
                        Bord = BROWN, Curs = GREEN;

// The box a field leaves behind must be a plain box in Spase with `text` in Text.
void ExpectLeftBox(Session& s, int N, bool real, const std::string& text) {
    const int right = kX + N * 8 + 10, bottom = real ? kY + 14 : kY + 15;
    // The same box drawn by hand 150 pixels lower.
    setfillstyle(SOLID_FILL, Spase);
    bar(kX, kY + 150, right, bottom + 150);
    setcolor(Text);
    outtextxy(kX + 5, kY + 153, text.c_str());
    for (int y = kY - 2; y <= bottom + 2; ++y)
        for (int x = kX - 2; x <= right + 2; ++x)
            ASSERT_EQ(s.at(x, y), s.at(x, y + 150)) << "\"" << text << "\" at " << x << "," << y;
}

struct FloatCase {
    float start;
    int n;
    const char* keys;  // script lines
    float result;
    const char* shown;  // the text left in the box
};

TEST(KbReadFloatXY, KeySequencesAndTheirResults) {
    const FloatCase cases[] = {
        {10.0f, 8, "key Enter", 10.0f, "10"},
        {-5.0f, 8, "key Enter", -5.0f, "-5"},
        {0.25f, 8, "key Enter", 0.25f, "0.25"},
        {10.0f, 8, "text \"5\"\nkey Enter", 50.0f, "50"},
        {10.0f, 8, "text \"5 \"\nkey Enter", 5.0f, "5"},
        {10.0f, 8, "text \"7\"\nkey Esc", 10.0f, "10"},
        {0.0f, 6, "text \"-25\"\nkey Enter", -25.0f, "-25"},
        {0.0f, 6, "text \"1e5\"\nkey Enter", 100000.0f, "100000"},
        {0.0f, 6, "text \"1.5e-2\"\nkey Enter", 0.015f, "0.015"},
        {0.0f, 6, "text \"1 5\"\nkey Enter", 1.0f, "1"},
        {0.0f, 6, "text \".5\"\nkey Enter", 0.5f, "0.5"},
        {0.0f, 6, "text \"--5\"\nkey Enter", 0.0f, "0"},
        {5.0f, 6, "text \" \"\nkey Enter", 0.0f, "0"},
        {0.0f, 6, "text \"nan\"\nkey Enter", 0.0f, "0"},  // letters are not taken
        {0.0f, 6, "text \"inf\"\nkey Enter", 0.0f, "0"},
        {0.0f, 6, "text \"1e\"\nkey Enter", 1.0f, "1"},
        {0.0f, 6, "text \"2E+1\"\nkey Enter", 20.0f, "20"},
        // Left at 0 stays; Right stops at N - 1, where typing replaces the last cell.
        {10.0f, 3, "key Left\ntext \"9\"\nkey Enter", 90.0f, "90"},
        {123.0f, 3, "key Right\nkey Right\nkey Right\ntext \"45\"\nkey Enter", 125.0f, "125"},
        // Typed into a blank cell beyond the end mark: neither shown nor converted.
        {1.0f, 6, "key Right\nkey Right\nkey Right\ntext \"7\"\nkey Enter", 1.0f, "1"},
        // Typed onto the end mark: the text grows, the next cells show as blanks.
        {1.0f, 6, "key Right\ntext \"2\"\nkey Enter", 12.0f, "12"},
        {1.0f, 6, "key Right\ntext \"2\"\nkey Right\ntext \"3\"\nkey Enter", 12.0f, "12"},
        // Extended keys other than Left and Right do nothing.
        {1.0f, 6, "key Up\nkey Home\nkey F1\ntext \"3\"\nkey Enter", 3.0f, "3"},
        // Beyond the range of a float.
        {0.0f, 8, "text \"1e39\"\nkey Enter", std::numeric_limits<float>::infinity(), "inf"},
        // A long start value is shown in the field's cells, as the nearest
        // float they can hold; a float shows no binary noise.
        {0.123456789f, 8, "key Enter", 0.1234568f, ".1234568"},
        {1.234e8f, 8, "key Enter", 1.234e8f, "1.234e8"},
        {-1.5e5f, 6, "key Enter", -1.5e5f, "-1.5e5"},
        {25.6f, 10, "key Enter", 25.6f, "25.6"},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.keys);
        Session s(std::string(c.keys) + "\n");
        float ret = -777;
        const float got = lq_8::Read_floatXY(kX, kY, c.start, &ret, c.n, Spase, Spase_Inp, Text,
                                             Text_Inp, Bord, Curs);
        EXPECT_EQ(got, c.result);
        EXPECT_EQ(ret, got);
        ExpectLeftBox(s, c.n, true, c.shown);
    }
}

struct IntCase {
    int16_t start;
    int n;
    const char* keys;
    int16_t result;
    const char* shown;
};

TEST(KbReadIntXY, KeySequencesAndTheirResults) {
    const IntCase cases[] = {
        {10, 3, "key Enter", 10, "10"},
        {10, 3, "text \"5\"\nkey Enter", 50, "50"},
        {10, 3, "text \"5 \"\nkey Enter", 5, "5"},
        {10, 3, "text \"64\"\nkey Esc", 10, "10"},
        {0, 3, "text \"1.5\"\nkey Enter", 15, "15"},  // "." is not taken
        {0, 3, "text \"1e5\"\nkey Enter", 1, "1"},    // "e" ends an integer
        {0, 3, "text \"-7\"\nkey Enter", -7, "-7"},
        {0, 3, "text \"+7\"\nkey Enter", 7, "7"},
        {0, 3, "text \"x\"\nkey Enter", 0, "0"},
        {0, 6, "text \"70000\"\nkey Enter", 4464, "4464"},  // 16 bits kept
        {0, 6, "text \"-40000\"\nkey Enter", 25536, "25536"},
        {-123, 3, "key Enter", -12, "-12"},  // the start text is cut to the field
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.keys);
        Session s(std::string(c.keys) + "\n");
        int16_t ret = -777;
        const int16_t got = lq_8::Read_intXY(kX, kY, c.start, &ret, c.n, Spase, Spase_Inp, Text,
                                             Text_Inp, Bord, Curs);
        EXPECT_EQ(got, c.result);
        EXPECT_EQ(ret, got);
        ExpectLeftBox(s, c.n, false, c.shown);
    }
}

TEST(KbReadFloatXY, EditingShowsTheBoxFrameTextAndCursor) {
    const lqtest::TempDir dir("lq_8kit_field");
    const std::string shot = dir.File("shot.png");
    Session s("text \"2\"\nscreenshot " + shot + "\nkey Esc\n");
    lq_8::Read_floatXY(kX, kY, 10.0f, nullptr, 6, Spase, Spase_Inp, Text, Text_Inp, Bord, Curs);
    std::string err;
    auto png = gfx::ReadPng(shot, &err);
    ASSERT_TRUE(png) << err;
    const gfx::Bitmap& b = *png;
    const int right = kX + 6 * 8 + 10, bottom = kY + 14;
    // Frame in Bord around a box in Spase_Inp.
    EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(kX, kY, right, kY), Bord));
    EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(kX, bottom, right, bottom), Bord));
    EXPECT_EQ(int(b.Get(kX + 2, kY + 2)), Spase_Inp);
    // "20" in Text_Inp; the cursor under position 1: x 113..121, rows 60..62.
    EXPECT_GT(lqtest::CountValue(b, lqtest::Corners(kX + 5, kY + 3, kX + 20, kY + 10), Text_Inp),
              10);
    EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(kX + 13, kY + 10, kX + 21, kY + 12), Curs));
    EXPECT_EQ(int(b.Get(kX + 12, kY + 11)), Spase_Inp);
    EXPECT_EQ(int(b.Get(kX + 22, kY + 11)), Spase_Inp);
}

// The text of a real field fits its cells. It reads back as the value
// whenever a text of that width can, else as the nearest float one can give.
TEST(KbFieldText, FitsTheCellsAndReadsBackAsTheValue) {
    constexpr float kMax = std::numeric_limits<float>::max();
    struct S {
        float v;
        int cells;
        const char* text;
    } exact[] = {{1.234e8f, 8, "1.234e8"},
                 {-1.5e7f, 8, "-1.5e7"},
                 {-1.5e5f, 6, "-1.5e5"},
                 {-7e9f, 10, "-7e9"},
                 {1e-40f, 8, "1e-40"},
                 {25.6f, 4, "25.6"},
                 {0.036111111f, 10, ".036111112"}};
    for (const S& c : exact) {
        const std::string text = lq_8::FloatFieldText(c.v, c.cells);
        EXPECT_EQ(text, c.text) << c.v;
        EXPECT_EQ(lq_8::ParseFloatText(text), c.v) << c.v;
    }
    struct N {
        float v;
        int cells;
        const char* text;  // no text of that width gives v itself
    } nearest[] = {{0.036111111f, 9, ".03611111"},
                   {kMax, 8, "34028e34"},
                   {-kMax, 6, "-34e37"},
                   {3.1415927f, 3, "3.1"}};
    for (const N& c : nearest) {
        const std::string text = lq_8::FloatFieldText(c.v, c.cells);
        EXPECT_EQ(text, c.text) << c.v;
        const float back = lq_8::ParseFloatText(text);
        EXPECT_TRUE(std::isfinite(back)) << c.v;
        EXPECT_NEAR(back / c.v, 1.0, 0.02) << c.v;
    }
    // One cell cannot hold -5: 0 is the nearest that it can; 0.9 rounds up.
    EXPECT_EQ(lq_8::FloatFieldText(-5.0f, 1), "0");
    EXPECT_EQ(lq_8::FloatFieldText(0.9f, 1), "1");
    // Too large for its own digits in the cells: the largest number they hold.
    EXPECT_EQ(lq_8::FloatFieldText(101.0f, 2), "99");
    EXPECT_EQ(lq_8::FloatFieldText(1e10f, 3), "9e9");
}

TEST(KbFieldText, GcvtFormAndTheNumberGrammar) {
    struct G {
        double v;
        int digits;
        const char* text;
    } g[] = {{10.0, 8, "10"},
             {-5.0, 8, "-5"},
             {0.25, 8, "0.25"},
             {1e-5, 6, "1e-05"},
             {123456789.0, 8, "1.2345679e+08"},
             {0.0, 3, "0"},
             {1.5, 1, "2"}};
    for (const G& c : g) EXPECT_EQ(lq_8::GcvtText(c.v, c.digits), c.text);
    struct S {
        float v;
        int digits;
        const char* text;
    } shown[] = {{25.6f, 10, "25.6"}, {0.1f, 10, "0.1"},        {100000.0f, 6, "100000"},
                 {1e-5f, 6, "1e-05"}, {-5.0f, 8, "-5"},         {0.12345679f, 8, ".1234568"},
                 {1e20f, 8, "1e+20"}, {3.1415927f, 6, "3.1416"}};
    for (const S& c : shown) EXPECT_EQ(lq_8::FloatFieldText(c.v, c.digits), c.text) << c.v;
    struct F {
        const char* text;
        float v;
    } f[] = {{"  3.5", 3.5f}, {"-.5e1", -5.0f}, {"1e-50", 0.0f},  {"nan", 0.0f},
             {"inf", 0.0f},   {"-", 0.0f},      {"1.e2", 100.0f}, {"12e+", 12.0f}};
    for (const F& c : f) EXPECT_EQ(lq_8::ParseFloatText(c.text), c.v) << c.text;
    EXPECT_EQ(lq_8::ParseFloatText("-1e99"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(lq_8::ParseIntText("  -12x"), -12);
    EXPECT_EQ(lq_8::ParseIntText("- 5"), 0);
    EXPECT_EQ(lq_8::ParseIntText("65537"), 1);
}

}  // namespace
