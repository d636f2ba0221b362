// The one-line edit fields of LQ_8 for integer and real numbers, and their
// cursor.
//
// A field is a row of N character cells (N up to 19) in overwrite mode: Left
// and Right move the cursor over positions 0..N−1, an accepted character
// replaces the one under the cursor (also the end mark after the text) and
// moves the cursor right; there is no insert, Backspace or Delete. Enter
// converts the text up to the end mark by the number grammar (sign, digits,
// and for the real field point and exponent), Esc gives back the start value.
// Either way the field is left as a plain box in `Spase` with the value in
// `Text`.
#pragma once

#include <cstdint>
#include <string>

namespace lq_8 {

// Wipes the underline row (_x1, _y)–(_x2, _y) in `_color1` with a 3-pixel
// line and draws the cursor (_x, _y)–(_x + _h, _y) in `_color2`; leaves the
// line thickness 1.
void ECursor(int _x1, int _y, int _x2, int _x, int _h, int _color1, int _color2);

// Integer field with its box at (X, Y); the result (also stored where `Ret`
// points) keeps the low 16 bits of the number typed.
int16_t Read_intXY(int X, int Y, int16_t Start, int16_t* Ret, int N, unsigned char Spase,
                   unsigned char Spase_Inp, unsigned char Text, unsigned char Text_Inp,
                   unsigned char Bord, unsigned char Curs);

// Real field with its box at (X, Y); the result is also stored where `Ret` points.
float Read_floatXY(int X, int Y, float Start, float* Ret, int N, unsigned char Spase,
                   unsigned char Spase_Inp, unsigned char Text, unsigned char Text_Inp,
                   unsigned char Bord, unsigned char Curs);

// ---- The conversions of the fields ----------------------------------------

// `value` with at most `digits` significant digits, in fixed notation where
// the value allows and exponent notation otherwise, without trailing zeros
// (10.0 gives "10", -5.0 "-5", 0.25 "0.25", 1e-5 "1e-05").
std::string GcvtText(double value, int digits);

// The text a real field shows for a float, at most `digits` characters, as
// many as the field has cells: its gcvt form with `digits` digits, or with
// fewer when fewer already read back as the same float (25.6 is shown as
// 25.6, not as the 25.60000038 that its binary value spells). When that form
// is longer than the cells, or does not read back as the value, the text of
// that width that reads back as the nearest float (1.234e8 in 8 cells:
// "1.234e8", not "1.234e+08" cut to "1.234e+0").
std::string FloatFieldText(float value, int digits);

// The longest leading decimal integer of `text` after leading blanks
// (optional sign, digits), as a long kept in 16 bits; 0 without one.
int16_t ParseIntText(const std::string& text);

// The longest leading real number of `text` after leading blanks (optional
// sign, digits, point, exponent), as a float; 0 without one. Words such as
// "nan" or "inf" are no number.
float ParseFloatText(const std::string& text);

}  // namespace lq_8
