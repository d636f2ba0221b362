/*
 * Gives the screens common pieces placed on the row and column metrics, which must be set first.
 * LowerPlotFrame takes finished scales and paints its window before the grid and labels, since the
 * window fill would cover them.
 */
#include "lq_8/screen.h"

#include "lq_8/booton.h"
#include "lq_8/get_ch.h"
#include "lq_8/num.h"
#include "lq_8/put_st.h"
#include "lq_8/razm.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"
#include "platform/util/convert.h"

namespace lq_8 {

void Band(int x1, int x2, int y) {
    using namespace bgi;
    // XOR acts on colour numbers: BLUE 1 becomes 15 under YELLOW 14, and a second pass gives 1
    // again. Copy mode must return, or later lines would invert too.
    setcolor(YELLOW);
    setwritemode(XOR_PUT);
    for (int s = 0; s < DY_; ++s) line(x1, y + s, x2, y + s);
    setwritemode(COPY_PUT);
}

void TextAt(int x, int y, int color, const char* text) {
    bgi::setcolor(color);
    bgi::outtextxy(x, y, text);
}

void KeyHelp(const char* text) {
    Booton(0, MaxY - DY_, MaxX, MaxY, 7);
    Put_St(0, MaxY - DY_, MaxX, MaxY, text, bgi::BLACK);
}

void WaitKey() {
    Get_Ch();
}

void LowerPlotFrame(int xs, float x0, int xi, int ys, float y0, int yi) {
    const int left = 8 * DX, right = 78 * DX, top = 14 * DY_, bottom = 22 * DY_;
    Win(0, 12 * DY_, MaxX, 24 * DY_, bgi::BLUE);
    PutRazmX(left, top, right, bottom);
    PutRazmY(left, top, right, bottom);
    PutNumX(left, bottom, right, 23 * DY_, int8_t(xs), x0, xi);
    PutNumY(2 * DX, top, left - 1, bottom, int8_t(ys), y0, yi);
}

// With DY_ = 19 this is 218.5, cut to 218.
int LowerHalf() {
    return util::ToInt16(11.5 * DY_);
}

}  // namespace lq_8
