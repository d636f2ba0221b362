// The picture key's files: the folder rule, the names, and writing without
// ever replacing a file.
#include "platform/host/picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/gfx/png.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, with HOME and XDG_PICTURES_DIR pointing into it.
class Pictures : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("HOME", (dir_ / "home").c_str(), 1);
        setenv("XDG_PICTURES_DIR", (dir_ / "xdg").c_str(), 1);
        setenv("LQ_CLOCK", "1000000000", 1);  // 2001-09-09 01:46:40 UTC
    }
    lqtest::TempDir temp_{"lq_pictures"};
    const fs::path dir_{temp_.path()};
};

TEST_F(Pictures, FolderIsXdgThenHomeThenCurrent) {
    EXPECT_EQ(host::PicturesFolder(), (dir_ / "xdg/LQ-8").string());
    EXPECT_TRUE(fs::is_directory(dir_ / "xdg/LQ-8"));
    // A file where the folder should be: the next place is taken.
    std::ofstream(dir_ / "blocked") << "x";
    setenv("XDG_PICTURES_DIR", (dir_ / "blocked").c_str(), 1);
    EXPECT_EQ(host::PicturesFolder(), (dir_ / "home/Pictures/LQ-8").string());
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(host::PicturesFolder(), (dir_ / "home/Pictures/LQ-8").string());
    setenv("HOME", (dir_ / "blocked").c_str(), 1);
    EXPECT_EQ(host::PicturesFolder(), ".");
}

TEST_F(Pictures, NamesHoldProgramTitleAndTime) {
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"Моделирование", "lq8-Моделирование-2001-09-09-01-46-40"},
        {"Амплитудный спектр", "lq8-Амплитудный_спектр-2001-09-09-01-46-40"},
        {"a/b\\c:\"d\"", "lq8-a_b_c__d_-2001-09-09-01-46-40"},
        {"", "lq8-2001-09-09-01-46-40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host::StampedBaseName("lq8", c.title, 1e9), c.name) << c.title;
    // A long title is cut, so the name stays a valid file name.
    EXPECT_LT(host::StampedBaseName("lq8", std::string(300, 'x'), 1e9).size(), 100u);
}

TEST_F(Pictures, SavedPictureIsTheAreaAndNeverReplacesAFile) {
    gfx::Bitmap screen(20, 10, gfx::PixelFormat::Indexed, 1);
    screen.Set(5, 3, 14);
    std::string first, second, err;
    ASSERT_TRUE(host::SavePicture(screen, {4, 2, 8, 6}, "lq_8", "", &first, &err)) << err;
    ASSERT_TRUE(host::SavePicture(screen, screen.bounds(), "lq_8", "", &second, &err)) << err;
    EXPECT_EQ(first, (dir_ / "xdg/LQ-8/lq_8-2001-09-09-01-46-40.png").string());
    EXPECT_EQ(second, (dir_ / "xdg/LQ-8/lq_8-2001-09-09-01-46-40-2.png").string());
    auto part = gfx::ReadPng(first, &err);
    ASSERT_TRUE(part) << err;
    EXPECT_EQ(part->width(), 4);
    EXPECT_EQ(part->height(), 4);
    EXPECT_EQ(part->Get(1, 1), 14u);
    auto whole = gfx::ReadPng(second, &err);
    ASSERT_TRUE(whole) << err;
    EXPECT_TRUE(*whole == screen);
    // Nothing but the two pictures is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "xdg/LQ-8"), fs::directory_iterator{}),
              2);
}

TEST_F(Pictures, FailedWriteLeavesNothingAndSaysWhy) {
    std::string path = "unchanged", err;
    const auto fails = [](const std::string&, std::string* e) {
        *e = "disk full";
        return false;
    };
    EXPECT_FALSE(host::WriteNewFile(dir_.string(), "x", ".csv", fails, &path, &err));
    EXPECT_EQ(err, "disk full");
    EXPECT_EQ(path, "unchanged");
    EXPECT_TRUE(fs::is_empty(dir_));
    // A folder nothing can be written into.
    const auto writes = [](const std::string& p, std::string* e) {
        std::ofstream out(p);
        if (!out) *e = p + ": cannot write";
        return bool(out << "1\n");
    };
    EXPECT_FALSE(host::WriteNewFile("/proc", "x", ".csv", writes, &path, &err));
    EXPECT_FALSE(err.empty());
    gfx::Bitmap screen(4, 4, gfx::PixelFormat::Rgb);
    EXPECT_FALSE(host::SavePicture(screen, {10, 10, 20, 20}, "lq8", "", &path, &err));
}

}  // namespace
