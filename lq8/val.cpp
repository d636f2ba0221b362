#include "lq8/val.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "classes/libm.h"
#include "classes/minmax.h"
#include "lq8/message.h"
#include "lq8/table.h"
#include "lq8/vars.h"
#include "platform/util/convert.h"

namespace lq8 {

namespace {

uint32_t randState = 1;

// A Poisson sample stops counting here: a 16-bit count cannot go further.
// With the lambdas the law dialog accepts the bound is never reached.
constexpr int kPoissonMaxCount = 32767;

// u = random(32000) / 32000.0, in 0 ... 0.99997.
double U() {
    return random(32000) / 32000.0;
}

int16_t Draw32000(uint32_t state) {
    return static_cast<int16_t>((int32_t((state >> 16) & 0x7FFF) * 32000) / 32768);
}

// The next COUNT values of random(32000), in order, as COUNT calls give them,
// the generator's state moved on as far. Eight copies of the generator run
// side by side, copy k on the draws k, k + 8, ...: eight steps of
// s -> a s + 1 are one step s -> a^8 s + (a^7 + ... + a + 1), all modulo 2^32
// as the generator computes, so every draw is the same.
const int16_t* Draws32000(int count) {
    static std::vector<int16_t> out;
    if (out.size() < size_t(count)) out.resize(size_t(count));
    constexpr uint32_t a = 22695477u;
    uint32_t a8 = 1, c8 = 0;
    for (int k = 0; k < 8; ++k) {
        c8 = c8 * a + 1u;
        a8 *= a;
    }
    int i = 0;
    if (count >= 8) {
        uint32_t s[8];
        uint32_t x = randState;
        for (int k = 0; k < 8; ++k) s[k] = x = x * a + 1u;
        for (;;) {
            for (int k = 0; k < 8; ++k) out[size_t(i + k)] = Draw32000(s[k]);
            i += 8;
            if (i + 8 > count) break;
            for (int k = 0; k < 8; ++k) s[k] = s[k] * a8 + c8;
        }
        randState = s[7];
    }
    for (; i < count; ++i) out[size_t(i)] = random(32000);
    return out.data();
}

// -ln(u) of a draw D of random(32000), for the exponential and Weibull laws.
// A draw of 0 (probability 2/32768) stands for the lowest cell of the draws,
// [0, 1/32000), and takes its midpoint 1/64000, so the sample stays finite
// and no extra draw is made.
// The 32000 values are computed once, at the first use.
double MinusLnOf(int16_t d) {
    static const std::vector<double> table = [] {
        std::vector<double> t(32000);
        for (int k = 0; k < 32000; ++k)
            t[size_t(k)] = -lq::log(k == 0 ? 0.5 / 32000.0 : k / 32000.0);
        return t;
    }();
    return table[size_t(d)];
}

// w^e for the draw D, w = -ln(u) as a float, for the Weibull law with the
// exponent e = 1 / shape. A new realisation of the same table takes the same
// exponents again, so each value is computed once for each of the latest
// exponents (as many as the table has laws).
double WeibullPower(int16_t d, double e) {
    struct Powers {
        double e;
        std::vector<double> values;
        std::vector<bool> known;
    };
    static std::vector<Powers> cache;
    auto it = std::find_if(cache.begin(), cache.end(), [e](const Powers& p) { return p.e == e; });
    if (it == cache.end()) {
        if (cache.size() == size_t(kTableMax)) cache.erase(cache.begin());
        cache.push_back({e, std::vector<double>(32000), std::vector<bool>(32000, false)});
        it = cache.end() - 1;
    }
    const size_t k = size_t(d);
    if (!it->known[k]) {
        it->values[k] = lq::pow(double(static_cast<float>(MinusLnOf(d))), e);
        it->known[k] = true;
    }
    return it->values[k];
}

float Level(int16_t d, float p1, float p2) {
    return d > p2 * 32000.0 ? -p1 : p1;
}

void Synchro(float* YYYY, int N, float p1, float p2, float p3) {
    // Symbol length and counter are 16-bit integers. The law dialog keeps
    // both in range for the Npixel of the time; should Npixel grow past that
    // later, the length is held at 32767 (a symbol longer than any
    // realisation) and the counter stops at 32767 instead of wrapping.
    const double quotient = std::trunc(N / double(p3));
    const int16_t TT = quotient > 32767.0 ? int16_t(32767) : util::ToInt16(quotient);
    const int16_t t0 = random(TT);
    const int16_t a = random(32000);
    for (int k = 0; k < t0 && k < N; ++k) YYYY[k] = Level(a, p1, p2);
    for (int k = 0; k <= p3 && k <= 32767; ++k) {
        const int idx = k * TT + t0;
        if (idx >= 0 && idx < N) YYYY[idx] = Level(random(32000), p1, p2);
    }
    for (int k = 0; k <= p3 && k <= 32767; ++k) {
        const int start = k * TT + t0;
        if (start < 0 || start >= N) continue;
        for (int k1 = 0; k1 < TT && start + k1 < N; ++k1) YYYY[start + k1] = YYYY[start];
    }
}

void OneLaw(float* YYYY, int N, int16_t kind, float p1, float p2, float p3, float phi) {
    switch (kind) {
        case ZAK_RAVNOM: {
            const int16_t* d = Draws32000(N);
            for (int i = 0; i < N; ++i)
                YYYY[i] = static_cast<float>((double(p2) - p1) * (d[i] / 32000.0) + p1);
            break;
        }
        case ZAK_NORMAL: {
            // The twelve draws of each sample are taken in order, a block of
            // samples at a time; the rounded sums of the block's samples are
            // independent of one another and run side by side.
            constexpr int kBlock = 32;
            double u[kBlock][12];
            for (int start = 0; start < N; start += kBlock) {
                const int count = std::min(kBlock, N - start);
                const int16_t* d = Draws32000(12 * count);
                for (int s = 0; s < count; ++s)
                    for (int n = 0; n < 12; ++n) u[s][n] = d[12 * s + n] / 32000.0;
                float r[kBlock] = {};
                for (int n = 0; n < 12; ++n)
                    for (int s = 0; s < count; ++s) r[s] = static_cast<float>(r[s] + u[s][n]);
                for (int s = 0; s < count; ++s) {
                    const float centred = static_cast<float>(r[s] - 6.0);
                    YYYY[start + s] = static_cast<float>(p1 + double(p2) * centred);
                }
            }
            break;
        }
        case ZAK_EXPONENT: {
            const int16_t* d = Draws32000(N);
            for (int i = 0; i < N; ++i) YYYY[i] = static_cast<float>(double(p1) * MinusLnOf(d[i]));
            break;
        }
        case ZAK_ARCSIN:
            for (int i = 0; i < N; ++i) {
                const float t = static_cast<float>(X0 + i * (double(X1) - X0) / N);
                YYYY[i] = static_cast<float>(p2 * lq::cos(p1 * 6.283185307179586 * t + phi));
            }
            break;
        case ZAK_PUASSON: {
            const float L = static_cast<float>(lq::exp(-double(p1)));
            for (int i = 0; i < N; ++i) {
                int r = 0;
                float q = 1.0f;
                for (;;) {
                    q = static_cast<float>(random(32000) * double(q) / 32000.0);
                    if (q >= L && r < kPoissonMaxCount) {
                        ++r;
                        continue;
                    }
                    break;
                }
                YYYY[i] = static_cast<float>(r);
            }
            break;
        }
        case ZAK_VEYBUL: {
            const int16_t* d = Draws32000(N);
            for (int i = 0; i < N; ++i)
                YYYY[i] = static_cast<float>(p1 * WeibullPower(d[i], 1.0 / p2));
            break;
        }
        case ZAK_SYNCHRO:
            Synchro(YYYY, N, p1, p2, p3);
            break;
        case ZAK_FOTO: {
            if (N < 1) break;
            YYYY[0] = random(32000) > 16000 ? p1 : -p1;
            const int16_t* d = Draws32000(N - 1);
            for (int i = 1; i < N; ++i) {
                const float q = static_cast<float>(p2 * 32000.0 / N);
                YYYY[i] = q > d[i - 1] ? -YYYY[i - 1] : YYYY[i - 1];
            }
            break;
        }
        default:
            break;  // empty slot, process from a file, unknown kind: no samples
    }
}

}  // namespace

int16_t rand() {
    randState = randState * 22695477u + 1u;
    return static_cast<int16_t>((randState >> 16) & 0x7FFF);
}

int16_t random(int16_t num) {
    return static_cast<int16_t>((int32_t(rand()) * num) / 32768);
}

uint32_t GetRandState() {
    return randState;
}
void SetRandState(uint32_t state) {
    randState = state;
}

void Val() {
    const int N = Npixel;
    float* YYYY = static_cast<float*>(std::calloc(N < 1 ? 1 : N, sizeof(float)));
    if (!YYYY) return;
    const float phi = static_cast<float>(U() * 6.283185307179586 - 3.141592653589793);
    for (int i = 0; i < N; ++i) {
        Y[i] = 0.0f;
        // A single point has no step; it sits at the start of the axis.
        A[i] = N > 1 ? static_cast<float>(i * (double(X1) - X0) / (N - 1) + X0) : X0;
    }
    for (int j = 0; j < ZT.getSize(); ++j) {
        for (int i = 0; i < N; ++i) YYYY[i] = 0.0f;
        OneLaw(YYYY, N, ZT.getT(j), ZT.getP1(j), ZT.getP2(j), ZT.getP3(j), phi);
        for (int k = 0; k < N; ++k) Y[k] = static_cast<float>(double(YYYY[k]) + Y[k]);
    }
    std::free(YYYY);
}

void GetE() {
    const int N = Npixel;
    E0 = 0.0f;
    for (int i = 0; i < N; ++i) E0 = static_cast<float>(double(Y[i]) / N + E0);
    Ex = 0.0f;
    for (int i = 0; i < N; ++i) {
        const double d = double(Y[i]) - E0;
        Ex = static_cast<float>(d * d / N + Ex);
    }
    Ex = static_cast<float>(std::sqrt(double(Ex)));
}

void GetGist() {
    const int N = Npixel;
    float ymin = 0.0f, ymax = 0.0f;
    classes::GetMinMax(Y, ymin, ymax, N);
    const float h = static_cast<float>((double(ymax) - ymin) / (NN - 1));
    for (int i = 0; i < NN; ++i) {
        G[i] = 0.0f;
        GA[i] = static_cast<float>(i * double(h) + ymin);
    }
    // Each of the two reports is shown once per call, not once per sample.
    bool belowShown = false, aboveShown = false;
    for (int i = 0; i < N; ++i) {
        int j = util::ToInt16((double(Y[i]) - ymin) / h);
        if (j < 0) {
            if (!belowShown) ShowMessage("<0)");
            belowShown = true;
            j = 0;
        }
        if (j >= NN) {
            if (!aboveShown) ShowMessage(">=NN");
            aboveShown = true;
            j = NN;
        }
        if (j >= 0 && j < NN) G[j] = static_cast<float>(G[j] + 1.0);
    }
    for (int i = 0; i < NN; ++i) G[i] = static_cast<float>(G[i] / (double(N) * h));
}

}  // namespace lq8
