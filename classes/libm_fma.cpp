// exp, log and pow as the GNU C library computes them on x86-64 processors
// with fused multiply-add. The algorithms and tables are the ones both the
// GNU library and musl take from Arm's optimized routines:
//
//   Copyright (c) 2018, Arm Limited.
//   SPDX-License-Identifier: MIT
//
// written here with a fused multiply-add (Fma) exactly where the GNU library's build (GCC with
// contraction on, for the fused-multiply-add variants it selects on such
// processors) fuses a product with an addition: a product whose every use is
// an addition in the same block, and the explicit fused steps of that
// variant. Every other product and sum is rounded as written (this file is
// compiled, like the whole project, without contraction).
#include <cmath>
#include <cstdint>
#include <cstring>

#include "classes/libm.h"

namespace classes {

namespace {

// The bit pattern of x as an integer: 1.0 gives 0x3ff0000000000000. It is copied with memcpy
// because reading a double through a pointer to uint64_t would break the aliasing rules. The
// functions below do their sign tests, exponent arithmetic and table lookups on this integer.
uint64_t AsBits(double x) {
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}
// The inverse of AsBits. Callers build the argument by integer arithmetic on the exponent field
// and must keep that field in range themselves: adding 1ull << 52 doubles a normal number, but
// from the largest finite exponent it gives an infinity or a NaN.
double AsDouble(uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}
// The sign and the 11 exponent bits: 1.0 gives 0x3ff, -1.0 gives 0xbff. Callers mask with 0x7ff to
// drop the sign, then compare these integers in place of the doubles, so such a magnitude test can
// only draw its line at a power of two.
uint32_t Top12(double x) {
    return static_cast<uint32_t>(AsBits(x) >> 52);
}

// a * b - RN(a * b) exactly (Dekker, with Veltkamp's split), for operands
// far from overflow and underflow.
double ProductError(double a, double b, double product) {
    // Cuts x into h, about its upper 26 bits, and l, the rest: h + l is x exactly, and a product
    // of two halves fits in 53 bits. The rounding inside t - (t - x) does the cutting; simplified
    // to x, it would leave l at 0 and lose the error term.
    auto split = [](double x, double& h, double& l) {
        const double t = 134217729.0 * x;  // 2^27 + 1
        h = t - (t - x);
        l = x - h;
    };
    double ah, al, bh, bl;
    split(a, ah, al);
    split(b, bh, bl);
    // Takes the large parts off first, so that each step is exact. With a = b = 1 + 2^-52 the
    // halves are 1 and 2^-52 and the product rounds to 1 + 2^-51; the sum runs -2^-51, -2^-52, 0
    // and ends at 2^-104, the part that rounding dropped.
    return ((ah * bh - product) + ah * bl + al * bh) + al * bl;
}

// a * b + c rounded once, in plain double operations (a machine without the
// instruction would otherwise take a slow software fma): the exact product
// as ph + pl, the exact sum c + ph, and the rest added with rounding to odd
// before the last rounding to nearest, which then gives the correctly
// rounded sum of the three (Boldo and Melquiond). The operands here stay far
// from overflow and underflow, where these steps are exact.
double Fma(double a, double b, double c) {
    const double ph = a * b;
    const double pl = ProductError(a, b, ph);
    // A two-sum: th + tl equals c + ph exactly, whichever of the two is larger. It depends on the
    // operations being done as written; a build that may reorder floating-point sums would reduce
    // tl to 0.
    const double th = c + ph;
    const double bb = th - c;
    const double tl = (c - (th - bb)) + (ph - bb);
    // v = tl + pl rounded to odd: when inexact, its last bit is made 1 by
    // stepping toward the exact sum if it is 0.
    double v = tl + pl;
    // The same two-sum for v: err is what rounding tl + pl lost. Zero means that v is exact and
    // stays as it is.
    const double vb = v - tl;
    const double err = (tl - (v - vb)) + (pl - vb);
    if (err != 0) {
        uint64_t bits = AsBits(v);
        // Doubles of one sign that are neighbours have neighbouring bit patterns, so adding 1
        // moves v away from zero and adding uint64_t(-1), which wraps to minus 1, moves it toward
        // zero. The step goes away from zero when err has the sign of v.
        if ((bits & 1) == 0) bits += (err > 0) == (v > 0) ? 1 : uint64_t(-1);
        v = AsDouble(bits);
    }
    // The odd last bit of an inexact v keeps this sum from looking like a tie when it is not one.
    // With v merely rounded to nearest, the value would be rounded twice and could go to the wrong
    // neighbour.
    return th + v;
}

// The exponential divides each power of two into 128 steps. kInvLn2N, kSignBias and the shifts in
// ExpInline follow kExpBits, but kExpTable, kNegLn2hiN and kNegLn2loN are written out for 128
// steps and do not.
constexpr int kExpBits = 7, kExpN = 1 << kExpBits;
// 128 / ln 2, which turns x into a count of steps of ln 2 / 128: x = 1 is about 184.66 steps.
constexpr double kInvLn2N = 0x1.71547652b82fep0 * kExpN;
// -ln 2 / 128 in two parts. The high part ends in zero bits, which leaves room for an exact
// product with the step count; the low part carries the digits cut off there.
constexpr double kNegLn2hiN = -0x1.62e42fefa0000p-8;
constexpr double kNegLn2loN = -0x1.cf79abc9e3b3ap-47;
// 1.5 * 2^52. A sum of this size has no bits for a fraction, so adding a moderate number rounds it
// to a whole one, which then stands in the low bits of the sum. The 1.5 in place of 1 leaves room
// to borrow from, so that a negative number appears there in two's complement.
constexpr double kShift = 0x1.8p52;
// ln 2 in two parts for the logarithms. A binary exponent needs at most 11 bits, and with the 42
// of kLn2hi the product still fits in a double's 53.
constexpr double kLn2hi = 0x1.62e42fefa3800p-1;
constexpr double kLn2lo = 0x1.ef35793c76730p-45;

// 2^(k/N) ~= H[k] * (1 + T[k]) for k in [0, 128): kExpTable[2k] = bits of T[k],
// kExpTable[2k + 1] = bits of H[k] - (k << 52) / 128.
constexpr uint64_t kExpTable[256] = {0x0,
                                     0x3ff0000000000000,
                                     0x3c9b3b4f1a88bf6e,
                                     0x3feff63da9fb3335,
                                     0xbc7160139cd8dc5d,
                                     0x3fefec9a3e778061,
                                     0xbc905e7a108766d1,
                                     0x3fefe315e86e7f85,
                                     0x3c8cd2523567f613,
                                     0x3fefd9b0d3158574,
                                     0xbc8bce8023f98efa,
                                     0x3fefd06b29ddf6de,
                                     0x3c60f74e61e6c861,
                                     0x3fefc74518759bc8,
                                     0x3c90a3e45b33d399,
                                     0x3fefbe3ecac6f383,
                                     0x3c979aa65d837b6d,
                                     0x3fefb5586cf9890f,
                                     0x3c8eb51a92fdeffc,
                                     0x3fefac922b7247f7,
                                     0x3c3ebe3d702f9cd1,
                                     0x3fefa3ec32d3d1a2,
                                     0xbc6a033489906e0b,
                                     0x3fef9b66affed31b,
                                     0xbc9556522a2fbd0e,
                                     0x3fef9301d0125b51,
                                     0xbc5080ef8c4eea55,
                                     0x3fef8abdc06c31cc,
                                     0xbc91c923b9d5f416,
                                     0x3fef829aaea92de0,
                                     0x3c80d3e3e95c55af,
                                     0x3fef7a98c8a58e51,
                                     0xbc801b15eaa59348,
                                     0x3fef72b83c7d517b,
                                     0xbc8f1ff055de323d,
                                     0x3fef6af9388c8dea,
                                     0x3c8b898c3f1353bf,
                                     0x3fef635beb6fcb75,
                                     0xbc96d99c7611eb26,
                                     0x3fef5be084045cd4,
                                     0x3c9aecf73e3a2f60,
                                     0x3fef54873168b9aa,
                                     0xbc8fe782cb86389d,
                                     0x3fef4d5022fcd91d,
                                     0x3c8a6f4144a6c38d,
                                     0x3fef463b88628cd6,
                                     0x3c807a05b0e4047d,
                                     0x3fef3f49917ddc96,
                                     0x3c968efde3a8a894,
                                     0x3fef387a6e756238,
                                     0x3c875e18f274487d,
                                     0x3fef31ce4fb2a63f,
                                     0x3c80472b981fe7f2,
                                     0x3fef2b4565e27cdd,
                                     0xbc96b87b3f71085e,
                                     0x3fef24dfe1f56381,
                                     0x3c82f7e16d09ab31,
                                     0x3fef1e9df51fdee1,
                                     0xbc3d219b1a6fbffa,
                                     0x3fef187fd0dad990,
                                     0x3c8b3782720c0ab4,
                                     0x3fef1285a6e4030b,
                                     0x3c6e149289cecb8f,
                                     0x3fef0cafa93e2f56,
                                     0x3c834d754db0abb6,
                                     0x3fef06fe0a31b715,
                                     0x3c864201e2ac744c,
                                     0x3fef0170fc4cd831,
                                     0x3c8fdd395dd3f84a,
                                     0x3feefc08b26416ff,
                                     0xbc86a3803b8e5b04,
                                     0x3feef6c55f929ff1,
                                     0xbc924aedcc4b5068,
                                     0x3feef1a7373aa9cb,
                                     0xbc9907f81b512d8e,
                                     0x3feeecae6d05d866,
                                     0xbc71d1e83e9436d2,
                                     0x3feee7db34e59ff7,
                                     0xbc991919b3ce1b15,
                                     0x3feee32dc313a8e5,
                                     0x3c859f48a72a4c6d,
                                     0x3feedea64c123422,
                                     0xbc9312607a28698a,
                                     0x3feeda4504ac801c,
                                     0xbc58a78f4817895b,
                                     0x3feed60a21f72e2a,
                                     0xbc7c2c9b67499a1b,
                                     0x3feed1f5d950a897,
                                     0x3c4363ed60c2ac11,
                                     0x3feece086061892d,
                                     0x3c9666093b0664ef,
                                     0x3feeca41ed1d0057,
                                     0x3c6ecce1daa10379,
                                     0x3feec6a2b5c13cd0,
                                     0x3c93ff8e3f0f1230,
                                     0x3feec32af0d7d3de,
                                     0x3c7690cebb7aafb0,
                                     0x3feebfdad5362a27,
                                     0x3c931dbdeb54e077,
                                     0x3feebcb299fddd0d,
                                     0xbc8f94340071a38e,
                                     0x3feeb9b2769d2ca7,
                                     0xbc87deccdc93a349,
                                     0x3feeb6daa2cf6642,
                                     0xbc78dec6bd0f385f,
                                     0x3feeb42b569d4f82,
                                     0xbc861246ec7b5cf6,
                                     0x3feeb1a4ca5d920f,
                                     0x3c93350518fdd78e,
                                     0x3feeaf4736b527da,
                                     0x3c7b98b72f8a9b05,
                                     0x3feead12d497c7fd,
                                     0x3c9063e1e21c5409,
                                     0x3feeab07dd485429,
                                     0x3c34c7855019c6ea,
                                     0x3feea9268a5946b7,
                                     0x3c9432e62b64c035,
                                     0x3feea76f15ad2148,
                                     0xbc8ce44a6199769f,
                                     0x3feea5e1b976dc09,
                                     0xbc8c33c53bef4da8,
                                     0x3feea47eb03a5585,
                                     0xbc845378892be9ae,
                                     0x3feea34634ccc320,
                                     0xbc93cedd78565858,
                                     0x3feea23882552225,
                                     0x3c5710aa807e1964,
                                     0x3feea155d44ca973,
                                     0xbc93b3efbf5e2228,
                                     0x3feea09e667f3bcd,
                                     0xbc6a12ad8734b982,
                                     0x3feea012750bdabf,
                                     0xbc6367efb86da9ee,
                                     0x3fee9fb23c651a2f,
                                     0xbc80dc3d54e08851,
                                     0x3fee9f7df9519484,
                                     0xbc781f647e5a3ecf,
                                     0x3fee9f75e8ec5f74,
                                     0xbc86ee4ac08b7db0,
                                     0x3fee9f9a48a58174,
                                     0xbc8619321e55e68a,
                                     0x3fee9feb564267c9,
                                     0x3c909ccb5e09d4d3,
                                     0x3feea0694fde5d3f,
                                     0xbc7b32dcb94da51d,
                                     0x3feea11473eb0187,
                                     0x3c94ecfd5467c06b,
                                     0x3feea1ed0130c132,
                                     0x3c65ebe1abd66c55,
                                     0x3feea2f336cf4e62,
                                     0xbc88a1c52fb3cf42,
                                     0x3feea427543e1a12,
                                     0xbc9369b6f13b3734,
                                     0x3feea589994cce13,
                                     0xbc805e843a19ff1e,
                                     0x3feea71a4623c7ad,
                                     0xbc94d450d872576e,
                                     0x3feea8d99b4492ed,
                                     0x3c90ad675b0e8a00,
                                     0x3feeaac7d98a6699,
                                     0x3c8db72fc1f0eab4,
                                     0x3feeace5422aa0db,
                                     0xbc65b6609cc5e7ff,
                                     0x3feeaf3216b5448c,
                                     0x3c7bf68359f35f44,
                                     0x3feeb1ae99157736,
                                     0xbc93091fa71e3d83,
                                     0x3feeb45b0b91ffc6,
                                     0xbc5da9b88b6c1e29,
                                     0x3feeb737b0cdc5e5,
                                     0xbc6c23f97c90b959,
                                     0x3feeba44cbc8520f,
                                     0xbc92434322f4f9aa,
                                     0x3feebd829fde4e50,
                                     0xbc85ca6cd7668e4b,
                                     0x3feec0f170ca07ba,
                                     0x3c71affc2b91ce27,
                                     0x3feec49182a3f090,
                                     0x3c6dd235e10a73bb,
                                     0x3feec86319e32323,
                                     0xbc87c50422622263,
                                     0x3feecc667b5de565,
                                     0x3c8b1c86e3e231d5,
                                     0x3feed09bec4a2d33,
                                     0xbc91bbd1d3bcbb15,
                                     0x3feed503b23e255d,
                                     0x3c90cc319cee31d2,
                                     0x3feed99e1330b358,
                                     0x3c8469846e735ab3,
                                     0x3feede6b5579fdbf,
                                     0xbc82dfcd978e9db4,
                                     0x3feee36bbfd3f37a,
                                     0x3c8c1a7792cb3387,
                                     0x3feee89f995ad3ad,
                                     0xbc907b8f4ad1d9fa,
                                     0x3feeee07298db666,
                                     0xbc55c3d956dcaeba,
                                     0x3feef3a2b84f15fb,
                                     0xbc90a40e3da6f640,
                                     0x3feef9728de5593a,
                                     0xbc68d6f438ad9334,
                                     0x3feeff76f2fb5e47,
                                     0xbc91eee26b588a35,
                                     0x3fef05b030a1064a,
                                     0x3c74ffd70a5fddcd,
                                     0x3fef0c1e904bc1d2,
                                     0xbc91bdfbfa9298ac,
                                     0x3fef12c25bd71e09,
                                     0x3c736eae30af0cb3,
                                     0x3fef199bdd85529c,
                                     0x3c8ee3325c9ffd94,
                                     0x3fef20ab5fffd07a,
                                     0x3c84e08fd10959ac,
                                     0x3fef27f12e57d14b,
                                     0x3c63cdaf384e1a67,
                                     0x3fef2f6d9406e7b5,
                                     0x3c676b2c6c921968,
                                     0x3fef3720dcef9069,
                                     0xbc808a1883ccb5d2,
                                     0x3fef3f0b555dc3fa,
                                     0xbc8fad5d3ffffa6f,
                                     0x3fef472d4a07897c,
                                     0xbc900dae3875a949,
                                     0x3fef4f87080d89f2,
                                     0x3c74a385a63d07a7,
                                     0x3fef5818dcfba487,
                                     0xbc82919e2040220f,
                                     0x3fef60e316c98398,
                                     0x3c8e5a50d5c192ac,
                                     0x3fef69e603db3285,
                                     0x3c843a59ac016b4b,
                                     0x3fef7321f301b460,
                                     0xbc82d52107b43e1f,
                                     0x3fef7c97337b9b5f,
                                     0xbc892ab93b470dc9,
                                     0x3fef864614f5a129,
                                     0x3c74b604603a88d3,
                                     0x3fef902ee78b3ff6,
                                     0x3c83c5ec519d7271,
                                     0x3fef9a51fbc74c83,
                                     0xbc8ff7128fd391f0,
                                     0x3fefa4afa2a490da,
                                     0xbc8dae98e223747d,
                                     0x3fefaf482d8e67f1,
                                     0x3c8ec3bc41aa2008,
                                     0x3fefba1bee615a27,
                                     0x3c842b94c3a9eb32,
                                     0x3fefc52b376bba97,
                                     0x3c8a64a931d185ee,
                                     0x3fefd0765b6e4540,
                                     0xbc8e37bae43be3ed,
                                     0x3fefdbfdad9cbe14,
                                     0x3c77893b4d91cd9d,
                                     0x3fefe7c1819e90d8,
                                     0x3c5305c14160cc89,
                                     0x3feff3c22b8f71f1};
// The coefficients of r^2 to r^5 in e^r, near 1/2, 1/6, 1/24 and 1/120 but not equal to them. They
// are fitted to the short interval that the table step leaves; the plain series values would give
// other last bits.
constexpr double kExpPoly[4] = {0x1.ffffffffffdbdp-2, 0x1.555555555543cp-3, 0x1.55555cf172b91p-5,
                                0x1.1111167a4d017p-7};
// The coefficients of log(1 + r) for x near 1: B[n] belongs to r^(n + 2), up to r^12. B[0] is
// exactly -1/2, and FmaLog relies on that to form its term without rounding.
constexpr double kLogPoly1[11] = {-0x1p-1,
                                  0x1.5555555555577p-2,
                                  -0x1.ffffffffffdcbp-3,
                                  0x1.999999995dd0cp-3,
                                  -0x1.55555556745a7p-3,
                                  0x1.24924a344de3p-3,
                                  -0x1.fffffa4423d65p-4,
                                  0x1.c7184282ad6cap-4,
                                  -0x1.999eb43b068ffp-4,
                                  0x1.78182f7afd085p-4,
                                  -0x1.5521375d145cdp-4};
// The coefficients of r^2 to r^6 for the table path of FmaLog. Far fewer are enough here than in
// kLogPoly1, because the lookup leaves |r| at no more than about 1/256.
constexpr double kLogPoly[5] = {-0x1.0000000000001p-1, 0x1.555555551305bp-2, -0x1.fffffffeb459p-3,
                                0x1.999b324f10111p-3, -0x1.55575e506c89fp-3};
// For a point c inside one slice of z, invc is close to 1/c and logc to log c, so log z = logc +
// log(z * invc). The low bits of logc are zero, which lets FmaLog add it to k * kLn2hi without
// rounding.
struct LogEntry {
    double invc, logc;
};
// Entry i serves the i-th of 128 slices of [0.6875, 1.375), the range that kOff in FmaLog sets.
// The two numbers of an entry belong together: a changed invc needs the logc of its own c.
constexpr LogEntry kLogTable[128] = {
    {0x1.734f0c3e0de9fp+0, -0x1.7cc7f79e69000p-2}, {0x1.713786a2ce91fp+0, -0x1.76feec20d0000p-2},
    {0x1.6f26008fab5a0p+0, -0x1.713e31351e000p-2}, {0x1.6d1a61f138c7dp+0, -0x1.6b85b38287800p-2},
    {0x1.6b1490bc5b4d1p+0, -0x1.65d5590807800p-2}, {0x1.69147332f0cbap+0, -0x1.602d076180000p-2},
    {0x1.6719f18224223p+0, -0x1.5a8ca86909000p-2}, {0x1.6524f99a51ed9p+0, -0x1.54f4356035000p-2},
    {0x1.63356aa8f24c4p+0, -0x1.4f637c36b4000p-2}, {0x1.614b36b9ddc14p+0, -0x1.49da7fda85000p-2},
    {0x1.5f66452c65c4cp+0, -0x1.445923989a800p-2}, {0x1.5d867b5912c4fp+0, -0x1.3edf439b0b800p-2},
    {0x1.5babccb5b90dep+0, -0x1.396ce448f7000p-2}, {0x1.59d61f2d91a78p+0, -0x1.3401e17bda000p-2},
    {0x1.5805612465687p+0, -0x1.2e9e2ef468000p-2}, {0x1.56397cee76bd3p+0, -0x1.2941b3830e000p-2},
    {0x1.54725e2a77f93p+0, -0x1.23ec58cda8800p-2}, {0x1.52aff42064583p+0, -0x1.1e9e129279000p-2},
    {0x1.50f22dbb2bddfp+0, -0x1.1956d2b48f800p-2}, {0x1.4f38f4734ded7p+0, -0x1.141679ab9f800p-2},
    {0x1.4d843cfde2840p+0, -0x1.0edd094ef9800p-2}, {0x1.4bd3ec078a3c8p+0, -0x1.09aa518db1000p-2},
    {0x1.4a27fc3e0258ap+0, -0x1.047e65263b800p-2}, {0x1.4880524d48434p+0, -0x1.feb224586f000p-3},
    {0x1.46dce1b192d0bp+0, -0x1.f474a7517b000p-3}, {0x1.453d9d3391854p+0, -0x1.ea4443d103000p-3},
    {0x1.43a2744b4845ap+0, -0x1.e020d44e9b000p-3}, {0x1.420b54115f8fbp+0, -0x1.d60a22977f000p-3},
    {0x1.40782da3ef4b1p+0, -0x1.cc00104959000p-3}, {0x1.3ee8f5d57fe8fp+0, -0x1.c202956891000p-3},
    {0x1.3d5d9a00b4ce9p+0, -0x1.b81178d811000p-3}, {0x1.3bd60c010c12bp+0, -0x1.ae2c9ccd3d000p-3},
    {0x1.3a5242b75dab8p+0, -0x1.a45402e129000p-3}, {0x1.38d22cd9fd002p+0, -0x1.9a877681df000p-3},
    {0x1.3755bc5847a1cp+0, -0x1.90c6d69483000p-3}, {0x1.35dce49ad36e2p+0, -0x1.87120a645c000p-3},
    {0x1.34679984dd440p+0, -0x1.7d68fb4143000p-3}, {0x1.32f5cceffcb24p+0, -0x1.73cb83c627000p-3},
    {0x1.3187775a10d49p+0, -0x1.6a39a9b376000p-3}, {0x1.301c8373e3990p+0, -0x1.60b3154b7a000p-3},
    {0x1.2eb4ebb95f841p+0, -0x1.5737d76243000p-3}, {0x1.2d50a0219a9d1p+0, -0x1.4dc7b8fc23000p-3},
    {0x1.2bef9a8b7fd2ap+0, -0x1.4462c51d20000p-3}, {0x1.2a91c7a0c1babp+0, -0x1.3b08abc830000p-3},
    {0x1.293726014b530p+0, -0x1.31b996b490000p-3}, {0x1.27dfa5757a1f5p+0, -0x1.2875490a44000p-3},
    {0x1.268b39b1d3bbfp+0, -0x1.1f3b9f879a000p-3}, {0x1.2539d838ff5bdp+0, -0x1.160c8252ca000p-3},
    {0x1.23eb7aac9083bp+0, -0x1.0ce7f57f72000p-3}, {0x1.22a012ba940b6p+0, -0x1.03cdc49fea000p-3},
    {0x1.2157996cc4132p+0, -0x1.f57bdbc4b8000p-4}, {0x1.201201dd2fc9bp+0, -0x1.e370896404000p-4},
    {0x1.1ecf4494d480bp+0, -0x1.d17983ef94000p-4}, {0x1.1d8f5528f6569p+0, -0x1.bf9674ed8a000p-4},
    {0x1.1c52311577e7cp+0, -0x1.adc79202f6000p-4}, {0x1.1b17c74cb26e9p+0, -0x1.9c0c3e7288000p-4},
    {0x1.19e010c2c1ab6p+0, -0x1.8a646b372c000p-4}, {0x1.18ab07bb670bdp+0, -0x1.78d01b3ac0000p-4},
    {0x1.1778a25efbcb6p+0, -0x1.674f145380000p-4}, {0x1.1648d354c31dap+0, -0x1.55e0e6d878000p-4},
    {0x1.151b990275fddp+0, -0x1.4485cdea1e000p-4}, {0x1.13f0ea432d24cp+0, -0x1.333d94d6aa000p-4},
    {0x1.12c8b7210f9dap+0, -0x1.22079f8c56000p-4}, {0x1.11a3028ecb531p+0, -0x1.10e4698622000p-4},
    {0x1.107fbda8434afp+0, -0x1.ffa6c6ad20000p-5}, {0x1.0f5ee0f4e6bb3p+0, -0x1.dda8d4a774000p-5},
    {0x1.0e4065d2a9fcep+0, -0x1.bbcece4850000p-5}, {0x1.0d244632ca521p+0, -0x1.9a1894012c000p-5},
    {0x1.0c0a77ce2981ap+0, -0x1.788583302c000p-5}, {0x1.0af2f83c636d1p+0, -0x1.5715e67d68000p-5},
    {0x1.09ddb98a01339p+0, -0x1.35c8a49658000p-5}, {0x1.08cabaf52e7dfp+0, -0x1.149e364154000p-5},
    {0x1.07b9f2f4e28fbp+0, -0x1.e72c082eb8000p-6}, {0x1.06ab58c358f19p+0, -0x1.a55f152528000p-6},
    {0x1.059eea5ecf92cp+0, -0x1.63d62cf818000p-6}, {0x1.04949cdd12c90p+0, -0x1.228fb8caa0000p-6},
    {0x1.038c6c6f0ada9p+0, -0x1.c317b20f90000p-7}, {0x1.02865137932a9p+0, -0x1.419355daa0000p-7},
    {0x1.0182427ea7348p+0, -0x1.81203c2ec0000p-8}, {0x1.008040614b195p+0, -0x1.0040979240000p-9},
    {0x1.fe01ff726fa1ap-1, 0x1.feff384900000p-9},  {0x1.fa11cc261ea74p-1, 0x1.7dc41353d0000p-7},
    {0x1.f6310b081992ep-1, 0x1.3cea3c4c28000p-6},  {0x1.f25f63ceeadcdp-1, 0x1.b9fc114890000p-6},
    {0x1.ee9c8039113e7p-1, 0x1.1b0d8ce110000p-5},  {0x1.eae8078cbb1abp-1, 0x1.58a5bd001c000p-5},
    {0x1.e741aa29d0c9bp-1, 0x1.95c8340d88000p-5},  {0x1.e3a91830a99b5p-1, 0x1.d276aef578000p-5},
    {0x1.e01e009609a56p-1, 0x1.07598e598c000p-4},  {0x1.dca01e577bb98p-1, 0x1.253f5e30d2000p-4},
    {0x1.d92f20b7c9103p-1, 0x1.42edd8b380000p-4},  {0x1.d5cac66fb5ccep-1, 0x1.606598757c000p-4},
    {0x1.d272caa5ede9dp-1, 0x1.7da76356a0000p-4},  {0x1.cf26e3e6b2ccdp-1, 0x1.9ab434e1c6000p-4},
    {0x1.cbe6da2a77902p-1, 0x1.b78c7bb0d6000p-4},  {0x1.c8b266d37086dp-1, 0x1.d431332e72000p-4},
    {0x1.c5894bd5d5804p-1, 0x1.f0a3171de6000p-4},  {0x1.c26b533bb9f8cp-1, 0x1.067152b914000p-3},
    {0x1.bf583eeece73fp-1, 0x1.147858292b000p-3},  {0x1.bc4fd75db96c1p-1, 0x1.2266ecdca3000p-3},
    {0x1.b951e0c864a28p-1, 0x1.303d7a6c55000p-3},  {0x1.b65e2c5ef3e2cp-1, 0x1.3dfc33c331000p-3},
    {0x1.b374867c9888bp-1, 0x1.4ba366b7a8000p-3},  {0x1.b094b211d304ap-1, 0x1.5933928d1f000p-3},
    {0x1.adbe885f2ef7ep-1, 0x1.66acd2418f000p-3},  {0x1.aaf1d31603da2p-1, 0x1.740f8ec669000p-3},
    {0x1.a82e63fd358a7p-1, 0x1.815c0f51af000p-3},  {0x1.a5740ef09738bp-1, 0x1.8e92954f68000p-3},
    {0x1.a2c2a90ab4b27p-1, 0x1.9bb3602f84000p-3},  {0x1.a01a01393f2d1p-1, 0x1.a8bed1c2c0000p-3},
    {0x1.9d79f24db3c1bp-1, 0x1.b5b515c01d000p-3},  {0x1.9ae2505c7b190p-1, 0x1.c2967ccbcc000p-3},
    {0x1.9852ef297ce2fp-1, 0x1.cf635d5486000p-3},  {0x1.95cbaeea44b75p-1, 0x1.dc1bd3446c000p-3},
    {0x1.934c69de74838p-1, 0x1.e8c01b8cfe000p-3},  {0x1.90d4f2f6752e6p-1, 0x1.f5509c0179000p-3},
    {0x1.8e6528effd79dp-1, 0x1.00e6c121fb800p-2},  {0x1.8bfce9fcc007cp-1, 0x1.071b80e93d000p-2},
    {0x1.899c0dabec30ep-1, 0x1.0d46b9e867000p-2},  {0x1.87427aa2317fbp-1, 0x1.13687334bd000p-2},
    {0x1.84f00acb39a08p-1, 0x1.1980d67234800p-2},  {0x1.82a49e8653e55p-1, 0x1.1f8ffe0cc8000p-2},
    {0x1.8060195f40260p-1, 0x1.2595fd7636800p-2},  {0x1.7e22563e0a329p-1, 0x1.2b9300914a800p-2},
    {0x1.7beb377dcb5adp-1, 0x1.3187210436000p-2},  {0x1.79baa679725c2p-1, 0x1.377266dec1800p-2},
    {0x1.77907f2170657p-1, 0x1.3d54ffbaf3000p-2},  {0x1.756cadbd6130cp-1, 0x1.432eee32fe000p-2}};
// The counterpart of LogEntry for pow. logc + logctail gives log c beyond double precision, and
// invc is a short number, which PowLogInline needs for an exact r.
struct PowLogEntry {
    double invc, pad, logc, logctail;
};
// Entry i serves the i-th of 128 slices of about [0.7057, 1.4115), and no invc here has more than
// 8 significant bits. Entries 74 and 75, on both sides of z = 1, have invc = 1 and zero
// logarithms: near x = 1 the result comes from r = z - 1 alone, and x = 1 gives exactly 0.
constexpr PowLogEntry kPowLogTable[128] = {
    {0x1.6a00000000000p+0, 0, -0x1.62c82f2b9c800p-2, 0x1.ab42428375680p-48},
    {0x1.6800000000000p+0, 0, -0x1.5d1bdbf580800p-2, -0x1.ca508d8e0f720p-46},
    {0x1.6600000000000p+0, 0, -0x1.5767717455800p-2, -0x1.362a4d5b6506dp-45},
    {0x1.6400000000000p+0, 0, -0x1.51aad872df800p-2, -0x1.684e49eb067d5p-49},
    {0x1.6200000000000p+0, 0, -0x1.4be5f95777800p-2, -0x1.41b6993293ee0p-47},
    {0x1.6000000000000p+0, 0, -0x1.4618bc21c6000p-2, 0x1.3d82f484c84ccp-46},
    {0x1.5e00000000000p+0, 0, -0x1.404308686a800p-2, 0x1.c42f3ed820b3ap-50},
    {0x1.5c00000000000p+0, 0, -0x1.3a64c55694800p-2, 0x1.0b1c686519460p-45},
    {0x1.5a00000000000p+0, 0, -0x1.347dd9a988000p-2, 0x1.5594dd4c58092p-45},
    {0x1.5800000000000p+0, 0, -0x1.2e8e2bae12000p-2, 0x1.67b1e99b72bd8p-45},
    {0x1.5600000000000p+0, 0, -0x1.2895a13de8800p-2, 0x1.5ca14b6cfb03fp-46},
    {0x1.5600000000000p+0, 0, -0x1.2895a13de8800p-2, 0x1.5ca14b6cfb03fp-46},
    {0x1.5400000000000p+0, 0, -0x1.22941fbcf7800p-2, -0x1.65a242853da76p-46},
    {0x1.5200000000000p+0, 0, -0x1.1c898c1699800p-2, -0x1.fafbc68e75404p-46},
    {0x1.5000000000000p+0, 0, -0x1.1675cababa800p-2, 0x1.f1fc63382a8f0p-46},
    {0x1.4e00000000000p+0, 0, -0x1.1058bf9ae4800p-2, -0x1.6a8c4fd055a66p-45},
    {0x1.4c00000000000p+0, 0, -0x1.0a324e2739000p-2, -0x1.c6bee7ef4030ep-47},
    {0x1.4a00000000000p+0, 0, -0x1.0402594b4d000p-2, -0x1.036b89ef42d7fp-48},
    {0x1.4a00000000000p+0, 0, -0x1.0402594b4d000p-2, -0x1.036b89ef42d7fp-48},
    {0x1.4800000000000p+0, 0, -0x1.fb9186d5e4000p-3, 0x1.d572aab993c87p-47},
    {0x1.4600000000000p+0, 0, -0x1.ef0adcbdc6000p-3, 0x1.b26b79c86af24p-45},
    {0x1.4400000000000p+0, 0, -0x1.e27076e2af000p-3, -0x1.72f4f543fff10p-46},
    {0x1.4200000000000p+0, 0, -0x1.d5c216b4fc000p-3, 0x1.1ba91bbca681bp-45},
    {0x1.4000000000000p+0, 0, -0x1.c8ff7c79aa000p-3, 0x1.7794f689f8434p-45},
    {0x1.4000000000000p+0, 0, -0x1.c8ff7c79aa000p-3, 0x1.7794f689f8434p-45},
    {0x1.3e00000000000p+0, 0, -0x1.bc286742d9000p-3, 0x1.94eb0318bb78fp-46},
    {0x1.3c00000000000p+0, 0, -0x1.af3c94e80c000p-3, 0x1.a4e633fcd9066p-52},
    {0x1.3a00000000000p+0, 0, -0x1.a23bc1fe2b000p-3, -0x1.58c64dc46c1eap-45},
    {0x1.3a00000000000p+0, 0, -0x1.a23bc1fe2b000p-3, -0x1.58c64dc46c1eap-45},
    {0x1.3800000000000p+0, 0, -0x1.9525a9cf45000p-3, -0x1.ad1d904c1d4e3p-45},
    {0x1.3600000000000p+0, 0, -0x1.87fa06520d000p-3, 0x1.bbdbf7fdbfa09p-45},
    {0x1.3400000000000p+0, 0, -0x1.7ab890210e000p-3, 0x1.bdb9072534a58p-45},
    {0x1.3400000000000p+0, 0, -0x1.7ab890210e000p-3, 0x1.bdb9072534a58p-45},
    {0x1.3200000000000p+0, 0, -0x1.6d60fe719d000p-3, -0x1.0e46aa3b2e266p-46},
    {0x1.3000000000000p+0, 0, -0x1.5ff3070a79000p-3, -0x1.e9e439f105039p-46},
    {0x1.3000000000000p+0, 0, -0x1.5ff3070a79000p-3, -0x1.e9e439f105039p-46},
    {0x1.2e00000000000p+0, 0, -0x1.526e5e3a1b000p-3, -0x1.0de8b90075b8fp-45},
    {0x1.2c00000000000p+0, 0, -0x1.44d2b6ccb8000p-3, 0x1.70cc16135783cp-46},
    {0x1.2c00000000000p+0, 0, -0x1.44d2b6ccb8000p-3, 0x1.70cc16135783cp-46},
    {0x1.2a00000000000p+0, 0, -0x1.371fc201e9000p-3, 0x1.178864d27543ap-48},
    {0x1.2800000000000p+0, 0, -0x1.29552f81ff000p-3, -0x1.48d301771c408p-45},
    {0x1.2600000000000p+0, 0, -0x1.1b72ad52f6000p-3, -0x1.e80a41811a396p-45},
    {0x1.2600000000000p+0, 0, -0x1.1b72ad52f6000p-3, -0x1.e80a41811a396p-45},
    {0x1.2400000000000p+0, 0, -0x1.0d77e7cd09000p-3, 0x1.a699688e85bf4p-47},
    {0x1.2400000000000p+0, 0, -0x1.0d77e7cd09000p-3, 0x1.a699688e85bf4p-47},
    {0x1.2200000000000p+0, 0, -0x1.fec9131dbe000p-4, -0x1.575545ca333f2p-45},
    {0x1.2000000000000p+0, 0, -0x1.e27076e2b0000p-4, 0x1.a342c2af0003cp-45},
    {0x1.2000000000000p+0, 0, -0x1.e27076e2b0000p-4, 0x1.a342c2af0003cp-45},
    {0x1.1e00000000000p+0, 0, -0x1.c5e548f5bc000p-4, -0x1.d0c57585fbe06p-46},
    {0x1.1c00000000000p+0, 0, -0x1.a926d3a4ae000p-4, 0x1.53935e85baac8p-45},
    {0x1.1c00000000000p+0, 0, -0x1.a926d3a4ae000p-4, 0x1.53935e85baac8p-45},
    {0x1.1a00000000000p+0, 0, -0x1.8c345d631a000p-4, 0x1.37c294d2f5668p-46},
    {0x1.1a00000000000p+0, 0, -0x1.8c345d631a000p-4, 0x1.37c294d2f5668p-46},
    {0x1.1800000000000p+0, 0, -0x1.6f0d28ae56000p-4, -0x1.69737c93373dap-45},
    {0x1.1600000000000p+0, 0, -0x1.51b073f062000p-4, 0x1.f025b61c65e57p-46},
    {0x1.1600000000000p+0, 0, -0x1.51b073f062000p-4, 0x1.f025b61c65e57p-46},
    {0x1.1400000000000p+0, 0, -0x1.341d7961be000p-4, 0x1.c5edaccf913dfp-45},
    {0x1.1400000000000p+0, 0, -0x1.341d7961be000p-4, 0x1.c5edaccf913dfp-45},
    {0x1.1200000000000p+0, 0, -0x1.16536eea38000p-4, 0x1.47c5e768fa309p-46},
    {0x1.1000000000000p+0, 0, -0x1.f0a30c0118000p-5, 0x1.d599e83368e91p-45},
    {0x1.1000000000000p+0, 0, -0x1.f0a30c0118000p-5, 0x1.d599e83368e91p-45},
    {0x1.0e00000000000p+0, 0, -0x1.b42dd71198000p-5, 0x1.c827ae5d6704cp-46},
    {0x1.0e00000000000p+0, 0, -0x1.b42dd71198000p-5, 0x1.c827ae5d6704cp-46},
    {0x1.0c00000000000p+0, 0, -0x1.77458f632c000p-5, -0x1.cfc4634f2a1eep-45},
    {0x1.0c00000000000p+0, 0, -0x1.77458f632c000p-5, -0x1.cfc4634f2a1eep-45},
    {0x1.0a00000000000p+0, 0, -0x1.39e87b9fec000p-5, 0x1.502b7f526feaap-48},
    {0x1.0a00000000000p+0, 0, -0x1.39e87b9fec000p-5, 0x1.502b7f526feaap-48},
    {0x1.0800000000000p+0, 0, -0x1.f829b0e780000p-6, -0x1.980267c7e09e4p-45},
    {0x1.0800000000000p+0, 0, -0x1.f829b0e780000p-6, -0x1.980267c7e09e4p-45},
    {0x1.0600000000000p+0, 0, -0x1.7b91b07d58000p-6, -0x1.88d5493faa639p-45},
    {0x1.0400000000000p+0, 0, -0x1.fc0a8b0fc0000p-7, -0x1.f1e7cf6d3a69cp-50},
    {0x1.0400000000000p+0, 0, -0x1.fc0a8b0fc0000p-7, -0x1.f1e7cf6d3a69cp-50},
    {0x1.0200000000000p+0, 0, -0x1.fe02a6b100000p-8, -0x1.9e23f0dda40e4p-46},
    {0x1.0200000000000p+0, 0, -0x1.fe02a6b100000p-8, -0x1.9e23f0dda40e4p-46},
    {0x1.0000000000000p+0, 0, 0x0.0000000000000p+0, 0x0.0000000000000p+0},
    {0x1.0000000000000p+0, 0, 0x0.0000000000000p+0, 0x0.0000000000000p+0},
    {0x1.fc00000000000p-1, 0, 0x1.0101575890000p-7, -0x1.0c76b999d2be8p-46},
    {0x1.f800000000000p-1, 0, 0x1.0205658938000p-6, -0x1.3dc5b06e2f7d2p-45},
    {0x1.f400000000000p-1, 0, 0x1.8492528c90000p-6, -0x1.aa0ba325a0c34p-45},
    {0x1.f000000000000p-1, 0, 0x1.0415d89e74000p-5, 0x1.111c05cf1d753p-47},
    {0x1.ec00000000000p-1, 0, 0x1.466aed42e0000p-5, -0x1.c167375bdfd28p-45},
    {0x1.e800000000000p-1, 0, 0x1.894aa149fc000p-5, -0x1.97995d05a267dp-46},
    {0x1.e400000000000p-1, 0, 0x1.ccb73cdddc000p-5, -0x1.a68f247d82807p-46},
    {0x1.e200000000000p-1, 0, 0x1.eea31c006c000p-5, -0x1.e113e4fc93b7bp-47},
    {0x1.de00000000000p-1, 0, 0x1.1973bd1466000p-4, -0x1.5325d560d9e9bp-45},
    {0x1.da00000000000p-1, 0, 0x1.3bdf5a7d1e000p-4, 0x1.cc85ea5db4ed7p-45},
    {0x1.d600000000000p-1, 0, 0x1.5e95a4d97a000p-4, -0x1.c69063c5d1d1ep-45},
    {0x1.d400000000000p-1, 0, 0x1.700d30aeac000p-4, 0x1.c1e8da99ded32p-49},
    {0x1.d000000000000p-1, 0, 0x1.9335e5d594000p-4, 0x1.3115c3abd47dap-45},
    {0x1.cc00000000000p-1, 0, 0x1.b6ac88dad6000p-4, -0x1.390802bf768e5p-46},
    {0x1.ca00000000000p-1, 0, 0x1.c885801bc4000p-4, 0x1.646d1c65aacd3p-45},
    {0x1.c600000000000p-1, 0, 0x1.ec739830a2000p-4, -0x1.dc068afe645e0p-45},
    {0x1.c400000000000p-1, 0, 0x1.fe89139dbe000p-4, -0x1.534d64fa10afdp-45},
    {0x1.c000000000000p-1, 0, 0x1.1178e8227e000p-3, 0x1.1ef78ce2d07f2p-45},
    {0x1.be00000000000p-1, 0, 0x1.1aa2b7e23f000p-3, 0x1.ca78e44389934p-45},
    {0x1.ba00000000000p-1, 0, 0x1.2d1610c868000p-3, 0x1.39d6ccb81b4a1p-47},
    {0x1.b800000000000p-1, 0, 0x1.365fcb0159000p-3, 0x1.62fa8234b7289p-51},
    {0x1.b400000000000p-1, 0, 0x1.4913d8333b000p-3, 0x1.5837954fdb678p-45},
    {0x1.b200000000000p-1, 0, 0x1.527e5e4a1b000p-3, 0x1.633e8e5697dc7p-45},
    {0x1.ae00000000000p-1, 0, 0x1.6574ebe8c1000p-3, 0x1.9cf8b2c3c2e78p-46},
    {0x1.ac00000000000p-1, 0, 0x1.6f0128b757000p-3, -0x1.5118de59c21e1p-45},
    {0x1.aa00000000000p-1, 0, 0x1.7898d85445000p-3, -0x1.c661070914305p-46},
    {0x1.a600000000000p-1, 0, 0x1.8beafeb390000p-3, -0x1.73d54aae92cd1p-47},
    {0x1.a400000000000p-1, 0, 0x1.95a5adcf70000p-3, 0x1.7f22858a0ff6fp-47},
    {0x1.a000000000000p-1, 0, 0x1.a93ed3c8ae000p-3, -0x1.8724350562169p-45},
    {0x1.9e00000000000p-1, 0, 0x1.b31d8575bd000p-3, -0x1.c358d4eace1aap-47},
    {0x1.9c00000000000p-1, 0, 0x1.bd087383be000p-3, -0x1.d4bc4595412b6p-45},
    {0x1.9a00000000000p-1, 0, 0x1.c6ffbc6f01000p-3, -0x1.1ec72c5962bd2p-48},
    {0x1.9600000000000p-1, 0, 0x1.db13db0d49000p-3, -0x1.aff2af715b035p-45},
    {0x1.9400000000000p-1, 0, 0x1.e530effe71000p-3, 0x1.212276041f430p-51},
    {0x1.9200000000000p-1, 0, 0x1.ef5ade4dd0000p-3, -0x1.a211565bb8e11p-51},
    {0x1.9000000000000p-1, 0, 0x1.f991c6cb3b000p-3, 0x1.bcbecca0cdf30p-46},
    {0x1.8c00000000000p-1, 0, 0x1.07138604d5800p-2, 0x1.89cdb16ed4e91p-48},
    {0x1.8a00000000000p-1, 0, 0x1.0c42d67616000p-2, 0x1.7188b163ceae9p-45},
    {0x1.8800000000000p-1, 0, 0x1.1178e8227e800p-2, -0x1.c210e63a5f01cp-45},
    {0x1.8600000000000p-1, 0, 0x1.16b5ccbacf800p-2, 0x1.b9acdf7a51681p-45},
    {0x1.8400000000000p-1, 0, 0x1.1bf99635a6800p-2, 0x1.ca6ed5147bdb7p-45},
    {0x1.8200000000000p-1, 0, 0x1.214456d0eb800p-2, 0x1.a87deba46baeap-47},
    {0x1.7e00000000000p-1, 0, 0x1.2bef07cdc9000p-2, 0x1.a9cfa4a5004f4p-45},
    {0x1.7c00000000000p-1, 0, 0x1.314f1e1d36000p-2, -0x1.8e27ad3213cb8p-45},
    {0x1.7a00000000000p-1, 0, 0x1.36b6776be1000p-2, 0x1.16ecdb0f177c8p-46},
    {0x1.7800000000000p-1, 0, 0x1.3c25277333000p-2, 0x1.83b54b606bd5cp-46},
    {0x1.7600000000000p-1, 0, 0x1.419b423d5e800p-2, 0x1.8e436ec90e09dp-47},
    {0x1.7400000000000p-1, 0, 0x1.4718dc271c800p-2, -0x1.f27ce0967d675p-45},
    {0x1.7200000000000p-1, 0, 0x1.4c9e09e173000p-2, -0x1.e20891b0ad8a4p-45},
    {0x1.7000000000000p-1, 0, 0x1.522ae0738a000p-2, 0x1.ebe708164c759p-45},
    {0x1.6e00000000000p-1, 0, 0x1.57bf753c8d000p-2, 0x1.fadedee5d40efp-46},
    {0x1.6c00000000000p-1, 0, 0x1.5d5bddf596000p-2, -0x1.a0b2a08a465dcp-47}};
// The coefficients are scaled because PowLogInline multiplies them by powers of ar2 = -r^2/2, not
// of r^2. The factors -2, 4 and -8 cancel the powers of -1/2 that this brings in: A[1] * ar3 is
// (-2/3) * (-r^3/2) = r^3/3.
constexpr double kPowLogPoly[7] = {-0x1p-1,
                                   0x1.555555555556p-2 * -2,
                                   -0x1.0000000000006p-2 * -2,
                                   0x1.999999959554ep-3 * 4,
                                   -0x1.555555529a47ap-3 * 4,
                                   0x1.2495b9b4845e9p-3 * -8,
                                   -0x1.0002b8b263fc3p-3 * -8};

// scale * (1 + tmp) where the exponent of scale (bits sbits) may have left
// the range: k > 0 may overflow, k < 0 may end subnormal, rounded once there.
double ExpSpecialCase(double tmp, uint64_t sbits, uint64_t ki) {
    // Bit 31 of ki is the sign of k in two's complement. For k > 0 the exponent is first lowered
    // by 1009, which also takes back a carry into the sign bit; the last multiplication then gives
    // the finite value or overflows to infinity.
    if ((ki & 0x80000000) == 0) {
        sbits -= 1009ull << 52;
        const double scale = AsDouble(sbits);
        return 0x1p1009 * Fma(scale, tmp, scale);
    }
    // For k < 0 the exponent field may have wrapped below zero. Raising it by 1022 in unsigned
    // arithmetic brings it back and makes scale a normal number, to be scaled down again at the
    // end.
    sbits += 1022ull << 52;
    const double scale = AsDouble(sbits);
    // The product is not fused here: it has a use in another block.
    const double m = scale * tmp;
    double y = scale + m;
    // Below 1 here means below 2^-1022 in the end, where a double has fewer bits. y is already
    // rounded to 53 bits, and the last multiplication would round it a second time.
    if (std::fabs(y) < 1.0) {
        const double one = y < 0.0 ? -1.0 : 1.0;
        // hi lies between 1 and 2 in magnitude, so its last bit is worth 2^-52, and 2^-52 *
        // 2^-1022 = 2^-1074 is the last bit of a subnormal. lo collects what y and hi lost; hi +
        // lo is then the one rounding at the right place, and taking one away again is exact.
        double lo = scale - y + m;
        const double hi = one + y;
        lo = one - hi + y + lo;
        y = (hi + lo) - one;
        // The subtraction gives +0 when everything cancels, so a negative result that has vanished
        // takes its sign from sbits.
        if (y == 0.0) y = AsDouble(sbits & 0x8000000000000000u);
    }
    return 0x1p-1022 * y;
}

// ExpInline adds this to ki and shifts the sum left by 45: 0x800 << 7 is 2^18, which lands on bit
// 63, the sign of scale. A negative result thus needs no further step on the common path.
constexpr uint32_t kSignBias = 0x800 << kExpBits;

// sign * e^(x + xtail), |xtail| small; sign_bias kSignBias for -1.
double ExpInline(double x, double xtail, uint32_t sign_bias) {
    uint32_t abstop = Top12(x) & 0x7ff;
    // One unsigned comparison finds both ends: an exponent below that of 2^-54 wraps to a huge
    // difference, and one from 512 up exceeds the span. Ordinary arguments pass with this single
    // test.
    if (abstop - Top12(0x1p-54) >= Top12(512.0) - Top12(0x1p-54)) {
        // The difference wrapped, so |x| < 2^-54 and the result rounds to 1. Adding x, in place of
        // returning 1, lets the rounding mode in force have its effect.
        if (abstop - Top12(0x1p-54) >= 0x80000000) {
            const double one = 1.0 + x;
            return sign_bias ? -one : one;
        }
        // e^x overflows above about 709.8 and rounds to 0 below about -745.1, so from 1024 on the
        // sign of x alone decides.
        if (abstop >= Top12(1024.0)) {
            const double big = AsBits(x) >> 63 ? 0.0 : HUGE_VAL;
            return sign_bias ? -big : big;
        }
        // For 512 <= |x| < 1024 the exponent of scale may leave its range. Zero can serve as the
        // mark for this, because an argument whose own abstop is 0 has already returned above.
        abstop = 0;  // large |x|: the special case below
    }
    // While kd still contains kShift, the low bits of ki are the step count; the subtraction then
    // leaves the same count as a double. For x = 1, 184.66 becomes 185 = 1 * 128 + 57, so e is 2^1
    // * 2^(57/128) * e^r.
    double kd = Fma(kInvLn2N, x, kShift);
    const uint64_t ki = AsBits(kd);
    kd -= kShift;
    // The high part goes first, while most of x cancels, and the low part corrects what is left.
    // As kd is the nearest count, |r| stays within about ln 2 / 256 = 0.0027.
    double r = Fma(kd, kNegLn2loN, Fma(kd, kNegLn2hiN, x));
    // xtail is too small to survive an addition to x itself, so it joins only now that r is small.
    r += xtail;
    const uint64_t idx = 2 * (ki % kExpN);
    // Shifted by 45, the multiples of 128 in ki reach the exponent field and the remainder falls
    // into the mantissa, where the table entry has it subtracted beforehand. For ki = 185 the sum
    // is the bits of H[57] with the exponent raised by 1.
    const uint64_t top = (ki + sign_bias) << (52 - kExpBits);
    const double tail = AsDouble(kExpTable[idx]);
    const uint64_t sbits = kExpTable[idx + 1] + top;
    const double r2 = r * r;
    // tmp is e^r - 1 plus the correction from the table. The grouping into tail + r, the r^2 terms
    // and the r^4 terms is part of the result: an algebraically equal form rounds elsewhere and
    // gives other last bits.
    const double tmp = Fma(r2 * r2, Fma(r, kExpPoly[3], kExpPoly[2]),
                           Fma(r2, Fma(r, kExpPoly[1], kExpPoly[0]), tail + r));
    if (abstop == 0) return ExpSpecialCase(tmp, sbits, ki);
    const double scale = AsDouble(sbits);
    // scale + scale * tmp, rounded once. Written as scale * (1 + tmp), it would round 1 + tmp
    // first and lose the low bits of tmp.
    return Fma(scale, tmp, scale);
}

// log(x) = y + tail with about 15 more bits in tail; ix the bits of x, a
// subnormal normalized with its exponent below the range.
double PowLogInline(uint64_t ix, double* tail) {
    // The bits of about 0.7057, the lower end of the range of z. Counting exponents from here and
    // not from 1 gives k = 0 on both sides of x = 1, so log z never has to cancel against k * ln 2
    // there.
    constexpr uint64_t kOff = 0x3fe6955500000000u;
    const uint64_t tmp = ix - kOff;
    const int i = static_cast<int>((tmp >> (52 - 7)) % 128);
    // The signed shift rounds down, so arguments below the range get a negative k, a normalized
    // subnormal with its wrapped exponent included.
    const int k = static_cast<int>(static_cast<int64_t>(tmp) >> 52);
    // Takes k out of the exponent, which leaves x = 2^k * z. For x = 0.5, k is -1 and z is exactly
    // 1.
    const uint64_t iz = ix - (tmp & 0xfffull << 52);
    const double z = AsDouble(iz);
    const double kd = k;
    const PowLogEntry& e = kPowLogTable[i];
    // r = z/c - 1 is a double and 1/c has few bits: with z split in two,
    // every step is exact and r is the fused z * invc - 1 itself.
    const double zhi = AsDouble((iz + (1ull << 31)) & (~0ull << 32));
    // zhi is z rounded to 21 significant bits, so zlo can be negative. With at most 8 bits in
    // invc, zhi * invc needs no more than 29 bits and zlo * invc fits as well.
    const double zlo = z - zhi;
    const double r = (zhi * e.invc - 1.0) + zlo * e.invc;
    // kd * kLn2hi is exact (kLn2hi has 42 bits), so fused or not is the same.
    const double t1 = kd * kLn2hi + e.logc;
    const double t2 = t1 + r;
    // lo1 to lo4 hold what the leading sum has no room for: the low part of k * ln 2 with the tail
    // of log c, then the rounding errors of t2, of ar2 and of hi. They have to be kept, because
    // pow multiplies the logarithm by y, and an absolute error in that product becomes a relative
    // error of the result.
    const double lo1 = Fma(kd, kLn2lo, e.logctail);
    const double lo2 = t1 - t2 + r;
    const double* A = kPowLogPoly;
    // A[0] is -1/2, so this product is exact and ar2 = -r^2/2 carries a single rounding error, the
    // one lo3 recovers.
    const double ar = A[0] * r;
    const double ar2 = r * ar;
    const double ar3 = r * ar2;
    const double hi = t2 + ar2;
    const double lo3 = ProductError(ar, r, ar2);  // the fused ar * r - ar2
    const double lo4 = t2 - hi + ar2;
    // The terms from r^3 on, divided by ar3. They are small enough that plain double precision is
    // sufficient, so no error terms are kept for them.
    const double q = Fma(ar2, Fma(ar2, Fma(r, A[6], A[5]), Fma(r, A[4], A[3])), Fma(r, A[2], A[1]));
    const double lo = Fma(ar3, q, lo1 + lo2 + lo3 + lo4);
    // Rounds the pair again so that y is the nearest double to hi + lo; the tail is then what this
    // rounding dropped. Subtracting y from hi first is right because hi is the larger part.
    const double y = hi + lo;
    *tail = hi - y + lo;
    return y;
}

// 0 when not a whole number, 1 when odd, 2 when even (iy: bits of a finite,
// nonzero y).
int CheckInt(uint64_t iy) {
    const int e = iy >> 52 & 0x7ff;
    // |y| < 1 and y is not zero, so it has a fraction.
    if (e < 0x3ff) return 0;
    // From 2^53 on, neighbouring doubles are at least 2 apart, so each one is even.
    if (e > 0x3ff + 52) return 2;
    // The mask covers the bits below the units bit. For y = 2.5 the units bit is bit 51 and bit 50
    // is set, a fraction; for y = 3 only bit 51 is set, which the next line reports as odd. For y
    // = 1 the units bit is bit 52, the lowest exponent bit, set in 0x3ff.
    if (iy & ((1ull << (0x3ff + 52 - e)) - 1)) return 0;
    if (iy & (1ull << (0x3ff + 52 - e))) return 1;
    return 2;
}

// Doubling drops the sign. Taking 1 away then wraps zero to the largest integer, so one comparison
// covers both zeros, both infinities and every NaN.
bool ZeroInfNan(uint64_t i) {
    return 2 * i - 1 >= 2 * AsBits(HUGE_VAL) - 1;
}

}  // namespace

// Settles the arguments that need no computation and leaves the rest to ExpInline. 512 <= |x| <
// 1024 goes there too, since results near overflow and below the normal range get their care in
// ExpSpecialCase.
double FmaExp(double x) {
    const uint32_t abstop = Top12(x) & 0x7ff;
    if (abstop - Top12(0x1p-54) >= Top12(512.0) - Top12(0x1p-54)) {
        if (abstop - Top12(0x1p-54) >= 0x80000000) return 1.0 + x;
        if (abstop >= Top12(1024.0)) {
            // Minus infinity needs its own test before the next line, where 1.0 + x would return
            // it unchanged. Plus infinity and NaN do pass through that sum as they should be
            // returned.
            if (AsBits(x) == AsBits(-HUGE_VAL)) return 0.0;
            if (abstop >= Top12(HUGE_VAL)) return 1.0 + x;
            // x is finite with |x| >= 1024 here: an underflow to 0 or an overflow, by its sign.
            return AsBits(x) >> 63 ? 0.0 : HUGE_VAL;
        }
    }
    return ExpInline(x, 0.0, 0);
}

// Takes one of two paths: a long polynomial in x - 1 close to 1, and elsewhere x = 2^k * z with
// log x = k * ln 2 + logc + log(1 + r). Near 1 the result itself goes to 0, and the rounded table
// values would leave too large a relative error.
double FmaLog(double x) {
    uint64_t ix = AsBits(x);
    // The sign, the exponent and four mantissa bits, which is why the exponent mask below is
    // 0x7ff0.
    const uint32_t top = static_cast<uint32_t>(ix >> 48);
    constexpr uint64_t kLo = 0x3fee000000000000u;  // bits of 1 - 2^-4
    constexpr uint64_t kHi = 0x3ff1090000000000u;  // bits of 1 + 0x1.09p-4
    const double* B = kLogPoly1;
    // True for x from 0.9375 up to about 1.0647. Smaller bit patterns wrap around in the unsigned
    // difference and fail, as do negative numbers, whose patterns are larger.
    if (ix - kLo < kHi - kLo) {
        if (ix == AsBits(1.0)) return 0;
        // Exact, because x is within a factor of two of 1.
        const double r = x - 1.0;
        const double r2 = r * r;
        const double r3 = r * r2;
        // Three groups of three coefficients, each taking in the group above it through r^3, with
        // B[10] on top. The order of the Fma calls fixes the roundings and so the last bits.
        const double p3 = Fma(r3, B[10], Fma(r2, B[9], Fma(r, B[8], B[7])));
        const double p2 = Fma(r3, p3, Fma(r2, B[6], Fma(r, B[5], B[4])));
        const double p1 = Fma(r3, p2, Fma(r2, B[3], Fma(r, B[2], B[1])));
        // Adding r * 2^27 and taking it away again rounds r to about its upper 26 bits. The square
        // of rhi then fits in a double.
        double w = r * 0x1p27;
        const double rhi = r + w - w;
        const double rlo = r - rhi;
        w = rhi * rhi * B[0];  // exact: B[0] = -0.5
        const double hi = r + w;
        double lo = r - hi + w;
        // Adds the part of -r^2/2 that rhi left out: r^2 - rhi^2 = (r - rhi) * (r + rhi), hence
        // B[0] * rlo * (rhi + r).
        lo = Fma(B[0] * rlo, rhi + r, lo);
        double y = Fma(r3, p1, lo);
        // hi comes last: the rounding errors of the small terms before it are then far below the
        // last bit of y.
        y += hi;
        return y;
    }
    // Again one unsigned comparison: it holds for zeros and subnormals, which wrap, for infinities
    // and NaN, and for everything with the sign bit set.
    if (top - 0x0010 >= 0x7ff0 - 0x0010) {
        if (ix * 2 == 0) return -HUGE_VAL;
        // Plus infinity has to leave before the next test, whose exponent check would turn it into
        // a NaN.
        if (ix == AsBits(HUGE_VAL)) return x;
        // A negative number gives 0/0, a NaN that also raises the invalid flag; a NaN argument
        // just passes through.
        if ((top & 0x8000) || (top & 0x7ff0) == 0x7ff0) return (x - x) / (x - x);
        ix = AsBits(x * 0x1p52);  // a subnormal, normalized
        // Takes the factor 2^52 out of the exponent field, which may wrap below zero; k is read as
        // signed, so it still comes out right. The smallest subnormal, 2^-1074, becomes 2^-1022
        // with field 1, then field -51, and ends with k = -1074 and z = 1.
        ix -= 52ull << 52;
    }
    // The bits of 0.6875, the start of the range of z and of kLogTable. As in PowLogInline, the
    // range has 1 inside it.
    constexpr uint64_t kOff = 0x3fe6000000000000u;
    const uint64_t tmp = ix - kOff;
    const int i = static_cast<int>((tmp >> (52 - 7)) % 128);
    const int k = static_cast<int>(static_cast<int64_t>(tmp) >> 52);
    // For x = 12 = 1.5 * 2^3, 1.5 lies above the range, so k is 4 and z is 0.75.
    const uint64_t iz = ix - (tmp & 0xfffull << 52);
    const double invc = kLogTable[i].invc, logc = kLogTable[i].logc;
    const double z = AsDouble(iz);
    // This has to be a fused step. Unlike the short ones in kPowLogTable, invc has full length,
    // and z * invc is close to 1: a product rounded first would leave only its rounding error in
    // the low bits of r.
    const double r = Fma(z, invc, -1.0);
    const double kd = k;
    const double w = kd * kLn2hi + logc;  // exact product, as in PowLogInline
    const double hi = w + r;
    // w - hi + r recovers what rounding hi dropped, and the low part of k * ln 2 joins it here,
    // where both are of similar size.
    const double lo = Fma(kd, kLn2lo, w - hi + r);
    const double r2 = r * r;
    const double* A = kLogPoly;
    const double q = Fma(r2, Fma(r, A[4], A[3]), Fma(r, A[2], A[1]));
    // The small terms are summed first and hi is added by an ordinary addition. Drawing hi into
    // the Fma would change the last bit of some results.
    const double y = Fma(r * r2, q, Fma(r2, A[0], lo)) + hi;
    return y;
}

// x^y as e^(y * log x), with the logarithm and the product each held as a sum of two doubles. The
// special cases come first; a negative x with a whole y goes on as |x|, its sign kept in
// sign_bias.
double FmaPow(double x, double y) {
    uint32_t sign_bias = 0;
    uint64_t ix = AsBits(x);
    const uint64_t iy = AsBits(y);
    uint32_t topx = Top12(x);
    const uint32_t topy = Top12(y);
    // The first half holds for x zero, subnormal, negative, infinite or NaN. The second holds for
    // |y| below 2^-65 or from 2^63 up, which takes in zero, the infinities and NaN. Everything
    // else goes straight to the computation.
    if (topx - 0x001 >= 0x7ff - 0x001 || (topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
        if (ZeroInfNan(iy)) {
            // x^0 is 1 even for a NaN x, and 1^y is 1 even for a NaN y, so these two tests stand
            // before the one for NaN.
            if (2 * iy == 0) return 1.0;
            if (ix == AsBits(1.0)) return 1.0;
            // Without the sign bit, a pattern above that of infinity is a NaN, and the sum passes
            // it on.
            if (2 * ix > 2 * AsBits(HUGE_VAL) || 2 * iy > 2 * AsBits(HUGE_VAL)) return x + y;
            // y is infinite from here on, and -1 counts like 1.
            if (2 * ix == 2 * AsBits(1.0)) return 1.0;
            // |x| < 1 with y = +infinity and |x| > 1 with y = -infinity both go to 0. The two
            // other pairs grow without bound, and y * y is plus infinity for either sign of y.
            if ((2 * ix < 2 * AsBits(1.0)) == !(iy >> 63)) return 0.0;
            return y * y;
        }
        if (ZeroInfNan(ix)) {
            // The square of zero, infinity or NaN is of the same kind without a sign. An odd whole
            // y puts the sign of x back and a negative y takes the reciprocal: (-0)^3 is -0 and
            // (-0)^-3 is minus infinity. y is finite and nonzero here, as CheckInt requires.
            double x2 = x * x;
            if (ix >> 63 && CheckInt(iy) == 1) x2 = -x2;
            return iy >> 63 ? 1 / x2 : x2;
        }
        if (ix >> 63) {
            const int yint = CheckInt(iy);
            // A finite negative x has no real power with a fractional exponent, so 0/0 gives a
            // NaN.
            if (yint == 0) return (x - x) / (x - x);
            if (yint == 1) sign_bias = kSignBias;
            ix &= 0x7fffffffffffffffu;
            // topx loses its sign along with ix; otherwise the test for a subnormal below would
            // overlook a negative one.
            topx &= 0x7ff;
        }
        if ((topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
            if (ix == AsBits(1.0)) return 1.0;
            // |log x| is below 746, so with |y| < 2^-65 the exponent stays under 2^-55 and the
            // result rounds to 1. The added or subtracted y only says on which side of 1 it lies.
            if ((topy & 0x7ff) < 0x3be) return ix > AsBits(1.0) ? 1.0 + y : 1.0 - y;
            // Even the double next to 1 has a logarithm of at least about 2^-53 in magnitude, and
            // 2^63 * 2^-53 = 1024 is beyond the range of e^x. Such a y is also even, so the result
            // has no sign to carry.
            return (ix > AsBits(1.0)) == (topy < 0x800) ? HUGE_VAL : 0.0;
        }
        if (topx == 0) {
            ix = AsBits(x * 0x1p52);
            // The product is made from x itself, so a negative subnormal brings its sign back and
            // it has to be cleared again.
            ix &= 0x7fffffffffffffffu;
            ix -= 52ull << 52;
        }
    }
    double lo;
    const double hi = PowLogInline(ix, &lo);
    const double ehi = y * hi;
    // The exact error of y * hi plus y times the tail of the logarithm. Around 700 the last bit of
    // ehi is worth 2^-43, so dropping elo could put the result off by hundreds of units in the
    // last place.
    const double elo = Fma(y, lo, ProductError(y, hi, ehi));
    return ExpInline(ehi, elo, sign_bias);
}

// log10 as the GNU library computes it: the classic algorithm of fdlibm on
// its own log, which is FmaLog here.
//
//   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//   Developed at SunSoft, a Sun Microsystems, Inc. business.
//   Permission to use, copy, modify, and distribute this software is freely
//   granted, provided that this notice is preserved.
double FmaLog10(double x) {
    // 2^54, enough to make any subnormal normal.
    constexpr double kTwo54 = 1.80143985094819840000e+16;
    constexpr double kInvLn10 = 4.34294481903251816668e-01;
    // log10 of 2 in two parts. The high part ends in zero bits, so its product with a binary
    // exponent is exact.
    constexpr double kLog10Of2hi = 3.01029995663611771306e-01;
    constexpr double kLog10Of2lo = 3.69423907715893078616e-13;
    uint64_t b = AsBits(x);
    // The upper half as a signed number: a set sign bit makes it negative, so the one comparison
    // below also catches negative arguments.
    int32_t hx = static_cast<int32_t>(b >> 32);
    int32_t k = 0;
    if (hx < 0x00100000) {  // zero, subnormal or negative
        // This test has to come before the sign test, or -0 would give a NaN in place of minus
        // infinity.
        if ((b & 0x7fffffffffffffffu) == 0) return -HUGE_VAL;
        if (hx < 0) return (x - x) / (x - x);
        // Scales a subnormal up by 2^54 and starts k at -54 to make up for it.
        k -= 54;
        x *= kTwo54;
        b = AsBits(x);
        hx = static_cast<int32_t>(b >> 32);
    }
    // Infinity and NaN return themselves.
    if (hx >= 0x7ff00000) return x + x;
    k += (hx >> 20) - 1023;
    // i is 1 for a negative k. The exponent is then taken one higher and x is reduced to [0.5, 1),
    // not [1, 2), which avoids cancellation just below 1: x = 0.75 has k = -1 and i = 1, so y is 0
    // and x stays 0.75.
    const int32_t i = static_cast<int32_t>((static_cast<uint32_t>(k) & 0x80000000u) >> 31);
    hx = (hx & 0x000fffff) | ((0x3ff - i) << 20);
    const double y = k + i;
    x = AsDouble((uint64_t(uint32_t(hx)) << 32) | (b & 0xffffffffu));
    // The two small terms are added before the large exact one. For x = 1000, y is 9 and x is
    // reduced to 1.953125: 0.29073 + 2.70927 = 3. The products are rounded separately here, not
    // fused.
    const double z = y * kLog10Of2lo + kInvLn10 * FmaLog(x);
    return z + y * kLog10Of2hi;
}

}  // namespace classes
