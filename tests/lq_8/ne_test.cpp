// The nonlinear element's data file and the pass through its
// characteristic; the data files are written by the tests.
#include "lq_8/ne.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "lq_8/vars.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace lq_8;

struct Header {
    int16_t sx = 10, sy = 4, ix = 0, iy = 0;
    float x0 = -5.0f, y0 = -2.0f;
};

void Put16(std::vector<unsigned char>& b, int16_t v) {
    b.push_back(uint8_t(uint16_t(v) & 0xFF));
    b.push_back(uint8_t(uint16_t(v) >> 8));
}
void PutF(std::vector<unsigned char>& b, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(u >> (8 * i)));
}

// A data file: header, then entry k = k / 100 (or `value` for all entries).
std::vector<unsigned char> DataFile(const Header& h, float value = -1.0f) {
    std::vector<unsigned char> b;
    Put16(b, h.sx);
    Put16(b, h.sy);
    Put16(b, h.ix);
    Put16(b, h.iy);
    PutF(b, h.x0);
    PutF(b, h.y0);
    for (int k = 0; k < 512; ++k) PutF(b, value < 0 ? float(k) / 100.0f : value);
    return b;
}

// The folder of the data files the tests write, removed when they end.
const lqtest::TempDir& DataDir() {
    static const lqtest::TempDir dir("lq_8_ne");
    return dir;
}

std::string WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string path = DataDir().File(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

TEST(KbNe, ReadsTheLayout) {
    Header h;
    h.ix = -1;
    h.iy = 2;
    const auto bytes = DataFile(h);
    ASSERT_EQ(bytes.size(), size_t(kDataFileSize));
    NeData d;
    ASSERT_TRUE(ReadNeFile(WriteFile("layout.dat", bytes), &d));
    EXPECT_EQ(d.nSX, 10);
    EXPECT_EQ(d.nSY, 4);
    EXPECT_EQ(d.nIX, -1);
    EXPECT_EQ(d.nIY, 2);
    EXPECT_EQ(d.n_0X, -5.0f);
    EXPECT_EQ(d.n_0Y, -2.0f);
    EXPECT_EQ(d.s[0], 0.0f);
    EXPECT_EQ(d.s[511], 5.11f);
    SetNe(d);
    EXPECT_FLOAT_EQ(nMX, 0.1f);
    EXPECT_FLOAT_EQ(nMY, 100.0f);
    EXPECT_EQ(S[300], 3.0f);

    // A longer file is read by its first 2064 bytes.
    auto longer = bytes;
    longer.resize(3000, 0xFF);
    NeData e;
    ASSERT_TRUE(ReadNeFile(WriteFile("longer.dat", longer), &e));
    EXPECT_EQ(e.s[511], 5.11f);
}

TEST(KbNe, RefusedFilesChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"one byte short",
         [] {
             auto b = DataFile({});
             b.pop_back();
             return b;
         }()},
        {"header only",
         [] {
             auto b = DataFile({});
             b.resize(16);
             return b;
         }()},
        {"zero input span", DataFile({0, 4, 0, 0, -5, -2})},
        {"negative output span", DataFile({10, -4, 0, 0, -5, -2})},
        {"zero output span", DataFile({10, 0, 0, 0, -5, -2})},
        // The plot's scales carry a span in 8 bits: 256 would be 0, 200 negative.
        {"input span of 256", DataFile({256, 4, 0, 0, -5, -2})},
        {"output span of 200", DataFile({10, 200, 0, 0, -5, -2})},
        {"unit beyond float", DataFile({10, 4, 39, 0, -5, -2})},
        {"unit below float", DataFile({10, 4, 0, -46, -5, -2})},
        {"start not a number", DataFile({10, 4, 0, 0, nan, -2})},
        {"infinite entries", DataFile({}, std::numeric_limits<float>::infinity())},
    };
    NeData kept;
    kept.nSX = 77;
    for (const Case& c : cases) {
        NeData d = kept;
        EXPECT_FALSE(DecodeNeData(c.bytes.data(), c.bytes.size(), &d)) << c.what;
        EXPECT_FALSE(ReadNeFile(WriteFile("refused.dat", c.bytes), &d)) << c.what;
        EXPECT_EQ(d.nSX, 77) << c.what;
    }
    NeData d;
    // The widest spans the plot takes.
    const auto widest = DataFile({127, 127, 0, 0, -5, -2});
    EXPECT_TRUE(DecodeNeData(widest.data(), widest.size(), &d));
    EXPECT_FALSE(ReadNeFile(DataDir().File("no-such-file.dat"), &d));
    EXPECT_FALSE(ReadNeFile("", &d));
}

// A pipe or a folder under a .dat name is refused at once: the read neither
// waits for a writer nor takes what is not a regular file.
TEST(KbNe, RefusesAPipeAndAFolderWithoutWaiting) {
    const std::string fifo = DataDir().File("pipe.dat");
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    NeData d;
    d.nSX = 77;
    EXPECT_FALSE(ReadNeFile(fifo, &d));
    std::remove(fifo.c_str());
    const std::string folder = DataDir().File("folder.dat");
    ::mkdir(folder.c_str(), 0700);
    EXPECT_FALSE(ReadNeFile(folder, &d));
    ::rmdir(folder.c_str());
    EXPECT_EQ(d.nSX, 77);
}

TEST(KbNe, MapsTheInputAxisOntoTheEntries) {
    // nSX = 10, nIX = 0, n_0X = -5: the input -5 ... 5 onto entries 0 ... 511
    // in steps of 10/512.
    NeData d;
    ASSERT_TRUE(DecodeNeData(DataFile({}).data(), kDataFileSize, &d));
    SetNe(d);
    Npixel = 128;
    const float step = 10.0f / 512.0f;
    struct Case {
        float input;
        int entry;
    } cases[] = {
        {-5.0f, 0},
        {-5.0f + step, 1},
        {-5.0f + 1.5f * step, 1},
        {0.0f, 256},
        {5.0f - step, 511},
        {5.0f, 511},
        {4.99f, 511},
        {7.0f, 511},
        {-7.0f, 0},
        {-5.0001f, 0},
        {1e30f, 511},
        {-1e30f, 0},
        {std::numeric_limits<float>::infinity(), 511},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SetNe(d);
        for (int i = 0; i < 128; ++i) Y[i] = c.input;
        EXPECT_EQ(Ne(), 0);
        EXPECT_EQ(Y[0], float(c.entry) / 100.0f) << c.input;
        EXPECT_EQ(Y[127], Y[0]);
    }
}

}  // namespace
