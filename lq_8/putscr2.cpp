/*
 * Draws the realisation in Y as a curve over time. PutScr2 paints the window first, then fixes
 * both axis scales, because the labels, the curve and the mean line are all placed by them. Y, E0
 * and Ex must be filled before the call.
 */
#include "lq_8/putscr2.h"

#include "lq_8/num.h"
#include "lq_8/put_st.h"
#include "lq_8/putgr.h"
#include "lq_8/razm.h"
#include "lq_8/text.h"
#include "lq_8/vars.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"
#include "platform/util/convert.h"

namespace lq_8 {

std::string StatisticsLine() {
    return Format("Мат. ожидание Mx=%f, Дисперсия  Dx=%f", double(E0), double(Ex));
}

int PutScr2(int y0) {
    using namespace bgi;
    Win(0, y0 + DY_, MaxX, y0 + 12 * DY_, BLUE);
    Get_Max_2(X1, X0, SX, MX, IX, _0X);
    Get_Max_2(Y1, Y0, SY, MY, IY, _0Y);

    const int left = 8 * DX, right = 78 * DX, top = y0 + 3 * DY_, bottom = y0 + 10 * DY_;
    PutRazmX(left, top, right, bottom);
    PutRazmY(left, top, right, bottom);
    PutNumX(left, bottom, right, y0 + 11 * DY_, int8_t(SX), _0X, IX);
    PutNumY(2 * DX, top, left - 1, bottom, int8_t(SY), _0Y, IY);
    PutGr(left, top, right, bottom, Y, X0, X1, Npixel, int8_t(SX), _0X, IX, int8_t(SY), _0Y, IY,
          LIGHTGREEN);

    Put_St(2 * DX, y0 + 2 * DY_, right, top, StatisticsLine().c_str(), WHITE);

    // The mean across the plot (not clipped to it).
    const int y = util::ToInt16(double(bottom) -
                                7.0 * DY_ * (double(E0) - double(_0Y) * MY) / (double(SY) * MY));
    // The factor 7 is the plot height in rows, bottom less top. With _0Y = -5, SY = 10, MY = 1 and
    // E0 = 0 the line lies 3.5 rows above the bottom.
    setcolor(YELLOW);
    line(left, y, right, y);
    return 1;
}

}  // namespace lq_8
