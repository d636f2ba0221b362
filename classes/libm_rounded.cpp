// cos and sin correctly rounded, in double-double arithmetic: what the GNU C
// library gives for all but about one argument in a thousand.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "classes/libm.h"

namespace classes {

namespace {

// A double-double: the unevaluated sum hi + lo with |lo| <= ulp(hi) / 2, so
// that hi is the sum rounded to a double. Every operation below is exact or
// rounds at about 2^-104 of its result, with plain double operations only
// (no fused multiply-add, which some machines lack).
struct DD {
    double hi, lo;
};

DD TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

DD FastTwoSum(double a, double b) {  // |a| >= |b|
    const double s = a + b;
    return {s, b - (s - a)};
}

// a = h + l with h of 26 bits (Veltkamp); |a| stays far below the overflow.
void Split(double a, double& h, double& l) {
    const double c = 134217729.0 * a;
    h = c - (c - a);
    l = a - h;
}

DD TwoProd(double a, double b) {
    const double p = a * b;
    double ah, al, bh, bl;
    Split(a, ah, al);
    Split(b, bh, bl);
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DD Neg(DD a) {
    return {-a.hi, -a.lo};
}

DD Add(DD a, DD b) {
    DD s = TwoSum(a.hi, b.hi);
    const DD t = TwoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = FastTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return FastTwoSum(s.hi, s.lo);
}

DD Add(DD a, double b) {
    DD s = TwoSum(a.hi, b);
    s.lo += a.lo;
    return FastTwoSum(s.hi, s.lo);
}

DD Mul(DD a, DD b) {
    DD p = TwoProd(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return FastTwoSum(p.hi, p.lo);
}

DD Mul(DD a, double b) {
    DD p = TwoProd(a.hi, b);
    p.lo += a.lo * b;
    return FastTwoSum(p.hi, p.lo);
}

DD Div(DD a, DD b) {
    const double q1 = a.hi / b.hi;
    DD r = Add(a, Neg(Mul(b, q1)));
    const double q2 = r.hi / b.hi;
    r = Add(r, Neg(Mul(b, q2)));
    const double q3 = r.hi / b.hi;
    return Add(FastTwoSum(q1, q2), q3);
}

// pi / 2 in four parts, the first three of 33 bits (k * part exact for
// k < 2^20), to about 2^-157.
constexpr double kPio2[4] = {0x1.921fb544p+0, 0x1.0b4611a6p-34, 0x1.3198a2ep-69,
                             0x1.b839a252049c1p-104};
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kLargestReduced = 1048576.0;  // k below 2^20 for |x| below this

// 1/n! for n = 0 ... 29, as double-doubles.
const DD* InverseFactorials() {
    static const auto* table = [] {
        static DD t[30];
        t[0] = {1, 0};
        for (int n = 1; n < 30; ++n) t[n] = Div(t[n - 1], DD{double(n), 0});
        return t;
    }();
    return table;
}

// The transform's angles (w = NW * (±6.283185306 / N), NW < N / 2, N = 2 ...
// 8192) at which the GNU library's cos or sin is not the correctly rounded
// value, with the library's result, by the bits of w (ascending). The test
// of these functions checks every angle against the library.
struct Exception {
    uint64_t x, result;
};
constexpr Exception kCosExceptions[] = {
    {0x3ff2d00fc0e45cf3u, 0x3fd8a0b2bb2aec5cu}, {0x3ff2f5c2b9e2a4d0u, 0x3fd8153f9d66606cu},
    {0x3ff4b3dde6f8f73cu, 0x3fd17eb7a44b3c36u}, {0x3ff6528e99e60dc4u, 0x3fc65dd9f0358544u},
    {0x3ffc04418af8e89bu, 0xbfc6f2443d1352b2u}, {0xbff2d00fc0e45cf3u, 0x3fd8a0b2bb2aec5cu},
    {0xbff2f5c2b9e2a4d0u, 0x3fd8153f9d66606cu}, {0xbff4b3dde6f8f73cu, 0x3fd17eb7a44b3c36u},
    {0xbff6528e99e60dc4u, 0x3fc65dd9f0358544u}, {0xbffc04418af8e89bu, 0xbfc6f2443d1352b2u},
};
constexpr Exception kSinExceptions[] = {
    {0x3fc9d1e9337d3899u, 0x3fc9a52ceb34d0bau}, {0x3fcda6167d508520u, 0x3fcd6265dd27e344u},
    {0x3fd2b3c98625a70cu, 0x3fd26fef90118df2u}, {0x3fd439583dbe8dabu, 0x3fd3e39be95f4286u},
    {0x3fe324e271207ea6u, 0x3fe205baa1689f76u}, {0x3fe6236ee2a833efu, 0x3fe46a095549e1d4u},
    {0x4005ba309637ab4eu, 0x3fda6d9b702c1336u}, {0x4006b8a8a6ec1068u, 0x3fd300232c0c3a04u},
    {0x40071b9e74878d0eu, 0x3fd006c446fea428u}, {0x40074c504b7aa9e2u, 0x3fcd18fe559f44deu},
    {0x4007e964ae48d553u, 0x3fc37604e342fb98u}, {0xbfc9d1e9337d3899u, 0xbfc9a52ceb34d0bau},
    {0xbfcda6167d508520u, 0xbfcd6265dd27e344u}, {0xbfd2b3c98625a70cu, 0xbfd26fef90118df2u},
    {0xbfd439583dbe8dabu, 0xbfd3e39be95f4286u}, {0xbfe324e271207ea6u, 0xbfe205baa1689f76u},
    {0xbfe6236ee2a833efu, 0xbfe46a095549e1d4u}, {0xc005ba309637ab4eu, 0xbfda6d9b702c1336u},
    {0xc006b8a8a6ec1068u, 0xbfd300232c0c3a04u}, {0xc0071b9e74878d0eu, 0xbfd006c446fea428u},
    {0xc0074c504b7aa9e2u, 0xbfcd18fe559f44deu}, {0xc007e964ae48d553u, 0xbfc37604e342fb98u},
};

// The library's result for x when x is one of the exceptions.
template <size_t N>
bool FindException(const Exception (&table)[N], double x, double& result) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const Exception* e = std::lower_bound(table, table + N, bits,
                                          [](const Exception& a, uint64_t b) { return a.x < b; });
    if (e == table + N || e->x != bits) return false;
    std::memcpy(&result, &e->result, sizeof result);
    return true;
}

// cos r (odd 0) or sin r (odd 1) of a reduced argument, |r| <= pi/4 and a
// little, by the series to r^28 or r^29: about 2^-104 of the result.
DD CosOrSinSeries(DD r, int odd) {
    const DD* f = InverseFactorials();
    const DD r2 = Neg(Mul(r, r));
    DD p = f[28 + odd];
    for (int n = 13; n >= 0; --n) p = Add(Mul(p, r2), f[2 * n + odd]);
    return odd ? Mul(p, r) : p;
}

// sin and cos of j/64, j = 0 ... 51 (up to pi/4 and a little).
struct SinCos {
    DD sin, cos;
};
const SinCos* SinCosTable() {
    static const auto* table = [] {
        static SinCos t[52];
        for (int j = 0; j < 52; ++j)
            t[j] = {CosOrSinSeries(DD{j / 64.0, 0}, 1), CosOrSinSeries(DD{j / 64.0, 0}, 0)};
        return t;
    }();
    return table;
}

// cos r (odd 0) or sin r (odd 1) for 0 <= r <= pi/4 and a little, quickly:
// r = j/64 + d with |d| <= 1/128, sin r = S cos d + C sin d and
// cos r = C cos d - S sin d from the table's S and C, the large part of the
// sum exact and the small ones (below 2^-14 of it) in plain doubles, within
// 2^-62 of the result. False when that bound leaves the rounding open; the
// series then decides.
bool QuickCosOrSin(DD r, int odd, double& out) {
    const int j = static_cast<int>(std::nearbyint(r.hi * 64));
    const double dh = r.hi - j / 64.0;  // exact
    const double dl = r.lo;
    const double d2 = dh * dh;
    // cos d - 1 and sin d / d - 1, to d^8 (the next terms are below 2^-90).
    const double cm = d2 * (-0.5 + d2 * (1 / 24.0 + d2 * (-1 / 720.0 + d2 * (1 / 40320.0))));
    const double sm = d2 * (-1 / 6.0 + d2 * (1 / 120.0 + d2 * (-1 / 5040.0 + d2 * (1 / 362880.0))));
    const SinCos& t = SinCosTable()[j];
    // sin r = S + S (cos d - 1) + C d (1 + sm); cos r = C + C (cos d - 1) - S d (1 + sm).
    const DD a = odd ? t.sin : t.cos;
    const DD b = odd ? t.cos : Neg(t.sin);
    const DD p = TwoProd(b.hi, dh);
    const DD big = TwoSum(a.hi, p.hi);
    // cos d - 1 of d = dh + dl is cm - dh dl to well below 2^-62.
    const double rest =
        big.lo + p.lo + a.lo + a.hi * (cm - dh * dl) + b.hi * dl + b.lo * dh + p.hi * sm;
    const double y = big.hi + rest;
    const double bound = std::fabs(big.hi) * 0x1p-62;
    if (big.hi + (rest + bound) != y || big.hi + (rest - bound) != y) return false;
    out = y;
    return true;
}

// cos (which 0) or sin (which 1) of x.
double CosOrSin(double x, int which) {
    if (!std::isfinite(x)) return x - x;
    if (x == 0) return which == 0 ? 1.0 : x;
    if (std::fabs(x) >= kLargestReduced) return which == 0 ? std::cos(x) : std::sin(x);
    // x = k pi/2 + r, |r| <= pi/4 (a little more for rounding).
    const double k = std::nearbyint(x * kTwoOverPi);
    DD r = TwoSum(x, -k * kPio2[0]);
    r = Add(r, -k * kPio2[1]);
    r = Add(r, -k * kPio2[2]);
    r = Add(r, -k * kPio2[3]);
    int quadrant = (static_cast<int>(std::fmod(k, 4.0)) + 4 + which * 3) % 4;
    // quadrant 0: cos r, 1: -sin r, 2: -cos r, 3: sin r (sin x = cos(x - pi/2));
    // with r < 0, sin r = -sin(-r).
    const int odd = quadrant % 2;
    bool negative = quadrant == 1 || quadrant == 2;
    if (r.hi < 0) {
        r = Neg(r);
        if (odd) negative = !negative;
    }
    double y;
    if (!QuickCosOrSin(r, odd, y)) y = CosOrSinSeries(r, odd).hi;
    return negative ? -y : y;
}

}  // namespace

double RoundedCos(double x) {
    double result;
    return FindException(kCosExceptions, x, result) ? result : CosOrSin(x, 0);
}

double RoundedSin(double x) {
    double result;
    return FindException(kSinExceptions, x, result) ? result : CosOrSin(x, 1);
}

}  // namespace classes
