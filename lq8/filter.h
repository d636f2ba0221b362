// Ideal filters: the realisation's spectrum with every line outside the pass
// band set to zero, transformed back into the realisation.
#pragma once

#include <cstdint>

namespace lq8 {

// Kinds of filter, by the menu command that chooses them (CurFilter).
constexpr int16_t kLowPass = 341;   // "ФНЧ": stops f > Filter_F1
constexpr int16_t kHighPass = 342;  // "ФВЧ": stops f < Filter_F1
constexpr int16_t kBandPass = 343;  // "ППФ": stops f < Filter_F1 or f > Filter_F2
constexpr int16_t kBandStop = 344;  // "ПЗФ": stops Filter_F1 < f < Filter_F2

// True when the filter kind stops a line at frequency f; a line exactly on
// an edge always passes. Any other kind stops nothing.
bool FilterStops(int16_t kind, float f, float f1, float f2);

// Passes Y through the filter CurFilter with the edges Filter_F1 and
// Filter_F2: lines 0 ... N/2 are tested against the rule (line N/2, at half
// the sampling rate, is its own mirror), lines above N/2 are made the
// conjugates of the masked lower lines, and the inverse transform replaces Y,
// in the realisation's units. Writes F, the lines of SP and sets
// IsSignalConverted. Returns 0.
int Filtering();

}  // namespace lq8
