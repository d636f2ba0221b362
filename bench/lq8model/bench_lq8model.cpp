// Speed of the model beside its peers, each pair timed alternately round
// after round in one run and reported as the median ratio of their times
// with its quartiles (see bench/common/paired.h):
//  - the transform (forward and inverse, both scaled) beside FFTW's
//    single-precision complex transform of the same length, on the same
//    split layout and on FFTW's own interleaved one, plans made once with
//    FFTW_MEASURE and kept, FFTW's results scaled as ours are; after the
//    rounds each benchmark checks that our transform gave the bits of the
//    transform computed step by step, on every vector unit;
//  - the modelling job (realisation, density of the sum, histogram,
//    statistics; ten laws) and its parts beside the same job written with
//    numpy, whose density of the sum comes in two ways: the algorithm of
//    LQ8 ("same") and the real transform a student would use ("rfft").
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/lq8_job.h"
#include "bench/common/paired.h"
#include "bench/common/peer.h"
#include "classes/bpf.h"
#include "lq8/table.h"
#include "lq8/teor_fx.h"
#include "lq8/val.h"
#include "lq8/vars.h"
#include "tests/lq8model/bpf_reference.h"

namespace {

constexpr float kT = 0.5f;  // sampling step of the transforms: both directions scale

std::vector<float> Noise(int n, unsigned seed) {
    std::vector<float> v(n);
    for (int i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        v[i] = static_cast<float>(seed >> 8) / 16777216.0f - 0.5f;
    }
    return v;
}

int16_t Exponent(int n) {
    int16_t p = 0;
    while ((1 << p) < n) ++p;
    return p;
}

// Float arrays from FFTW's allocator (aligned for its vector code).
struct Floats {
    explicit Floats(size_t n) : data(fftwf_alloc_real(n)), size(n) {}
    ~Floats() { fftwf_free(data); }
    Floats(const Floats&) = delete;
    Floats& operator=(const Floats&) = delete;
    float* data;
    size_t size;
};

void Multiply(float* x, size_t n, float k) {
    for (size_t i = 0; i < n; ++i) x[i] *= k;
}

// Largest difference between X and the two noises it started from.
double Drift(const float* re, const float* im, int n) {
    const std::vector<float> re0 = Noise(n, 1), im0 = Noise(n, 2);
    double worst = 0;
    for (int i = 0; i < n; ++i)
        worst =
            std::max({worst, std::fabs(double(re[i]) - re0[i]), std::fabs(double(im[i]) - im0[i])});
    return worst;
}

// Ours: forward and inverse on the split layout.
class Ours {
  public:
    explicit Ours(int n) : n_(n), re_(n), im_(n) { Refill(); }
    void Refill() { Fill(re_.data, im_.data, n_); }
    static void Fill(float* re, float* im, int n) {
        const std::vector<float> r = Noise(n, 1), i = Noise(n, 2);
        std::copy(r.begin(), r.end(), re);
        std::copy(i.begin(), i.end(), im);
    }
    void operator()() {
        classes::Bpf(-1, kT, re_.data, im_.data, Exponent(n_));
        classes::Bpf(1, kT, re_.data, im_.data, Exponent(n_));
        benchmark::DoNotOptimize(re_.data);
    }
    double Drift() const { return ::Drift(re_.data, im_.data, n_); }

  private:
    int n_;
    Floats re_, im_;
};

// FFTW on the split layout (separate real and imaginary arrays), its plans
// made once per length and kept with their arrays for the whole run.
class FftwSplit {
  public:
    static FftwSplit& For(int n) {
        static std::map<int, std::unique_ptr<FftwSplit>> made;
        auto& p = made[n];
        if (!p) p.reset(new FftwSplit(n));
        p->Refill();
        return *p;
    }
    void Refill() { Ours::Fill(re_.data, im_.data, n_); }
    void operator()() {
        fftwf_execute(forward_);
        Multiply(re_.data, re_.size, kT);
        Multiply(im_.data, im_.size, kT);
        fftwf_execute(backward_);
        Multiply(re_.data, re_.size, 1.0f / (float(n_) * kT));
        Multiply(im_.data, im_.size, 1.0f / (float(n_) * kT));
        benchmark::DoNotOptimize(re_.data);
    }
    double Drift() const { return ::Drift(re_.data, im_.data, n_); }

  private:
    explicit FftwSplit(int n) : n_(n), re_(n), im_(n) {
        fftwf_iodim dim{n, 1, 1};
        forward_ = fftwf_plan_guru_split_dft(1, &dim, 0, nullptr, re_.data, im_.data, re_.data,
                                             im_.data, FFTW_MEASURE);
        // A backward transform is the forward one with the parts exchanged.
        backward_ = fftwf_plan_guru_split_dft(1, &dim, 0, nullptr, im_.data, re_.data, im_.data,
                                              re_.data, FFTW_MEASURE);
    }
    int n_;
    Floats re_, im_;
    fftwf_plan forward_, backward_;
};

// FFTW's usual interleaved layout, plans kept the same way.
class FftwInterleaved {
  public:
    static FftwInterleaved& For(int n) {
        static std::map<int, std::unique_ptr<FftwInterleaved>> made;
        auto& p = made[n];
        if (!p) p.reset(new FftwInterleaved(n));
        p->Refill();
        return *p;
    }
    void Refill() {
        const std::vector<float> re = Noise(n_, 1), im = Noise(n_, 2);
        for (int i = 0; i < n_; ++i) data_.data[2 * i] = re[i], data_.data[2 * i + 1] = im[i];
    }
    void operator()() {
        fftwf_execute(forward_);
        Multiply(data_.data, data_.size, kT);
        fftwf_execute(backward_);
        Multiply(data_.data, data_.size, 1.0f / (float(n_) * kT));
        benchmark::DoNotOptimize(data_.data);
    }
    double Drift() const {
        std::vector<float> re(n_), im(n_);
        for (int i = 0; i < n_; ++i) re[i] = data_.data[2 * i], im[i] = data_.data[2 * i + 1];
        return ::Drift(re.data(), im.data(), n_);
    }

  private:
    explicit FftwInterleaved(int n) : n_(n), data_(2 * size_t(n)) {
        auto* c = reinterpret_cast<fftwf_complex*>(data_.data);
        forward_ = fftwf_plan_dft_1d(n, c, c, FFTW_FORWARD, FFTW_MEASURE);
        backward_ = fftwf_plan_dft_1d(n, c, c, FFTW_BACKWARD, FFTW_MEASURE);
    }
    int n_;
    Floats data_;
    fftwf_plan forward_, backward_;
};

// Whether our transform gives the bits of the step-by-step one for N
// points, both directions, on every vector unit up to WIDEST.
bool SameBitsAsStepByStep(int n, classes::BpfUnit widest) {
    bool same = true;
    for (int unit = 0; unit <= int(widest); ++unit) {
        classes::BpfUseUnit(classes::BpfUnit(unit));
        for (int16_t sign : {int16_t(-1), int16_t(1)}) {
            std::vector<float> re = Noise(n, 3), im = Noise(n, 4), re2 = re, im2 = im;
            classes::Bpf(sign, kT, re.data(), im.data(), Exponent(n));
            bpftest::BpfReference(sign, kT, re2.data(), im2.data(), Exponent(n));
            same = same && std::memcmp(re.data(), re2.data(), n * sizeof(float)) == 0 &&
                   std::memcmp(im.data(), im2.data(), n * sizeof(float)) == 0;
        }
    }
    classes::BpfUseUnit(widest);
    return same;
}

// Whether one round trip of WORK from the noise returns the noise.
template <class Work>
bool ReturnsItsInput(Work& work) {
    work.Refill();
    work();
    return work.Drift() < 1e-5;
}

// Ours against PEER for range(0) points on the vector units up to
// range(1), then the checks: our bits, and both sides back at their input.
template <class Peer>
void BpfAgainst(benchmark::State& state) {
    const int n = int(state.range(0));
    const auto widest = classes::BpfUnit(state.range(1));
    classes::BpfUseUnit(widest);
    Ours ours(n);
    Peer& peer = Peer::For(n);
    bench::Paired(state, "ratio", ours, peer);
    if (!SameBitsAsStepByStep(n, widest))
        state.SkipWithError("the transform did not give the bits of the step-by-step one");
    else if (!ReturnsItsInput(ours) || !ReturnsItsInput(peer))
        state.SkipWithError("a round trip did not return its input");
    classes::BpfUseUnit(classes::BpfUnit::Avx512);
}

void BM_BpfOverFftwSplit(benchmark::State& state) {
    BpfAgainst<FftwSplit>(state);
}
void BM_BpfOverFftwInterleaved(benchmark::State& state) {
    BpfAgainst<FftwInterleaved>(state);
}

void Lengths(benchmark::internal::Benchmark* b) {
    const int widest = int(classes::BpfUnit::Avx512);
    for (int n = 128; n <= 4096; n *= 2) b->Args({n, widest});
    b->Args({4096, int(classes::BpfUnit::Avx2)});
    b->Args({4096, int(classes::BpfUnit::Scalar)});
    b->ArgNames({"points", "unit"});
}
BENCHMARK(BM_BpfOverFftwSplit)->Apply(Lengths);
BENCHMARK(BM_BpfOverFftwInterleaved)->Apply(Lengths);

// The numpy job in a second process of the same run: asked for one part at
// a time, it answers with the seconds that part took.
class NumpyPeer {
  public:
    static NumpyPeer& Get() {
        static NumpyPeer peer;
        return peer;
    }
    // Seconds of one run of PART at N points; negative when numpy cannot run.
    double Seconds(const char* part, int n) {
        return process_.Seconds(std::string(part) + " " + std::to_string(n));
    }

  private:
    bench::PeerProcess process_{{"/usr/bin/python3", LQ_NUMPY_JOB}};
};

void Statistics() {
    lq8::GetGist();
    lq8::GetE();
}

// The density of the sum formed anew, as after a change of the table.
void DensityAnew() {
    lq8::ForgetTeorZakSum();
    lq8::TeorZakSum();
}

// OURS at range(0) points beside numpy's PART, alternately.
template <class Work>
void AgainstNumpy(benchmark::State& state, Work ours, const char* part) {
    const int n = int(state.range(0));
    bench::TenLaws(n);
    bench::Job();
    NumpyPeer& numpy = NumpyPeer::Get();
    if (numpy.Seconds(part, n) < 0) {
        state.SkipWithError("the numpy job could not run (/usr/bin/python3 with numpy needed)");
        return;
    }
    bench::PairedSeconds(
        state, "ratio", [&] { return bench::Seconds(ours); },
        [&] { return numpy.Seconds(part, n); });
}

// The whole job, as the user repeats it: a new realisation of the same
// table (the density of the sum is remembered).
void BM_JobOverNumpySame(benchmark::State& state) {
    AgainstNumpy(state, bench::Job, "job_same");
}
void BM_JobOverNumpyRfft(benchmark::State& state) {
    AgainstNumpy(state, bench::Job, "job_rfft");
}
// The parts.
void BM_RealisationOverNumpy(benchmark::State& state) {
    AgainstNumpy(state, lq8::Val, "realisation");
}
void BM_DensityAnewOverNumpySame(benchmark::State& state) {
    AgainstNumpy(state, DensityAnew, "density_same");
}
void BM_DensityAnewOverNumpyRfft(benchmark::State& state) {
    AgainstNumpy(state, DensityAnew, "density_rfft");
}
void BM_StatisticsOverNumpy(benchmark::State& state) {
    AgainstNumpy(state, Statistics, "statistics");
}

void Points(benchmark::internal::Benchmark* b) {
    b->Arg(1024)->Arg(4096)->ArgName("points")->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_JobOverNumpySame)->Apply(Points);
BENCHMARK(BM_JobOverNumpyRfft)->Apply(Points);
BENCHMARK(BM_RealisationOverNumpy)->Apply(Points);
BENCHMARK(BM_DensityAnewOverNumpySame)->Apply(Points);
BENCHMARK(BM_DensityAnewOverNumpyRfft)->Apply(Points);
BENCHMARK(BM_StatisticsOverNumpy)->Apply(Points);

}  // namespace

BENCHMARK_MAIN();
