// Which vector unit a fast path runs on: the widest the processor has, up to
// the one a caller allows (tests and benchmarks lower it to check and time
// the narrower ways, which give the same results).
#pragma once

namespace util {

// UNIT is an enum of the ways of a fast path, narrowest first: its first
// enumerator (the value 0) uses no vector unit, and it names Avx2 and Avx512.
// Gives the widest of them up to WANTED that the processor has; AVX-512
// counts with its foundation and its 128/256-bit forms (F and VL). Outside
// x86-64 and GCC-compatible compilers, always the first.
template <class Unit>
Unit WidestPresent(Unit wanted) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    static const bool avx512 =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
    if (avx512 && wanted == Unit::Avx512) return Unit::Avx512;
    if (avx2 && wanted != Unit{}) return Unit::Avx2;
#else
    (void)wanted;
#endif
    return Unit{};
}

}  // namespace util
