/*
 * Transforms 2^Npow complex points in place, with real parts in X1 and imaginary parts in X2. Npow
 * layers of butterflies leave the result in bit-reversed order; a last pass puts it in natural
 * order and scales it by T for a negative Sign, otherwise by 1 / (N * T). One bit-reversed counter
 * serves both phases, starting at the second mask for the angles and at the first for the
 * reordering.
 */
#include "tests/lq8model/bpf_reference.h"

#include <cmath>

namespace bpftest {

// The transform written step by step as its algorithm is stated, one cosine
// and sine per group: the fast transform must give the same bits.

void BpfReference(int16_t Sign, float T, float* X1, float* X2, int16_t Npow) {
    // At Npow = 13 the masks fill 13 of the 14 entries; the zero after them is read as MSK[LOC +
    // 1] when the counter wraps.
    if (Npow < 0 || Npow > 13) return;
    const int16_t Nmax = static_cast<int16_t>(std::pow(2.0, Npow));
    const double zz = Sign * 6.283185306 / Nmax;
    const double Delta = Sign < 0 ? double(T) : 1.0 / (Nmax * double(T));
    int16_t MSK[13 + 1] = {};
    if (Npow > 0) {
        MSK[0] = static_cast<int16_t>(Nmax >> 1);
        for (int m = 1; m < Npow; ++m) MSK[m] = static_cast<int16_t>(MSK[m - 1] >> 1);
    }
    // Advances NW as a bit-reversed counter whose top bit is MSK[start].
    auto advance = [&](int16_t& NW, int16_t start) {
        // For Npow = 3 the masks are 4, 2, 1, and from start 0 NW runs 0, 4, 2, 6, 1, 5, 3, 7.
        int16_t LOC = start;
        while (LOC < Npow) {
            const int16_t LL = static_cast<int16_t>(NW - MSK[LOC]);
            if (LL > 0) {
                NW = LL;
                ++LOC;
            } else if (LL == 0) {
                NW = MSK[LOC + 1];
                return;
            } else {
                NW = static_cast<int16_t>(NW + MSK[LOC]);
                return;
            }
        }
    };
    int16_t NN = Nmax, MM = 2;
    for (int16_t LAYER = 1; LAYER <= Npow; ++LAYER) {
        NN = static_cast<int16_t>(NN >> 1);
        int16_t NW = 0;
        for (int i = 1; i <= MM; i += 2) {
            int II = NN * i - 1;
            const double w = NW * zz;
            const double cs0 = std::cos(w), cs1 = std::sin(w);
            for (int j = 1; j <= NN; ++j) {
                ++II;
                const int IJ = II - NN;
                const double XAr = double(X1[II]) * cs0 - double(X2[II]) * cs1;
                const double XAi = double(X1[II]) * cs1 + double(X2[II]) * cs0;
                // The difference is stored first because the sum below still needs the old value
                // at IJ. Each result is worked out in double and rounded once, on which the bits
                // depend.
                X1[II] = static_cast<float>(double(X1[IJ]) - XAr);
                X2[II] = static_cast<float>(double(X2[IJ]) - XAi);
                X1[IJ] = static_cast<float>(double(X1[IJ]) + XAr);
                X2[IJ] = static_cast<float>(double(X2[IJ]) + XAi);
            }
            if (i + 2 <= MM) advance(NW, 1);
        }
        MM = static_cast<int16_t>(MM * 2);
    }
    int16_t NW = 0;
    for (int i = 0; i < Nmax; ++i) {
        const double HOLDr = X1[NW], HOLDi = X2[NW];
        // A pair is swapped and scaled when its smaller index comes up; for NW < i that has
        // already happened.
        if (NW > i) {
            X1[NW] = static_cast<float>(double(X1[i]) * Delta);
            X2[NW] = static_cast<float>(double(X2[i]) * Delta);
            X1[i] = static_cast<float>(HOLDr * Delta);
            X2[i] = static_cast<float>(HOLDi * Delta);
        } else if (NW == i) {
            X1[i] = static_cast<float>(HOLDr * Delta);
            X2[i] = static_cast<float>(HOLDi * Delta);
        }
        if (i + 1 < Nmax) advance(NW, 0);
    }
}

}  // namespace bpftest
