// The spectrum, the correlation functions and the filters against their
// algorithms written out step by step over the step-by-step transform: every
// value rounded to single precision exactly where the algorithm stores it,
// compared bit for bit.
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis_fixture.h"
#include "classes/log2.h"
#include "classes/spectrum.h"
#include "lq8/filter.h"
#include "tests/lq8model/bpf_reference.h"

namespace {

using lq8test::AnalysisTest;

// The model's counterpart of the spectrum object. The arrays hold float, so each store into them
// rounds, which is what the bitwise comparison depends on.
struct Lines {
    float Ta = 0;
    std::vector<float> F, RE, IM, AMPL, PHASE;
};

// The transform takes the exponent instead of the count: 128 gives 7.
int16_t Pow2(int N) {
    return classes::Log2(N);
}

// The forward model. The transform works in place on RE and IM, and amplitude and phase are then
// taken from the parts after they have been scaled and rounded.
Lines Calc(const float* s, int N, float ta) {
    Lines l;
    l.Ta = ta;
    const std::vector<float> SIGNAL(s, s + N);
    // Dividing by K brings a cosine of amplitude 1 to a line of height 1; for Ta = 10 and N = 128
    // it is 640.
    const double K = double(l.Ta) * float(N) / 2.0;
    l.F.resize(N);
    l.RE.resize(N);
    l.IM.resize(N);
    l.AMPL.resize(N);
    l.PHASE.resize(N);
    for (int i = 0; i < N; ++i) {
        l.F[i] = static_cast<float>(i / double(l.Ta));
        l.RE[i] = SIGNAL[i];
        l.IM[i] = 0.0f;
    }
    bpftest::BpfReference(-1, l.Ta, l.RE.data(), l.IM.data(), Pow2(N));
    for (int i = 0; i < N; ++i) {
        // The scaled parts are stored as float before the amplitude is formed. Computing it from
        // unrounded quotients could change its last bit.
        l.RE[i] = static_cast<float>(l.RE[i] / K);
        l.IM[i] = static_cast<float>(l.IM[i] / K);
        l.AMPL[i] =
            static_cast<float>(std::sqrt(double(l.RE[i]) * l.RE[i] + double(l.IM[i]) * l.IM[i]));
        // One part of at least 0.01 is enough for a phase. Below that in both parts the angle
        // would be mostly rounding noise, so it is set to 0.
        l.PHASE[i] = std::fabs(l.RE[i]) >= 0.01 || std::fabs(l.IM[i]) >= 0.01
                         ? static_cast<float>(std::atan2(double(l.IM[i]), double(l.RE[i])))
                         : 0.0f;
    }
    // The mean has one line where a cosine has two, so RE[0] is twice the mean and its amplitude
    // is halved. RE[0] itself is left as it is.
    l.AMPL[0] = static_cast<float>(l.AMPL[0] / 2.0);
    l.PHASE[0] = 0.0f;
    return l;
}

// The inverse runs on a copy of RE but on l.IM itself, so afterwards IM no longer holds the
// spectrum while RE still does.
void Sig(Lines& l, float* s, int N) {
    for (int i = 0; i < N; ++i) s[i] = l.RE[i];
    bpftest::BpfReference(+1, l.Ta, s, l.IM.data(), Pow2(N));
    for (int i = 0; i < N; ++i) s[i] = static_cast<float>(s[i] * double(float(N)));
}

// Exchange of the halves with the scale, and the lag axis.
void Finish(std::vector<float>& kory, std::vector<float>& korx, int N, float X0, float X1) {
    // The exchange moves lag 0 from index 0 to N/2. The factor span/4 completes the scale: a unit
    // cosine has power lines of height 1, Sig turns them into 2cos/Ta, and the factor leaves
    // 0.5cos. The span here is the difference in double, not the float Ta.
    for (int i = 0; i < N / 2; ++i) {
        const float t = kory[i];
        kory[i] = static_cast<float>(kory[i + N / 2] * (double(X1) - X0) / 4.0);
        kory[i + N / 2] = static_cast<float>((double(X1) - X0) * t / 4.0);
    }
    korx.resize(N);
    for (int i = 0; i < N; ++i)
        korx[i] = static_cast<float>(2.0 * i * (double(X1) - X0) / N - (double(X1) - X0));
}

// Comparing bit patterns tells -0 from +0, which == does not. A failed ASSERT leaves only this
// helper, so the calling test goes on with its next array.
void ExpectSameBits(const float* got, const std::vector<float>& want, const char* what) {
    for (size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(std::bit_cast<uint32_t>(got[i]), std::bit_cast<uint32_t>(want[i]))
            << what << " " << i;
}

struct Setting {
    int16_t N;
    float X0, X1;
    uint32_t seed;
};

// Spans with no exact float form and starts other than zero bring out differences in where the
// span is rounded.
const Setting kSettings[] = {
    {128, 0.0f, 10.0f, 7u},
    {1024, 0.0f, 3.3f, 11u},
    {4096, 1.25f, 9.5f, 5u},
    {256, -2.0f, 0.7f, 3u},
};

class Lq8Reference : public AnalysisTest {
  protected:
    void Load(const Setting& s) {
        Init(s.N);
        lq8::X0 = s.X0;
        lq8::X1 = s.X1;
        FillNoise(lq8::Y, s.N, s.seed);
        // A mean and a few strong lines on top of the noise.
        for (int n = 0; n < s.N; ++n)
            lq8::Y[n] =
                static_cast<float>(lq8::Y[n] + 0.3 + 2.0 * std::cos(lq8test::kTwoPi * 5 * n / s.N));
    }
    // The difference is formed in double and rounded once to float, and this value serves the
    // model as Ta.
    float Span() const { return static_cast<float>(double(lq8::X1) - lq8::X0); }
};

TEST_F(Lq8Reference, SpectrumAndItsInverse) {
    for (const Setting& s : kSettings) {
        SCOPED_TRACE(s.N);
        Load(s);
        const std::vector<float> y(lq8::Y, lq8::Y + s.N);
        Lines want = Calc(y.data(), s.N, Span());
        lq8::CalcSpectr();
        ExpectSameBits(lq8::SP->RE, want.RE, "RE");
        ExpectSameBits(lq8::SP->IM, want.IM, "IM");
        ExpectSameBits(lq8::SP->AMPL, want.AMPL, "AMPL");
        ExpectSameBits(lq8::SP->PHASE, want.PHASE, "PHASE");
        ExpectSameBits(lq8::F, want.F, "F");
        ExpectSameBits(lq8::S, want.AMPL, "S");
        // MaxFq is the frequency of line N/2, half the sampling rate.
        EXPECT_EQ(lq8::MaxFq, want.F[s.N / 2]);

        std::vector<float> back(s.N), wantBack(s.N);
        lq8::SP->Sig(back.data());
        Sig(want, wantBack.data(), s.N);
        ExpectSameBits(back.data(), wantBack, "Sig");
        // Sig overwrites IM as it works, and the object must be left in the same state as the
        // model.
        ExpectSameBits(lq8::SP->IM, want.IM, "IM after Sig");
    }
}

TEST_F(Lq8Reference, CorrelationFunctions) {
    for (const Setting& s : kSettings) {
        SCOPED_TRACE(s.N);
        Load(s);
        const std::vector<float> y(lq8::Y, lq8::Y + s.N);

        Lines l = Calc(y.data(), s.N, Span());
        for (int i = 0; i < s.N; ++i) {
            // For the autocorrelation each line is replaced by its squared magnitude with no
            // imaginary part, which removes the phase and makes the result symmetric about lag 0.
            l.RE[i] = static_cast<float>(double(l.RE[i]) * l.RE[i] + double(l.IM[i]) * l.IM[i]);
            l.IM[i] = 0.0f;
        }
        std::vector<float> kory(s.N), korx;
        Sig(l, kory.data(), s.N);
        Finish(kory, korx, s.N, s.X0, s.X1);
        lq8::CalcAutoKor();
        ExpectSameBits(lq8::KORY, kory, "auto KORY");
        ExpectSameBits(lq8::KORX, korx, "auto KORX");

        // The stored signal: the realisation delayed by 3 samples, plus noise.
        std::vector<float> z(s.N);
        FillNoise(z.data(), s.N, s.seed + 100);
        for (int n = 0; n < s.N; ++n) z[n] = static_cast<float>(z[n] + y[(n + 3) % s.N]);
        std::copy(z.begin(), z.end(), lq8::KORFILE);
        // The spectrum of y is computed afresh because l was turned into a power spectrum and then
        // used up by the inverse.
        Lines a = Calc(y.data(), s.N, Span());
        const Lines b = Calc(z.data(), s.N, Span());
        for (int i = 0; i < s.N; ++i) {
            // The parts are copied first because a.RE[i] is overwritten before a.IM[i] is formed
            // from it.
            const float re1 = a.RE[i], im1 = a.IM[i], re2 = b.RE[i], im2 = b.IM[i];
            // This is the line of y times the conjugate of the line of z, so the lag is counted as
            // a shift of y.
            a.RE[i] = static_cast<float>(double(re1) * re2 + double(im1) * im2);
            a.IM[i] = static_cast<float>(double(im1) * re2 - double(re1) * im2);
        }
        Sig(a, kory.data(), s.N);
        Finish(kory, korx, s.N, s.X0, s.X1);
        lq8::CalcKorKor();
        ExpectSameBits(lq8::KORY, kory, "cross KORY");
        ExpectSameBits(lq8::KORX, korx, "cross KORX");
    }
}

TEST_F(Lq8Reference, EveryFilterKind) {
    struct Kind {
        int16_t kind;
        double f1, f2;  // edges as fractions of half the sampling rate
    };
    const Kind kinds[] = {
        {lq8::kLowPass, 0.3, 0.0},  {lq8::kHighPass, 0.05, 0.0}, {lq8::kBandPass, 0.02, 0.6},
        {lq8::kBandStop, 0.1, 0.9}, {lq8::kLowPass, 0.999, 0.0},
    };
    for (const Setting& s : kSettings) {
        for (const Kind& k : kinds) {
            SCOPED_TRACE(testing::Message() << s.N << " " << k.kind << " " << k.f1);
            Load(s);
            const float T = Span();
            // The edges are set from the model's own MaxFq, because lq8::MaxFq may still belong to
            // the previous setting.
            const float maxFq = static_cast<float>((s.N / 2) / double(T));
            lq8::CurFilter = k.kind;
            lq8::Filter_F1 = static_cast<float>(k.f1 * maxFq);
            lq8::Filter_F2 = static_cast<float>(k.f2 * maxFq);

            std::vector<float> y(lq8::Y, lq8::Y + s.N);
            Lines l = Calc(y.data(), s.N, T);
            for (int i = 0; i <= s.N / 2; ++i) {
                // The program's own FilterStops is used, so this test checks the arithmetic around
                // that decision and not the pass bands themselves.
                if (lq8::FilterStops(k.kind, l.F[i], lq8::Filter_F1, lq8::Filter_F2)) {
                    l.RE[i] = 0.0f;
                    l.IM[i] = 0.0f;
                }
                if (i > 0 && i < s.N / 2) {
                    l.RE[s.N - i] = l.RE[i];
                    l.IM[s.N - i] = -l.IM[i];
                }
            }
            y = l.RE;
            bpftest::BpfReference(+1, T, y.data(), l.IM.data(), Pow2(s.N));
            // The factor T * N / 2 undoes the scaling by K, so lines that pass come back at their
            // original height, unlike in Sig.
            for (int i = 0; i < s.N; ++i) y[i] = static_cast<float>(y[i] * double(T) * s.N / 2.0);

            // Filtering writes its result over Y, so the model has to take its copy of the input
            // before this call.
            lq8::Filtering();
            ExpectSameBits(lq8::Y, y, "Y");
            ExpectSameBits(lq8::F, l.F, "F");
        }
    }
}

}  // namespace
