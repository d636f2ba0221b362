// Tables of plot data for spreadsheets: the shortest float text that reads
// back the same, the two separators, comments and quoting.
#include "classes/datatable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(DataTable, FloatTextIsShortestAndReadsBack) {
    const struct {
        float v;
        const char* text;
    } cases[] = {{0.0f, "0"},
                 {0.1f, "0.1"},
                 {-2.5f, "-2.5"},
                 {1e-7f, "1e-07"},
                 {FLT_MAX, "3.4028235e+38"},
                 {1.0f / 3, "0.33333334"}};
    for (const auto& c : cases) EXPECT_EQ(classes::FloatText(c.v), c.text);
    // Every float of a spread of magnitudes reads back bit for bit.
    for (float v = 1e-30f; v < 1e30f; v *= 7.3f)
        for (float s : {v, -v, std::nextafter(v, 0.0f)})
            EXPECT_EQ(std::strtof(classes::FloatText(s).c_str(), nullptr), s);
    EXPECT_EQ(classes::FloatText(std::numeric_limits<float>::infinity()), "inf");
}

TEST(DataTable, FloatTextIsTheLibrarysShortestText) {
    // What std::to_chars writes, on every C library: random floats, the
    // powers of two (whose lower neighbour is nearer), whole numbers beyond
    // 2^24 (written exactly), subnormals and the ends of the range.
    std::mt19937 rng(5);
    std::vector<float> values = {FLT_MAX, FLT_MIN,   FLT_TRUE_MIN, -0.0f, 33584488.0f,
                                 1e10f,   123456.7f, 1e-5f,        0.001f};
    for (int i = 0; i < 5000; ++i) {
        values.push_back(std::bit_cast<float>(uint32_t(rng())));
        values.push_back(std::bit_cast<float>(uint32_t(rng()) & 0x807fffffu));
    }
    for (int e = -149; e < 128; ++e) values.push_back(std::ldexp(1.0f, e));
    for (int i = 0; i < 2000; ++i) values.push_back(float(16777216 + rng() % 4000000000u));
    int bad = 0;
    for (float v : values) {
        if (std::isnan(v)) continue;
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        const std::string library(buf, r.ptr), ours = classes::FloatText(v);
        if (ours != library && ++bad <= 5)
            ADD_FAILURE() << "ours " << ours << ", library " << library;
    }
    EXPECT_EQ(bad, 0);
}

TEST(DataTable, TextHasCommentsHeaderAndRows) {
    classes::DataTable t;
    t.comments = {"Выборочное ср. знач. = 0.500000"};
    t.header = {"t", "x(t)"};
    t.columns = {{0.0f, 0.25f, 0.5f}, {1.5f, -2.0f}};  // the shorter one ends early
    EXPECT_EQ(classes::TableText(t, '\t'),
              "# Выборочное ср. знач. = 0.500000\nt\tx(t)\n0\t1.5\n0.25\t-2\n0.5\t\n");
    EXPECT_EQ(classes::TableText(t, ','),
              "# Выборочное ср. знач. = 0.500000\nt,x(t)\n0,1.5\n0.25,-2\n0.5,\n");
}

TEST(DataTable, FieldsWithSeparatorOrQuoteAreQuoted) {
    classes::DataTable t;
    t.comments = {"a, b"};
    t.header = {"x \"y\"", "z"};
    EXPECT_EQ(classes::TableText(t, ','), "\"# a, b\"\n\"x \"\"y\"\"\",z\n");
    EXPECT_EQ(classes::TableText(t, '\t'), "# a, b\n\"x \"\"y\"\"\"\tz\n");
}

}  // namespace
