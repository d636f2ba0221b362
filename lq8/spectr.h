// The spectrum of the current realisation as the spectrum and filter windows
// show it.
#pragma once

#include <functional>

namespace lq8 {

// Runs SP over the N = Npixel samples of Y spanning X1 - X0, copies the line
// frequencies into F and the amplitudes into S (for the same samples and
// span as the call before, the lines of that call, without SP), sets MaxFq to the frequency
// of line N/2 (half the sampling rate) and keeps the filter edges inside the
// spectrum: Filter_F1 becomes 0 when it is not below MaxFq, Filter_F2 becomes
// MaxFq when it is above MaxFq or not above Filter_F1. The edges are then
// shown in the filter window's fields. Returns 0.
int CalcSpectr();

// Whether N samples spanning SPAN give a spectrum whose line frequencies,
// multiples of 1/SPAN up to N/SPAN, are all finite floats. A span so short
// that they are not is no signal for the program, typed or read from a file.
bool SpectrumFitsFloat(int n, float span);

// Shows the filter edges in the filter window's two edit fields; installed by
// the window code (nothing is shown until it is).
using FilterEdgeView = std::function<void(float f1, float f2)>;
void SetFilterEdgeView(FilterEdgeView view);

}  // namespace lq8
