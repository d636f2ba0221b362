/*
 * Keeps the screen metrics and draws framed panels with them. SetScreenMetrics needs an open
 * graphics screen and must run before layout that depends on the real resolution. Win builds its
 * frame in layers, each painting over parts of the one before, so the order of its drawing steps
 * matters.
 */
#include "lq_8/window.h"

#include "lq_8/booton.h"
#include "lq_8/put_st.h"
#include "platform/bgi/graphics.h"

namespace lq_8 {

int16_t MaxX = 639;
int16_t MaxY = 349;
int16_t DX = 8;
int16_t DY = 8;
int16_t DY_ = 14;
int16_t dy = 3;

void SetScreenMetrics() {
    MaxX = int16_t(bgi::getmaxx());
    MaxY = int16_t(bgi::getmaxy());
    DX = int16_t(bgi::textwidth("W"));
    DY = int16_t(bgi::textheight("I"));
    // 480 lines give DY_ = 19 and, with DY = 8, dy = 5; the division leaves 5 lines below row 25.
    DY_ = int16_t((MaxY + 1) / 25);
    dy = int16_t((DY_ - DY) / 2);
}

int Win(int X1, int Y1, int X2, int Y2, int Color) {
    using namespace bgi;
    // The lit outer edges, 3 pixels wide.
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    setcolor(WHITE);
    line(X1, Y1 + 1, X2, Y1 + 1);
    line(X1 + 1, Y1, X1 + 1, Y2);
    line(X1, Y2 - 7, X2, Y2 - 7);
    line(X2 - 7, Y1, X2 - 7, Y2);
    // The client area.
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setfillstyle(SOLID_FILL, Color);
    // Also covers the inner part of the thick white lines at X2 - 7 and Y2 - 7, leaving only their
    // outermost pixel.
    bar(X1 + 7, Y1 + 7, X2 - 7, Y2 - 7);
    // The shaded edges.
    setcolor(DARKGRAY);
    line(X1 + 6, Y1 + 6, X1 + 6, Y2 - 6);
    line(X1 + 5, Y1 + 5, X1 + 5, Y2 - 5);
    line(X1 + 6, Y1 + 6, X2 - 6, Y1 + 6);
    line(X1 + 5, Y1 + 5, X2 - 5, Y1 + 5);
    line(X2 - 1, Y1 + 1, X2 - 1, Y2 - 1);
    line(X2 - 2, Y1 + 2, X2 - 2, Y2 - 2);
    line(X1 + 1, Y2 - 1, X2 - 1, Y2 - 1);
    line(X1 + 2, Y2 - 2, X2 - 2, Y2 - 2);
    // Outlines and the mitred corners.
    setcolor(BLACK);
    rectangle(X1, Y1, X2, Y2);
    line(X1, Y1, X1 + 7, Y1 + 7);
    line(X2, Y1, X2 - 7, Y1 + 7);
    line(X1, Y2, X1 + 7, Y2 - 7);
    line(X2, Y2, X2 - 7, Y2 - 7);
    rectangle(X1 + 7, Y1 + 7, X2 - 7, Y2 - 7);
    // The face of the frame.
    setcolor(LIGHTGRAY);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    // The 3-pixel line covers offsets 2 to 4 at the left and top. Offset 4 at the right and bottom
    // covers 3 to 5, which spares the dark lines at 1 and 2.
    rectangle(X1 + 3, Y1 + 3, X2 - 4, Y2 - 4);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setcolor(WHITE);
    return 1;
}

void WinPause(int x1, int y1, int x2, int y2) {
    Booton(x1, y1, x2, y2, 1);
    Put_St(x1, y1, x2, y2, "Идет расчет.", bgi::YELLOW);
    // Shown at once, and once: the computation that follows does not wait.
    bgi::ShowScreen();
}

}  // namespace lq_8
