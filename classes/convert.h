// Conversions from floating point to the integer widths of the programs.
//
// Both programs truncate toward zero when they store a real number into an
// integer. A value that does not fit, or is not a number, yields the
// processor's "integer indefinite" (the most negative value of the width), as
// the old hardware did, instead of undefined behaviour. Every float-to-integer
// conversion in the programs goes through these helpers.
#pragma once

#include <cstdint>

namespace classes {

// 16-bit int of the programs: truncates toward zero; -32768 when out of range.
int16_t ToInt16(double value);

// 32-bit long of the programs: truncates toward zero; -2147483648 when out of range.
int32_t ToInt32(double value);

// Wraps an integer result to 16 bits, as 16-bit int arithmetic does.
constexpr int16_t Wrap16(long long value) { return static_cast<int16_t>(value); }

}  // namespace classes
