// The screen metrics of LQ_8 and its framed window.
//
// The screen is a grid of 80 columns by 25 rows whatever the resolution:
// row r is y = r·DY_, column k is x = k·DX. The program's entry sets the
// metrics once, right after the graphics screen is opened:
//   MaxX = getmaxx(); MaxY = getmaxy(); DX = textwidth("W"); DY = textheight("I");
//   DY_ = (MaxY + 1) / 25; dy = (DY_ - DY) / 2;
#pragma once

#include <cstdint>

namespace lq_8 {

extern int16_t MaxX;  // largest x of the screen (639)
extern int16_t MaxY;  // largest y of the screen (479, 349 or 199)
extern int16_t DX;    // width of one text column (8)
extern int16_t DY;    // height of a line of text (8)
extern int16_t DY_;   // height of one of 25 screen rows (19, 14 or 8)
extern int16_t dy;    // offset that centres a line of text in a screen row

// Sets the metrics from the open graphics screen, as above.
void SetScreenMetrics();

// A light-grey frame 7 pixels wide, lit from the top left, with mitred
// corners, around a client area (X1 + 7, Y1 + 7)–(X2 − 7, Y2 − 7) filled in
// `Color`. Leaves the colour WHITE and the line thickness 1. Returns 1.
int Win(int X1, int Y1, int X2, int Y2, int Color);

// The notice "Идет расчет." in YELLOW on a raised panel, shown during long
// computations: the screen is presented once when it is drawn; the next
// screen draws over it.
void WinPause(int x1, int y1, int x2, int y2);

}  // namespace lq_8
