// Where plot labels go when their own places do not fit them.
#include "lq8/label_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using lq8::LabelSpace;
using lq8::PlaceLabels;
using lq8::PlotLabel;

// A window with a frame; glyphs on rows 3 ... 12 of a 16-pixel line box, a
// 4-pixel space.
LabelSpace Space(int width, int height, int left, int top, int right, int bottom) {
    LabelSpace s;
    s.left = left;
    s.right = right;
    s.top = top;
    s.bottom = bottom;
    s.clientWidth = width;
    s.clientHeight = height;
    s.inkTop = 3;
    s.inkBottom = 13;
    s.gapX = 4;
    s.gapY = 1;
    return s;
}

// 400 x 300 with the frame 30 pixels in, as the modelling plots.
LabelSpace Window() {
    return Space(400, 300, 30, 30, 370, 270);
}

// The x values under the frame and the exponent, as the grid places them.
std::vector<PlotLabel> XRow(const LabelSpace& s, int width, int exponentWidth) {
    std::vector<PlotLabel> row;
    for (int i = 0; i < 4; ++i)
        row.push_back({s.left + i * (s.right - s.left) / 4, s.bottom, width});
    row.push_back({s.right - 15, s.bottom, exponentWidth});
    return row;
}

std::vector<PlotLabel> YColumn(const LabelSpace& s, int width) {
    std::vector<PlotLabel> column;
    for (int i = 0; i < 4; ++i)
        column.push_back({s.left - 25, s.bottom + i * (s.top - s.bottom) / 4 - 5, width});
    column.push_back({s.left - 25, s.top - 5, width});
    return column;
}

TEST(Lq8LabelLayout, LabelsThatFitKeepTheirPlaces) {
    const LabelSpace s = Window();
    std::vector<PlotLabel> x = XRow(s, 31, 18), y = YColumn(s, 20);
    const std::vector<PlotLabel> x0 = x, y0 = y;
    PlaceLabels(x, y, s);
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_EQ(x[i].x, x0[i].x) << i;
        EXPECT_EQ(x[i].y, x0[i].y) << i;
        EXPECT_FALSE(x[i].moved) << i;
    }
    for (size_t i = 0; i < y.size(); ++i) {
        EXPECT_EQ(y[i].x, y0[i].x) << i;
        EXPECT_EQ(y[i].y, y0[i].y) << i;
        EXPECT_FALSE(y[i].moved) << i;
    }
}

TEST(Lq8LabelLayout, WideYLabelsEndAtTheFrameOrStartAtTheWindow) {
    LabelSpace s = Window();
    struct Case {
        int left, width, x;  // frame edge, label width, where the label goes
    } cases[] = {{30, 25, 5}, {30, 26, 4}, {30, 30, 0}, {30, 54, 0}, {60, 54, 6}};
    for (const Case& c : cases) {
        s.left = c.left;
        std::vector<PlotLabel> x, y = YColumn(s, c.width);
        PlaceLabels(x, y, s);
        for (size_t i = 0; i < y.size(); ++i) {
            EXPECT_EQ(y[i].x, c.x) << c.left << " " << c.width << " " << i;
            EXPECT_EQ(y[i].moved, c.x != c.left - 25) << i;
        }
    }
}

TEST(Lq8LabelLayout, TheLowestYLabelRisesAboveTheXRowItMeets) {
    const LabelSpace s = Window();
    std::vector<PlotLabel> x = XRow(s, 36, 18), y = YColumn(s, 36);
    PlaceLabels(x, y, s);
    // Its glyphs end a row above those of the x labels.
    EXPECT_EQ(y[0].y + s.inkBottom, s.bottom + s.inkTop - s.gapY);
    EXPECT_TRUE(y[0].moved);
    EXPECT_EQ(y[1].y, s.bottom - 60 - 5);  // far enough above already
    for (const PlotLabel& l : x) EXPECT_FALSE(l.moved);
}

TEST(Lq8LabelLayout, CrowdedYLabelsStackUpwards) {
    LabelSpace s = Window();
    s.top = s.bottom - 46;  // 11 or 12 pixels between the grid lines
    std::vector<PlotLabel> x = XRow(s, 36, 18), y = YColumn(s, 36);
    PlaceLabels(x, y, s);
    for (size_t i = 1; i < y.size(); ++i)
        EXPECT_LE(y[i].y + s.inkBottom + s.gapY, y[i - 1].y + s.inkTop) << i;
}

TEST(Lq8LabelLayout, XLabelsStayInsideTheWindowAndApart) {
    // A law-table cell: 250 x 110, the frame 30 ... 240 and 10 ... 100; the
    // labels 54 pixels wide, the exponent 18.
    const LabelSpace s = Space(250, 110, 30, 10, 240, 100);
    std::vector<PlotLabel> x = XRow(s, 54, 18), y;
    PlaceLabels(x, y, s);
    EXPECT_GE(x.front().x, 0);
    EXPECT_LE(x.back().x + x.back().width, 250);
    for (size_t i = 1; i < x.size(); ++i)
        EXPECT_GE(x[i].x, x[i - 1].x + x[i - 1].width + s.gapX) << i;
    for (const PlotLabel& l : x) {
        EXPECT_EQ(l.y + s.inkBottom, 110);  // lifted until the glyphs are whole
        EXPECT_TRUE(l.moved);
    }
}

}  // namespace
