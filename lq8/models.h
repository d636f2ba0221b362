// The model objects of a laboratory run: the spectrum object SP, the
// nonlinear element NE and the signal-file dialog object OF_SIG. Like the
// rest of the simulation state they live from start-up to exit and are sized
// for the current number of points.
#pragma once

#include <cstdint>

#include "classes/ne.h"
#include "classes/openfile.h"
#include "classes/spectrum.h"

namespace lq8 {

extern classes::SPECTRUM* SP;      // spectrum of Npixel points
extern classes::NONLINEAR* NE;     // nonlinear element tabulated on Npixel points
extern classes::OPENFILE* OF_SIG;  // open and save dialogs of signal files

// Filter list of the signal-file dialogs.
extern const char kSignalFilter[];

// Creates NE and SP for Npixel points and OF_SIG with the signal filter list
// (start-up); objects that exist already are replaced.
void CreateModelObjects();
// Deletes the three objects (exit); they become null.
void DeleteModelObjects();

// Sizes the whole state for npixel points, as a confirmed change of the
// point count does: all sample buffers are allocated anew, zero-filled
// (Npixel takes the new count), SP is re-created and NE resized and
// tabulated again on NE_UMin ... NE_UMax. Returns 1, or 0 when the memory
// cannot be had (then nothing has changed).
int ResizeModel(int16_t npixel);

}  // namespace lq8
