/*
 * Writes the numbers along a plot's axes in axis units, with the power of ten printed once as a
 * separate multiplier.
 */
#include "lq_8/num.h"

#include <cstdio>

#include "lq_8/window.h"
#include "platform/bgi/graphics.h"
#include "platform/util/convert.h"

namespace lq_8 {

void PutNumX(int X1, int Y1, int X2, int /*Y2*/, int8_t XS, float X0, int XI) {
    using namespace bgi;
    char st[40];
    // One past the last label: 3 gives labels at one and two quarters, 4 adds the third.
    const int n = 30 * DX > X2 - X1 ? 3 : 4;
    const double d = (X2 - X1) / 4.0;
    setcolor(LIGHTGRAY);
    for (int i = 1; i < n; ++i) {
        // A span of 8 from 0 gives 2.00, 4.00 and 6.00.
        std::snprintf(st, sizeof st, "%5.2f", i * double(XS) / 4 + X0);
        outtextxy(util::ToInt16(X1 + i * d - 3 * DX), Y1, st);
    }
    std::snprintf(st, sizeof st, "*10^%d", XI);
    outtextxy(X2 - textwidth(st), Y1, st);
}

void PutNumY(int X1, int Y1, int X2, int Y2, int8_t YS, float Y0, int YI) {
    using namespace bgi;
    char st[40];
    const int n = 15 * DY > Y2 - Y1 ? 4 : 8;
    const double d = double(Y2 - Y1) / n;
    setfillstyle(SOLID_FILL, BLUE);
    bar(X1, Y1, X2, Y2);
    setcolor(LIGHTGRAY);
    for (int i = 1; i < n; ++i) {
        // Screen y grows downward, so values fall as i rises: span 8 from 0 with n = 4 gives 6.00,
        // 4.00, 2.00.
        std::snprintf(st, sizeof st, "%5.2f", double(n - i) * YS / n + Y0);
        outtextxy(X1 + 10, util::ToInt16(Y1 + i * d - DY / 2), st);
    }
    std::snprintf(st, sizeof st, "*10^%d", YI);
    outtextxy(X1 + 8, Y1, st);
}

}  // namespace lq_8
