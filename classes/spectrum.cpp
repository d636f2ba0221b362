/*
 * Turns a block of samples into normalised spectral lines and back through one transform, Bpf,
 * which works in place and takes its direction from the sign of its first argument. Calc leaves
 * the time span and the lines in the object; Sig starts from them, so it needs a Calc before it,
 * and another before it is repeated, because it uses up IM.
 */
#include "classes/spectrum.h"

#include <cmath>
#include <cstring>

#include "classes/bpf.h"
#include "classes/log2.h"

namespace classes {

namespace {

float* NewZeroed(int n) {
    // At least one element is allocated, and the trailing parentheses zero the array.
    return new float[n > 0 ? n : 1]();
}

}  // namespace

SPECTRUM::SPECTRUM(int n)
    : Npixel(static_cast<float>(n)),
      N2(static_cast<float>(Log2(n))),
      SIGNAL(NewZeroed(n)),
      RE(NewZeroed(n)),
      IM(NewZeroed(n)),
      AMPL(NewZeroed(n)),
      PHASE(NewZeroed(n)),
      F(NewZeroed(n)),
      n_(n) {}

SPECTRUM::~SPECTRUM() {
    delete[] SIGNAL;
    delete[] RE;
    delete[] IM;
    delete[] AMPL;
    delete[] PHASE;
    delete[] F;
}

void SPECTRUM::Calc(const float* s, float ta) {
    // A count that is not a power of two never reaches the transform.
    if (N2 < 0) return;
    const int N = n_;
    Ta = ta;
    std::memcpy(SIGNAL, s, sizeof(float) * N);
    // The forward transform carries a factor Ta; K cancels it together with N/2. For N = 8 and Ta
    // = 2, K is 8.
    const double K = double(Ta) * Npixel / 2.0;
    for (int i = 0; i < N; ++i) {
        F[i] = static_cast<float>(i / double(Ta));
        RE[i] = SIGNAL[i];
        IM[i] = 0.0f;
    }
    Bpf(-1, Ta, RE, IM, static_cast<int16_t>(N2));
    for (int i = 0; i < N; ++i) {
        RE[i] = static_cast<float>(RE[i] / K);
        IM[i] = static_cast<float>(IM[i] / K);
        const double re = RE[i], im = IM[i];
        AMPL[i] = static_cast<float>(std::sqrt(re * re + im * im));
        // The phase of a line that is practically zero is noise: show 0.
        if (std::fabs(re) >= 0.01 || std::fabs(im) >= 0.01)
            PHASE[i] = static_cast<float>(std::atan2(im, re));
        else
            PHASE[i] = 0.0f;
    }
    // A constant c sums to N*c, which the scaling makes 2c, hence the halving. RE[0] keeps 2c for
    // Sig.
    AMPL[0] = static_cast<float>(AMPL[0] / 2.0);
    PHASE[0] = 0.0f;
}

void SPECTRUM::Sig(float* s) {
    if (N2 < 0) return;
    const int N = n_;
    for (int i = 0; i < N; ++i) s[i] = RE[i];
    Bpf(+1, Ta, s, IM, static_cast<int16_t>(N2));
    for (int i = 0; i < N; ++i) s[i] = static_cast<float>(double(s[i]) * Npixel);
}

}  // namespace classes
