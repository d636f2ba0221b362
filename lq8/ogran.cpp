#include "lq8/ogran.h"

#include "lq8/vars.h"

namespace lq8 {

int CalcOgran(float* Y, int Npixel, int CurOgran, float Ogran_Min, float Ogran_Max) {
    const bool upper = CurOgran == kOgranMax || CurOgran == kOgranBoth;
    const bool lower = CurOgran == kOgranMin || CurOgran == kOgranBoth;
    for (int i = 0; i < Npixel; ++i) {
        if (upper && Y[i] > Ogran_Max) Y[i] = Ogran_Max;
        if (lower && Y[i] < Ogran_Min) Y[i] = Ogran_Min;
    }
    IsSignalConverted = 1;
    return 0;
}

}  // namespace lq8
