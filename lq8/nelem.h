// The nonlinear element applied to the simulation state: its characteristic
// tabulated for display and the realisation passed through it.
#pragma once

namespace lq8 {

// Tabulates NE's characteristic in force on Npixel points from NE_UMin to
// NE_UMax into NE->U and NE->I.
void TabulateNE();

// Passes the realisation through the element with its bias:
// Y[i] = NE->VAC(Y[i] + NE->E) for the Npixel samples; sets
// IsSignalConverted. Returns 0.
int ConvertNE();

}  // namespace lq8
