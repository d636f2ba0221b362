// In-place radix-2 complex Fourier transform of 2^Npow points held as two
// float arrays (real parts X1, imaginary parts X2).
#pragma once

#include <cstdint>
#include <functional>

namespace classes {

// Largest exponent the transform takes (8192 points).
constexpr int kBpfMaxPow = 13;

// X[k] = Delta * sum over n of x[n] * exp(i * Sign * 6.283185306 * n * k / Nmax),
// Nmax = 2^Npow, Delta = T for Sign < 0 (forward) and 1 / (Nmax * T) otherwise
// (inverse), so that a forward transform followed by an inverse with the same
// T returns the input. The butterflies run in double precision and every
// stage stores its results back into the float arrays; the output is in
// natural order. Npow outside 0 ... 13 leaves the arrays untouched.
void Bpf(int16_t Sign, float T, float* X1, float* X2, int16_t Npow);

// The angles whose cosines and sines the transform's tables hold:
// w = NW * (Sign * 6.283185306 / N) for every length N = 2 ... 2^kBpfMaxPow,
// the forward direction (Sign -1) before the inverse, NW = 0 ... N/2 - 1, in
// that order (the elementary functions are checked there).
void ForEachTableAngle(const std::function<void(double w, int n, int nw)>& visit);

// The vector units the transform can run its butterflies on, narrowest
// first. It uses the widest the processor has; every way gives the same
// bits. Tests and benchmarks limit it to check and time the others.
enum class BpfUnit { Scalar, Avx2, Avx512 };
void BpfUseUnit(BpfUnit widest);

}  // namespace classes
