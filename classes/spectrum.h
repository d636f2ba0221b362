// Discrete spectrum of one sequence of N samples spread over a time span Ta:
// the transform normalised to amplitude units, with the amplitude, phase and
// frequency of every line, and the way back from the lines to a sequence.
#pragma once

#include <cstdint>

namespace classes {

class SPECTRUM {
  public:
    // n: number of points, a power of two no greater than 8192. The six
    // arrays are allocated zero-filled.
    explicit SPECTRUM(int n);
    ~SPECTRUM();
    SPECTRUM(const SPECTRUM&) = delete;
    SPECTRUM& operator=(const SPECTRUM&) = delete;

    // Analyses the N samples of s spanning the time ta: fills Ta, SIGNAL, F,
    // RE, IM, AMPL and PHASE. RE + i*IM is 2/N times the discrete transform,
    // so that a cosine of amplitude A on line m (0 < m < N/2) gives
    // AMPL[m] = A; line 0 is halved once more, so a constant c gives
    // AMPL[0] = |c|. s is not changed.
    void Calc(const float* s, float ta);

    // Writes into s the inverse transform of the lines RE/IM, multiplied by
    // N: s[n] = (1/Ta) * Re sum_k (RE[k] + i*IM[k]) * exp(+i*2*pi*n*k/N).
    // Straight after Calc this gives 2*s[n]/Ta. IM is used as work space and
    // is overwritten.
    void Sig(float* s);

    float Npixel;     // N, the object's own number of points
    float N2;         // log2 of N
    float Ta = 0.0f;  // time span given to the last Calc
    float* SIGNAL;    // copy of the last analysed sequence
    float* RE;        // real parts of the normalised transform
    float* IM;        // imaginary parts of the normalised transform
    float* AMPL;      // amplitude of each line
    float* PHASE;     // phase of each line in radians (atan2), 0 for tiny lines
    float* F;         // frequency of each line, k / Ta

  private:
    int n_;  // N as an integer, for the loops
};

}  // namespace classes
