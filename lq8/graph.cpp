// Axis scales and the value/pixel mapping of the plot slots.
#include "lq8/graph.h"

#include <cmath>

#include "classes/libm.h"
#include "platform/util/convert.h"

namespace lq8 {

int16_t WXN_[kSlots], WXK_[kSlots], WYN_[kSlots], WYK_[kSlots];
float MinX_[kSlots], MaxX_[kSlots], MinY_[kSlots], MaxY_[kSlots];
float Xs_[kSlots], X0_[kSlots], Xm_[kSlots];
int16_t Xi_[kSlots];
float Ys_[kSlots], Y0_[kSlots], Ym_[kSlots];
int16_t Yi_[kSlots];

namespace {

// Axis spans, largest first; each means span * 10^e.
constexpr float ss[12] = {10.0f, 8.0f, 6.0f, 4.0f, 3.6f, 3.2f, 2.4f, 2.0f, 1.6f, 1.4f, 1.2f, 1.0f};

// The axis start: k whole steps of Zs/8 at or below MinZ. The step count is
// kept in 32 bits so that a narrow range far from zero still gets a start at
// or below its minimum.
float PlaceStart(float MinZ, float Zs, float Zm, double roundDown) {
    const float step = static_cast<float>(double(Zs) / 8.0);
    const float q = static_cast<float>(double(MinZ) / (double(Zm) * double(step)));
    // A minimum that is not a finite number (a curve of NaN or infinite values)
    // gives no step count: the axis then starts at 0 rather than billions of
    // steps away.
    if (!std::isfinite(q)) return 0.0f;
    const int32_t k = q < 0 ? util::ToInt32(double(q) - roundDown) : util::ToInt32(q);
    return static_cast<float>(double(k) * double(step));
}

float Power10(int e) {
    return static_cast<float>(lq::pow(10.0, e));
}

}  // namespace

void GetScale(float MaxZ, float MinZ, float* Zs, float* Z0, float* Zm, int16_t* Zi) {
    float r = static_cast<float>(double(MaxZ) - double(MinZ));
    if (!(r >= 1e-8)) r = static_cast<float>(1e-8);  // also a NaN range
    if (std::isinf(r)) r = 3.4e38f;                  // an infinite range stays finite
    const float l = static_cast<float>(lq::log10(double(r)));
    int16_t e = util::ToInt16(l);
    float f = static_cast<float>(double(l) - e);
    if (f < 0) {
        f = static_cast<float>(double(f) + 1.0);
        e = util::Wrap16(e - 1);
    }
    float m = static_cast<float>(lq::pow(10.0, double(f)));
    if (m < 1) {
        m = static_cast<float>(10.0 * m);
        e = util::Wrap16(e - 1);
    }
    int n = 0;
    for (int i = 1; i < 12; ++i)
        if (ss[i] > m) n = i;

    *Zm = Power10(e);
    *Zi = e;
    *Zs = ss[n];
    *Z0 = PlaceStart(MinZ, *Zs, *Zm, 0.999999999);

    // Widens to the next larger span (span 1.2 of the next decade after 10).
    auto widen = [&] {
        if (--n < 0) {
            n = 10;
            e = util::Wrap16(e + 1);
        }
        *Zs = ss[n];
        *Zm = Power10(e);
        *Zi = e;
        *Z0 = PlaceStart(MinZ, *Zs, *Zm, 0.5);
    };
    if ((double(*Z0) + double(*Zs)) * double(*Zm) < MaxZ) widen();
    if (double(*Z0) * double(*Zm) > MinZ) widen();
}

PixelMap XMap(int N) {
    return {double(X0_[N]) * Xm_[N], double(WXK_[N]) - WXN_[N], double(Xs_[N]) * Xm_[N],
            double(WXN_[N])};
}

PixelMap YMap(int N) {
    return {double(Y0_[N]) * Ym_[N], double(WYK_[N]) - WYN_[N], double(Ys_[N]) * Ym_[N],
            double(WYN_[N])};
}

// Compiled twice where the compiler can choose at run time: for AVX2 (four
// double lanes) and for the plain x86-64 unit (two).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void ToPixels(const PixelMap& map, const float* v, int n, int* out) {
    for (int k = 0; k < n; ++k) out[k] = map(v[k]);
}

int16_t toWX(float x, int N) {
    return XMap(N)(x);
}

int16_t toWY(float y, int N) {
    return YMap(N)(y);
}

float toX(int WX, int i) {
    return static_cast<float>((double(WX) - WXN_[i]) * Xs_[i] * Xm_[i] /
                                  (double(WXK_[i]) - WXN_[i]) +
                              double(X0_[i]) * Xm_[i]);
}

float toY(int WY, int i) {
    return static_cast<float>((double(WY) - WYN_[i]) * Ys_[i] * Ym_[i] /
                                  (double(WYK_[i]) - WYN_[i]) +
                              double(Y0_[i]) * Ym_[i]);
}

}  // namespace lq8
