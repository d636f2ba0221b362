/*
 * Edits one row of the law table in a window, looping until the values are accepted and the
 * question is not answered with "Нет".
 */
#include "lq_8/getparam.h"

#include "lq_8/get.h"
#include "lq_8/gr_menu.h"
#include "lq_8/lawtext.h"
#include "lq_8/menu.h"
#include "lq_8/put_st.h"
#include "lq_8/screen.h"
#include "lq_8/vars.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"

namespace lq_8 {

int GetParam(int y) {
    using namespace bgi;
    // Type and X are indexed by y below, so a bad row leaves before anything is drawn.
    if (y < 0 || y >= kMaxLaws) return 1;
    const int16_t kind = Type[y];
    const int count = ParamCount(kind);
    for (;;) {
        Win(10 * DX, 3 * DY_, 70 * DX, 10 * DY_, WHITE);
        Put_St(10 * DX, 4 * DY_, 70 * DX, 5 * DY_, LawName(kind), BLACK);
        for (int p = 0; p < count; ++p)
            TextAt(12 * DX, (6 + p) * DY_, BLACK, ParamLabel(kind, p, X[p][y]).c_str());
        // Each field writes straight into the table, so rejected values stay there for the next
        // round.
        for (int p = 0; p < count; ++p)
            Read_floatXY(36 * DX, (6 + p) * DY_ - dy, X[p][y], &X[p][y], 8, WHITE, BLUE, BLACK,
                         YELLOW, BROWN, GREEN);
        if (!ParamsAccepted(kind, X[0][y], X[1][y])) continue;
        // "Нет" (1) asks again; "Да", Esc or a menu that cannot open end it.
        if (graphmenu("Параметры заданны верно?", MenuYN, 2 * DX, 3 * DY_, 1, 2) != 1) break;
    }
    return 1;
}

}  // namespace lq_8
