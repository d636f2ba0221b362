// Randomized model runs for comparing two builds of the numerics bit for bit
// (the desktop's and the browser's). Each run draws a law table of random
// kinds and parameters, a point count, ranges and a generator seed, then runs
// LQ8's model (realisation, density of the sum, histogram, statistics,
// spectrum, autocorrelation, a filter) and LQ_8's generator and statistics
// with its spectrum. The results are written as the saved-signal bytes of
// LQ8's own save code and the raw bytes of every other result.
//
//   numbers_harness RUNS SEED OUT_DIR
//
// prints one line per run, "RUN lq8 sig=HASH stats=HASH ... lq_8 signal=HASH
// ...", the hashes of the parts of the run's bytes, and writes OUT_DIR/RUN.lq8 and OUT_DIR/RUN.lq_8
// for the runs whose bytes a comparison wants to look at (OUT_DIR "-" writes none).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "classes/binfile.h"
#include "classes/bpf.h"
#include "classes/log2.h"
#include "lq8/file_sig.h"
#include "lq8/filter.h"
#include "lq8/kor.h"
#include "lq8/message.h"
#include "lq8/models.h"
#include "lq8/spectr.h"
#include "lq8/table.h"
#include "lq8/teor_fx.h"
#include "lq8/val.h"
#include "lq8/vars.h"
#include "lq_8/getgist.h"
#include "lq_8/random.h"
#include "lq_8/val.h"
#include "lq_8/vars.h"
#include "tests/webnumbers/draw.h"

namespace {

using webnumbers::Draw;

// The bytes of one run's results, in named parts.
class Bytes {
  public:
    // Starts the part NAME: what is added from now on belongs to it.
    void Part(const char* name) { parts_.push_back({name, bytes_.size()}); }
    template <class T>
    void Add(const T* values, size_t count) {
        const auto* p = reinterpret_cast<const uint8_t*>(values);
        bytes_.insert(bytes_.end(), p, p + sizeof(T) * count);
    }
    void Add(const std::vector<uint8_t>& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
    }
    // "name=HASH ..." for every part: FNV-1a of its bytes.
    std::string Hashes() const {
        std::string line;
        for (size_t i = 0; i < parts_.size(); ++i) {
            const size_t end = i + 1 < parts_.size() ? parts_[i + 1].start : bytes_.size();
            uint64_t h = 0xcbf29ce484222325u;
            for (size_t k = parts_[i].start; k < end; ++k) h = (h ^ bytes_[k]) * 0x100000001b3u;
            char hex[24];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
            line += std::string(i ? " " : "") + parts_[i].name + "=" + hex;
        }
        return line;
    }
    const std::vector<uint8_t>& data() const { return bytes_; }

  private:
    struct Mark {
        const char* name;
        size_t start;
    };
    std::vector<Mark> parts_;
    std::vector<uint8_t> bytes_;
};

std::string TempSignalPath() {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/numbers_harness_" +
           std::to_string(std::rand()) + ".sig";
}

// The bytes of LQ8's saved signal file of the current realisation.
void AddSavedSignal(Bytes& out, const std::string& path) {
    std::vector<uint8_t> file;
    if (lq8::SaveSignalFile(path.c_str()) == 0 &&
        classes::ReadFileBytes(path.c_str(), size_t(lq8::SignalFileSize(lq8::Npixel)), file))
        out.Add(file);
    else
        out.Add("save failed", 11);
    std::remove(path.c_str());
}

// A law of LQ8's table that its dialog accepts.
void AddLq8Law(Draw& d) {
    static const int16_t kinds[] = {lq8::ZAK_RAVNOM,  lq8::ZAK_NORMAL,  lq8::ZAK_EXPONENT,
                                    lq8::ZAK_ARCSIN,  lq8::ZAK_PUASSON, lq8::ZAK_VEYBUL,
                                    lq8::ZAK_SYNCHRO, lq8::ZAK_FOTO};
    for (;;) {
        const int16_t kind = kinds[d.Int(0, 7)];
        float p1 = 0, p2 = 0, p3 = 0;
        switch (kind) {
            case lq8::ZAK_RAVNOM:
                p1 = d.Real(-10, 10);
                p2 = p1 + d.Real(0.001, 20);
                break;
            case lq8::ZAK_NORMAL:
                p1 = d.Real(-10, 10);
                p2 = d.Real(0.01, 5);
                break;
            case lq8::ZAK_EXPONENT:
                p1 = d.Real(0.01, 10);
                break;
            case lq8::ZAK_ARCSIN:
                p1 = d.Real(0.01, 50);
                p2 = d.Real(0.01, 10);
                p3 = d.Real(-7, 7);
                break;
            case lq8::ZAK_PUASSON:
                p1 = d.Real(0.01, 30);
                break;
            case lq8::ZAK_VEYBUL:
                p1 = d.Real(0.05, 10);
                p2 = d.Real(0.2, 6);
                break;
            case lq8::ZAK_SYNCHRO:
                p1 = d.Real(0, 5);
                p2 = d.Real(0, 1);
                p3 = float(d.Int(1, 64));
                break;
            default:  // the phototelegraph signal
                p1 = d.Real(0, 5);
                p2 = d.Real(0, 50);
        }
        if (!lq8::CheckLawParams(kind, p1, p2, p3)) continue;
        lq8::ZT.Add(static_cast<unsigned>(kind));
        lq8::ZT.setP1(p1);
        lq8::ZT.setP2(p2);
        lq8::ZT.setP3(p3);
        return;
    }
}

Bytes Lq8Run(Draw& d, const std::string& path) {
    using namespace lq8;
    Bytes out;
    ResetVars();
    // One draw per statement: the order of a call's arguments is the compiler's.
    const int npixel = 128 << d.Int(0, 5);
    const int nn = d.Int(3, 128);
    AllocBuffers(static_cast<int16_t>(npixel), static_cast<int16_t>(nn));
    CreateModelObjects();
    X0 = d.Real(-10, 10);
    X1 = X0 + d.Real(0.1, 100);
    Y0 = d.Real(-30, 0);
    Y1 = Y0 + d.Real(1, 60);
    ZT.ClearAll();
    ForgetTeorZakSum();
    for (int n = d.Int(1, kTableMax); n > 0; --n) AddLq8Law(d);
    SetRandState(uint32_t(d.Next()));
    Val();
    TeorZakSum();
    GetGist();
    GetE();
    out.Part("sig");
    AddSavedSignal(out, path);
    out.Part("stats");
    out.Add(&E0, 1);
    out.Add(&Ex, 1);
    out.Add(G, size_t(NN));
    out.Add(GA, size_t(NN));
    out.Part("density");
    out.Add(TZSX, size_t(Npixel));
    out.Add(TZSY, size_t(Npixel));
    out.Part("spectrum");
    CalcSpectr();
    out.Add(S, size_t(Npixel));
    out.Add(F, size_t(Npixel));
    out.Part("correlation");
    CalcAutoKor();
    out.Add(KORX, size_t(Npixel));
    out.Add(KORY, size_t(Npixel));
    CurFilter = static_cast<int16_t>(kLowPass + d.Int(0, 3));
    Filter_F1 = d.Real(0, MaxFq);
    Filter_F2 = Filter_F1 + d.Real(0, MaxFq);
    Filtering();
    out.Part("filtered");
    AddSavedSignal(out, path);
    DeleteModelObjects();
    FreeBuffers();
    return out;
}

Bytes Lq_8Run(Draw& d) {
    using namespace lq_8;
    Bytes out;
    SetStartValues();
    N = static_cast<int16_t>(d.Int(1, kMaxLaws));
    for (int i = 0; i < kMaxLaws; ++i) Type[i] = kEmpty;
    for (int i = 0; i < N; ++i) {
        Type[i] = static_cast<int16_t>(d.Int(kUniform, kWeibull));
        switch (Type[i]) {
            case kUniform:
                X[0][i] = d.Real(-10, 10);
                X[1][i] = X[0][i] + d.Real(0.001, 20);
                break;
            case kNormal:
            case kArcsine:
                X[0][i] = d.Real(0.01, 50);
                X[1][i] = d.Real(0.01, 10);
                break;
            case kPoisson:
                X[0][i] = d.Real(0.01, 30);
                break;
            default:  // exponential, Weibull
                X[0][i] = d.Real(0.05, 10);
                X[1][i] = d.Real(0.2, 6);
        }
    }
    const int pow2 = d.Int(7, 12);
    Npixel = static_cast<int16_t>(1 << pow2);
    NN = static_cast<int16_t>(d.Int(4, kMaxIntervals));
    X0 = d.Real(-10, 10);
    X1 = X0 + d.Real(0.1, 100);
    Y0 = d.Real(-30, 0);
    Y1 = Y0 + d.Real(1, 60);
    lq_8::srand(uint32_t(d.Next()));
    lq_8::Val();
    lq_8::GetE();
    lq_8::GetGist();
    out.Part("signal");
    out.Add(Y, size_t(Npixel));
    out.Part("stats");
    out.Add(&E0, 1);
    out.Add(&Ex, 1);
    out.Add(G, size_t(NN));
    for (int i = 0; i < Npixel; ++i) S[i] = 0;
    classes::Bpf(-1, static_cast<float>(double(X1) - X0), Y, S, static_cast<int16_t>(pow2));
    out.Part("spectrum");
    out.Add(Y, size_t(Npixel));
    out.Add(S, size_t(Npixel));
    return out;
}

void Write(const std::string& path, const Bytes& b) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(b.data().data(), 1, b.data().size(), f);
        std::fclose(f);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: numbers_harness RUNS SEED OUT_DIR\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const std::string dir = argv[3];
    const std::string path = TempSignalPath();
    lq8::SetMessageHook([](const char* text) { std::fprintf(stderr, "message: %s\n", text); });
    for (int r = 0; r < runs; ++r) {
        Draw d(seed * 1000003u + uint64_t(r));
        const Bytes a = Lq8Run(d, path);
        const Bytes b = Lq_8Run(d);
        std::printf("%d lq8 %s lq_8 %s\n", r, a.Hashes().c_str(), b.Hashes().c_str());
        if (dir != "-") {
            Write(dir + "/" + std::to_string(r) + ".lq8", a);
            Write(dir + "/" + std::to_string(r) + ".lq_8", b);
        }
    }
    return 0;
}
