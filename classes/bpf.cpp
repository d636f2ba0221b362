#include "classes/bpf.h"

#include <cmath>
#include <utility>
#include <vector>

#include "classes/libm.h"
#include "platform/util/vector_unit.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace classes {

// The transform runs its stages exactly as the radix-2 algorithm states them:
// in stage LAYER the span is NN = Nmax / 2^LAYER, group g covers the 2 * NN
// elements from 2 * NN * g, and its upper half is rotated by
// exp(i * NW * zz), NW being g written in Npow - 1 bits and read backwards;
// then the difference goes to the upper and the sum to the lower element,
// each rounded to float. Three things make it fast without changing a bit:
//  - the cosine and sine of a group depend only on the length, the direction
//    and g (not on the stage), so they are computed once per length and
//    direction, by the same expressions, and kept;
//  - two stages share one pass over the data: stage LAYER's group g and
//    stage LAYER + 1's groups 2g and 2g + 1 cover the same elements, so each
//    element is loaded once, goes through both butterflies with its rounding
//    to float in between, and is stored once;
//  - the butterflies of a group are independent, so where the processor
//    has a vector unit they run four or eight at a time in its double lanes
//    (the widest unit present is chosen when the program runs).
// The bit-reversal table of the final reordering is kept the same way.

namespace {

struct Tables {
    std::vector<double> cs0, cs1;   // cosine and sine of each group's angle
    std::vector<int16_t> reversed;  // i written in Npow bits and read backwards
    std::vector<int16_t> swaps;     // the pairs (i, reversed[i]) with reversed[i] > i
};

// Bit-reversed counter of the algorithm: advances NW whose top bit is
// MSK[start], MSK[m] = Nmax / 2^(m + 1).
void Advance(int16_t& NW, int16_t start, int16_t Npow, const int16_t* MSK) {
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
}

// The angle between the tables' neighbouring entries for a length of Nmax.
double TableStep(int Sign, int Nmax) {
    return Sign * 6.283185306 / static_cast<int16_t>(Nmax);
}

const Tables& TablesFor(int16_t Sign, int16_t Npow) {
    static Tables cache[2][kBpfMaxPow + 1];
    Tables& t = cache[Sign < 0 ? 0 : 1][Npow];
    if (!t.reversed.empty()) return t;
    const int16_t Nmax = static_cast<int16_t>(1 << Npow);
    const double zz = TableStep(Sign, Nmax);
    int16_t MSK[kBpfMaxPow + 1] = {};
    if (Npow > 0) {
        MSK[0] = static_cast<int16_t>(Nmax >> 1);
        for (int m = 1; m < Npow; ++m) MSK[m] = static_cast<int16_t>(MSK[m - 1] >> 1);
    }
    const int groups = Nmax / 2;
    t.cs0.resize(groups);
    t.cs1.resize(groups);
    int16_t NW = 0;
    for (int g = 0; g < groups; ++g) {
        const double w = NW * zz;
        t.cs0[g] = lq::cos(w);
        t.cs1[g] = lq::sin(w);
        if (g + 1 < groups) Advance(NW, 1, Npow, MSK);
    }
    t.reversed.resize(Nmax);
    NW = 0;
    for (int i = 0; i < Nmax; ++i) {
        t.reversed[i] = NW;
        if (NW > i) {
            t.swaps.push_back(static_cast<int16_t>(i));
            t.swaps.push_back(NW);
        }
        if (i + 1 < Nmax) Advance(NW, 0, Npow, MSK);
    }
    return t;
}

// One butterfly: the upper element (ur, ui) rotated by (c, s); the sum goes
// to (lr, li), the difference to (ur, ui), each rounded to float.
inline void Butterfly(double c, double s, float& lr, float& li, float& ur, float& ui) {
    const double xr = double(ur) * c - double(ui) * s;
    const double xi = double(ur) * s + double(ui) * c;
    const double l_r = lr, l_i = li;
    ur = static_cast<float>(l_r - xr);
    ui = static_cast<float>(l_i - xi);
    lr = static_cast<float>(l_r + xr);
    li = static_cast<float>(l_i + xi);
}

inline void Scale(float& x, double scale) {
    x = static_cast<float>(x * scale);
}

// One stage of span NN over all groups; the stored values are multiplied by
// scale (1 except in the last stage).
void Stage(float* X1, float* X2, int n, int NN, const double* cs0, const double* cs1,
           double scale) {
    for (int base = 0, g = 0; base < n; base += 2 * NN, ++g) {
        float* r0 = X1 + base;
        float* i0 = X2 + base;
        float* r1 = r0 + NN;
        float* i1 = i0 + NN;
        for (int j = 0; j < NN; ++j) {
            Butterfly(cs0[g], cs1[g], r0[j], i0[j], r1[j], i1[j]);
            if (scale != 1.0) {
                Scale(r0[j], scale);
                Scale(i0[j], scale);
                Scale(r1[j], scale);
                Scale(i1[j], scale);
            }
        }
    }
}

// Two stages in one pass: span 2q and then q. The block of group g holds the
// quarters a0 a1 a2 a3 of q elements each: the first stage pairs a0 with a2
// and a1 with a3 (twiddle g), the second a0 with a1 (twiddle 2g) and a2 with
// a3 (twiddle 2g + 1).
void TwoStages(float* X1, float* X2, int n, int q, const double* cs0, const double* cs1,
               double scale) {
    for (int base = 0, g = 0; base < n; base += 4 * q, ++g) {
        float* r = X1 + base;
        float* i = X2 + base;
        for (int j = 0; j < q; ++j) {
            float r0 = r[j], i0 = i[j], r1 = r[q + j], i1 = i[q + j];
            float r2 = r[2 * q + j], i2 = i[2 * q + j], r3 = r[3 * q + j], i3 = i[3 * q + j];
            Butterfly(cs0[g], cs1[g], r0, i0, r2, i2);
            Butterfly(cs0[g], cs1[g], r1, i1, r3, i3);
            Butterfly(cs0[2 * g], cs1[2 * g], r0, i0, r1, i1);
            Butterfly(cs0[2 * g + 1], cs1[2 * g + 1], r2, i2, r3, i3);
            if (scale != 1.0) {
                for (float* x : {&r0, &i0, &r1, &i1, &r2, &i2, &r3, &i3}) Scale(*x, scale);
            }
            r[j] = r0, i[j] = i0, r[q + j] = r1, i[q + j] = i1;
            r[2 * q + j] = r2, i[2 * q + j] = i2, r[3 * q + j] = r3, i[3 * q + j] = i3;
        }
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define LQ_BPF_AVX 1

// The same passes on four butterflies at a time in the double lanes of the
// vector unit: converting four floats to doubles is exact, converting back
// rounds to nearest like the scalar casts, and products and sums are never
// fused, so every value is the same bit for bit.
#define LQ_AVX __attribute__((target("avx2")))

struct Lanes {
    __m256d re, im;
};

LQ_AVX inline __m256d Widen(const float* p) {
    return _mm256_cvtps_pd(_mm_loadu_ps(p));
}
LQ_AVX inline __m128 Narrow(__m256d d) {
    return _mm256_cvtpd_ps(d);
}

// Butterfly on lanes of doubles holding floats. The results are rounded to
// float: Butterfly4 widens them again for a following stage, Butterfly4Out
// leaves them as floats for storing.
LQ_AVX inline void Butterfly4Out(__m256d c, __m256d s, __m256d lr, __m256d li, __m256d ur,
                                 __m256d ui, __m128& olr, __m128& oli, __m128& our, __m128& oui) {
    const __m256d xr = _mm256_sub_pd(_mm256_mul_pd(ur, c), _mm256_mul_pd(ui, s));
    const __m256d xi = _mm256_add_pd(_mm256_mul_pd(ur, s), _mm256_mul_pd(ui, c));
    our = Narrow(_mm256_sub_pd(lr, xr));
    oui = Narrow(_mm256_sub_pd(li, xi));
    olr = Narrow(_mm256_add_pd(lr, xr));
    oli = Narrow(_mm256_add_pd(li, xi));
}

LQ_AVX inline void Butterfly4(__m256d c, __m256d s, __m256d& lr, __m256d& li, __m256d& ur,
                              __m256d& ui) {
    __m128 a, b, e, f;
    Butterfly4Out(c, s, lr, li, ur, ui, a, b, e, f);
    lr = _mm256_cvtps_pd(a);
    li = _mm256_cvtps_pd(b);
    ur = _mm256_cvtps_pd(e);
    ui = _mm256_cvtps_pd(f);
}

// Stores four floats, multiplied by the scale of the last stage if any.
LQ_AVX inline void Put(float* p, __m128 v, __m256d scale, bool scaled) {
    _mm_storeu_ps(p, scaled ? Narrow(_mm256_mul_pd(_mm256_cvtps_pd(v), scale)) : v);
}

LQ_AVX void StageAvx(float* X1, float* X2, int n, int NN, const double* cs0, const double* cs1,
                     double scale) {
    const bool scaled = scale != 1.0;
    const __m256d k = _mm256_set1_pd(scale);
    for (int base = 0, g = 0; base < n; base += 2 * NN, ++g) {
        const __m256d c = _mm256_set1_pd(cs0[g]), s = _mm256_set1_pd(cs1[g]);
        float* r0 = X1 + base;
        float* i0 = X2 + base;
        float* r1 = r0 + NN;
        float* i1 = i0 + NN;
        for (int j = 0; j < NN; j += 4) {
            __m128 lr, li, ur, ui;
            Butterfly4Out(c, s, Widen(r0 + j), Widen(i0 + j), Widen(r1 + j), Widen(i1 + j), lr, li,
                          ur, ui);
            Put(r0 + j, lr, k, scaled);
            Put(i0 + j, li, k, scaled);
            Put(r1 + j, ur, k, scaled);
            Put(i1 + j, ui, k, scaled);
        }
    }
}

LQ_AVX void TwoStagesAvx(float* X1, float* X2, int n, int q, const double* cs0, const double* cs1,
                         double scale) {
    const bool scaled = scale != 1.0;
    const __m256d k = _mm256_set1_pd(scale);
    for (int base = 0, g = 0; base < n; base += 4 * q, ++g) {
        const __m256d c = _mm256_set1_pd(cs0[g]), s = _mm256_set1_pd(cs1[g]);
        const __m256d cA = _mm256_set1_pd(cs0[2 * g]), sA = _mm256_set1_pd(cs1[2 * g]);
        const __m256d cB = _mm256_set1_pd(cs0[2 * g + 1]), sB = _mm256_set1_pd(cs1[2 * g + 1]);
        float* r = X1 + base;
        float* i = X2 + base;
        for (int j = 0; j < q; j += 4) {
            __m256d r0 = Widen(r + j), i0 = Widen(i + j);
            __m256d r1 = Widen(r + q + j), i1 = Widen(i + q + j);
            __m256d r2 = Widen(r + 2 * q + j), i2 = Widen(i + 2 * q + j);
            __m256d r3 = Widen(r + 3 * q + j), i3 = Widen(i + 3 * q + j);
            Butterfly4(c, s, r0, i0, r2, i2);
            Butterfly4(c, s, r1, i1, r3, i3);
            __m128 o0, p0, o1, p1, o2, p2, o3, p3;
            Butterfly4Out(cA, sA, r0, i0, r1, i1, o0, p0, o1, p1);
            Butterfly4Out(cB, sB, r2, i2, r3, i3, o2, p2, o3, p3);
            Put(r + j, o0, k, scaled);
            Put(i + j, p0, k, scaled);
            Put(r + q + j, o1, k, scaled);
            Put(i + q + j, p1, k, scaled);
            Put(r + 2 * q + j, o2, k, scaled);
            Put(i + 2 * q + j, p2, k, scaled);
            Put(r + 3 * q + j, o3, k, scaled);
            Put(i + 3 * q + j, p3, k, scaled);
        }
    }
}

// The last two stages (span 2, then 1): each block is four consecutive
// elements, so four blocks are loaded and transposed, lane m working on
// block g + m. The twiddles of the second stage come from the even and odd
// groups of the length's table.
LQ_AVX void LastTwoStagesAvx(float* X1, float* X2, int n, const double* cs0, const double* cs1,
                             double scale) {
    const bool scaled = scale != 1.0;
    const __m256d k = _mm256_set1_pd(scale);
    for (int g = 0; g < n / 4; g += 4) {
        const __m256d c = _mm256_loadu_pd(cs0 + g), s = _mm256_loadu_pd(cs1 + g);
        const __m256d e0 = _mm256_loadu_pd(cs0 + 2 * g), e1 = _mm256_loadu_pd(cs0 + 2 * g + 4);
        const __m256d f0 = _mm256_loadu_pd(cs1 + 2 * g), f1 = _mm256_loadu_pd(cs1 + 2 * g + 4);
        // Even entries 2g, 2g + 2, ... and odd entries 2g + 1, ... in group order.
        const __m256d cA = _mm256_permute4x64_pd(_mm256_unpacklo_pd(e0, e1), 0xD8);
        const __m256d cB = _mm256_permute4x64_pd(_mm256_unpackhi_pd(e0, e1), 0xD8);
        const __m256d sA = _mm256_permute4x64_pd(_mm256_unpacklo_pd(f0, f1), 0xD8);
        const __m256d sB = _mm256_permute4x64_pd(_mm256_unpackhi_pd(f0, f1), 0xD8);
        float* r = X1 + 4 * g;
        float* i = X2 + 4 * g;
        __m128 a0 = _mm_loadu_ps(r), a1 = _mm_loadu_ps(r + 4), a2 = _mm_loadu_ps(r + 8),
               a3 = _mm_loadu_ps(r + 12);
        __m128 b0 = _mm_loadu_ps(i), b1 = _mm_loadu_ps(i + 4), b2 = _mm_loadu_ps(i + 8),
               b3 = _mm_loadu_ps(i + 12);
        _MM_TRANSPOSE4_PS(a0, a1, a2, a3);
        _MM_TRANSPOSE4_PS(b0, b1, b2, b3);
        __m256d r0 = _mm256_cvtps_pd(a0), r1 = _mm256_cvtps_pd(a1), r2 = _mm256_cvtps_pd(a2),
                r3 = _mm256_cvtps_pd(a3);
        __m256d i0 = _mm256_cvtps_pd(b0), i1 = _mm256_cvtps_pd(b1), i2 = _mm256_cvtps_pd(b2),
                i3 = _mm256_cvtps_pd(b3);
        Butterfly4(c, s, r0, i0, r2, i2);
        Butterfly4(c, s, r1, i1, r3, i3);
        Butterfly4Out(cA, sA, r0, i0, r1, i1, a0, b0, a1, b1);
        Butterfly4Out(cB, sB, r2, i2, r3, i3, a2, b2, a3, b3);
        if (scaled) {
            for (__m128* v : {&a0, &a1, &a2, &a3, &b0, &b1, &b2, &b3})
                *v = Narrow(_mm256_mul_pd(_mm256_cvtps_pd(*v), k));
        }
        _MM_TRANSPOSE4_PS(a0, a1, a2, a3);
        _MM_TRANSPOSE4_PS(b0, b1, b2, b3);
        _mm_storeu_ps(r, a0), _mm_storeu_ps(r + 4, a1), _mm_storeu_ps(r + 8, a2);
        _mm_storeu_ps(r + 12, a3);
        _mm_storeu_ps(i, b0), _mm_storeu_ps(i + 4, b1), _mm_storeu_ps(i + 8, b2);
        _mm_storeu_ps(i + 12, b3);
    }
}
// The same two passes on eight butterflies at a time in the eight double
// lanes of the wider vector unit, with the same operations per lane. The
// conversions are the masked forms with every lane selected (the same
// results), which GCC 12 does not take for reads of undefined values.
#define LQ_AVX512 __attribute__((target("avx512f,avx512vl")))

LQ_AVX512 inline __m512d ToDoubles(__m256 v) {
    return _mm512_maskz_cvtps_pd(0xFF, v);
}
LQ_AVX512 inline __m256 ToFloats(__m512d v) {
    return _mm512_maskz_cvtpd_ps(0xFF, v);
}

LQ_AVX512 inline __m512d Widen8(const float* p) {
    return ToDoubles(_mm256_loadu_ps(p));
}

LQ_AVX512 inline void Butterfly8Out(__m512d c, __m512d s, __m512d lr, __m512d li, __m512d ur,
                                    __m512d ui, __m256& olr, __m256& oli, __m256& our,
                                    __m256& oui) {
    const __m512d xr = _mm512_sub_pd(_mm512_mul_pd(ur, c), _mm512_mul_pd(ui, s));
    const __m512d xi = _mm512_add_pd(_mm512_mul_pd(ur, s), _mm512_mul_pd(ui, c));
    our = ToFloats(_mm512_sub_pd(lr, xr));
    oui = ToFloats(_mm512_sub_pd(li, xi));
    olr = ToFloats(_mm512_add_pd(lr, xr));
    oli = ToFloats(_mm512_add_pd(li, xi));
}

LQ_AVX512 inline void Butterfly8(__m512d c, __m512d s, __m512d& lr, __m512d& li, __m512d& ur,
                                 __m512d& ui) {
    __m256 a, b, e, f;
    Butterfly8Out(c, s, lr, li, ur, ui, a, b, e, f);
    lr = ToDoubles(a);
    li = ToDoubles(b);
    ur = ToDoubles(e);
    ui = ToDoubles(f);
}

LQ_AVX512 inline void Put8(float* p, __m256 v, __m512d scale, bool scaled) {
    _mm256_storeu_ps(p, scaled ? ToFloats(_mm512_mul_pd(ToDoubles(v), scale)) : v);
}

LQ_AVX512 void StageAvx512(float* X1, float* X2, int n, int NN, const double* cs0,
                           const double* cs1, double scale) {
    const bool scaled = scale != 1.0;
    const __m512d k = _mm512_set1_pd(scale);
    for (int base = 0, g = 0; base < n; base += 2 * NN, ++g) {
        const __m512d c = _mm512_set1_pd(cs0[g]), s = _mm512_set1_pd(cs1[g]);
        float* r0 = X1 + base;
        float* i0 = X2 + base;
        float* r1 = r0 + NN;
        float* i1 = i0 + NN;
        for (int j = 0; j < NN; j += 8) {
            __m256 lr, li, ur, ui;
            Butterfly8Out(c, s, Widen8(r0 + j), Widen8(i0 + j), Widen8(r1 + j), Widen8(i1 + j), lr,
                          li, ur, ui);
            Put8(r0 + j, lr, k, scaled);
            Put8(i0 + j, li, k, scaled);
            Put8(r1 + j, ur, k, scaled);
            Put8(i1 + j, ui, k, scaled);
        }
    }
}

LQ_AVX512 void TwoStagesAvx512(float* X1, float* X2, int n, int q, const double* cs0,
                               const double* cs1, double scale) {
    const bool scaled = scale != 1.0;
    const __m512d k = _mm512_set1_pd(scale);
    for (int base = 0, g = 0; base < n; base += 4 * q, ++g) {
        const __m512d c = _mm512_set1_pd(cs0[g]), s = _mm512_set1_pd(cs1[g]);
        const __m512d cA = _mm512_set1_pd(cs0[2 * g]), sA = _mm512_set1_pd(cs1[2 * g]);
        const __m512d cB = _mm512_set1_pd(cs0[2 * g + 1]), sB = _mm512_set1_pd(cs1[2 * g + 1]);
        float* r = X1 + base;
        float* i = X2 + base;
        for (int j = 0; j < q; j += 8) {
            __m512d r0 = Widen8(r + j), i0 = Widen8(i + j);
            __m512d r1 = Widen8(r + q + j), i1 = Widen8(i + q + j);
            __m512d r2 = Widen8(r + 2 * q + j), i2 = Widen8(i + 2 * q + j);
            __m512d r3 = Widen8(r + 3 * q + j), i3 = Widen8(i + 3 * q + j);
            Butterfly8(c, s, r0, i0, r2, i2);
            Butterfly8(c, s, r1, i1, r3, i3);
            __m256 o0, p0, o1, p1, o2, p2, o3, p3;
            Butterfly8Out(cA, sA, r0, i0, r1, i1, o0, p0, o1, p1);
            Butterfly8Out(cB, sB, r2, i2, r3, i3, o2, p2, o3, p3);
            Put8(r + j, o0, k, scaled);
            Put8(i + j, p0, k, scaled);
            Put8(r + q + j, o1, k, scaled);
            Put8(i + q + j, p1, k, scaled);
            Put8(r + 2 * q + j, o2, k, scaled);
            Put8(i + 2 * q + j, p2, k, scaled);
            Put8(r + 3 * q + j, o3, k, scaled);
            Put8(i + 3 * q + j, p3, k, scaled);
        }
    }
}
// Two stages with quarters of four (q = 4) on eight lanes: lanes 0-3 work on
// block g, lanes 4-7 on block g + 1, each with its own twiddles.
LQ_AVX512 inline __m512d Pair8(const float* a, const float* b) {
    return ToDoubles(
        _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(a)), _mm_loadu_ps(b), 1));
}
LQ_AVX512 inline void Unpair8(float* a, float* b, __m256 v, __m512d scale, bool scaled) {
    if (scaled) v = ToFloats(_mm512_mul_pd(ToDoubles(v), scale));
    _mm_storeu_ps(a, _mm256_castps256_ps128(v));
    _mm_storeu_ps(b, _mm256_extractf128_ps(v, 1));
}
LQ_AVX512 inline __m512d Twiddles8(double first, double second) {
    return _mm512_mask_blend_pd(0xF0, _mm512_set1_pd(first), _mm512_set1_pd(second));
}

LQ_AVX512 void QuarterFourAvx512(float* X1, float* X2, int n, const double* cs0, const double* cs1,
                                 double scale) {
    const bool scaled = scale != 1.0;
    const __m512d k = _mm512_set1_pd(scale);
    for (int base = 0, g = 0; base < n; base += 32, g += 2) {
        const __m512d c = Twiddles8(cs0[g], cs0[g + 1]), s = Twiddles8(cs1[g], cs1[g + 1]);
        const __m512d cA = Twiddles8(cs0[2 * g], cs0[2 * g + 2]);
        const __m512d sA = Twiddles8(cs1[2 * g], cs1[2 * g + 2]);
        const __m512d cB = Twiddles8(cs0[2 * g + 1], cs0[2 * g + 3]);
        const __m512d sB = Twiddles8(cs1[2 * g + 1], cs1[2 * g + 3]);
        float* r = X1 + base;
        float* i = X2 + base;
        __m512d r0 = Pair8(r, r + 16), i0 = Pair8(i, i + 16);
        __m512d r1 = Pair8(r + 4, r + 20), i1 = Pair8(i + 4, i + 20);
        __m512d r2 = Pair8(r + 8, r + 24), i2 = Pair8(i + 8, i + 24);
        __m512d r3 = Pair8(r + 12, r + 28), i3 = Pair8(i + 12, i + 28);
        Butterfly8(c, s, r0, i0, r2, i2);
        Butterfly8(c, s, r1, i1, r3, i3);
        __m256 o0, p0, o1, p1, o2, p2, o3, p3;
        Butterfly8Out(cA, sA, r0, i0, r1, i1, o0, p0, o1, p1);
        Butterfly8Out(cB, sB, r2, i2, r3, i3, o2, p2, o3, p3);
        Unpair8(r, r + 16, o0, k, scaled);
        Unpair8(i, i + 16, p0, k, scaled);
        Unpair8(r + 4, r + 20, o1, k, scaled);
        Unpair8(i + 4, i + 20, p1, k, scaled);
        Unpair8(r + 8, r + 24, o2, k, scaled);
        Unpair8(i + 8, i + 24, p2, k, scaled);
        Unpair8(r + 12, r + 28, o3, k, scaled);
        Unpair8(i + 12, i + 28, p3, k, scaled);
    }
}

// The last two stages on eight lanes, four blocks of four elements
// x0 x1 x2 x3 at a time, rearranged inside the registers: the first stage
// pairs the lanes holding x0 x1 of each block with those holding x2 x3
// (both lanes of a block with its twiddle), the second pairs x0 with x1 and
// x2 with x3 (twiddles of the even and of the odd groups); the results are
// interleaved back into the order of the elements.
LQ_AVX512 inline void SplitHalves(const float* p, __m512d& low, __m512d& high) {
    const __m512d a = ToDoubles(_mm256_loadu_ps(p)), b = ToDoubles(_mm256_loadu_ps(p + 8));
    low = _mm512_permutex2var_pd(a, _mm512_set_epi64(13, 12, 9, 8, 5, 4, 1, 0), b);
    high = _mm512_permutex2var_pd(a, _mm512_set_epi64(15, 14, 11, 10, 7, 6, 3, 2), b);
}
LQ_AVX512 inline void EvenOdd(__m512d a, __m512d b, __m512d& even, __m512d& odd) {
    even = _mm512_permutex2var_pd(a, _mm512_set_epi64(14, 12, 10, 8, 6, 4, 2, 0), b);
    odd = _mm512_permutex2var_pd(a, _mm512_set_epi64(15, 13, 11, 9, 7, 5, 3, 1), b);
}
LQ_AVX512 inline void StoreInterleaved(float* p, __m256 first, __m256 second, __m512d scale,
                                       bool scaled) {
    if (scaled) {
        first = ToFloats(_mm512_mul_pd(ToDoubles(first), scale));
        second = ToFloats(_mm512_mul_pd(ToDoubles(second), scale));
    }
    _mm256_storeu_ps(
        p, _mm256_permutex2var_ps(first, _mm256_set_epi32(13, 5, 9, 1, 12, 4, 8, 0), second));
    _mm256_storeu_ps(
        p + 8, _mm256_permutex2var_ps(first, _mm256_set_epi32(15, 7, 11, 3, 14, 6, 10, 2), second));
}

LQ_AVX512 void LastTwoStagesAvx512(float* X1, float* X2, int n, const double* cs0,
                                   const double* cs1, double scale) {
    const bool scaled = scale != 1.0;
    const __m512d k = _mm512_set1_pd(scale);
    const __m512i pairs = _mm512_set_epi64(3, 3, 2, 2, 1, 1, 0, 0);
    const __m512i evenFirst = _mm512_set_epi64(7, 5, 3, 1, 6, 4, 2, 0);
    for (int g = 0; g < n / 4; g += 4) {
        const __m512d c = _mm512_maskz_permutexvar_pd(
            0xFF, pairs, _mm512_maskz_broadcast_f64x4(0xFF, _mm256_loadu_pd(cs0 + g)));
        const __m512d s = _mm512_maskz_permutexvar_pd(
            0xFF, pairs, _mm512_maskz_broadcast_f64x4(0xFF, _mm256_loadu_pd(cs1 + g)));
        const __m512d cB =
            _mm512_maskz_permutexvar_pd(0xFF, evenFirst, _mm512_loadu_pd(cs0 + 2 * g));
        const __m512d sB =
            _mm512_maskz_permutexvar_pd(0xFF, evenFirst, _mm512_loadu_pd(cs1 + 2 * g));
        float* r = X1 + 4 * g;
        float* i = X2 + 4 * g;
        __m512d rl, rh, il, ih;
        SplitHalves(r, rl, rh);
        SplitHalves(i, il, ih);
        Butterfly8(c, s, rl, il, rh, ih);
        __m512d r02, r13, i02, i13;
        EvenOdd(rl, rh, r02, r13);
        EvenOdd(il, ih, i02, i13);
        __m256 o02, p02, o13, p13;
        Butterfly8Out(cB, sB, r02, i02, r13, i13, o02, p02, o13, p13);
        StoreInterleaved(r, o02, o13, k, scaled);
        StoreInterleaved(i, p02, p13, k, scaled);
    }
}
// The final reordering in tiles of 8 x 8 for 64 points and more: index i
// is read as (a, m, b), a its top three bits, b its bottom three, m those in
// between; its bit-reversed index is (rev b, rev m, rev a). So the 64
// elements of the tile m, rows a of eight consecutive elements b, go
// transposed into the tile rev m, rows and columns taken in bit-reversed
// order; tiles m and rev m trade places.
LQ_AVX inline void Transpose8(__m256* r) {
    const __m256 t0 = _mm256_unpacklo_ps(r[0], r[1]), t1 = _mm256_unpackhi_ps(r[0], r[1]);
    const __m256 t2 = _mm256_unpacklo_ps(r[2], r[3]), t3 = _mm256_unpackhi_ps(r[2], r[3]);
    const __m256 t4 = _mm256_unpacklo_ps(r[4], r[5]), t5 = _mm256_unpackhi_ps(r[4], r[5]);
    const __m256 t6 = _mm256_unpacklo_ps(r[6], r[7]), t7 = _mm256_unpackhi_ps(r[6], r[7]);
    const __m256 u0 = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(1, 0, 1, 0));
    const __m256 u1 = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(3, 2, 3, 2));
    const __m256 u2 = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(1, 0, 1, 0));
    const __m256 u3 = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(3, 2, 3, 2));
    const __m256 u4 = _mm256_shuffle_ps(t4, t6, _MM_SHUFFLE(1, 0, 1, 0));
    const __m256 u5 = _mm256_shuffle_ps(t4, t6, _MM_SHUFFLE(3, 2, 3, 2));
    const __m256 u6 = _mm256_shuffle_ps(t5, t7, _MM_SHUFFLE(1, 0, 1, 0));
    const __m256 u7 = _mm256_shuffle_ps(t5, t7, _MM_SHUFFLE(3, 2, 3, 2));
    r[0] = _mm256_permute2f128_ps(u0, u4, 0x20);
    r[1] = _mm256_permute2f128_ps(u1, u5, 0x20);
    r[2] = _mm256_permute2f128_ps(u2, u6, 0x20);
    r[3] = _mm256_permute2f128_ps(u3, u7, 0x20);
    r[4] = _mm256_permute2f128_ps(u0, u4, 0x31);
    r[5] = _mm256_permute2f128_ps(u1, u5, 0x31);
    r[6] = _mm256_permute2f128_ps(u2, u6, 0x31);
    r[7] = _mm256_permute2f128_ps(u3, u7, 0x31);
}

constexpr int kRev3[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Loads the rows of tile M in bit-reversed order and transposes them.
LQ_AVX inline void LoadTile(const float* x, int stride, int m, __m256* rows) {
    for (int i = 0; i < 8; ++i) rows[i] = _mm256_loadu_ps(x + kRev3[i] * stride + 8 * m);
    Transpose8(rows);
}
LQ_AVX inline void StoreTile(float* x, int stride, int m, const __m256* rows) {
    for (int i = 0; i < 8; ++i) _mm256_storeu_ps(x + kRev3[i] * stride + 8 * m, rows[i]);
}

LQ_AVX void ReorderTiles(float* x, int Npow) {
    const int middle = Npow - 6, stride = 1 << (Npow - 3);
    for (int m = 0; m < (1 << middle); ++m) {
        int r = 0;
        for (int bit = 0; bit < middle; ++bit) r |= ((m >> bit) & 1) << (middle - 1 - bit);
        if (r < m) continue;
        __m256 a[8], b[8];
        LoadTile(x, stride, m, a);
        if (r == m) {
            StoreTile(x, stride, m, a);
            continue;
        }
        LoadTile(x, stride, r, b);
        StoreTile(x, stride, r, a);
        StoreTile(x, stride, m, b);
    }
}
#endif

BpfUnit& WidestWanted() {
    static BpfUnit wanted = BpfUnit::Avx512;
    return wanted;
}

#ifdef LQ_BPF_AVX
// The widest vector unit that is both wanted and present.
BpfUnit Unit() {
    return util::WidestPresent(WidestWanted());
}
#endif

void RunStage(float* X1, float* X2, int n, int NN, const double* cs0, const double* cs1,
              double scale) {
#ifdef LQ_BPF_AVX
    const BpfUnit unit = Unit();
    if (unit == BpfUnit::Avx512 && NN % 8 == 0) return StageAvx512(X1, X2, n, NN, cs0, cs1, scale);
    if (unit != BpfUnit::Scalar && NN % 4 == 0) return StageAvx(X1, X2, n, NN, cs0, cs1, scale);
#endif
    Stage(X1, X2, n, NN, cs0, cs1, scale);
}

void RunTwoStages(float* X1, float* X2, int n, int q, const double* cs0, const double* cs1,
                  double scale) {
#ifdef LQ_BPF_AVX
    const BpfUnit unit = Unit();
    if (unit == BpfUnit::Avx512 && q % 8 == 0)
        return TwoStagesAvx512(X1, X2, n, q, cs0, cs1, scale);
    if (unit == BpfUnit::Avx512 && q == 4 && n >= 32)
        return QuarterFourAvx512(X1, X2, n, cs0, cs1, scale);
    if (unit == BpfUnit::Avx512 && q == 1 && n >= 16)
        return LastTwoStagesAvx512(X1, X2, n, cs0, cs1, scale);
    if (unit != BpfUnit::Scalar && q % 4 == 0) return TwoStagesAvx(X1, X2, n, q, cs0, cs1, scale);
    if (unit != BpfUnit::Scalar && q == 1 && n >= 16)
        return LastTwoStagesAvx(X1, X2, n, cs0, cs1, scale);
#endif
    TwoStages(X1, X2, n, q, cs0, cs1, scale);
}

// The final reordering: element i takes the element at the bit-reversed
// index, pair by pair. The scaling by Delta was applied by the last stage.
void Reorder(float* X1, float* X2, const std::vector<int16_t>& swaps) {
    for (size_t k = 0; k < swaps.size(); k += 2) {
        const int a = swaps[k], b = swaps[k + 1];
        std::swap(X1[a], X1[b]);
        std::swap(X2[a], X2[b]);
    }
}

}  // namespace

void ForEachTableAngle(const std::function<void(double w, int n, int nw)>& visit) {
    for (int pow2 = 1; pow2 <= kBpfMaxPow; ++pow2)
        for (int sign : {-1, 1}) {
            const int n = 1 << pow2;
            const double zz = TableStep(sign, n);
            for (int nw = 0; nw < n / 2; ++nw) visit(nw * zz, n, nw);
        }
}

void BpfUseUnit(BpfUnit widest) {
    WidestWanted() = widest;
}

void Bpf(int16_t Sign, float T, float* X1, float* X2, int16_t Npow) {
    if (Npow < 0 || Npow > kBpfMaxPow) return;
    const int Nmax = static_cast<int16_t>(lq::pow(2.0, Npow));
    const double Delta = Sign < 0 ? double(T) : 1.0 / (static_cast<int16_t>(Nmax) * double(T));
    const Tables& t = TablesFor(Sign, Npow);
    if (Npow == 0) {
        X1[0] = static_cast<float>(X1[0] * Delta);
        X2[0] = static_cast<float>(X2[0] * Delta);
        return;
    }
    // An odd number of stages starts with one stage alone; the rest go in
    // pairs, the last pair ending with span 1. Every element is multiplied by
    // Delta once, when the last stage stores it: the same product, of the
    // same rounded value, as in the reordering pass of the algorithm, which
    // then only moves the elements.
    int LAYER = 1;
    int NN = Nmax >> 1;
    if (Npow % 2 == 1) {
        RunStage(X1, X2, Nmax, NN, t.cs0.data(), t.cs1.data(), Npow == 1 ? Delta : 1.0);
        ++LAYER;
        NN >>= 1;
    }
    for (; LAYER < Npow; LAYER += 2, NN >>= 2)
        RunTwoStages(X1, X2, Nmax, NN / 2, t.cs0.data(), t.cs1.data(),
                     LAYER + 1 == Npow ? Delta : 1.0);
#ifdef LQ_BPF_AVX
    if (Npow >= 6 && Unit() != BpfUnit::Scalar) {
        ReorderTiles(X1, Npow);
        ReorderTiles(X2, Npow);
        return;
    }
#endif
    Reorder(X1, X2, t.swaps);
}

}  // namespace classes
