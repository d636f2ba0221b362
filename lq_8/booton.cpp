#include "lq_8/booton.h"

#include "platform/bgi/graphics.h"

namespace lq_8 {

void Booton(int X1, int Y1, int X2, int Y2, int Off) {
    using namespace bgi;
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    bar(X1, Y1, X2, Y2);
    setcolor(BLACK);
    rectangle(X1, Y1, X2, Y2);
    // Light edges: top and left of a raised panel, bottom and right of a pressed one.
    setcolor(Off ? WHITE : DARKGRAY);
    line(X1 + 1, Y1 + 1, X2 - 1, Y1 + 1);
    line(X1 + 2, Y1 + 2, X2 - 2, Y1 + 2);
    line(X1 + 1, Y1 + 1, X1 + 1, Y2 - 1);
    line(X1 + 2, Y1 + 2, X1 + 2, Y2 - 2);
    setcolor(Off ? DARKGRAY : WHITE);
    line(X1 + 1, Y2 - 1, X2 - 1, Y2 - 1);
    line(X1 + 2, Y2 - 2, X2 - 2, Y2 - 2);
    line(X2 - 1, Y1 + 1, X2 - 1, Y2 - 1);
    line(X2 - 2, Y1 + 2, X2 - 2, Y2 - 2);
}

}  // namespace lq_8
