// The limiter: clipping of the realisation from above, from below or both.
#pragma once

#include <cstdint>

namespace lq8 {

// Kinds of limiter, by the menu command that chooses them (CurOgran).
constexpr int16_t kOgranMax = 347;   // "Сверху": y > Ogran_Max becomes Ogran_Max
constexpr int16_t kOgranMin = 348;   // "Снизу": y < Ogran_Min becomes Ogran_Min
constexpr int16_t kOgranBoth = 349;  // "Двустороннее": both, the upper bound first

// Clips the Npixel samples of Y in place by the kind CurOgran; any other kind
// changes no sample. Sets IsSignalConverted. Returns 0.
int CalcOgran(float* Y, int Npixel, int CurOgran, float Ogran_Min, float Ogran_Max);

}  // namespace lq8
