// Where the tick labels of a plot go. Each label has its place beside a grid
// line; it stays there when it fits, that is when its glyphs are inside the
// window, clear of the other labels and out of the plot. A label that does
// not fit is moved the least that makes it fit:
//
//  - a y label reaching into the plot moves left until it ends at the frame,
//    but not past the window's left edge;
//  - a label below the window's bottom or above its top moves up or down
//    into the window;
//  - x labels running into each other move right, and back left as a row
//    when the last of them would leave the window;
//  - the lowest y label moves up above the row of x labels when the two
//    meet, and each y label above it moves up as far as needed in turn.
//
// A label that still reaches into the plot (the window has no room beside
// it) is drawn over the curve instead of under it: see `moved`.
#pragma once

#include <vector>

namespace lq8 {

struct PlotLabel {
    int x = 0, y = 0;    // top left of the text's line box, client pixels
    int width = 0;       // of the text
    bool moved = false;  // set when the label had to leave its place
};

struct LabelSpace {
    int left = 0, top = 0, right = 0, bottom = 0;  // the plot frame (its lines)
    int clientWidth = 0, clientHeight = 0;         // the window; 0: no limit
    int inkTop = 0, inkBottom = 0;  // rows of a line box that glyphs use: [inkTop, inkBottom)
    int gapX = 0, gapY = 0;         // least room between the glyphs of two labels
};

// X: the x values left to right, then the x exponent; Y: the y values bottom
// to top, then the y exponent (either may be empty).
void PlaceLabels(std::vector<PlotLabel>& X, std::vector<PlotLabel>& Y, const LabelSpace& s);

}  // namespace lq8
