// The density of the sum against its algorithm written out step by step over
// the step-by-step transform (the densities of the single laws are the
// program's own): grid, products and halves bit for bit.
#include <bit>
#include <cstdint>
#include <vector>

#include "classes/log2.h"
#include "lq8/teor_fx.h"
#include "tests/lq8model/bpf_reference.h"
#include "tests/lq8model/model_fixture.h"

namespace {

using namespace lq8;

using Lq8TeorReference = ModelTest;

struct Sum {
    float dt;
    std::vector<float> x, y;
};

// Starts from the density of law 0 and folds in one further law per pass: forward transform of
// both, product, inverse transform, swap of halves. N must be a power of two, as Log2 gives -1 for
// other counts, and at most 4096, the size of the work arrays.
Sum SumReference(int N) {
    const float T = static_cast<float>(double(Y1) - Y0);
    const float K = static_cast<float>(N);
    Sum s{static_cast<float>((double(Y1) - Y0) / N), std::vector<float>(N), std::vector<float>(N)};
    // Must be set before the first TeorPlotnost call: the height and width of a Poisson spike
    // follow the global dt.
    dt = s.dt;
    const int16_t SIZE_SIG_2 = classes::Log2(N);
    for (int i = 0; i < N; ++i) {
        s.x[i] = static_cast<float>(Y0 + i * (double(Y1) - Y0) / N);
        s.y[i] = TeorPlotnost(s.x[i], 0);
    }
    std::vector<float> RE1(4096), IM1(4096), RE2(4096), IM2(4096), RE3(4096), IM3(4096);
    for (int n = 1; n < ZT.getSize(); ++n) {
        for (int i = 0; i < N; ++i) {
            RE1[i] = s.y[i];
            IM1[i] = 0.0f;
            RE2[i] = TeorPlotnost(s.x[i], static_cast<int16_t>(n));
            IM2[i] = 0.0f;
        }
        bpftest::BpfReference(-1, T, RE1.data(), IM1.data(), SIZE_SIG_2);
        bpftest::BpfReference(-1, T, RE2.data(), IM2.data(), SIZE_SIG_2);
        for (int i = 0; i < N; ++i) {
            // Each product is formed in double and the difference is rounded to float once;
            // rounding the products separately could change the last bit.
            RE3[i] = static_cast<float>(double(RE1[i]) * RE2[i] - double(IM1[i]) * IM2[i]);
            IM3[i] = static_cast<float>(double(RE1[i]) * IM2[i] + double(RE2[i]) * IM1[i]);
        }
        bpftest::BpfReference(1, T, RE3.data(), IM3.data(), SIZE_SIG_2);
        // With Y0 = -10, Y1 = 10 and N = 128, points i and j add up to -20 + (i + j) * step, which
        // belongs at index i + j - 64. Hence the shift by half the grid.
        for (int i = 0; i < N / 2; ++i) {
            s.y[i] = static_cast<float>(RE3[i + N / 2] / double(K));
            s.y[i + N / 2] = static_cast<float>(RE3[i] / double(K));
        }
    }
    return s;
}

TEST_F(Lq8TeorReference, SumOfSeveralLawsStepByStep) {
    struct Case {
        int N;
        float Y0, Y1;
    };
    const Case cases[] = {{128, -10.0f, 10.0f}, {1024, -3.0f, 7.5f}, {4096, -20.0f, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N);
        Resize(c.N);
        Y0 = c.Y0;
        Y1 = c.Y1;
        ZT.ClearAll();
        AddLaw(ZAK_RAVNOM, -1.0f, 2.0f);
        AddLaw(ZAK_NORMAL, 0.5f, 0.7f);
        AddLaw(ZAK_PUASSON, 1.5f);
        AddLaw(ZAK_SYNCHRO, 1.0f, 0.3f, 8.0f);
        AddLaw(ZAK_EXPONENT, 0.8f);
        const Sum want = SumReference(c.N);
        ASSERT_EQ(TeorZakSum(), 0);
        EXPECT_EQ(dt, want.dt);
        for (int i = 0; i < c.N; ++i) {
            // Comparing bits also tells 0.0 from -0.0, which a float comparison would let pass.
            ASSERT_EQ(std::bit_cast<uint32_t>(TZSX[i]), std::bit_cast<uint32_t>(want.x[i])) << i;
            ASSERT_EQ(std::bit_cast<uint32_t>(TZSY[i]), std::bit_cast<uint32_t>(want.y[i])) << i;
        }
    }
}

}  // namespace
