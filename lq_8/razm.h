// Axis scales and the dotted grid of the plots of LQ_8.
//
// An axis is described by its span S in units (2, 4, 5, 6, 8 or 10), its
// start _0 in units, the decimal exponent I of the unit and the unit M = 10^I:
// it runs from _0·M to (_0 + S)·M.
#pragma once

#include <cstdint>

namespace lq_8 {

// A tidy scale from 0 to at least 0.99·mx (mx below 1e-10 or NaN counts as
// 1e-10, an infinite mx as the largest float): span `s`, unit `m`, exponent `i`.
void Get_Max_0(float mx, int16_t& s, float& m, int16_t& i);

// A tidy scale covering [minv, maxv]: span `s`, unit `m`, exponent `i` and
// start `_0` in units, a whole number of grid steps (s / 8).
void Get_Max_2(float maxv, float minv, int16_t& s, float& m, int16_t& i, float& _0);

// Nine dotted LIGHTGRAY vertical lines dividing the rectangle into 8 columns.
void PutRazmX(int x1, int y1, int x2, int y2);
// Dotted LIGHTGRAY horizontal lines dividing the rectangle into 4 rows when it
// is less than 15 text lines high, else 8.
void PutRazmY(int x1, int y1, int x2, int y2);

}  // namespace lq_8
