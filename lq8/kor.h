// Correlation functions of the realisation, through the spectrum: the lines
// of one transform times the conjugate lines of the other, transformed back,
// give the biased circular estimate
//   R(tau) = (1/N) * sum_m y[(m + tau) mod N] * z[m],  tau = -N/2 ... N/2 - 1,
// stored at KORY[tau + N/2], with the lag axis KORX[j] = (2j/N - 1)*(X1 - X0).
#pragma once

#include <functional>

namespace lq8 {

// Window titles of the two functions.
extern const char kAutoKorTitle[];
extern const char kKorKorTitle[];

// Autocorrelation of Y into KORY and KORX (z = y). Y is not changed; SP is
// used as work space.
void CalcAutoKor();
// Cross-correlation of Y with the stored signal in KORFILE (z), which holds
// Npixel samples.
void CalcKorKor();

// The menu commands: compute, then title and show the correlation window.
// KorKor first reads the stored signal from a file chosen in the open dialog;
// a cancelled dialog says "Отказ от открытия файла", a file without a signal
// of Npixel points "Файл не содержит сигнала", and KORX, KORY and the window
// then keep their content. They return 0, KorKor the reader's result.
int AutoKor();
int KorKor();

// Sets the correlation window's title and shows it; installed by the window
// code (nothing is shown until it is).
using KorWindowView = std::function<void(const char* title)>;
void SetKorWindowView(KorWindowView view);

}  // namespace lq8
