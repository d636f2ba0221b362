/*
 * Loads a characteristic, plots it and asks whether to keep it; the result tells the caller
 * whether to apply it to the samples.
 */
#include "lq_8/putne.h"

#include "lq_8/booton.h"
#include "lq_8/gr_menu.h"
#include "lq_8/menu.h"
#include "lq_8/ne.h"
#include "lq_8/put_st.h"
#include "lq_8/putgr.h"
#include "lq_8/screen.h"
#include "lq_8/vars.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"

namespace lq_8 {

int PutNe(const std::string& Name) {
    using namespace bgi;
    NeData data;
    if (!ReadNeFile(Name, &data)) {
        Booton(10 * DX, 16 * DY_, 70 * DX, 18 * DY_, 1);
        Put_St(10 * DX, 16 * DY_, 70 * DX, 18 * DY_, "Невозможно открыть файл.", YELLOW);
        WaitKey();
        return 0;
    }
    // Must precede the plot, which reads the globals set here. They stay set even if the answer is
    // "Нет".
    SetNe(data);

    const int left = 8 * DX, right = 78 * DX, top = 14 * DY_, bottom = 22 * DY_;
    LowerPlotFrame(nSX, n_0X, nIX, nSY, n_0Y, nIY);
    // Start -5, span 10 and exponent -1 give a curve from -0.5 to 0.5.
    const float from = static_cast<float>(double(n_0X) * nMX);
    const float to = static_cast<float>((double(n_0X) + nSX) * nMX);
    // The casts lose nothing, as DecodeNeData refuses spans above 127.
    PutGr(left, top, right, bottom, S, from, to, kNePoints, int8_t(nSX), n_0X, nIX, int8_t(nSY),
          n_0Y, nIY, LIGHTGREEN);
    Put_St(2 * DX, 13 * DY_, right, 14 * DY_, "Нелинейный элемент.", YELLOW);

    return graphmenu("Устраивает ?", MenuYN, 5 * DX, 3 * DY_, 1, 2) == 2 ? 1 : 0;
}

}  // namespace lq_8
