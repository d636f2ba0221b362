#include "lq_8/putgr.h"

#include <cmath>
#include <vector>

#include "classes/libm.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"
#include "platform/util/convert.h"

namespace lq_8 {

int PutGr(int X1, int Y1, int X2, int Y2, const float* Y, float T0, float T1, int N, int8_t XS,
          float X0, int XI, int8_t YS, float Y0, int YI, int Color) {
    using namespace bgi;
    setviewport(X1, Y1, X2, Y2, 1);
    setcolor(Color);
    const float Mx = float(lq::pow(10.0, XI));
    const float My = float(lq::pow(10.0, YI));
    // The point of a sample of value v at time t, relative to the rectangle.
    auto px = [&](double t) {
        return util::ToInt16((t - double(X0) * Mx) * (X2 - X1) / (double(XS) * Mx));
    };
    auto py = [&](double v) {
        return util::ToInt16((1 - (v - double(Y0) * My) / (double(YS) * My)) * (Y2 - Y1));
    };
    if (N > 0) {
        // From the first sample's point through every sample's, drawn as one
        // polyline (segment by segment it would draw the same).
        std::vector<int> points(2 * (size_t(N) + 1));
        points[0] = px(T0);
        points[1] = py(Y[0]);
        for (int i = 0; i < N; ++i) {
            const double t = T0 + i * (double(T1) - T0) / N;
            points[2 * size_t(i) + 2] = px(t);
            points[2 * size_t(i) + 3] = py(Y[i]);
        }
        drawpoly(N + 1, points.data());
    }
    setviewport(0, 0, MaxX, MaxY, 1);
    return 1;
}

void MoveLine(int x, int y1, int y2) {
    using namespace bgi;
    setcolor(YELLOW);
    setwritemode(XOR_PUT);
    line(x, y1, x, y2);
    setwritemode(COPY_PUT);
}

}  // namespace lq_8
