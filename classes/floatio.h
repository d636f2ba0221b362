// Text form of the float values shown in and read from dialog fields and
// windows. The windowing side (SetDlgItemFloat, GetDlgItemFloat, ...) moves
// these texts in and out of the controls.
#pragma once

#include <string>
#include <string_view>

namespace classes {

// Number of characters of a field's text that a read takes into account.
constexpr int kFloatFieldChars = 8;

// f with three decimals ("%3.3f") when that text has at most 9 characters
// (-9999.999 to 99999.999). A longer one is replaced by the 8-character text
// (what a read takes) that reads back as f itself, or else as the float
// nearest to f (see NearestFloatText), never one that reads as an infinity:
// 3.4028235e38 is shown as "34028e34", not as "3.403e38". Not-a-number and
// infinities read "nan", "inf" and "-inf".
std::string FloatToText(float f);

// A reader of field texts: text to float.
using FloatReader = float (*)(const std::string& text);

// Of the decimal texts of at most `width` characters (sign, digits, point,
// exponent), the one that `read` turns into the finite float nearest to the
// finite f, f itself whenever such a text exists; of equally near ones the
// one with the fewest digits, written plainly where it fits ("0.015",
// "1.5e9", "34028e34" by preference). Empty when f is not finite.
std::string NearestFloatText(float f, int width, FloatReader read);

// Reads the first 8 characters of TEXT like the C library's atof: leading
// blanks are skipped and the longest leading decimal number is taken
// (optional sign, digits, optional point and digits, optional exponent with
// optional sign and digits); 0 when the text does not begin with a number.
// Only this grammar is accepted ("nan", "inf" and hexadecimal forms read 0).
// The decimal value is rounded to double, then to float; a value beyond the
// float range therefore reads as an infinity (see IsFiniteFloat).
float TextToFloat(std::string_view text);

// True when f is a finite number: what the acceptance rules of the dialogs
// require of every typed value.
bool IsFiniteFloat(float f);

}  // namespace classes
