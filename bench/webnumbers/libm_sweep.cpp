// The C library's mathematical functions that the models call, swept over
// the arguments the models give them, to compare two C libraries bit for bit
// (the desktop's and the browser's):
//
//   libm_sweep write DIR [POINTS]   writes one file of result bits per sweep
//   libm_sweep compare DIR_A DIR_B  prints, per sweep, how many results differ
//
// Run `write` once in each build (natively and under node), then `compare`
// natively. Each sweep is a function on a family of arguments: the exact
// finite sets the models use (the transform's angles, the logarithms of the
// generator's draws, lgamma of whole numbers) and random arguments over the
// ranges the models reach (phases of harmonic laws, densities' exponents,
// Weibull powers).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "classes/bpf.h"
#include "classes/libm.h"
#include "tests/webnumbers/draw.h"

namespace {

using webnumbers::Draw;

uint64_t Bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The functions swept: the C library's, or those the models call (lq::,
// classes/crmath.h), which are the C library's on the desktop.
struct Functions {
    const char* name;
    double (*cos)(double);
    double (*sin)(double);
    double (*exp)(double);
    double (*log)(double);
    double (*pow)(double, double);
    double (*log10)(double);
};
const Functions kSets[] = {
    {"libc", [](double x) { return std::cos(x); }, [](double x) { return std::sin(x); },
     [](double x) { return std::exp(x); }, [](double x) { return std::log(x); },
     [](double x, double y) { return std::pow(x, y); }, [](double x) { return std::log10(x); }},
    {"lq", lq::cos, lq::sin, lq::exp, lq::log, lq::pow, lq::log10},
};

struct Sweep {
    std::string name;
    // Fills the results for POINTS arguments (a finite set gives all of its own).
    std::function<void(std::vector<uint64_t>&, int points)> run;
};

// The argument families, each named SET_FAMILY. The functions the models
// take from the C library on every build (lgamma of whole numbers, sqrt,
// atan2) are swept in the "libc" set only.
std::vector<Sweep> Sweeps(const Functions& m) {
    std::vector<Sweep> s;
    const std::string set = m.name;
    // The transform's angles: w = NW * (sign * 6.283185306 / N), NW < N / 2,
    // for every length the transform takes.
    for (const char* fn : {"cos", "sin"})
        s.push_back({set + (fn == std::string("cos") ? "_bpf_cos" : "_bpf_sin"),
                     [fn, &m](std::vector<uint64_t>& out, int) {
                         const bool cosine = fn == std::string("cos");
                         classes::ForEachTableAngle([&](double w, int, int) {
                             out.push_back(Bits(cosine ? m.cos(w) : m.sin(w)));
                         });
                     }});
    // The generators' logarithms: -ln(d / 32000) of every draw (LQ8) and
    // ln of every float draw (LQ_8).
    s.push_back({set + "_log_draws", [&m](std::vector<uint64_t>& out, int) {
                     for (int d = 0; d < 32000; ++d) {
                         const double u = d == 0 ? 0.5 / 32000.0 : d / 32000.0;
                         out.push_back(Bits(-m.log(u)));
                         const float f = static_cast<float>(double(d) / 32000.0);
                         out.push_back(Bits(m.log(f > 0.0f ? double(f) : 0.5 / 32000.0)));
                     }
                 }});
    // Phases of the harmonic laws: 2 pi f t + phi.
    s.push_back({set + "_cos_phase", [&m](std::vector<uint64_t>& out, int points) {
                     Draw d(1);
                     for (int i = 0; i < points; ++i)
                         out.push_back(Bits(m.cos(d.Uniform(-2000, 2000))));
                 }});
    s.push_back({set + "_sin_phase", [&m](std::vector<uint64_t>& out, int points) {
                     Draw d(2);
                     for (int i = 0; i < points; ++i)
                         out.push_back(Bits(m.sin(d.Uniform(-2000, 2000))));
                 }});
    // Exponents of the densities: exp(-z) for z from the Gaussian, exponential
    // and Weibull densities; exp(-lambda) of the Poisson law.
    s.push_back({set + "_exp", [&m](std::vector<uint64_t>& out, int points) {
                     Draw d(3);
                     for (int i = 0; i < points; ++i)
                         out.push_back(Bits(m.exp(-d.Uniform(-5, 745))));
                 }});
    s.push_back({set + "_exp_small", [&m](std::vector<uint64_t>& out, int points) {
                     Draw d(4);
                     for (int i = 0; i < points; ++i)
                         out.push_back(Bits(m.exp(-d.LogUniform(-27, 3))));
                 }});
    s.push_back({set + "_log", [&m](std::vector<uint64_t>& out, int points) {
                     Draw d(5);
                     for (int i = 0; i < points; ++i)
                         out.push_back(Bits(m.log(d.LogUniform(-20, 20))));
                 }});
    // Weibull powers: x^c, x^(c - 1), (x / b)^c, and w^(1 / c) of the
    // generators, x over the density's grid, c a typed shape.
    s.push_back({set + "_pow", [&m](std::vector<uint64_t>& out, int points) {
                     Draw d(6);
                     for (int i = 0; i < points; ++i) {
                         const double x = d.LogUniform(-20, 14);
                         const double c = d.Uniform(-1, 8);
                         out.push_back(Bits(m.pow(x, c)));
                     }
                 }});
    s.push_back({set + "_pow_draws", [&m](std::vector<uint64_t>& out, int points) {
                     Draw d(7);
                     for (int i = 0; i < points; ++i) {
                         const int k = 1 + int(d.Next() % 31999);
                         const double c = std::round(d.Uniform(0.2, 6) * 1000) / 1000;
                         out.push_back(Bits(m.pow(-m.log(k / 32000.0), 1.0 / double(float(c)))));
                     }
                 }});
    s.push_back({set + "_log10", [&m](std::vector<uint64_t>& out, int points) {
                     Draw d(10);
                     for (int i = 0; i < points; ++i)
                         out.push_back(Bits(m.log10(d.LogUniform(-130, 130))));
                 }});
    if (set != "libc") return s;
    // lgamma(k + 1) of the Poisson probabilities.
    s.push_back({set + "_lgamma_whole", [](std::vector<uint64_t>& out, int) {
                     for (int k = 0; k <= 40000; ++k) out.push_back(Bits(std::lgamma(k + 1.0)));
                 }});
    s.push_back({set + "_sqrt", [](std::vector<uint64_t>& out, int points) {
                     Draw d(8);
                     for (int i = 0; i < points; ++i)
                         out.push_back(Bits(std::sqrt(d.LogUniform(-40, 40))));
                 }});
    s.push_back({set + "_atan2", [](std::vector<uint64_t>& out, int points) {
                     Draw d(9);
                     for (int i = 0; i < points; ++i) {
                         const double y = d.Uniform(-1, 1);
                         out.push_back(Bits(std::atan2(y, d.Uniform(-1, 1))));
                     }
                 }});
    return s;
}

std::vector<uint64_t> ReadBits(const std::string& path) {
    std::vector<uint64_t> v;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint64_t b;
        while (std::fread(&b, sizeof b, 1, f) == 1) v.push_back(b);
        std::fclose(f);
    }
    return v;
}

std::vector<Sweep> AllSweeps() {
    std::vector<Sweep> all;
    for (const Functions& m : kSets)
        for (Sweep& s : Sweeps(m)) all.push_back(std::move(s));
    return all;
}

int Write(const std::string& dir, int points) {
    for (const Sweep& s : AllSweeps()) {
        std::vector<uint64_t> out;
        s.run(out, points);
        const std::string path = dir + "/" + s.name + ".bits";
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(out.data(), sizeof(uint64_t), out.size(), f) != out.size()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::fclose(f);
    }
    return 0;
}

// Prints "NAME differing/total rate" per sweep; 0 when all agree.
int Compare(const std::string& a, const std::string& b) {
    int status = 0;
    for (const Sweep& s : AllSweeps()) {
        const std::vector<uint64_t> x = ReadBits(a + "/" + s.name + ".bits");
        const std::vector<uint64_t> y = ReadBits(b + "/" + s.name + ".bits");
        if (x.empty() || x.size() != y.size()) {
            std::printf("%-18s missing or of different lengths\n", s.name.c_str());
            status = 1;
            continue;
        }
        size_t differ = 0;
        for (size_t i = 0; i < x.size(); ++i) differ += x[i] != y[i];
        std::printf("%-18s %8zu / %9zu  %.2e\n", s.name.c_str(), differ, x.size(),
                    double(differ) / double(x.size()));
        if (differ) status = 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "write") == 0)
        return Write(argv[2], argc > 3 ? std::atoi(argv[3]) : 1000000);
    if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return Compare(argv[2], argv[3]);
    std::fprintf(stderr, "usage: libm_sweep write DIR [POINTS] | compare DIR_A DIR_B\n");
    return 2;
}
