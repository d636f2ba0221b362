// The generator against its algorithm written out step by step, one sample
// and one draw at a time: every law, several point counts and time ranges,
// consecutive realisations. Time axis, realisation and the random state after
// each call must agree bit for bit.
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/lq8model/model_fixture.h"

namespace {

using namespace lq8;

struct Law {
    int16_t kind;
    float p1, p2, p3;
};

struct Samples {
    std::vector<float> A, Y;
};

// Holds its own random state, so its draws never disturb the program's generator and the two
// states can be compared after each call.
class Reference {
  public:
    explicit Reference(uint32_t state) : s_(state) {}
    uint32_t state() const { return s_; }

    // Draws one phase before any law, even if no harmonic follows, and shares it among all
    // harmonics. The laws are then added in table order; another order would hand them different
    // draws.
    Samples Val(const std::vector<Law>& laws, int N, float X0, float X1) {
        Samples out{std::vector<float>(N), std::vector<float>(N)};
        std::vector<float> YYYY(N);
        const float phi = static_cast<float>(U() * 6.283185307179586 - 3.141592653589793);
        for (int i = 0; i < N; ++i) {
            out.Y[i] = 0.0f;
            // Divides by N - 1 so that the last point falls on X1, which needs N of at least 2.
            out.A[i] = static_cast<float>(i * (double(X1) - X0) / (N - 1) + X0);
        }
        for (const Law& law : laws) {
            // The telegraph signal may leave samples unwritten, so values of the previous law must
            // not remain here.
            for (int i = 0; i < N; ++i) YYYY[i] = 0.0f;
            OneLaw(law, YYYY, N, X0, X1, phi);
            for (int k = 0; k < N; ++k) out.Y[k] = static_cast<float>(double(YYYY[k]) + out.Y[k]);
        }
        return out;
    }

  private:
    uint32_t s_;

    int Rand() {
        // Unsigned arithmetic wraps modulo 2^32. From state 1 the next state is 22695478, and its
        // bits 16 to 30 give 346.
        s_ = s_ * 22695477u + 1u;
        return static_cast<int>((s_ >> 16) & 0x7FFF);
    }
    // Scales by truncation: for num = 32000 a Rand() of 1 gives 0, 2 gives 1 and 32767 gives
    // 31999. A num of 0 gives 0 but still uses up a draw.
    int Random(int num) { return static_cast<int32_t>(Rand() * num) / 32768; }
    double U() { return Random(32000) / 32000.0; }
    // The program's choice for a draw of 0 under a logarithm: the midpoint of
    // the lowest cell of the draws.
    double ULog() {
        const int d = Random(32000);
        return d == 0 ? 1.0 / 64000.0 : d / 32000.0;
    }
    // For p2 = 0.3 the draws 0 to 9600 give p1 and 9601 to 31999 give -p1. A draw of 0 gives p1
    // even when p2 is 0.
    float Level(int d, const Law& l) { return d > l.p2 * 32000.0 ? -l.p1 : l.p1; }

    void OneLaw(const Law& l, std::vector<float>& YYYY, int N, float X0, float X1, float phi) {
        const float p1 = l.p1, p2 = l.p2, p3 = l.p3;
        switch (l.kind) {
            case ZAK_RAVNOM:
                for (int i = 0; i < N; ++i)
                    YYYY[i] = static_cast<float>((double(p2) - p1) * U() + p1);
                break;
            case ZAK_NORMAL:
                for (int i = 0; i < N; ++i) {
                    float r = 0.0f;
                    // The sum is rounded to float after every draw; adding up in double would
                    // change the low bits.
                    for (int n = 0; n < 12; ++n) r = static_cast<float>(r + U());
                    r = static_cast<float>(r - 6.0);
                    YYYY[i] = static_cast<float>(p1 + double(p2) * r);
                }
                break;
            case ZAK_EXPONENT:
                for (int i = 0; i < N; ++i)
                    YYYY[i] = static_cast<float>(-double(p1) * std::log(ULog()));
                break;
            case ZAK_ARCSIN:
                for (int i = 0; i < N; ++i) {
                    // The harmonic's time step divides by N, unlike the time axis: over 0 to 10
                    // with 128 points it is 10/128, not 10/127.
                    const float t = static_cast<float>(X0 + i * (double(X1) - X0) / N);
                    YYYY[i] = static_cast<float>(p2 * std::cos(p1 * 6.283185307179586 * t + phi));
                }
                break;
            case ZAK_PUASSON: {
                // L must be above 0, or the loop below never ends, since q = 0 would still satisfy
                // q >= L. A negative p1 makes L exceed 1, so the first draw ends the count at 0.
                const float L = static_cast<float>(std::exp(-double(p1)));
                for (int i = 0; i < N; ++i) {
                    int r = 0;
                    float q = 1.0f;
                    for (;;) {
                        q = static_cast<float>(Random(32000) * double(q) / 32000.0);
                        if (q >= L) {
                            ++r;
                            continue;
                        }
                        break;
                    }
                    YYYY[i] = static_cast<float>(r);
                }
                break;
            }
            case ZAK_VEYBUL:
                for (int i = 0; i < N; ++i) {
                    // The logarithm is rounded to float before the power is taken, and the result
                    // depends on that step.
                    const float w = static_cast<float>(-std::log(ULog()));
                    YYYY[i] = static_cast<float>(p1 * std::pow(double(w), 1.0 / p2));
                }
                break;
            case ZAK_SYNCHRO: {
                // Symbol length in samples: 2048 points with p3 = 7.5 give 273, while 128 points
                // with p3 = 200 give 0.
                const int16_t TT = static_cast<int16_t>(std::trunc(N / double(p3)));
                const int16_t t0 = static_cast<int16_t>(Random(TT));
                // Drawn even when t0 is 0 and no sample uses it, because later draws depend on the
                // count.
                const int a = Random(32000);
                for (int k = 0; k < t0 && k < N; ++k) YYYY[k] = Level(a, l);
                for (int16_t k = 0; k <= p3; ++k) {
                    const int16_t idx = static_cast<int16_t>(k * TT + t0);
                    // A level is drawn only if its symbol starts inside the realisation, so the
                    // number of draws depends on t0. With TT = 0 every k hits index 0 and the last
                    // draw wins.
                    if (idx < N) YYYY[idx] = Level(Random(32000), l);
                }
                // Spreads the first sample of each symbol over its TT samples. With TT = 0 nothing
                // is spread and the samples after the first stay 0.
                for (int16_t k = 0; k <= p3; ++k)
                    for (int16_t k1 = 0; k1 < TT; ++k1)
                        if (k * TT + t0 + k1 < N) YYYY[k * TT + t0 + k1] = YYYY[k * TT + t0];
                break;
            }
            case ZAK_FOTO:
                YYYY[0] = Random(32000) > 16000 ? p1 : -p1;
                for (int i = 1; i < N; ++i) {
                    // Threshold for a sign change: p2 = 40 over 2048 points gives 625, so draws 0
                    // to 624 flip the sign, about 40 times per realisation. With p2 = 1000 and 128
                    // points it is 250000, and every sample flips.
                    const float q = static_cast<float>(p2 * 32000.0 / N);
                    const int d = Random(32000);
                    YYYY[i] = q > d ? -YYYY[i - 1] : YYYY[i - 1];
                }
                break;
            default:
                break;
        }
    }
};

using Lq8ValReference = ModelTest;

TEST_F(Lq8ValReference, EveryLawDrawForDraw) {
    struct Case {
        const char* name;
        int N;
        float X0, X1;
        std::vector<Law> laws;
    };
    const Case cases[] = {
        {"uniform", 128, 0.0f, 10.0f, {{ZAK_RAVNOM, -2.0f, 3.1f, 0}}},
        {"a point count no multiple of eight",
         77,
         0.0f,
         10.0f,
         {{ZAK_RAVNOM, -2.0f, 3.1f, 0},
          {ZAK_NORMAL, 1.0f, 0.5f, 0},
          {ZAK_EXPONENT, 0.7f, 0, 0},
          {ZAK_VEYBUL, 2.0f, 0.5f, 0},
          {ZAK_FOTO, 0.8f, 40.0f, 0}}},
        {"two points", 2, 0.0f, 1.0f, {{ZAK_FOTO, 0.8f, 1.0f, 0}, {ZAK_NORMAL, 0.0f, 1.0f, 0}}},
        {"normal and exponentials",
         1024,
         0.0f,
         10.0f,
         {{ZAK_NORMAL, 1.0f, -0.5f, 0}, {ZAK_EXPONENT, 0.7f, 0, 0}, {ZAK_EXPONENT, -1.3f, 0, 0}}},
        {"harmonics and Poisson on a shifted axis",
         512,
         1.5f,
         4.0f,
         {{ZAK_ARCSIN, 3.3f, 2.0f, 0.4f},
          {ZAK_PUASSON, 4.0f, 0, 0},
          {ZAK_ARCSIN, 0.25f, -1.0f, 0}}},
        {"Poisson and Weibull",
         256,
         0.0f,
         10.0f,
         {{ZAK_PUASSON, 0.3f, 0, 0},
          {ZAK_VEYBUL, 2.0f, 0.5f, 0},
          {ZAK_VEYBUL, 0.5f, 3.0f, 0},
          {ZAK_PUASSON, -1.0f, 0, 0}}},
        {"telegraph signals",
         2048,
         0.0f,
         20.0f,
         {{ZAK_SYNCHRO, 1.5f, 0.3f, 7.5f}, {ZAK_FOTO, 0.8f, 40.0f, 0}}},
        {"telegraph corner cases",
         128,
         0.0f,
         10.0f,
         {{ZAK_SYNCHRO, 2.0f, 0.5f, 200.0f},
          {ZAK_SYNCHRO, 1.0f, 0.6f, 0.5f},
          {ZAK_SYNCHRO, 0.5f, 0.5f, 1.0f},
          {ZAK_FOTO, 1.0f, 1000.0f, 0}}},
        {"ten laws",
         4096,
         0.0f,
         3.0f,
         {{ZAK_RAVNOM, 0.0f, 1.0f, 0},
          {ZAK_NORMAL, 0.0f, 2.0f, 0},
          {ZAK_EXPONENT, 1.0f, 0, 0},
          {ZAK_ARCSIN, 10.0f, 1.0f, 0},
          {ZAK_PUASSON, 2.5f, 0, 0},
          {ZAK_VEYBUL, 1.0f, 1.5f, 0},
          {ZAK_SYNCHRO, 1.0f, 0.5f, 64.0f},
          {ZAK_FOTO, 0.5f, 12.0f, 0},
          {ZAK_NORMAL, -3.0f, 0.1f, 0},
          {ZAK_ARCSIN, 10.0f, 0.5f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZT.ClearAll();
        Resize(c.N);
        X0 = c.X0;
        X1 = c.X1;
        for (const Law& l : c.laws) AddLaw(l.kind, l.p1, l.p2, l.p3);
        SetRandState(12345u);
        Reference ref(12345u);
        // The state is not reset between runs, so each realisation starts where the one before
        // left off.
        for (int run = 0; run < 3; ++run) {
            SCOPED_TRACE(run);
            Val();
            const Samples want = ref.Val(c.laws, c.N, c.X0, c.X1);
            // Checked ahead of the samples, so a different number of draws is reported as such and
            // not as a wrong value.
            ASSERT_EQ(GetRandState(), ref.state());
            for (int i = 0; i < c.N; ++i) {
                ASSERT_EQ(std::bit_cast<uint32_t>(A[i]), std::bit_cast<uint32_t>(want.A[i])) << i;
                ASSERT_EQ(std::bit_cast<uint32_t>(Y[i]), std::bit_cast<uint32_t>(want.Y[i])) << i;
            }
        }
    }
}

}  // namespace
