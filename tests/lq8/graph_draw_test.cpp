// The renderers drawn into a window of the headless windowing layer: the
// grid and its labels, the curve, the histogram bars with the density, the
// stems, and where the law-table rows get their labels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "lq8/graph.h"
#include "lq8/initapp.h"
#include "lq8/table.h"
#include "lq8/vars.h"
#include "platform/gfx/png.h"
#include "platform/host/settings.h"
#include "platform/win/core/gdi.h"
#include "platform/win/core/layer.h"
#include "platform/win/core/window.h"
#include "tests/support/palette.h"
#include "tests/support/pixels.h"
#include "tests/support/text_find.h"

namespace {

using lqtest::rgb::kBlue;
using lqtest::rgb::kGreen;
using lqtest::rgb::kMagenta;
using lqtest::rgb::kRed;
constexpr int kW = 400, kH = 300;

class Lq8Renderers : public testing::Test {
  protected:
    void SetUp() override {
        host::Settings settings;
        settings.headless = true;
        win::LayerOptions options;
        options.settings = settings;
        options.exit_at_script_end = false;
        std::string error;
        ASSERT_TRUE(win::StartLayer(options, &error)) << error;
        win::WNDCLASS wc;
        wc.lpfnWndProc = win::DefWindowProc;
        wc.hbrBackground =
            reinterpret_cast<win::HBRUSH>(static_cast<uintptr_t>(win::COLOR_WINDOW + 1));
        wc.lpszClassName = "plot";
        win::RegisterClass(&wc);
        hwnd_ = win::CreateWindow("plot", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, kW, kH,
                                  nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd_, nullptr);
        lq8::ResetVars();
        lq8::ResetWindows();
        lq8::ZT.ClearAll();
        lq8::greenpen = win::CreatePen(win::PS_SOLID, 1, win::RGB(0, 128, 0));
    }
    void TearDown() override {
        win::DeleteObject(reinterpret_cast<win::HGDIOBJ>(lq8::greenpen));
        lq8::greenpen = nullptr;
        lq8::ResetVars();
        lq8::ResetWindows();
        lq8::ZT.ClearAll();
        win::StopLayer();
    }

    // Sets the frame and range of slot z and draws with `render` into a
    // cleared window; returns the window's picture (client coordinates).
    template <class Render>
    gfx::Bitmap Draw(int z, gfx::Rect frame, float minX, float maxX, float minY, float maxY,
                     Render render) {
        lq8::WXN_[z] = static_cast<int16_t>(frame.left);
        lq8::WXK_[z] = static_cast<int16_t>(frame.right);
        lq8::WYK_[z] = static_cast<int16_t>(frame.top);
        lq8::WYN_[z] = static_cast<int16_t>(frame.bottom);
        lq8::MinX_[z] = minX;
        lq8::MaxX_[z] = maxX;
        lq8::MinY_[z] = minY;
        lq8::MaxY_[z] = maxY;
        win::RECT all{};
        win::GetClientRect(hwnd_, &all);
        const int w = all.right, h = all.bottom;
        win::HDC hdc = win::GetDC(hwnd_);
        win::FillRect(hdc, &all,
                      reinterpret_cast<win::HBRUSH>(win::GetStockObject(win::WHITE_BRUSH)));
        render(hdc);
        win::ReleaseDC(hwnd_, hdc);
        const gfx::Bitmap* store = win::WindowStore(hwnd_);
        win::POINT origin{0, 0};
        win::ClientToScreen(hwnd_, &origin);
        win::RECT wr;
        win::GetWindowRect(hwnd_, &wr);
        gfx::Bitmap out(w, h, gfx::PixelFormat::Rgb);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.Set(x, y, store->ColorAt(x + origin.x - wr.left, y + origin.y - wr.top));
        if (const char* dir = std::getenv("LQ_PICTURES_OUT"))  // to look at them
            gfx::WritePng(out, std::string(dir) + "/plot" + std::to_string(z) + ".png", nullptr);
        return out;
    }

    win::HWND hwnd_ = nullptr;
};

TEST_F(Lq8Renderers, GridLabelsAndCurve) {
    std::vector<float> X(21), Y(21);
    for (int i = 0; i <= 20; ++i) {
        X[i] = float(i - 10);
        Y[i] = float(i) / 40;  // 0 ... 0.5
    }
    const int z = 36;
    const gfx::Bitmap b = Draw(z, {30, 30, 370, 270}, -10, 10, 0, 0.5f, [&](win::HDC hdc) {
        lq8::PutGraphik(hdc, X.data(), Y.data(), 21, z);
    });
    // Axes -12 ... 12 (E1) and 0 ... 0.6 (E-1).
    EXPECT_FLOAT_EQ(lq8::Xs_[z], 2.4f);
    EXPECT_EQ(lq8::Xi_[z], 1);
    EXPECT_FLOAT_EQ(lq8::Ys_[z], 6);
    EXPECT_EQ(lq8::Yi_[z], -1);
    // Five dotted blue lines per axis, at x = 30 + i*340/4 and y = 270 - i*240/4.
    for (int x : {30, 115, 200, 285, 370}) {
        const int n = lqtest::CountColour(b, {x, 31, x + 1, 269}, kBlue);
        EXPECT_GT(n, 80) << x;  // dotted: about every other pixel
        EXPECT_LT(n, 160) << x;
    }
    for (int y : {270, 210, 150, 90, 30})
        EXPECT_GT(lqtest::CountColour(b, {31, y, 369, y + 1}, kBlue), 100) << y;
    // Four values and the exponent under the x axis, beside the y axis.
    const char* xs[] = {"-1.20", "-0.60", "0.00", "0.60", "E1"};
    const int xat[] = {30, 115, 200, 285, 355};
    for (int i = 0; i < 5; ++i) {
        auto at = lqtest::FindText(b, xs[i], 0x000000, {xat[i] - 2, 268, xat[i] + 60, 300});
        ASSERT_TRUE(at.has_value()) << xs[i];
    }
    for (const char* y : {"0.00", "1.50", "3.00", "4.50", "E-1"})
        EXPECT_TRUE(lqtest::FindText(b, y, 0x000000, {0, 20, 60, 280})) << y;
    // The red curve passes through the mapped points (its last one unpainted).
    for (int i = 0; i < 20; ++i) {
        const int px = lq8::toWX(X[i], z), py = lq8::toWY(Y[i], z);
        EXPECT_EQ(b.ColorAt(px, py), kRed) << i;
    }
}

TEST_F(Lq8Renderers, LowFrameHasNoYLabels) {
    std::vector<float> X = {0, 1, 2}, Y = {0, 1, 0};
    const int z = 37;
    const gfx::Bitmap b = Draw(z, {30, 100, 370, 145}, 0, 2, 0, 1, [&](win::HDC hdc) {
        lq8::PutGraphik(hdc, X.data(), Y.data(), 3, z);
    });
    EXPECT_FALSE(lqtest::FindText(b, "E0", 0x000000, {0, 80, 40, 160}));  // 45 pixels: no y labels
    EXPECT_TRUE(lqtest::FindText(b, "E0", 0x000000, {340, 140, 400, 170}));  // the x exponent
    EXPECT_GT(lqtest::CountColour(b, {31, 100, 369, 146}, kBlue), 100);      // the grid stays
}

TEST_F(Lq8Renderers, HistogramBarsAndDensity) {
    lq8::AllocBuffers(128, 8);
    for (int i = 0; i < 128; ++i) {
        lq8::TZSX[i] = float(i) / 32 - 2;  // -2 ... 2
        lq8::TZSY[i] = 0.25f;
    }
    std::vector<float> X = {-2, -1, 0, 1}, Y = {0.1f, 0.3f, 0.2f, 0.4f};
    const int z = 22;
    auto draw = [&] {
        return Draw(z, {30, 30, 370, 270}, -2, 1, 0, 0.4f,
                    [&](win::HDC hdc) { lq8::PutGist(hdc, X.data(), Y.data(), 4, z); });
    };
    lq8::ZT.Add(311);
    gfx::Bitmap b = draw();
    // Three hatched magenta bars; the last class has no right edge.
    for (int i = 0; i < 3; ++i) {
        const gfx::Rect bar{lq8::toWX(X[i], z), lq8::toWY(Y[i], z), lq8::toWX(X[i + 1], z),
                            lq8::toWY(0, z)};
        const int area = bar.Width() * bar.Height();
        const int n = lqtest::CountColour(b, bar, kMagenta);
        EXPECT_GT(n, area / 16) << i;  // outline and hatch
        EXPECT_LT(n, area / 2) << i;   // but not filled
    }
    EXPECT_EQ(lqtest::CountColour(b, {lq8::toWX(1, z) + 2, 31, 369, 269}, kMagenta), 0);
    {
        // The hatch lines fall from left to right: inside a bar a hatch
        // pixel continues down and to the right, never up and to the right.
        const gfx::Rect in{lq8::toWX(X[1], z) + 2, lq8::toWY(Y[1], z) + 2, lq8::toWX(X[2], z) - 2,
                           lq8::toWY(0, z) - 2};
        int falling = 0, rising = 0;
        for (int y = in.top + 1; y + 1 < in.bottom; ++y)
            for (int x = in.left; x + 1 < in.right; ++x) {
                if (b.ColorAt(x, y) != kMagenta) continue;
                falling += b.ColorAt(x + 1, y + 1) == kMagenta;
                rising += b.ColorAt(x + 1, y - 1) == kMagenta;
            }
        EXPECT_GT(falling, 100);
        EXPECT_EQ(rising, 0);
    }
    // The green density at 0.25 across the x range.
    const int yg = lq8::toWY(0.25f, z);
    EXPECT_GT(lqtest::CountColour(b, {31, yg, 369, yg + 1}, kGreen), 200);
    // Not after a transformation, nor for a process from a file.
    lq8::IsSignalConverted = 1;
    b = draw();
    EXPECT_EQ(lqtest::CountColour(b, {0, 0, kW, kH}, kGreen), 0);
    lq8::IsSignalConverted = 0;
    lq8::ZT.ClearAll();
    lq8::ZT.Add(7);
    b = draw();
    EXPECT_EQ(lqtest::CountColour(b, {0, 0, kW, kH}, kGreen), 0);
}

TEST_F(Lq8Renderers, StemsFromTheZeroLine) {
    std::vector<float> X = {1, 2, 3}, Y = {0.5f, 1, 0.25f};
    const int z = 24;
    const gfx::Bitmap b = Draw(z, {30, 30, 370, 270}, 0, 4, 0, 1, [&](win::HDC hdc) {
        lq8::PutSpectr(hdc, X.data(), Y.data(), 3, z);
    });
    for (int i = 0; i < 3; ++i) {
        const int x = lq8::toWX(X[i], z), y0 = lq8::toWY(0, z), y1 = lq8::toWY(Y[i], z);
        EXPECT_EQ(lqtest::CountColour(b, {x, y1 + 1, x + 1, y0 + 1}, kRed), y0 - y1)
            << i;  // the end unpainted
        EXPECT_EQ(lqtest::CountColour(b, {x + 2, y1, x + 3, y0}, kRed), 0) << i;
    }
}

TEST_F(Lq8Renderers, UniformRowIsAnExactRectangle) {
    // A law-table row: a uniform law on [-1, 1] sampled on 128 points.
    lq8::ZT.Add(311);
    lq8::ZT.setP1(-1);
    lq8::ZT.setP2(1);
    std::vector<float> TX(128), TY(128);
    for (int i = 0; i < 128; ++i) {
        TX[i] = float(i) * 20 / 128 - 10;
        TY[i] = (TX[i] >= -1 && TX[i] <= 1) ? 0.5f : 0;
    }
    const int z = 14;  // the first row shows table position 0
    const gfx::Bitmap b = Draw(z, {30, 10, 240, 90}, -10, TX[127], 0, 0.5f, [&](win::HDC hdc) {
        lq8::PutGraphik(hdc, TX.data(), TY.data(), 128, z);
    });
    const int xa = lq8::toWX(-1, z), xb = lq8::toWX(1, z), y0 = lq8::toWY(0, z),
              yh = lq8::toWY(0.5f, z);
    // The edges stand exactly at -1 and 1, the top at 0.5.
    EXPECT_EQ(lqtest::CountColour(b, {xa, yh + 1, xa + 1, y0}, kRed), y0 - yh - 1);
    EXPECT_EQ(lqtest::CountColour(b, {xb, yh + 1, xb + 1, y0}, kRed), y0 - yh - 1);
    EXPECT_EQ(lqtest::CountColour(b, {xa, yh, xb, yh + 1}, kRed), xb - xa);
    EXPECT_EQ(lqtest::CountColour(b, {30, y0, xa, y0 + 1}, kRed), xa - 30);
}

TEST_F(Lq8Renderers, LawRowsLabelOnlyTheLastLawAndTheFifthRow) {
    for (int i = 0; i < 3; ++i) lq8::ZT.Add(312);
    std::vector<float> X = {-10, 0, 10}, Y = {0, 1, 0};
    struct Case {
        int z;
        bool labels;
    };
    for (const Case c :
         {Case{14, false}, Case{15, false}, Case{16, true}, Case{17, false}, Case{18, true}}) {
        const gfx::Bitmap b = Draw(c.z, {30, 10, 240, 90}, -10, 10, 0, 1, [&](win::HDC hdc) {
            lq8::PutGraphik(hdc, X.data(), Y.data(), 3, c.z);
        });
        EXPECT_EQ(lqtest::FindText(b, "E1", 0x000000, {200, 85, 260, 110}).has_value(), c.labels)
            << c.z;
    }
}

// Where a text stands whole in a region of the picture, in black, with
// nothing drawn over its glyphs.
std::optional<gfx::Point> Whole(const gfx::Bitmap& b, const std::string& text, gfx::Rect r) {
    return lqtest::FindText(b, text, 0x000000, r);
}

TEST_F(Lq8Renderers, WidestLabelsStayWholeApartAndOverThePlot) {
    // Labels such as "-322.00" and "-2.25" beside negative ranges, over a
    // dense curve or dense stems that pass under every label reaching into
    // the plot; a law-table cell as narrow as its five widest x labels.
    struct Case {
        const char* what;
        int z, width, height;
        gfx::Rect frame;
        float minX, maxX, minY, maxY;
        bool stems;
        std::vector<std::string> xs, ys;  // left to right, bottom to top
        bool xsInPlace;                   // the x labels fit at their grid lines
    };
    const Case cases[] = {
        {"curve",
         36,
         400,
         300,
         {30, 30, 370, 270},
         -2.2f,
         1,
         -322,
         -319,
         false,
         {"-2.25", "-1.35", "-0.45", "0.45", "E0"},
         {"-322.00", "-321.20", "-320.40", "-319.60", "E0"},
         true},
        {"stems",
         24,
         400,
         300,
         {30, 30, 370, 270},
         0,
         10,
         -0.6f,
         -0.1f,
         true,
         {"0.00", "0.30", "0.60", "0.90", "E1"},
         {"-6.00", "-4.00", "-2.00", "0.00", "E-1"},
         true},
        {"law-table cell",
         18,
         250,
         110,
         {30, 10, 240, 100},
         -322,
         -319,
         0,
         0.5f,
         false,
         {"-322.00", "-321.20", "-320.40", "-319.60", "E0"},
         {"0.00", "1.50", "3.00", "4.50", "E-1"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::SetWindowPos(hwnd_, nullptr, 0, 0, c.width, c.height, 0);
        // A zigzag over the whole range at every pixel column.
        const int n = c.frame.Width() + 1;
        std::vector<float> X(n), Y(n);
        for (int i = 0; i < n; ++i) {
            X[i] = c.minX + (c.maxX - c.minX) * float(i) / float(n - 1);
            Y[i] = i % 2 ? c.maxY : c.minY;
        }
        const gfx::Bitmap b = Draw(c.z, c.frame, c.minX, c.maxX, c.minY, c.maxY, [&](win::HDC hdc) {
            if (c.stems)
                lq8::PutSpectr(hdc, X.data(), Y.data(), n, c.z);
            else
                lq8::PutGraphik(hdc, X.data(), Y.data(), n, c.z);
        });
        ASSERT_EQ(b.width(), c.width);
        std::vector<gfx::Rect> glyphs;  // the rows of digits: 3 ... 12 of a line box
        std::vector<gfx::Point> xAt, yAt;
        // The x labels left to right in the rows about the frame's bottom, each
        // right of the one before; the y labels upwards left of the plot.
        gfx::Rect xRow{0, c.frame.bottom - 16, c.width, c.height};
        gfx::Rect yColumn{0, 0, c.frame.left + 40, c.frame.bottom + 16};
        for (const auto* axis : {&c.xs, &c.ys})
            for (const std::string& text : *axis) {
                const bool x = axis == &c.xs;
                const auto at = Whole(b, text, x ? xRow : yColumn);
                ASSERT_TRUE(at.has_value()) << text;
                const int w = lqtest::TextWidth(text);
                (x ? xAt : yAt).push_back(*at);
                if (x)
                    xRow.left = at->x + w;
                else
                    yColumn.bottom = at->y + 8;
                glyphs.push_back(gfx::Rect{at->x + 1, at->y + 3, at->x + w - 1, at->y + 13});
            }
        for (size_t i = 0; i < glyphs.size(); ++i)
            for (size_t k = i + 1; k < glyphs.size(); ++k)
                EXPECT_TRUE(glyphs[i].Intersect(glyphs[k]).Empty()) << i << " " << k;
        for (size_t i = 1; i < xAt.size(); ++i) EXPECT_GT(xAt[i].x, xAt[i - 1].x) << i;
        for (size_t i = 1; i < yAt.size(); ++i) EXPECT_LT(yAt[i].y, yAt[i - 1].y) << i;
        if (c.xsInPlace)
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(xAt[i].x, c.frame.left + i * c.frame.Width() / 4) << i;
                EXPECT_EQ(xAt[i].y, c.frame.bottom) << i;
            }
    }
}

}  // namespace
