// The main screen of LQ_8: the law table rows, the lower half with the
// chain diagram and the display settings, and the two settings keys.
#pragma once

#include <cstdint>

namespace lq_8 {

// The lower half: the transformer list, the generator box with the number
// of points, the arrows, the picture of the display settings with its
// labels and a decorative histogram of ten random GREEN bars.
void PutScr1();

// Redraws the rows of the law table (the highlight is wiped with them).
void PutInfo();

// F8: the number of points doubles, after 4096 it starts again at 128;
// the label of the generator box is redrawn.
void NewN();

// F9: five edit fields over the labels of the display settings (X0, X1, Y1,
// Y0 and NN), edited again until X0 < X1 and Y0 < Y1 with all four values
// and both spans finite floats, the value span wide enough for 64 intervals
// of a float and the time span for the half sampling rate of 4096 points to
// be a float; then NN above 64 becomes 64 and NN below 4 becomes 8.
void NewXYNN();

// The step of NewN and the corrections of NewXYNN, without the screen.
int16_t NextNpixel(int16_t npixel);
int16_t CorrectNN(int16_t nn);
bool DisplaySettingsAccepted(float x0, float x1, float y0, float y1);

}  // namespace lq_8
