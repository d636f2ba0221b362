// The limiter: clipping of the realisation from above, from below or both.
#pragma once

#include <cstdint>

namespace lq8 {

// Kinds of limiter, by the menu command that chooses them (CurOgran).
constexpr int16_t kOgranMax = 347;   // "Сверху": y > Ogran_Max becomes Ogran_Max
constexpr int16_t kOgranMin = 348;   // "Снизу": y < Ogran_Min becomes Ogran_Min
constexpr int16_t kOgranBoth = 349;  // "Двустороннее": both, the upper bound first

// Clips the n samples of y in place by the limiter of KIND (the window passes
// Y, Npixel, CurOgran, Ogran_Min and Ogran_Max): values below lower and above
// upper become those bounds; any other kind changes no sample. Sets
// IsSignalConverted. Returns 0.
int CalcOgran(float* y, int n, int kind, float lower, float upper);

}  // namespace lq8
