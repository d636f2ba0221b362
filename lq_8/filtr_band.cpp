#include "lq_8/filtr.h"
#include "lq_8/vars.h"
#include "platform/util/convert.h"

namespace lq_8 {

int16_t MarkerBin(int x, int dx) {
    const double f =
        double(x - 8 * dx) * double(SF) * double(MF) / double(70 * dx) + double(_0F) * double(MF);
    const double k = f * (double(X1) - double(X0));
    // Limited before the conversion: a marker beyond the last bin stays at
    // Npixel / 2 whatever the scale.
    const int16_t half = static_cast<int16_t>(Npixel / 2);
    if (!(k > 0.0)) return 0;
    if (k >= double(half)) return half;
    return util::ToInt16(k);
}

void CutBand(int16_t k0, int16_t k1) {
    const int n = Npixel < 0 ? 0 : (Npixel > kMaxPoints ? kMaxPoints : Npixel);
    auto clear = [&](int from, int to) {
        for (int j = from < 0 ? 0 : from; j < to && j < n; ++j) Y[j] = S[j] = 0.0f;
    };
    clear(0, k0);
    clear(k1, n - k1);
    clear(n - k0, n);
}

}  // namespace lq_8
