// Process-wide state of a laboratory run: sizes, ranges, flags and the sample
// buffers every analysis reads and writes (the windows' tables are the
// windowed program's, lq8/initapp.h). Everything lives from start-up to exit;
// there is one thread.
#pragma once

#include <cstdint>

#include "classes/minmax.h"

namespace lq8 {

using classes::GetMinMax;

// Scalars and flags, with the values the program starts with.
extern int16_t IsHelpAbout;         // 1 while the About dialog is open
extern int16_t IsModeled;           // 1 once a realisation may be shown and analysed
extern int16_t Npixel;              // points of a realisation (128 ... 4096 from the dialog)
extern int16_t NN;                  // histogram intervals, 3 ... 128
extern float X0, X1;                // time axis of the realisation, ms
extern float Y0, Y1;                // value range of the theoretical densities
extern float E0, Ex;                // sample mean and standard deviation
extern int16_t IsOKSelected;        // last nonlinear-element dialog confirmed
extern int16_t IsSignalConverted;   // realisation passed through a transformation
extern float NE_UMin, NE_UMax;      // voltage range of the nonlinear element
extern int16_t CurFilter;           // command id of the chosen filter, 341 ... 344
extern int16_t CurOgran;            // command id of the chosen limiter, 347 ... 349
extern float Filter_F1, Filter_F2;  // cut-off frequencies of the filter
extern float Ogran_Max, Ogran_Min;  // thresholds of the limiter
extern const char* const LQ8SigId;  // signature of a signal file
extern float dt;                    // grid step of the density evaluations
extern float MaxFq;                 // highest frequency of the spectrum display

// Sample buffers: zero-filled float arrays sized for Npixel and NN at the
// time of allocation; null until allocated.
extern float* A;        // Npixel: time of each sample
extern float* Y;        // Npixel: the realisation under study
extern float* S;        // Npixel: spectrum values for display
extern float* F;        // Npixel: frequency of each spectrum line
extern float* G;        // NN: histogram heights
extern float* GA;       // NN: left edge of each histogram interval
extern float* KORFILE;  // 2 * Npixel: second signal of the cross-correlation
extern float* KORX;     // Npixel: lag of each correlation value
extern float* KORY;     // Npixel: correlation function
extern float* TZSX;     // Npixel: grid of the theoretical sum
extern float* TZSY;     // Npixel: density of the theoretical sum

// Frees all sample buffers and allocates them anew, zero-filled, for npixel
// points and nn histogram intervals; on success Npixel and NN take these
// values, so buffers and sizes change together in one step. Returns 1. When
// the memory cannot be had, the old buffers, Npixel and NN stay as they were
// and 0 is returned. Sizes below 1 are allocated as 1 entry.
int AllocBuffers(int16_t npixel, int16_t nn);

// Frees all sample buffers (at exit); they become null.
void FreeBuffers();

// Puts every global of this unit back to its start value and frees the
// buffers (start-up state; used by tests).
void ResetVars();

}  // namespace lq8
