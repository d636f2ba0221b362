#include "lq8/teor_fx.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "classes/bpf.h"
#include "classes/libm.h"
#include "classes/log2.h"
#include "lq8/table.h"
#include "lq8/vars.h"

namespace lq8 {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

// Probability of the Poisson value k (k >= 0) for lambda. A lambda below 0
// makes the generator give 0 every time, so all the mass is at 0.
double PoissonProbability(double lambda, double k) {
    if (lambda < 0) return k == 0 ? 1.0 : 0.0;
    if (k == 0) return lq::exp(-lambda);
    if (lambda == 0) return 0.0;
    return lq::exp(k * lq::log(lambda) - lambda - std::lgamma(k + 1));
}

// Spike of the Poisson law at x: the probabilities of the integers m >= 0 in
// the window (x - dt/2, x + dt/2], divided by the window's width dt.
double PoissonSpike(double x, double lambda) {
    const double step = dt;
    const double kl = std::floor(x - step / 2), kr = std::floor(x + step / 2);
    if (!(kr > kl) || !(step > 0)) return 0.0;
    // Beyond about a thousand values past the first one the probabilities of
    // any accepted lambda are far below the float range.
    const double first = std::max(kl + 1, 0.0);
    if (first > kr) return 0.0;
    const int count = static_cast<int>(std::min(kr - first, 1024.0));
    double sum = 0.0;
    for (int c = 0; c <= count; ++c) sum += PoissonProbability(lambda, first + c);
    return sum > 0 ? sum / step : 0.0;
}

// Spike of a two-valued law: weights wPlus at +U and wMinus at -U, each over a
// window of half-width e (a grid step is 2e). Where the two windows overlap
// (U near 0) the weights add up, so the mass at 0 is complete.
double TwoLevelSpike(double x, double U, double wPlus, double wMinus) {
    const double e = (double(Y1) - Y0) / (2.0 * Npixel);
    double w = 0.0;
    if (U - e < x && x < U + e) w += wPlus;
    if (-U - e < x && x < -U + e) w += wMinus;
    return w > 0 ? w / (2 * e) : 0.0;
}

double Weibull(double x, double b, double c) {
    if (x < 0) return 0.0;
    if (x == 0 && c < 1) {
        // The density grows without bound at 0: the point at 0 stands for
        // the grid cell [-dt/2, dt/2), of which only [0, dt/2) holds mass, so
        // it takes that mass spread over the whole cell.
        const double step = std::fabs(double(dt));
        if (!(step > 0)) return 0.0;
        return (1 - lq::exp(-lq::pow(step / 2 / b, c))) / step;
    }
    const double v = (c / lq::pow(b, c)) * lq::pow(x, c - 1) * lq::exp(-lq::pow(x / b, c));
    if (std::isfinite(v)) return v;
    // Extreme parameters overflow the formula above; the same density
    // written in x / b stays in range.
    const double z = x / b;
    const double r = (c / b) * lq::pow(z, c - 1) * lq::exp(-lq::pow(z, c));
    return std::isfinite(r) ? r : 0.0;
}

double Density(double x, int16_t kind, double p1, double p2) {
    switch (kind) {
        case ZAK_EMPTY:
            return 0.0;
        case ZAK_RAVNOM:
            return (p1 <= x && x <= p2) ? 1 / (p2 - p1) : 0.0;
        case ZAK_NORMAL: {
            // The generator's samples p1 + p2 * r are symmetric in the sign of
            // p2, so the density takes the scale's magnitude.
            const double s = std::fabs(p2);
            return lq::exp(-(x - p1) * (x - p1) / (2 * s * s)) / (s * std::sqrt(kTwoPi));
        }
        case ZAK_EXPONENT:
            // Samples -b ln u lie on the side of 0 given by the sign of b.
            if (p1 > 0 ? x < 0 : x > 0) return 0.0;
            return lq::exp(-x / p1) / std::fabs(p1);
        case ZAK_ARCSIN:
            return std::fabs(x) < std::fabs(p2) ? 1 / (kPi * std::sqrt(p2 * p2 - x * x)) : 0.0;
        case ZAK_PUASSON:
            return PoissonSpike(x, p1);
        case ZAK_VEYBUL:
            return Weibull(x, p1, p2);
        case ZAK_FOTO:
            return TwoLevelSpike(x, p1, 0.5, 0.5);
        case ZAK_SYNCHRO:
            return TwoLevelSpike(x, p1, p2, 1 - p2);
        default:
            return 1.0;
    }
}

// Circular convolution of a running density with the next law's samples,
// for point counts the transform cannot take: the same sum the transform
// path forms, TZSY[i] = dt * sum over m of a[m] * b[(i + N/2 - m) mod N].
void DirectConvolution(const float* a, const float* b, int N) {
    const int half = N / 2;
    float* out = static_cast<float*>(std::calloc(N, sizeof(float)));
    if (!out) return;
    for (int i = 0; i < N; ++i) {
        double sum = 0.0;
        for (int m = 0; m < N; ++m) sum += double(a[m]) * b[((i + half - m) % N + N) % N];
        out[i] = static_cast<float>(sum * dt);
    }
    std::copy(out, out + N, TZSY);
    std::free(out);
}

uint32_t Bits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// What the density of the sum depends on, bit for bit: the point count, the
// range Y0 ... Y1 and every law's kind and two parameters.
std::vector<uint32_t> SumInputs() {
    std::vector<uint32_t> key = {uint32_t(Npixel), Bits(Y0), Bits(Y1)};
    for (int n = 0; n < ZT.getSize(); ++n) {
        key.push_back(uint32_t(uint16_t(ZT.getT(n))));
        key.push_back(Bits(ZT.getP1(n)));
        key.push_back(Bits(ZT.getP2(n)));
    }
    return key;
}

// The last density of the sum and the inputs it was formed from: modelling
// again with the same table (a new realisation) reuses it.
struct RememberedSum {
    std::vector<uint32_t> inputs;
    std::vector<float> density;
};

RememberedSum& Remembered() {
    static RememberedSum sum;
    return sum;
}

void FillGrid(int N) {
    dt = static_cast<float>((double(Y1) - Y0) / N);
    for (int i = 0; i < N; ++i) TZSX[i] = static_cast<float>(Y0 + i * (double(Y1) - Y0) / N);
}

int FormTeorZakSum();

}  // namespace

void ForgetTeorZakSum() {
    Remembered() = RememberedSum{};
}

int TeorZakSum() {
    if (Npixel < 1) return 0;
    RememberedSum& last = Remembered();
    std::vector<uint32_t> inputs = SumInputs();
    if (inputs == last.inputs && last.density.size() == size_t(Npixel)) {
        FillGrid(Npixel);
        std::copy(last.density.begin(), last.density.end(), TZSY);
        return 0;
    }
    last = RememberedSum{};
    if (FormTeorZakSum() == 0) last = RememberedSum{std::move(inputs), {TZSY, TZSY + Npixel}};
    return 0;
}

float TeorPlotnost(float x, int16_t nPos) {
    return static_cast<float>(Density(x, ZT.getT(nPos), ZT.getP1(nPos), ZT.getP2(nPos)));
}

namespace {

// Forms the density of the sum into TZSX and TZSY; returns 0, or 1 when
// memory for the working arrays ran out (TZSY is then all zeros).
int FormTeorZakSum() {
    const int N = Npixel;
    const float SIG_TA = static_cast<float>(double(Y1) - Y0);
    const float K = static_cast<float>(N);
    const int16_t SIZE_SIG_2 = classes::Log2(N);

    FillGrid(N);
    for (int i = 0; i < N; ++i) TZSY[i] = TeorPlotnost(TZSX[i], 0);
    if (ZT.getSize() <= 1) return 0;

    // Working arrays: at least the largest point count of the dialog, and the
    // current count when a signal file brought more.
    const size_t size = std::max(N, 4096);
    float* work = static_cast<float*>(std::calloc(size * 7, sizeof(float)));
    if (!work) {
        // Without memory no sum can be formed; show none rather than a part.
        std::fill(TZSY, TZSY + N, 0.0f);
        return 1;
    }
    float* W2 = work;
    float* RE1 = work + size;
    float* RE2 = work + 2 * size;
    float* RE3 = work + 3 * size;
    float* IM1 = work + 4 * size;
    float* IM2 = work + 5 * size;
    float* IM3 = work + 6 * size;

    // A point count that is not a power of two, or above 8192, can come only
    // from a signal file; the transform cannot take it, so the same
    // convolution is then summed directly.
    const bool transform = SIZE_SIG_2 >= 0 && SIZE_SIG_2 <= classes::kBpfMaxPow;
    for (int n = 1; n < ZT.getSize(); ++n) {
        for (int i = 0; i < N; ++i) {
            W2[i] = TeorPlotnost(TZSX[i], static_cast<int16_t>(n));
            RE1[i] = TZSY[i];
            IM1[i] = 0.0f;
            RE2[i] = W2[i];
            IM2[i] = 0.0f;
        }
        if (!transform) {
            DirectConvolution(RE1, RE2, N);
            continue;
        }
        classes::Bpf(-1, SIG_TA, RE1, IM1, SIZE_SIG_2);
        classes::Bpf(-1, SIG_TA, RE2, IM2, SIZE_SIG_2);
        for (int i = 0; i < N; ++i) {
            RE3[i] = static_cast<float>(double(RE1[i]) * RE2[i] - double(IM1[i]) * IM2[i]);
            IM3[i] = static_cast<float>(double(RE1[i]) * IM2[i] + double(RE2[i]) * IM1[i]);
        }
        classes::Bpf(1, SIG_TA, RE3, IM3, SIZE_SIG_2);
        for (int i = 0; i < N / 2; ++i) {
            TZSY[i] = static_cast<float>(RE3[i + N / 2] / double(K));
            TZSY[i + N / 2] = static_cast<float>(RE3[i] / double(K));
        }
    }
    std::free(work);
    return 0;
}

}  // namespace

}  // namespace lq8
