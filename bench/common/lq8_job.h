// The modelling job the benchmarks time: ten laws of LQ8's table at N
// points, then a realisation, the density of the sum, the histogram and the
// statistics (Val, TeorZakSum, GetGist, GetE), repeated as the user repeats
// it: a new realisation of the same table, the density of the sum remembered.
#pragma once

#include <cstdint>

#include "lq8/table.h"
#include "lq8/teor_fx.h"
#include "lq8/val.h"
#include "lq8/vars.h"

namespace bench {

// The ten laws of the job at N points, one of each kind and two more.
inline void TenLaws(int n) {
    using namespace lq8;
    ResetVars();
    AllocBuffers(static_cast<int16_t>(n), 64);
    ZT.ClearAll();
    ForgetTeorZakSum();
    struct Law {
        int16_t kind;
        float p1, p2, p3;
    };
    const Law laws[] = {
        {ZAK_RAVNOM, -1, 1, 0},     {ZAK_NORMAL, 0, 1, 0},  {ZAK_EXPONENT, 1, 0, 0},
        {ZAK_ARCSIN, 1, 1, 0},      {ZAK_PUASSON, 3, 0, 0}, {ZAK_VEYBUL, 1, 2, 0},
        {ZAK_SYNCHRO, 1, 0.5f, 16}, {ZAK_FOTO, 1, 10, 0},   {ZAK_NORMAL, 1, 0.5f, 0},
        {ZAK_RAVNOM, 0, 2, 0},
    };
    for (const Law& l : laws) {
        ZT.Add(static_cast<unsigned>(l.kind));
        ZT.setP1(l.p1);
        ZT.setP2(l.p2);
        ZT.setP3(l.p3);
    }
}

inline void Job() {
    lq8::Val();
    lq8::TeorZakSum();
    lq8::GetGist();
    lq8::GetE();
}

}  // namespace bench
