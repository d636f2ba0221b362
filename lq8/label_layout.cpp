/*
 * Fits tick labels in passes over the caller's vectors: each label is first brought into the
 * window by itself, then the x row is spread sideways and the y column is pushed up from it. The
 * order matters, because the y labels are tested against the final places of the x row.
 */
#include "lq8/label_layout.h"

#include <algorithm>

namespace lq8 {

namespace {

// Whether the glyphs of two labels come closer than the gaps allow.
bool Meet(const PlotLabel& a, const PlotLabel& b, const LabelSpace& s) {
    return a.x < b.x + b.width + s.gapX && b.x < a.x + a.width + s.gapX &&
           a.y + s.inkTop < b.y + s.inkBottom + s.gapY &&
           b.y + s.inkTop < a.y + s.inkBottom + s.gapY;
}

void IntoWindowVertically(PlotLabel& l, const LabelSpace& s) {
    if (s.clientHeight <= 0) return;
    l.y = std::min(l.y, s.clientHeight - s.inkBottom);
    // Applied last, so the top edge wins when the window is lower than the glyphs.
    l.y = std::max(l.y, -s.inkTop);
}

// Pushes the row apart from the left, then back from the window's right edge.
void SpreadRow(std::vector<PlotLabel>& row, const LabelSpace& s) {
    for (size_t i = 1; i < row.size(); ++i)
        row[i].x = std::max(row[i].x, row[i - 1].x + row[i - 1].width + s.gapX);
    if (s.clientWidth <= 0 || row.empty()) return;
    row.back().x = std::min(row.back().x, s.clientWidth - row.back().width);
    // With clientWidth 100, gapX 4 and two labels of width 30 at x 50 and 84, the last goes to 70
    // and the first to 36.
    for (size_t i = row.size() - 1; i-- > 0;)
        row[i].x = std::min(row[i].x, row[i + 1].x - s.gapX - row[i].width);
    row.front().x = std::max(row.front().x, 0);
}

// Moves label `upper` above `lower` when their glyphs meet.
void Above(PlotLabel& upper, const PlotLabel& lower, const LabelSpace& s) {
    // The upper label's glyphs then end exactly gapY above the lower one's.
    if (Meet(upper, lower, s)) upper.y = lower.y + s.inkTop - s.gapY - s.inkBottom;
}

}  // namespace

void PlaceLabels(std::vector<PlotLabel>& X, std::vector<PlotLabel>& Y, const LabelSpace& s) {
    // The places asked for, X then Y: the last loop walks the labels in the same order to set
    // moved.
    std::vector<PlotLabel> wanted = X;
    wanted.insert(wanted.end(), Y.begin(), Y.end());
    for (PlotLabel& l : Y) {
        if (l.x + l.width > s.left) l.x = s.left - l.width;
        if (s.clientWidth > 0) l.x = std::max(l.x, 0);
        IntoWindowVertically(l, s);
    }
    for (PlotLabel& l : X) IntoWindowVertically(l, s);
    SpreadRow(X, s);
    if (!Y.empty())
        for (const PlotLabel& x : X) Above(Y.front(), x, s);
    for (size_t i = 1; i < Y.size(); ++i) Above(Y[i], Y[i - 1], s);
    // The upward pushes may have carried labels past the window's top.
    for (PlotLabel& l : Y) IntoWindowVertically(l, s);
    size_t k = 0;
    for (std::vector<PlotLabel>* axis : {&X, &Y})
        for (PlotLabel& l : *axis) {
            const PlotLabel& w = wanted[k++];
            l.moved = l.x != w.x || l.y != w.y;
        }
}

}  // namespace lq8
