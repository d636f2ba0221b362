#include "lq_8/val.h"

#include <cmath>

#include "classes/libm.h"
#include "lq_8/random.h"
#include "lq_8/vars.h"

namespace lq_8 {

namespace {

// 2 pi and pi as the generator writes them.
constexpr double kTwoPi = 6.283186;
constexpr double kPi = 3.141593;

// The Poisson count never passes the largest 16-bit int, whatever the table
// holds; with the parameters the law dialog accepts it stays far below.
constexpr int kPoissonCountMax = 32767;

// ln(u) of a uniform variate. u = 0 (two of the 32768 generator values) is
// taken as half the smallest step, 1/64000, so the exponential and Weibull
// laws stay finite; the variate is still drawn and the sequence unchanged.
double LogU(float u) {
    return u > 0.0f ? lq::log(double(u)) : lq::log(0.5 / 32000.0);
}

// The Poisson count: P = 1, multiplied by a fresh variate as g * P / 32000
// (g = random(32000), P a float) for as long as it stays at or above
// L = e^(-p0); the count is the number of multiplications less one.
int PoissonCount(float p0) {
    const float L = static_cast<float>(lq::exp(-double(p0)));
    float P = 1.0f;
    int k = 0;
    for (;;) {
        P = static_cast<float>(double(random(32000)) * double(P) / 32000.0);
        if (!(P >= L) || k >= kPoissonCountMax) break;
        ++k;
    }
    return k;
}

// The value of row i at sample j (time t) with the realisation's phase.
double LawValue(int i, double t, float phi) {
    const double p0 = X[0][i];
    const double p1 = X[1][i];
    switch (Type[i]) {
        case kUniform:
            return p0 + (p1 - p0) * double(Uniform());
        case kNormal: {
            double sum = 0.0;
            for (int n = 0; n < 12; ++n) sum += double(Uniform());
            return p0 + p1 * (sum - 6.0);
        }
        case kExponential:
            return -p0 * LogU(Uniform());
        case kArcsine:
            return p1 * lq::cos(kTwoPi * p0 * t + double(phi));
        case kPoisson:
            return double(PoissonCount(X[0][i]));
        case kWeibull:
            return p0 * lq::pow(-LogU(Uniform()), 1.0 / p1);
        default:
            return 0.0;
    }
}

int Points() {
    return Npixel < 0 ? 0 : (Npixel > kMaxPoints ? kMaxPoints : Npixel);
}
int Rows() {
    return N < 0 ? 0 : (N > kMaxLaws ? kMaxLaws : N);
}

}  // namespace

void Val() {
    const float phi = static_cast<float>(double(Uniform()) * kTwoPi - kPi);
    const int points = Points();
    const int rows = Rows();
    for (int j = 0; j < points; ++j) {
        const double t = double(j) * (double(X1) - double(X0)) / double(Npixel) + double(X0);
        Y[j] = 0.0f;
        for (int i = 0; i < rows; ++i)
            Y[j] = static_cast<float>(double(Y[j]) + LawValue(i, t, phi));
    }
}

void GetE() {
    const int points = Points();
    double sum = 0.0;
    for (int j = 0; j < points; ++j) sum += double(Y[j]) / double(Npixel);
    E0 = static_cast<float>(sum);
    double squares = 0.0;
    for (int j = 0; j < points; ++j) {
        const double d = double(Y[j]) - double(E0);
        squares += d * d / double(Npixel);
    }
    Ex = static_cast<float>(std::sqrt(squares));
}

}  // namespace lq_8
