// Conversions from floating point to the integer widths of the programs.
//
// Both programs truncate toward zero when they store a real number into an
// integer. A value that does not fit, or is not a number, yields the
// processor's "integer indefinite" (the most negative value of the width), as
// the old hardware did, instead of undefined behaviour. Every float-to-integer
// conversion in the programs goes through these helpers; they are inline
// because plotting converts every point of a realisation.
#pragma once

#include <cmath>
#include <cstdint>

namespace util {

// 16-bit int of the programs: truncates toward zero; -32768 when out of range.
inline int16_t ToInt16(double value) {
    // A value truncates into the range exactly when it lies strictly between
    // the next integers outside it (so -32768.9 still fits); a NaN fails both
    // comparisons. The cast itself truncates toward zero.
    if (!(value > INT16_MIN - 1.0 && value < INT16_MAX + 1.0)) return INT16_MIN;
    return static_cast<int16_t>(value);
}

// 32-bit long of the programs: truncates toward zero; -2147483648 when out of range.
inline int32_t ToInt32(double value) {
    if (!(value > INT32_MIN - 1.0 && value < INT32_MAX + 1.0)) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Wraps an integer result to 16 bits, as 16-bit int arithmetic does.
constexpr int16_t Wrap16(long long value) {
    return static_cast<int16_t>(value);
}

}  // namespace util
