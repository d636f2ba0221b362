/*
 * Centres one line of text in a rectangle, using a temporary viewport to clip it.
 */
#include "lq_8/put_st.h"

#include "platform/bgi/graphics.h"

namespace lq_8 {

void Put_St(int X1, int Y1, int X2, int Y2, const char* St, int Color) {
    using namespace bgi;
    int x = (X2 - X1 - textwidth(St)) / 2;
    if (x < 0) x = 0;
    const int y = (Y2 - Y1 - textheight(St)) / 2 + 1;
    // Drawing is now relative to (X1, Y1), hence x and y omit them.
    setviewport(X1, Y1, X2, Y2, 1);
    setcolor(Color);
    outtextxy(x, y, St);
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
}

}  // namespace lq_8
