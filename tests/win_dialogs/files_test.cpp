/*
 * Runs the byte-level file calls against real files in a temporary folder. The tests write through
 * one handle, close it, and then reopen the path or ask the file system for the size, so that they
 * see what reached the disk. Failures come back as HFILE_ERROR and not as exceptions, and a handle
 * is of no use once closed.
 */
#include "platform/win/core/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace win;

class FilesTest : public ::testing::Test {
  protected:
    std::string Path(const char* name) const { return folder_.File(name); }
    const lqtest::TempDir folder_{"lq_files"};
    const fs::path dir_ = folder_.path();
};

TEST_F(FilesTest, WriteThenReadBackByteForByte) {
    const std::string path = Path("сигнал с пробелом.sig");
    HFILE h = _lcreat(path.c_str(), 0);
    ASSERT_NE(h, HFILE_ERROR);
    const char sig[] = "LQ-8 Signal.";
    EXPECT_EQ(_lwrite(h, sig, lstrlen(sig)), 12u);
    // A NUL, a control byte and 0xFF would be lost or changed if the calls treated the data as
    // text.
    const char tail[3] = {'\0', '\x01', '\xFF'};
    EXPECT_EQ(_lwrite(h, tail, 3), 3u);
    EXPECT_EQ(_lclose(h), 0);
    EXPECT_EQ(fs::file_size(path), 15u);

    h = _lopen(path.c_str(), OF_READ);
    ASSERT_NE(h, HFILE_ERROR);
    char buf[32] = {};
    EXPECT_EQ(_lread(h, buf, 12), 12u);
    EXPECT_EQ(std::string(buf, 12), "LQ-8 Signal.");
    // A read past the end returns what there was, then 0.
    EXPECT_EQ(_lread(h, buf, 10), 3u);
    // The last read overwrote the start of buf with the three tail bytes, so index 2 holds the
    // final one.
    EXPECT_EQ(buf[2], '\xFF');
    EXPECT_EQ(_lread(h, buf, 10), 0u);
    EXPECT_EQ(_lclose(h), 0);
}

TEST_F(FilesTest, CreateTruncatesAnExistingFile) {
    const std::string path = Path("a.sig");
    HFILE h = _lcreat(path.c_str(), 0);
    _lwrite(h, "0123456789", 10);
    _lclose(h);
    h = _lcreat(path.c_str(), 0);
    // Shorter than the first content on purpose: without truncation the file would keep its 10
    // bytes.
    _lwrite(h, "ab", 2);
    _lclose(h);
    EXPECT_EQ(fs::file_size(path), 2u);
}

TEST_F(FilesTest, FailuresAnswerTheErrorValue) {
    // Reads and writes return an unsigned count, so the signed error value is converted before
    // comparing.
    const UINT kError = static_cast<UINT>(HFILE_ERROR);
    EXPECT_EQ(_lopen(Path("missing.sig").c_str(), OF_READ), HFILE_ERROR);
    EXPECT_EQ(_lopen(nullptr, OF_READ), HFILE_ERROR);
    EXPECT_EQ(_lopen("", OF_READ), HFILE_ERROR);
    EXPECT_EQ(_lcreat(Path("no/such/folder/x.sig").c_str(), 0), HFILE_ERROR);
    EXPECT_EQ(_lcreat(dir_.string().c_str(), 0), HFILE_ERROR);  // a folder
    char buf[4];
    EXPECT_EQ(_lread(HFILE_ERROR, buf, 4), kError);
    EXPECT_EQ(_lwrite(HFILE_ERROR, buf, 4), kError);
    EXPECT_EQ(_lclose(HFILE_ERROR), HFILE_ERROR);
    EXPECT_EQ(_lclose(0), HFILE_ERROR);  // the standard streams are not ours
    // A file opened for reading refuses writes; a closed handle everything.
    HFILE h = _lcreat(Path("r.sig").c_str(), 0);
    _lclose(h);
    h = _lopen(Path("r.sig").c_str(), OF_READ);
    EXPECT_EQ(_lwrite(h, "x", 1), kError);
    EXPECT_EQ(_lclose(h), 0);
    EXPECT_EQ(_lclose(h), HFILE_ERROR);
}

TEST_F(FilesTest, ReadOnlyAttributeForbidsLaterWrites) {
    // Root may write to a read-only file, and the open for writing below would then succeed.
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores permissions";
    const std::string path = Path("ro.sig");
    // The second argument is the attribute: 1 makes the file read-only, where the other tests pass
    // 0.
    HFILE h = _lcreat(path.c_str(), 1);
    ASSERT_NE(h, HFILE_ERROR);
    EXPECT_EQ(_lwrite(h, "x", 1), 1u);  // the creating handle may write
    _lclose(h);
    EXPECT_EQ(_lopen(path.c_str(), OF_WRITE), HFILE_ERROR);
    EXPECT_NE(h = _lopen(path.c_str(), OF_READ), HFILE_ERROR);
    _lclose(h);
}

TEST(Lstrlen, CountsBytesUpToTheNul) {
    EXPECT_EQ(lstrlen("LQ-8 Signal."), 12);
    EXPECT_EQ(lstrlen(""), 0);
    EXPECT_EQ(lstrlen(nullptr), 0);
    EXPECT_EQ(lstrlen("Ошибка"), 12);  // six letters, two bytes each
}

}  // namespace
