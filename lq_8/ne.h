// The nonlinear element of LQ_8: its characteristic, read from a data file
// (*.dat), and the pass of the realisation through it.
//
// Data file, little-endian, 2064 bytes, no header:
//   0  int16  nSX     span of the input axis, in units
//   2  int16  nSY     span of the output axis, in units
//   4  int16  nIX     decimal exponent of the input unit
//   6  int16  nIY     decimal exponent of the output unit
//   8  float  n_0X    start of the input axis, in units
//  12  float  n_0Y    start of the output axis, in units
//  16  float[512]     the output for 512 inputs equally spaced from n_0X * 10^nIX
//                     in steps of nSX * 10^nIX / 512
#pragma once

#include <cstdint>
#include <string>

#include "lq_8/vars.h"

namespace lq_8 {

constexpr int kDataFileSize = 2064;

// The contents of a data file.
struct NeData {
    int16_t nSX = 0, nSY = 0, nIX = 0, nIY = 0;
    float n_0X = 0.0f, n_0Y = 0.0f;
    float s[kNePoints] = {};
};

// Decodes the 2064 bytes of a data file. False, leaving *out alone, when the
// data cannot serve as a characteristic: fewer than 2064 bytes, a span that
// is not positive or beyond 127 (the plot takes spans as 8-bit values, so a
// larger one would draw mirrored or over a span of 0), a unit 10^exponent that is not a normal
// float (exponent outside -37 ... 38), or a value that is not a finite number.
bool DecodeNeData(const unsigned char* bytes, size_t size, NeData* out);

// Reads and decodes the file `name` (raw bytes; only its first 2064 are
// used). False when it cannot be opened or is refused by DecodeNeData.
bool ReadNeFile(const std::string& name, NeData* out);

// Makes `data` the characteristic: nSX ... n_0Y, nMX = 10^nIX,
// nMY = 10^nIY and S[0 ... 511].
void SetNe(const NeData& data);

// Passes Y[0 ... Npixel - 1] through the characteristic: entry
// k = (Y[i] - n_0X * nMX) * 512 / (nSX * nMX), truncated toward zero and
// limited to 0 ... 511; inputs below the axis take entry 0, inputs at or
// beyond its end entry 511. Returns 0.
int Ne();

}  // namespace lq_8
