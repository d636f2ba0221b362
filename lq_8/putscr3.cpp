/*
 * Turns the densities in G into bars. The tallest one sets the density scale, the frame is painted
 * with it, and the bars and the mean line go on top. Horizontal positions use the value scale left
 * in SY, _0Y and MY, so a mean and a bar at the same value coincide.
 */
#include "lq_8/putscr3.h"

#include "lq_8/razm.h"
#include "lq_8/screen.h"
#include "lq_8/vars.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"
#include "platform/util/convert.h"

namespace lq_8 {

void PutScr3() {
    using namespace bgi;
    const int intervals = NN < 0 ? 0 : (NN > kMaxIntervals ? kMaxIntervals : NN);
    float MaxG = 0.0f;
    for (int b = 0; b < intervals; ++b)
        if (b == 0 || G[b] > MaxG) MaxG = G[b];
    Get_Max_0(MaxG, SG, MG, IG);
    _0G = 0.0f;

    const int top = 14 * DY_, bottom = 22 * DY_;
    // The value axis of the realisation below, the density axis beside.
    LowerPlotFrame(SY, _0Y, IY, SG, _0G, IG);

    const double range = double(Y1) - double(Y0);
    const double axis = double(SY) * double(MY);  // the span of the value axis
    // With Y0 = -5, Y1 = 5, an axis from -5 to 5, NN = 10 and DX = 8, a bar is 56 pixels wide and
    // bars 0 and 1 start at 64 and 120. Each start is computed from b, so rounding of w does not
    // add up.
    const int w = util::ToInt16(70.0 * DX * range / (axis * NN));
    setfillstyle(SOLID_FILL, LIGHTGREEN);
    for (int b = 0; b < intervals; ++b) {
        const int x = util::ToInt16(
            (b * range / NN + double(Y0) - double(_0Y) * MY) * 70.0 * DX / axis + 8.0 * DX);
        const int y =
            util::ToInt16((1.0 - double(G[b]) / (double(SG) * MG)) * 8.0 * DY_ + 14.0 * DY_);
        bar(x, y, x + w, bottom);
    }

    const int mean = util::ToInt16((double(E0) - double(_0Y) * MY) * 70.0 * DX / axis + 8.0 * DX);
    setcolor(YELLOW);
    line(mean, top, mean, bottom);
}

}  // namespace lq_8
