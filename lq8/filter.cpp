#include "lq8/filter.h"

#include <cstring>

#include "classes/bpf.h"
#include "classes/log2.h"
#include "lq8/models.h"
#include "lq8/vars.h"

namespace lq8 {

bool FilterStops(int16_t kind, float f, float f1, float f2) {
    switch (kind) {
        case kLowPass:
            return f > f1;
        case kHighPass:
            return f < f1;
        case kBandPass:
            return f < f1 || f > f2;
        case kBandStop:
            return f1 < f && f < f2;
        default:
            return false;
    }
}

int Filtering() {
    const int N = Npixel;
    const float T = static_cast<float>(double(X1) - X0);
    SP->Calc(Y, T);
    std::memcpy(F, SP->F, sizeof(float) * N);
    float* RE = SP->RE;
    float* IM = SP->IM;
    for (int k = 0; k <= N / 2; ++k) {
        if (FilterStops(CurFilter, F[k], Filter_F1, Filter_F2)) {
            RE[k] = 0.0f;
            IM[k] = 0.0f;
        }
        // The upper half mirrors the masked lower half; line N/2 mirrors itself.
        if (k > 0 && k < N / 2) {
            RE[N - k] = RE[k];
            IM[N - k] = -IM[k];
        }
    }
    std::memcpy(Y, RE, sizeof(float) * N);
    classes::Bpf(+1, T, Y, IM, classes::Log2(N));
    // Undo the 2/N of the lines and the 1/(N*T) of the inverse transform.
    for (int i = 0; i < N; ++i) Y[i] = static_cast<float>(double(Y[i]) * T * N / 2.0);
    IsSignalConverted = 1;
    return 0;
}

}  // namespace lq8
