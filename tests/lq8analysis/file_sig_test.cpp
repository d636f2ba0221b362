// Signal files: the exact bytes, reading back, refusals and safe saving.
#include "lq8/file_sig.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <cfloat>
#include <csignal>
#include <limits>

#include "analysis_fixture.h"

namespace {

using lq8test::AnalysisTest;

class Lq8FileSig : public AnalysisTest {
  public:
    // Everything a refused file must leave as it was.
    struct State {
        int16_t npixel, nn, modeled, converted;
        float x0, x1;
        std::vector<float*> buffers;
        std::vector<float> a, y, korfile, s;
        const void* sp;
        float sp_n;
        const void* ne;
        int16_t ne_n;
        std::vector<float> ne_u, ne_i;
        bool operator==(const State&) const = default;
    };
    static State Snapshot() {
        const int n = lq8::Npixel;
        return {lq8::Npixel,
                lq8::NN,
                lq8::IsModeled,
                lq8::IsSignalConverted,
                lq8::X0,
                lq8::X1,
                {lq8::A, lq8::Y, lq8::S, lq8::F, lq8::G, lq8::GA, lq8::KORFILE, lq8::KORX,
                 lq8::KORY, lq8::TZSX, lq8::TZSY},
                std::vector<float>(lq8::A, lq8::A + n),
                std::vector<float>(lq8::Y, lq8::Y + n),
                std::vector<float>(lq8::KORFILE, lq8::KORFILE + 2 * n),
                std::vector<float>(lq8::S, lq8::S + n),
                lq8::SP,
                lq8::SP->Npixel,
                lq8::NE,
                lq8::NE->N,
                std::vector<float>(lq8::NE->U, lq8::NE->U + lq8::NE->N),
                std::vector<float>(lq8::NE->I, lq8::NE->I + lq8::NE->N)};
    }

    // A signal file with the given head and samples.
    static std::vector<uint8_t> SigFile(int16_t n, float x0, float x1, const std::vector<float>& y,
                                        const char* signature = "LQ-8 Signal.") {
        std::vector<uint8_t> b(signature, signature + 12);
        classes::PutInt16(b, n);
        classes::PutFloat(b, x0);
        classes::PutFloat(b, x1);
        for (float v : y) classes::PutFloat(b, v);
        return b;
    }

    // Samples that only a bit-exact writer and reader keep.
    static void FillAwkward(float* y, int n) {
        FillNoise(y, n, 77);
        y[0] = -0.0f;
        y[1] = std::numeric_limits<float>::denorm_min();
        y[2] = FLT_MAX;
        y[3] = -FLT_MAX;
        y[4] = FLT_MIN;
        y[n - 1] = 1e-30f;
    }
};

TEST_F(Lq8FileSig, SavedFileIsLaidOutByteForByte) {
    lq8::X0 = -1.5f;
    lq8::X1 = 2.25f;
    FillAwkward(lq8::Y, 1024);
    ASSERT_EQ(lq8::SaveSignalFile(Path("a.sig").c_str()), 0);
    const std::vector<uint8_t> b = ReadBytes(Path("a.sig"));
    ASSERT_EQ(b.size(), 22u + 4096u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 12), "LQ-8 Signal.");
    // Little-endian whatever the machine: 1024 = 0x0400, -1.5 = 0xBFC00000,
    // 2.25 = 0x40100000, -0.0 = 0x80000000, the smallest denormal = 1.
    const std::vector<uint8_t> head = {0x00, 0x04, 0x00, 0x00, 0xC0, 0xBF, 0x00, 0x00, 0x10,
                                       0x40, 0x00, 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 12, b.begin() + 30), head);
    EXPECT_EQ(b, SigFile(1024, -1.5f, 2.25f, std::vector<float>(lq8::Y, lq8::Y + 1024)));
}

TEST_F(Lq8FileSig, ReadingBackRestoresEveryBit) {
    for (int16_t n : {128, 1024, 4096}) {
        SCOPED_TRACE(n);
        Init(n);
        lq8::X0 = 0.125f;
        lq8::X1 = 3.7f;
        FillAwkward(lq8::Y, n);
        const std::vector<float> y(lq8::Y, lq8::Y + n);
        ASSERT_EQ(lq8::SaveSignalFile(Path("r.sig").c_str()), 0);
        Init(n);
        ASSERT_EQ(lq8::OpenSignalFile(Path("r.sig").c_str()), lq8::kSigRead);
        EXPECT_EQ(lq8::Npixel, n);
        EXPECT_EQ(lq8::X0, 0.125f);
        EXPECT_EQ(lq8::X1, 3.7f);
        EXPECT_EQ(std::memcmp(lq8::Y, y.data(), sizeof(float) * n), 0);
        EXPECT_EQ(lq8::A[0], 0.125f);
        EXPECT_EQ(lq8::A[n - 1], 3.7f);
        // Bytes after the samples are not part of the signal.
        std::vector<uint8_t> longer = ReadBytes(Path("r.sig"));
        longer.insert(longer.end(), {0xFF, 0xFF, 0xFF, 0x7F, 0x00});
        WriteBytes(Path("r.sig"), longer);
        Init(n);
        ASSERT_EQ(lq8::OpenSignalFile(Path("r.sig").c_str()), lq8::kSigRead);
        EXPECT_EQ(std::memcmp(lq8::Y, y.data(), sizeof(float) * n), 0);
    }
}

TEST_F(Lq8FileSig, NonFiniteSamplesReadBackAsWritten) {
    // What a law of huge deviation gives through the polynomial element: the
    // file is the program's own and must open again, bit for bit.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    FillNoise(lq8::Y, 1024, 12);
    lq8::Y[0] = nan;
    lq8::Y[500] = -nan;
    lq8::Y[501] = inf;
    lq8::Y[1023] = -inf;
    lq8::X0 = -2.0f;
    lq8::X1 = 6.0f;
    const std::vector<float> y(lq8::Y, lq8::Y + 1024);
    ASSERT_EQ(lq8::SaveSignalFile(Path("nan.sig").c_str()), 0);
    for (auto open : {lq8::OpenSignalFile, lq8::OpenKorSignalFile}) {
        Init(1024);
        ASSERT_EQ(open(Path("nan.sig").c_str()), lq8::kSigRead);
        const float* got = open == lq8::OpenSignalFile ? lq8::Y : lq8::KORFILE;
        EXPECT_EQ(std::memcmp(got, y.data(), sizeof(float) * 1024), 0);
        EXPECT_EQ(lq8::X0, -2.0f);
        EXPECT_EQ(lq8::X1, 6.0f);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Lq8FileSig, AnotherPointCountResizesTheState) {
    for (int16_t n : {128, 4096}) {
        SCOPED_TRACE(n);
        std::vector<float> y(n);
        FillNoise(y.data(), n, 3);
        WriteBytes(Path("n.sig"), SigFile(n, 0.0f, 12.7f, y));
        Init(1024);
        lq8::NN = 32;
        lq8::NE->Cur_NE = classes::kNePolynom;
        ASSERT_EQ(lq8::OpenSignalFile(Path("n.sig").c_str()), lq8::kSigRead);
        EXPECT_EQ(lq8::Npixel, n);
        EXPECT_EQ(lq8::NN, 32);
        EXPECT_EQ(lq8::SP->Npixel, float(n));
        EXPECT_EQ(lq8::NE->N, n);
        EXPECT_EQ(lq8::NE->U[n - 1], 5.0f);  // tabulated again for the new count
        EXPECT_EQ(std::memcmp(lq8::Y, y.data(), sizeof(float) * n), 0);
        // The time axis runs from X0 to X1 in n - 1 equal steps.
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(lq8::A[i], static_cast<float>(i * double(12.7f) / (n - 1)));
        EXPECT_EQ(lq8::A[n - 1], 12.7f);
        for (int i = 0; i < 2 * n; ++i) ASSERT_EQ(lq8::KORFILE[i], 0.0f);
    }
}

TEST_F(Lq8FileSig, RefusedFilesChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> y128(128, 0.5f), y1024(1024, 0.25f);
    const std::vector<uint8_t> full = SigFile(1024, 0.0f, 10.0f, y1024);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"signature in other letter case", SigFile(1024, 0.0f, 10.0f, y1024, "lq-8 signal.")},
        {"other signature", SigFile(1024, 0.0f, 10.0f, y1024, "LQ-1 Signal.")},
        {"signature alone", std::vector<uint8_t>(full.begin(), full.begin() + 12)},
        {"head without samples", std::vector<uint8_t>(full.begin(), full.begin() + 22)},
        {"one byte short", std::vector<uint8_t>(full.begin(), full.end() - 1)},
        {"100 points", SigFile(100, 0.0f, 10.0f, std::vector<float>(100, 1.0f))},
        {"0 points", SigFile(0, 0.0f, 10.0f, {})},
        {"-128 points", SigFile(-128, 0.0f, 10.0f, y128)},
        {"8192 points", SigFile(8192, 0.0f, 10.0f, std::vector<float>(8192, 1.0f))},
        {"64 points", SigFile(64, 0.0f, 10.0f, std::vector<float>(64, 1.0f))},
        {"NaN start", SigFile(128, nan, 10.0f, y128)},
        {"infinite end", SigFile(128, 0.0f, inf, y128)},
        {"infinite start", SigFile(128, -inf, 10.0f, y128)},
        {"empty range", SigFile(128, 3.0f, 3.0f, y128)},
        {"reversed range", SigFile(128, 10.0f, 0.0f, y128)},
        {"span beyond float", SigFile(128, -FLT_MAX, FLT_MAX, y128)},
        {"span too short for its frequencies", SigFile(128, 0.0f, 1e-44f, y128)},
    };
    lq8::X0 = 1.0f;
    lq8::X1 = 9.0f;
    lq8::IsModeled = 1;
    FillNoise(lq8::Y, 1024, 5);
    FillNoise(lq8::A, 1024, 6);
    FillNoise(lq8::KORFILE, 2048, 7);
    lq8::NE->Cur_NE = classes::kNeTanh;
    lq8::NE->Tabulate(1024, -1.0f, 2.0f);
    const State before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Path("bad.sig"), c.bytes);
        EXPECT_EQ(lq8::OpenSignalFile(Path("bad.sig").c_str()), lq8::kSigNotSignal);
        EXPECT_TRUE(Snapshot() == before);
        EXPECT_EQ(lq8::OpenKorSignalFile(Path("bad.sig").c_str()), lq8::kSigNotSignal);
        EXPECT_TRUE(Snapshot() == before);
    }
    ASSERT_EQ(::mkfifo(Path("pipe.sig").c_str(), 0600), 0);  // must not block
    for (const std::string& path : {Path("missing.sig"), dir, std::string(), Path("pipe.sig")}) {
        EXPECT_EQ(lq8::OpenSignalFile(path.c_str()), lq8::kSigNotSignal);
        EXPECT_EQ(lq8::OpenKorSignalFile(path.c_str()), lq8::kSigNotSignal);
    }
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_TRUE(messages.empty());  // the callers show the message
}

TEST_F(Lq8FileSig, CorrelationSignalGoesToKorfile) {
    std::vector<float> z(1024);
    FillNoise(z.data(), 1024, 8);
    WriteBytes(Path("z.sig"), SigFile(1024, 2.0f, 4.0f, z));
    FillNoise(lq8::Y, 1024, 9);
    const std::vector<float> y(lq8::Y, lq8::Y + 1024), a(lq8::A, lq8::A + 1024);
    ASSERT_EQ(lq8::OpenKorSignalFile(Path("z.sig").c_str()), lq8::kSigRead);
    EXPECT_EQ(std::memcmp(lq8::KORFILE, z.data(), sizeof(float) * 1024), 0);
    for (int i = 1024; i < 2048; ++i) ASSERT_EQ(lq8::KORFILE[i], 0.0f);
    // The file's time range becomes that of the process under study too.
    EXPECT_EQ(lq8::X0, 2.0f);
    EXPECT_EQ(lq8::X1, 4.0f);
    EXPECT_EQ(std::memcmp(lq8::Y, y.data(), sizeof(float) * 1024), 0);
    EXPECT_EQ(std::memcmp(lq8::A, a.data(), sizeof(float) * 1024), 0);

    // A signal of another count is refused and changes nothing.
    WriteBytes(Path("short.sig"), SigFile(512, 0.0f, 1.0f, std::vector<float>(512, 1.0f)));
    const State before = Snapshot();
    EXPECT_EQ(lq8::OpenKorSignalFile(Path("short.sig").c_str()), lq8::kSigNotSignal);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(Lq8FileSig, DialogsAroundTheFiles) {
    FillAwkward(lq8::Y, 1024);
    const std::vector<float> y(lq8::Y, lq8::Y + 1024);
    AnswerDialogs(Path("d.sig"));
    EXPECT_EQ(lq8::SaveSignal(), 0);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(lq8::OF_SIG->ofn.Flags, 0x0004u);
    std::memset(lq8::Y, 0, sizeof(float) * 1024);
    EXPECT_EQ(lq8::OpenSignal(), lq8::kSigRead);
    EXPECT_EQ(lq8::OF_SIG->ofn.Flags, 0x1804u);
    EXPECT_EQ(std::memcmp(lq8::Y, y.data(), sizeof(float) * 1024), 0);
    EXPECT_EQ(lq8::OpenKorSignal(), lq8::kSigRead);
    EXPECT_EQ(std::memcmp(lq8::KORFILE, y.data(), sizeof(float) * 1024), 0);

    // Cancelled twice in a row: 2 each time, nothing changes or is written.
    AnswerDialogs("");
    const State before = Snapshot();
    EXPECT_EQ(lq8::OpenSignal(), lq8::kSigCancelled);
    EXPECT_EQ(lq8::OpenSignal(), lq8::kSigCancelled);
    EXPECT_EQ(lq8::OpenKorSignal(), lq8::kSigCancelled);
    EXPECT_EQ(lq8::SaveSignal(), 0);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(opened, 5);
    const char filter[] = "Signal Files\0*.sig\0Any Files\0*.*\0";
    EXPECT_EQ(std::memcmp(lq8::OF_SIG->szFilter, filter, sizeof filter), 0);
}

TEST_F(Lq8FileSig, SaveBeforeModellingWritesZeros) {
    ASSERT_EQ(lq8::SaveSignalFile(Path("zero.sig").c_str()), 0);
    EXPECT_EQ(ReadBytes(Path("zero.sig")), SigFile(1024, 0.0f, 10.0f, std::vector<float>(1024)));
}

TEST_F(Lq8FileSig, ReplacingKeepsPermissionsAndLinks) {
    const std::string target = Path("kept.sig");
    WriteBytes(target, {1, 2, 3});
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(::symlink("kept.sig", Path("link.sig").c_str()), 0);
    FillNoise(lq8::Y, 1024, 1);
    ASSERT_EQ(lq8::SaveSignalFile(Path("link.sig").c_str()), 0);
    struct stat st {};
    ASSERT_EQ(::lstat(Path("link.sig").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(target).size(), 22u + 4096u);
    // Nothing but the two names is left in the folder.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2);
}

TEST_F(Lq8FileSig, FailedSaveKeepsTheOldFileAndSaysSo) {
    const std::string target = Path("old.sig");
    const std::vector<uint8_t> old = SigFile(128, 0.0f, 1.0f, std::vector<float>(128, 3.0f));
    WriteBytes(target, old);
    FillNoise(lq8::Y, 1024, 1);
    AnswerDialogs(target);

    // The disk takes only 100 bytes of the new file. The file-size signal
    // keeps its default action, which would end the program.
    struct rlimit saved_limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_limit), 0);
    std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit small = saved_limit;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = lq8::SaveSignal();
    ::setrlimit(RLIMIT_FSIZE, &saved_limit);

    EXPECT_EQ(result, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"Невозможно записать файл."});
    EXPECT_EQ(ReadBytes(target), old);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);  // no temporary file left behind

    // A folder that does not exist, and a folder in place of the file.
    messages.clear();
    for (const std::string& path : {Path("no/such/folder.sig"), dir}) {
        AnswerDialogs(path);
        EXPECT_EQ(lq8::SaveSignal(), 1);
    }
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(Path("no")));
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

}  // namespace
