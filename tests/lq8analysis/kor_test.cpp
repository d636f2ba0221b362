// Auto- and cross-correlation through the spectrum.
#include "lq8/kor.h"

#include <algorithm>
#include <cmath>

#include "analysis_fixture.h"
#include "lq8/file_sig.h"

namespace {

using lq8test::AnalysisTest;
using lq8test::kTwoPi;

// Direct sums the definition term by term in O(N) for each lag, giving the tests a value that owes
// nothing to the spectrum route.
class Lq8Kor : public AnalysisTest {
  public:
    // The biased circular estimate, computed directly.
    static double Direct(const float* y, const float* z, int N, int tau) {
        double sum = 0;
        // The double remainder wraps negative lags, since % keeps the sign in C++: with N = 256, m
        // = 0, tau = -128 the first remainder is -128 and the index becomes 128.
        for (int m = 0; m < N; ++m) sum += double(y[((m + tau) % N + N) % N]) * z[m];
        return sum / N;
    }
};

// The estimate is circular, so no lag loses terms at the ends and each of them gives (-1.5)² =
// 2.25.
TEST_F(Lq8Kor, AutocorrelationOfAConstantIsItsSquare) {
    Init(256);
    std::fill(lq8::Y, lq8::Y + 256, -1.5f);
    lq8::CalcAutoKor();
    for (int i = 0; i < 256; ++i) EXPECT_NEAR(lq8::KORY[i], 2.25f, 1e-5f) << i;
    EXPECT_EQ(lq8::Y[3], -1.5f);  // Y is not changed
}

// A unit cosine on line m correlates to half a cosine of the lag. Lag tau is stored at N/2 + tau,
// so lag 0 sits in the middle of KORY and index 0 holds lag -N/2.
TEST_F(Lq8Kor, AutocorrelationOfACosine) {
    for (auto [N, m] : {std::pair{128, 3}, {1024, 50}, {4096, 1}}) {
        SCOPED_TRACE(N);
        Init(static_cast<int16_t>(N));
        FillWave(lq8::Y, N, m, 1.0, 0.0, 0.0);
        lq8::CalcAutoKor();
        for (int tau = -N / 2; tau < N / 2; ++tau)
            ASSERT_NEAR(lq8::KORY[N / 2 + tau], 0.5 * std::cos(kTwoPi * m * tau / N), 2e-5) << tau;
    }
}

TEST_F(Lq8Kor, MatchesTheDirectEstimate) {
    Init(256);
    lq8::X0 = 1.0f;
    lq8::X1 = 4.0f;  // the span cancels out of the estimate
    FillNoise(lq8::Y, 256, 11);
    FillNoise(lq8::KORFILE, 256, 12);
    lq8::CalcAutoKor();
    for (int tau = -128; tau < 128; ++tau)
        ASSERT_NEAR(lq8::KORY[128 + tau], Direct(lq8::Y, lq8::Y, 256, tau), 1e-5) << tau;
    // Symmetric about lag 0, the mean square at lag 0.
    for (int tau = 1; tau < 128; ++tau)
        ASSERT_NEAR(lq8::KORY[128 + tau], lq8::KORY[128 - tau], 1e-5) << tau;
    // Y is the factor shifted by the lag and KORFILE the one that stays in place. Swapping them
    // would mirror the result about lag 0.
    lq8::CalcKorKor();
    for (int tau = -128; tau < 128; ++tau)
        ASSERT_NEAR(lq8::KORY[128 + tau], Direct(lq8::Y, lq8::KORFILE, 256, tau), 1e-5) << tau;
}

// N points cover -span to +span, so index 127 of 128 gives (254/128 - 1) * 10 = 9.84375 and +10
// itself is not reached.
TEST_F(Lq8Kor, LagAxis) {
    Init(128);
    lq8::CalcAutoKor();
    EXPECT_EQ(lq8::KORX[0], -10.0f);
    EXPECT_EQ(lq8::KORX[64], 0.0f);
    EXPECT_EQ(lq8::KORX[127], 9.84375f);
    for (int j = 0; j < 128; ++j) EXPECT_FLOAT_EQ(lq8::KORX[j], (2.0f * j / 128 - 1) * 10.0f);
}

TEST_F(Lq8Kor, CrossCorrelationWithItselfIsTheAutocorrelation) {
    Init(512);
    FillNoise(lq8::Y, 512, 5);
    std::memcpy(lq8::KORFILE, lq8::Y, sizeof(float) * 512);
    lq8::CalcAutoKor();
    // Both calculations write to KORY, so the first result has to be copied before the second
    // call.
    std::vector<float> autokor(lq8::KORY, lq8::KORY + 512);
    lq8::CalcKorKor();
    // Bitwise equality is possible because for equal inputs the imaginary part im1*re2 - re1*im2
    // cancels to exactly zero, as the autocorrelation sets it.
    EXPECT_EQ(std::memcmp(autokor.data(), lq8::KORY, sizeof(float) * 512), 0);
}

TEST_F(Lq8Kor, DelayedSignalPeaksAtItsDelay) {
    Init(256);
    FillNoise(lq8::KORFILE, 256, 3);
    // Adding 256 keeps the index from going negative: n = 0 reads sample 253. A Y that lags
    // KORFILE by 3 samples must peak at lag +3.
    for (int n = 0; n < 256; ++n) lq8::Y[n] = lq8::KORFILE[(n - 3 + 256) % 256];
    lq8::CalcKorKor();
    const int peak = int(std::max_element(lq8::KORY, lq8::KORY + 256) - lq8::KORY);
    EXPECT_EQ(peak, 128 + 3);
    // Index 131 lies at (262/256 - 1) * 10 = 6 * 10 / 256 on the lag axis.
    EXPECT_FLOAT_EQ(lq8::KORX[peak], 6 * 10.0f / 256);
}

TEST_F(Lq8Kor, CommandsTitleAndShowTheWindow) {
    std::vector<std::string> titles;
    lq8::SetKorWindowView([&](const char* t) { titles.emplace_back(t); });
    FillNoise(lq8::Y, 1024, 1);
    EXPECT_EQ(lq8::AutoKor(), 0);
    // The file holds the current Y, so when KorKor reads it back through the dialog, KORFILE must
    // equal Y byte for byte.
    ASSERT_EQ(lq8::SaveSignalFile(Path("z.sig").c_str()), 0);
    AnswerDialogs(Path("z.sig"));
    EXPECT_EQ(lq8::KorKor(), 0);
    EXPECT_EQ(titles, (std::vector<std::string>{"Автокорреляционая функция",
                                                "Функция взаимной корреляции"}));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(std::memcmp(lq8::KORFILE, lq8::Y, sizeof(float) * 1024), 0);
}

// A refused file must be found out before anything is overwritten: the count, the span, KORY and
// KORX are compared after each refusal, and the window must not be shown.
TEST_F(Lq8Kor, RefusedSignalLeavesTheCorrelationAsItWas) {
    int shown = 0;
    lq8::SetKorWindowView([&](const char*) { ++shown; });
    FillNoise(lq8::Y, 1024, 1);
    lq8::CalcAutoKor();
    const std::vector<float> kory(lq8::KORY, lq8::KORY + 1024), korx(lq8::KORX, lq8::KORX + 1024);

    // A signal of another point count.
    Init(128);
    ASSERT_EQ(lq8::SaveSignalFile(Path("short.sig").c_str()), 0);
    Init(1024);
    FillNoise(lq8::Y, 1024, 1);
    // Going through 128 points disturbs the state, so the same noise (seed 1) is correlated again
    // to bring KORY and KORX back to the saved copies.
    lq8::CalcAutoKor();
    WriteBytes(Path("text.sig"), {'L', 'Q', '-', '8', ' ', 's', 'i', 'g', 'n', 'a', 'l', '.'});

    struct Case {
        std::string answer;
        int result;
        const char* message;
    };
    const Case cases[] = {
        {"", lq8::kSigCancelled, "Отказ от открытия файла"},
        {Path("short.sig"), lq8::kSigNotSignal, "Файл не содержит сигнала"},
        {Path("text.sig"), lq8::kSigNotSignal, "Файл не содержит сигнала"},
        {Path("missing.sig"), lq8::kSigNotSignal, "Файл не содержит сигнала"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Messages from the previous case are dropped, so exactly one is expected for each
        // refusal.
        messages.clear();
        AnswerDialogs(c.answer);
        EXPECT_EQ(lq8::KorKor(), c.result);
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_EQ(lq8::Npixel, 1024);
        EXPECT_EQ(lq8::X0, 0.0f);
        EXPECT_EQ(lq8::X1, 10.0f);
        EXPECT_EQ(std::memcmp(kory.data(), lq8::KORY, sizeof(float) * 1024), 0);
        EXPECT_EQ(std::memcmp(korx.data(), lq8::KORX, sizeof(float) * 1024), 0);
    }
    EXPECT_EQ(shown, 0);
}

}  // namespace
