/*
 * Exercises the DOS-style file search and clock of the bgi layer. The pattern matcher is tried
 * alone on pairs of strings, while findfirst and findnext walk real files made in a temporary
 * directory. The clock is pinned through the LQ_CLOCK environment variable and then released.
 */
#include "platform/bgi/dos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace bgi;

// Letter case is ignored, for Cyrillic too, and a star may match nothing. "*.*" accepts a name
// without a dot, while "*." accepts only such names. For "*ab*ab" on "aabab" the first star has to
// take one "a" before the rest fits.
TEST(DirectorySearch, PatternsMatchAsDosMatchedThem) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.dat", "ne1.dat", true},
        {"*.dat", "NE1.DAT", true},
        {"*.DAT", "ne1.Dat", true},
        {"*.dat", "ne1.dat.bak", false},
        {"*.dat", "ne1.da", false},
        {"?e?.dat", "ne1.dat", true},
        {"?e?.dat", "ne12.dat", false},
        {"*.*", "README", true},
        {"*.*", "a.b", true},
        {"*", "a.b", true},
        {"*.", "README", true},
        {"*.", "a.b", false},
        {"ДАННЫЕ.*", "данные.dat", true},
        {"long*.dat", "longer_than_eight.dat", true},
        {"*a*b*", "xaxxbx", true},
        {"*a*b", "abab", true},
        {"*a*b", "abba", false},
        {"a*", "a", true},
        {"*?", "", false},
        {"**.dat", ".dat", true},
        {"*ab*ab", "aabab", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesDosPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

// Many stars against a long name that almost matches: each star is tried at
// each place once, not every combination of places (which would not end here).
TEST(DirectorySearch, ManyStarsAgainstALongName) {
    const std::string name(200, 'a');
    std::string pattern;
    for (int i = 0; i < 16; ++i) pattern += "*a";
    // The name holds no "b", so the answer is known only after the stars' placements are ruled
    // out.
    EXPECT_FALSE(MatchesDosPattern(pattern + "*b", name));
    EXPECT_TRUE(MatchesDosPattern(pattern + "*", name));
    EXPECT_TRUE(MatchesDosPattern(pattern + "*.dat", name + ".DAT"));
}

class InTempDir : public ::testing::Test {
  protected:
    // The stream is a temporary, closed at the end of the statement, so the size is final before a
    // search reads it.
    static void Touch(const std::string& name, int bytes) {
        std::ofstream(name, std::ios::binary) << std::string(size_t(bytes), 'x');
    }
    const lqtest::TempDir dir_{"bgi_dos"};
    // Built from dir_'s path, so it must stay declared after dir_; destruction runs in reverse
    // order.
    const lqtest::CurrentDir cwd_{dir_.path()};
};

TEST_F(InTempDir, FindsPlainFilesInNameOrder) {
    Touch("b.dat", 3);
    Touch("A.DAT", 2064);
    Touch("longer_than_eight.dat", 1);
    Touch("c.txt", 1);
    Touch(".hidden.dat", 1);
    fs::create_directory("dir.dat");
    std::vector<std::string> names;
    std::vector<uint32_t> sizes;
    ffblk f;
    // Zero means an entry was found. With attribute 0 neither the directory nor the dot file is
    // reported.
    for (int done = findfirst("*.dat", &f, 0); !done; done = findnext(&f)) {
        names.push_back(f.ff_name);
        sizes.push_back(f.ff_fsize);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A.DAT", "b.dat", "longer_than_eight.dat"}));
    EXPECT_EQ(sizes, (std::vector<uint32_t>{2064, 3, 1}));
    EXPECT_EQ(findnext(&f), -1);
    EXPECT_EQ(findfirst("*.sig", &f, 0), -1);
}

TEST(Clock, ReadsTheFixedTimeWhenSet) {
    ::setenv("LQ_CLOCK", "1000000", 1);
    int32_t t = 0;
    EXPECT_EQ(bgi::time(&t), 1000000);
    EXPECT_EQ(t, 1000000);
    dostime d;
    bgi::gettime(&d);
    // 1000000 seconds leave 40 seconds and 16666 whole minutes, which is 46 past the hour.
    EXPECT_EQ(d.ti_sec, 1000000 % 60);
    EXPECT_EQ(d.ti_min, (1000000 / 60) % 60);
    ::unsetenv("LQ_CLOCK");
    // With the variable gone the real clock answers, and a null pointer is accepted.
    EXPECT_GT(bgi::time(nullptr), 1000000);
}

}  // namespace
