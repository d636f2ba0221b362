#include "lq_8/razm.h"

#include <cmath>
#include <limits>

#include "classes/libm.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"
#include "platform/util/convert.h"

namespace lq_8 {

void Get_Max_0(float mx, int16_t& s, float& m, int16_t& i) {
    // A maximum that is no number (a sum that overflowed) counts as none, an
    // infinite one as the largest float, so that the unit stays a power of ten
    // the plots can divide by.
    float v = mx < 1e-10f || std::isnan(mx) ? 1e-10f : mx;
    if (v > std::numeric_limits<float>::max()) v = std::numeric_limits<float>::max();
    // v = 10^(i + r) with 0 <= r < 1.
    const double l = lq::log10(double(v));
    i = util::ToInt16(l);
    double r = l - i;
    if (r < 0) {
        r = r + 1;
        i = int16_t(i - 1);
    }
    const double R = lq::pow(10.0, r) * 0.99;
    m = float(lq::pow(10.0, double(i)));
    s = 10;
    if (R < 8) s = 8;
    if (R < 6) s = 6;
    if (R < 5) s = 5;
    if (R < 4) s = 4;
    if (R < 2) s = 2;
    if (R < 1) {
        s = 10;
        i = int16_t(i - 1);
        m = float(double(m) / 10);
    }
}

void Get_Max_2(float maxv, float minv, int16_t& s, float& m, int16_t& i, float& _0) {
    double r = double(maxv) - minv;
    if (r < 1e-10) r = 1e-10;
    Get_Max_0(float(r), s, m, i);
    // The largest grid value not above minv; an exact grid value counts as its own.
    // The start, a 32-bit long count of grid steps, is counted in double and
    // converted once: a range far narrower than its distance from 0 (equal or
    // reversed bounds, clamped to 1e-10) gives the integer indefinite instead
    // of overflowing when a step is taken off.
    double d = s / 8.0;
    double steps = std::trunc(minv / (double(m) * d));
    if (0.99999999 * minv < steps * d * m) steps -= 1;
    _0 = float(util::ToInt32(steps) * d);
    if ((s + double(_0)) * m < maxv) {
        // The axis ends below the range: the next wider span, once.
        switch (s) {
            case 2:
                s = 4;
                break;
            case 4:
                s = 5;
                break;
            case 5:
                s = 6;
                break;
            case 6:
                s = 8;
                break;
            case 8:
                s = 10;
                break;
            default:
                s = 2;
                i = int16_t(i + 1);
                m = float(double(m) * 10);
                break;
        }
        d = s / 8.0;
        steps = std::trunc(minv / (double(m) * d));
        if (minv < 0) steps -= 1;
        _0 = float(util::ToInt32(steps) * d);
    }
}

void PutRazmX(int x1, int y1, int x2, int y2) {
    using namespace bgi;
    setcolor(LIGHTGRAY);
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    const double d = (x2 - x1) / 8.0;
    for (int i = 0; i <= 8; ++i) {
        const int x = util::ToInt16(x1 + i * d);
        line(x, y1, x, y2);
    }
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

void PutRazmY(int x1, int y1, int x2, int y2) {
    using namespace bgi;
    const int n = 15 * DY > y2 - y1 ? 4 : 8;
    setcolor(LIGHTGRAY);
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    for (int i = 0; i <= n; ++i) {
        const int y = y1 + i * (y2 - y1) / n;
        line(x1, y, x2, y);
    }
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

}  // namespace lq_8
