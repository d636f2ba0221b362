// Signal files (*.sig): a realisation with its point count and time range.
//
// Layout, little-endian, no padding:
//   0   12     the signature "LQ-8 Signal." (LQ8SigId, no NUL)
//   12  2      number of samples N, 16-bit signed
//   14  4      X0, start of the time range, single-precision float
//   18  4      X1, end of the time range
//   22  4*N    the N samples, single-precision floats
//
// Each operation comes as the part that works on a path and the dialog
// around it (OF_SIG).
#pragma once

namespace lq8 {

// Result codes of the readers; the caller shows the message.
constexpr int kSigRead = 0;
constexpr int kSigNotSignal = 1;  // "Файл не содержит сигнала"
constexpr int kSigCancelled = 2;  // "Отказ от открытия файла"

// Size of a signal file of n samples.
constexpr int SignalFileSize(int n) {
    return 22 + 4 * n;
}

// Writes Npixel, X0, X1 and the first Npixel samples of Y to the file at
// path. The old file is replaced only once every byte has been written.
// Returns 0, or 1 when the file could not be written (the old one is then as
// it was).
int SaveSignalFile(const char* path);
// Saves into the file chosen in OF_SIG's save dialog; a cancelled dialog
// writes nothing. A failed save says "Невозможно записать файл." in a message
// box. Returns 0 (saved or cancelled) or 1 (failed).
int SaveSignal();

// Reads the file at path as the process under study: Npixel, X0, X1, Y and
// the time axis A. A file is refused (1, nothing changed) unless it holds the
// signature, a point count of 128, 256, 512, 1024, 2048 or 4096, a finite
// time range of positive length and every one of its samples as finite
// numbers. A count other than the current one sizes the whole state for it
// (ResizeModel). Returns 0 or 1.
int OpenSignalFile(const char* path);
// The same for the file chosen in OF_SIG's open dialog: 0, 1 or 2.
int OpenSignal();

// Reads the file at path as the second signal of the cross-correlation: its
// samples go to KORFILE, its time range to X0 and X1; Y and A stay. Refused
// like OpenSignalFile, and also when its point count is not the current
// Npixel. Returns 0 or 1.
int OpenKorSignalFile(const char* path);
// The same for the file chosen in OF_SIG's open dialog: 0, 1 or 2.
int OpenKorSignal();

}  // namespace lq8
