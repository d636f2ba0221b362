// Speed of the model beside its peers, measured in the same run and
// reported as ratios: the transform beside FFTW's single-precision complex
// transform of the same length and layout, and the modelling job (generator,
// density of the sum, histogram, statistics; ten laws at 4096 points) beside
// the same job written with numpy.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "classes/bpf.h"
#include "lq8/table.h"
#include "lq8/teor_fx.h"
#include "lq8/val.h"
#include "lq8/vars.h"

namespace {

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

void BM_Bpf(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<float> re = Noise(n, 1), im = Noise(n, 2);
    for (auto _ : state) {
        classes::Bpf(-1, 1.0f, re.data(), im.data(), Exponent(n));
        classes::Bpf(1, 1.0f, re.data(), im.data(), Exponent(n));
        benchmark::DoNotOptimize(re.data());
    }
}

// FFTW on the same split layout (separate real and imaginary arrays).
void BM_Fftw(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<float> re = Noise(n, 1), im = Noise(n, 2);
    fftwf_iodim dim{n, 1, 1};
    fftwf_plan forward = fftwf_plan_guru_split_dft(1, &dim, 0, nullptr, re.data(), im.data(),
                                                   re.data(), im.data(), FFTW_MEASURE);
    // A backward transform is the forward one with the parts exchanged.
    fftwf_plan backward = fftwf_plan_guru_split_dft(1, &dim, 0, nullptr, im.data(), re.data(),
                                                    im.data(), re.data(), FFTW_MEASURE);
    // Planning overwrote the arrays; refill them in place (the plans keep
    // their addresses).
    const std::vector<float> re0 = Noise(n, 1), im0 = Noise(n, 2);
    std::copy(re0.begin(), re0.end(), re.begin());
    std::copy(im0.begin(), im0.end(), im.begin());
    for (auto _ : state) {
        fftwf_execute(forward);
        fftwf_execute(backward);
        benchmark::DoNotOptimize(re.data());
    }
    fftwf_destroy_plan(forward);
    fftwf_destroy_plan(backward);
}

// FFTW's usual interleaved layout, for reference.
void BM_FftwInterleaved(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    fftwf_complex* data = fftwf_alloc_complex(n);
    fftwf_plan forward = fftwf_plan_dft_1d(n, data, data, FFTW_FORWARD, FFTW_MEASURE);
    fftwf_plan backward = fftwf_plan_dft_1d(n, data, data, FFTW_BACKWARD, FFTW_MEASURE);
    const std::vector<float> re = Noise(n, 1), im = Noise(n, 2);
    for (int i = 0; i < n; ++i) {
        data[i][0] = re[i];
        data[i][1] = im[i];
    }
    for (auto _ : state) {
        fftwf_execute(forward);
        fftwf_execute(backward);
        benchmark::DoNotOptimize(data);
    }
    fftwf_destroy_plan(forward);
    fftwf_destroy_plan(backward);
    fftwf_free(data);
}

// The ten laws of the job, one of each kind and two more.
void TenLaws() {
    using namespace lq8;
    ResetVars();
    AllocBuffers(4096, 64);
    ZT.ClearAll();
    struct Law {
        int16_t kind;
        float p1, p2, p3;
    };
    const Law laws[] = {
        {ZAK_RAVNOM, -1, 1, 0},     {ZAK_NORMAL, 0, 1, 0},  {ZAK_EXPONENT, 1, 0, 0},
        {ZAK_ARCSIN, 1, 1, 0},      {ZAK_PUASSON, 3, 0, 0}, {ZAK_VEYBUL, 1, 2, 0},
        {ZAK_SYNCHRO, 1, 0.5f, 16}, {ZAK_FOTO, 1, 10, 0},   {ZAK_NORMAL, 1, 0.5f, 0},
        {ZAK_RAVNOM, 0, 2, 0},
    };
    for (const Law& l : laws) {
        ZT.Add(static_cast<unsigned>(l.kind));
        ZT.setP1(l.p1);
        ZT.setP2(l.p2);
        ZT.setP3(l.p3);
    }
}

void BM_Val(benchmark::State& state) {
    TenLaws();
    for (auto _ : state) lq8::Val();
}

void BM_TeorZakSum(benchmark::State& state) {
    TenLaws();
    for (auto _ : state) lq8::TeorZakSum();
}

void BM_Statistics(benchmark::State& state) {
    TenLaws();
    lq8::Val();
    for (auto _ : state) {
        lq8::GetGist();
        lq8::GetE();
    }
}

void BM_Job(benchmark::State& state) {
    TenLaws();
    for (auto _ : state) {
        lq8::Val();
        lq8::TeorZakSum();
        lq8::GetGist();
        lq8::GetE();
    }
}

BENCHMARK(BM_Bpf)->RangeMultiplier(2)->Range(128, 4096);
BENCHMARK(BM_Fftw)->RangeMultiplier(2)->Range(128, 4096);
BENCHMARK(BM_FftwInterleaved)->RangeMultiplier(2)->Range(128, 4096);
BENCHMARK(BM_Val);
BENCHMARK(BM_TeorZakSum);
BENCHMARK(BM_Statistics);
BENCHMARK(BM_Job);

// Keeps the time per iteration of every run beside the usual console output.
class Collector : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

// Runs the numpy job and returns its seconds per part ("realisation",
// "density_sum", "statistics", "job"); empty when python3 or numpy is missing.
std::map<std::string, double> NumpyJob() {
    std::map<std::string, double> parts;
    const std::string command = std::string("/usr/bin/python3 ") + LQ_NUMPY_JOB + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return parts;
    char name[64];
    double value = 0;
    while (std::fscanf(pipe.get(), "%63s %lf", name, &value) == 2) parts[name] = value;
    return parts;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    auto& t = collector.seconds;

    std::printf(
        "\nBpf forward + inverse against FFTW forward + backward (FFTW_MEASURE), same run:\n");
    std::printf("  points  Bpf/FFTW split layout  Bpf/FFTW interleaved\n");
    for (int n = 128; n <= 4096; n *= 2) {
        const std::string size = std::to_string(n);
        const std::string bpf = "BM_Bpf/" + size, split = "BM_Fftw/" + size,
                          interleaved = "BM_FftwInterleaved/" + size;
        if (t.count(bpf) && t.count(split) && t.count(interleaved))
            std::printf("  %6d  %21.2f  %20.2f\n", n, t[bpf] / t[split], t[bpf] / t[interleaved]);
    }
    const auto numpy = NumpyJob();
    std::printf("\nTen laws at 4096 points against the same job in numpy, same run:\n");
    if (numpy.count("job") == 0) {
        std::printf("  numpy job could not be run (/usr/bin/python3 with numpy needed)\n");
        return 0;
    }
    const std::pair<const char*, const char*> pairs[] = {{"BM_Val", "realisation"},
                                                         {"BM_TeorZakSum", "density_sum"},
                                                         {"BM_Statistics", "statistics"},
                                                         {"BM_Job", "job"}};
    for (const auto& [ours, theirs] : pairs)
        if (t.count(ours) && numpy.count(theirs))
            std::printf("  %-14s / numpy %-12s = %.3f\n", ours + 3, theirs,
                        t.at(ours) / numpy.at(theirs));
    return 0;
}
