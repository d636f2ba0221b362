// Decimal text to double or float, correctly rounded, on every C library: the one
// conversion behind the programs' reads of typed numbers, so that a text gives
// the same double on every machine and in every build.
#pragma once

#include <system_error>

namespace classes {

struct DecimalRead {
    const char* ptr;  // the first character not taken
    std::errc ec;     // std::errc() when VALUE was set
};

// Reads the longest decimal number at FIRST: an optional '-', digits with an
// optional point and more digits (at least one digit in all), an optional
// exponent ('e' or 'E', optional sign, at least one digit). The value is
// rounded to the nearest double, ties to even, however many digits are given.
// Like std::from_chars in its general format: no number gives
// errc::invalid_argument with ptr == FIRST; a nonzero value whose magnitude
// rounds to 0 or beyond the largest double gives errc::result_out_of_range
// (ptr past the number); VALUE is set only when ec is errc(). Unlike
// from_chars, "inf", "nan" and hexadecimal forms are not numbers here.
DecimalRead ReadDecimal(const char* first, const char* last, double& value);
// The same rounded to the nearest float directly (not through a double).
DecimalRead ReadDecimal(const char* first, const char* last, float& value);

}  // namespace classes
