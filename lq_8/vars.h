// The model state of LQ_8: the law table, the realisation and its
// statistics, the axis scales of the last plots and the nonlinear element's
// characteristic. Plain globals that live for the whole run, as the screens
// share them.
#pragma once

#include <cstdint>

namespace lq_8 {

// ---- Law table and display settings --------------------------------------

constexpr int kMaxLaws = 8;             // rows of the law table
constexpr int kMaxPoints = 4096;        // largest realisation
constexpr int kMaxIntervals = 64;       // largest histogram
constexpr int kStChars = 80;            // the scratch text `st`: 79 characters and its end mark
constexpr int kStBytes = 4 * kStChars;  // ... as UTF-8, up to four bytes a character

extern int16_t N;               // rows of the law table, 0 ... 8
extern int16_t Type[kMaxLaws];  // law kind of each row: 1 ... 6, anything else is empty
extern float X[4][kMaxLaws];    // X[p][i]: parameter p of row i (p = 0, 1 used)
extern int16_t Npixel;          // points of a realisation: 128 ... 4096, a power of two
extern int16_t NN;              // histogram intervals, 4 ... 64
extern float X0, X1;            // time interval of a realisation
extern float Y0, Y1;            // value range of the plots and the histogram
extern char st[kStBytes];       // scratch text for formatted lines

// Law kinds, in the order of the law menu.
enum LawKind : int16_t {
    kEmpty = 0,
    kUniform = 1,
    kNormal = 2,
    kExponential = 3,
    kArcsine = 4,
    kPoisson = 5,
    kWeibull = 6,
};

// ---- Realisation, spectrum and histogram ---------------------------------

extern float Y[kMaxPoints];     // the realisation; real parts during the spectrum
extern float S[kMaxPoints];     // imaginary parts; the characteristic in S[0 ... 511]
extern float G[kMaxIntervals];  // the histogram as a density per interval
extern float E0;                // sample mean of Y
extern float Ex;                // sample standard deviation of Y (divisor Npixel)
extern float Fv;                // upper frequency of the spectrum plot, Hz

// Axis scales (span in units, start in units, exponent, unit) of the last
// plots: time axis and value axis of the realisation, density axis of the
// histogram, amplitude and frequency axes of the spectrum.
extern int16_t SX, IX;
extern float _0X, MX;
extern int16_t SY, IY;
extern float _0Y, MY;
extern int16_t SG, IG;
extern float _0G, MG;
extern int16_t SS, IS;
extern float _0S, MS;
extern int16_t SF, IF;
extern float _0F, MF;

// ---- Nonlinear element ----------------------------------------------------

constexpr int kNePoints = 512;  // entries of the characteristic

extern int16_t nSX, nSY;  // spans of the input and output axes, in units
extern int16_t nIX, nIY;  // decimal exponents of the units
extern float n_0X, n_0Y;  // starts of the axes, in units
extern float nMX, nMY;    // the units, 10^nIX and 10^nIY

// Sets the start values of the law table and the display settings.
void SetStartValues();

}  // namespace lq_8
