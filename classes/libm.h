// The elementary functions the models call, with the same bits in every
// build of the programs.
//
// The models call lq::cos, lq::sin, lq::exp, lq::log, lq::pow and lq::log10. With the
// GNU C library (the desktop) these are its own functions. With another C
// library (the browser's) they are portable ones that give the GNU library's
// results on x86-64:
//  - exp, log and pow compute as the GNU library's versions for processors
//    with fused multiply-add do (every x86-64 processor of the last decade):
//    the same algorithm and tables, each product fused or rounded where the
//    compiled library fuses or rounds it; log10 is the library's formula on
//    that log;
//  - cos and sin are correctly rounded, which is what the GNU library gives
//    for all but about one argument in a thousand, and give the library's
//    result at the transform's angles where it is not correctly rounded.
// bench/webnumbers measures how often each agrees with the GNU library.
#pragma once

#include <cmath>

namespace classes {

// exp, log and pow of the GNU C library on x86-64 with fused multiply-add,
// special cases (NaN, infinities, zeros, overflow, subnormal results)
// included.
double FmaExp(double x);
double FmaLog(double x);
double FmaPow(double x, double y);
double FmaLog10(double x);

// The double nearest to cos x and sin x (computed with about 100 bits and
// rounded once), except at the few angles of the transform (classes/bpf.h)
// where the GNU library's result is not: there that result. |x| beyond 2^20
// is left to the C library.
double RoundedCos(double x);
double RoundedSin(double x);

}  // namespace classes

namespace lq {

#if defined(__GLIBC__)
inline double cos(double x) {
    return std::cos(x);
}
inline double sin(double x) {
    return std::sin(x);
}
inline double exp(double x) {
    return std::exp(x);
}
inline double log(double x) {
    return std::log(x);
}
inline double pow(double x, double y) {
    return std::pow(x, y);
}
inline double log10(double x) {
    return std::log10(x);
}
#else
inline double cos(double x) {
    return classes::RoundedCos(x);
}
inline double sin(double x) {
    return classes::RoundedSin(x);
}
inline double exp(double x) {
    return classes::FmaExp(x);
}
inline double log(double x) {
    return classes::FmaLog(x);
}
inline double pow(double x, double y) {
    return classes::FmaPow(x, y);
}
inline double log10(double x) {
    return classes::FmaLog10(x);
}
#endif

}  // namespace lq
