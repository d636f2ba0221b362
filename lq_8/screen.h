// Small drawing steps shared by the screens of the lab.
#pragma once

namespace lq_8 {

// The YELLOW selection band of a list row: DY_ horizontal lines from x1 to
// x2 starting at y, drawn in exclusive-or mode, so that drawing it again at
// the same place removes it. Leaves the write mode normal.
void Band(int x1, int x2, int y);

// Text at (x, y) in `color` (UTF-8).
void TextAt(int x, int y, int color, const char* text);

// The key-help bar on the bottom row with `text` centred in BLACK.
void KeyHelp(const char* text);

// Waits for a key and drops it (the pause after a finished screen).
void WaitKey();

// The frame of a plot in the lower half: the BLUE window of rows 12 ... 24,
// the grid of the plot (8 DX, 14 DY_)-(78 DX, 22 DY_), the labels of the
// horizontal axis (span xs, start x0, exponent xi) below it and those of the
// vertical axis (ys, y0, yi) left of it.
void LowerPlotFrame(int xs, float x0, int xi, int ys, float y0, int yi);

// 11.5 rows truncated: the top of the lower half where a transformed
// realisation is shown under the upper one.
int LowerHalf();

}  // namespace lq_8
