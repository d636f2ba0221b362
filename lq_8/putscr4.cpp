/*
 * Plots the amplitudes of a transform already held in Y and S. PutScr4 passes over the bins twice:
 * first to find the maximum that sets the amplitude scale, then to draw with it. Fv must be set
 * beforehand, as it alone sets the frequency scale.
 */
#include "lq_8/putscr4.h"

#include <cmath>

#include "lq_8/put_st.h"
#include "lq_8/razm.h"
#include "lq_8/screen.h"
#include "lq_8/vars.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"
#include "platform/util/convert.h"

namespace lq_8 {

// With Npixel = 512 and X1 - X0 = 10, q is 1/2560: Y[k] = 1536 and S[k] = 2048 give 0.6 and 0.8,
// so the amplitude is 1, or 0.5 for bin 0.
float Amplitude(int k) {
    const double q = 2.0 / (double(Npixel) * (double(X1) - double(X0)));
    const double re = q * double(Y[k]);
    const double im = q * double(S[k]);
    const double a = std::sqrt(re * re + im * im);
    return static_cast<float>(k == 0 ? a / 2.0 : a);
}

int PutScr4() {
    using namespace bgi;
    const int n = Npixel / 2;
    float MaxA = 0.0f;
    for (int k = 0; k < n; ++k) {
        const float a = Amplitude(k);
        if (k == 0 || a > MaxA) MaxA = a;
    }
    Get_Max_0(MaxA, SS, MS, IS);
    _0S = 0.0f;
    Get_Max_0(Fv, SF, MF, IF);
    _0F = 0.0f;

    const int left = 8 * DX, right = 78 * DX;
    LowerPlotFrame(SF, _0F, IF, SS, _0S, IS);
    Put_St(DX, 13 * DY_, 79 * DX, 14 * DY_, "Амплитудный спектор случайного процесса.", YELLOW);

    const double T = double(X1) - double(X0);
    auto ya = [&](float a) {
        return util::ToInt16((1.0 - double(a) / (double(SS) * MS)) * 8.0 * DY_ + 14.0 * DY_);
    };
    setcolor(YELLOW);
    moveto(left, ya(Amplitude(0)));
    for (int k = 1; k < n; ++k) {
        // Bin k lies at frequency k / T. With T = 10, an axis of 10 Hz and DX = 8, bin 50 is 5 Hz
        // and falls at x = 344, mid-plot.
        const int x = util::ToInt16(70.0 * DX * k / (T * double(SF) * MF) + 8.0 * DX);
        const int y = ya(Amplitude(k));
        if (x > right) {
            lineto(right + 1, y);
            return 0;
        }
        lineto(x, y);
    }
    return 1;
}

}  // namespace lq_8
