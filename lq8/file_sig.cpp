#include "lq8/file_sig.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "classes/binfile.h"
#include "lq8/message.h"
#include "lq8/models.h"
#include "lq8/spectr.h"
#include "lq8/vars.h"

namespace lq8 {

namespace {

constexpr std::size_t kSigLen = 12;
constexpr int kMaxPoints = 4096;

struct SignalFile {
    int16_t n = 0;
    float x0 = 0.0f, x1 = 0.0f;
    std::vector<float> y;
};

bool IsPointCount(int n) {
    for (int c = 128; c <= kMaxPoints; c *= 2)
        if (n == c) return true;
    return false;
}

// Reads and checks the whole file before anything is stored, so that a
// refused file changes nothing.
bool ReadSignal(const char* path, SignalFile& sig) {
    std::vector<uint8_t> b;
    if (!classes::ReadFileBytes(path, SignalFileSize(kMaxPoints), b)) return false;
    if (b.size() < SignalFileSize(0) || std::strlen(LQ8SigId) != kSigLen ||
        std::memcmp(b.data(), LQ8SigId, kSigLen) != 0)
        return false;
    sig.n = classes::GetInt16(&b[12]);
    sig.x0 = classes::GetFloat(&b[14]);
    sig.x1 = classes::GetFloat(&b[18]);
    if (!IsPointCount(sig.n) || b.size() < std::size_t(SignalFileSize(sig.n))) return false;
    const float span = static_cast<float>(double(sig.x1) - sig.x0);
    if (!std::isfinite(sig.x0) || !std::isfinite(sig.x1) || !std::isfinite(span) || !(span > 0))
        return false;
    if (!SpectrumFitsFloat(sig.n, span)) return false;
    // Samples are taken as written, NaN and infinities too: the program saves
    // what a law produced, and the plots and the statistics guard such values.
    sig.y.resize(sig.n);
    for (int i = 0; i < sig.n; ++i) sig.y[i] = classes::GetFloat(&b[22 + 4 * i]);
    return true;
}

}  // namespace

int SaveSignalFile(const char* path) {
    std::vector<uint8_t> b;
    b.reserve(SignalFileSize(Npixel > 0 ? Npixel : 0));
    b.insert(b.end(), LQ8SigId, LQ8SigId + std::strlen(LQ8SigId));
    classes::PutInt16(b, Npixel);
    classes::PutFloat(b, X0);
    classes::PutFloat(b, X1);
    for (int i = 0; i < Npixel; ++i) classes::PutFloat(b, Y[i]);
    return classes::WriteFileSafely(path, b) ? 0 : 1;
}

int SaveSignal() {
    if (!OF_SIG->OpenSaveFile()) return 0;
    if (SaveSignalFile(OF_SIG->szFile) == 0) return 0;
    ShowMessage(kCannotWrite);
    return 1;
}

int OpenSignalFile(const char* path) {
    SignalFile sig;
    if (!ReadSignal(path, sig)) return kSigNotSignal;
    if (sig.n != Npixel && !ResizeModel(sig.n)) return kSigNotSignal;
    X0 = sig.x0;
    X1 = sig.x1;
    std::memcpy(Y, sig.y.data(), sizeof(float) * sig.n);
    // The time axis, spaced as the generator spaces it.
    for (int i = 0; i < Npixel; ++i)
        A[i] = static_cast<float>(i * (double(X1) - X0) / (Npixel - 1) + X0);
    return kSigRead;
}

int OpenSignal() {
    if (!OF_SIG->OpenFile()) return kSigCancelled;
    return OpenSignalFile(OF_SIG->szFile);
}

int OpenKorSignalFile(const char* path) {
    SignalFile sig;
    // The correlation multiplies line by line: the counts must agree.
    if (!ReadSignal(path, sig) || sig.n != Npixel) return kSigNotSignal;
    X0 = sig.x0;
    X1 = sig.x1;
    std::memcpy(KORFILE, sig.y.data(), sizeof(float) * sig.n);
    return kSigRead;
}

int OpenKorSignal() {
    if (!OF_SIG->OpenFile()) return kSigCancelled;
    return OpenKorSignalFile(OF_SIG->szFile);
}

}  // namespace lq8
