// The suites' shared helpers: folders that are the test's own and go away,
// pixel counts clipped to the bitmap, repeatable random numbers, script lines.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/pixels.h"
#include "tests/support/random.h"
#include "tests/support/script.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(TempDir, UniqueUnderTmpdirAndRemovedWithWhatItHolds) {
    // Made before TMPDIR changes, so this folder can serve as the temporary folder for the ones
    // under test.
    const lqtest::TempDir base("base");
    const char* old = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the pointer from getenv; afterwards OLD only tells
    // whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("TMPDIR", base.path().c_str(), 1);
    std::string kept;
    {
        const lqtest::TempDir a("case"), b("case");
        EXPECT_NE(a.path(), b.path());
        EXPECT_EQ(fs::path(a.path()).parent_path(), fs::path(base.path()));
        EXPECT_TRUE(fs::is_directory(a.path()));
        // What the test made, even a folder it took every right away from.
        fs::create_directories(a.File("sub/inner"));
        std::ofstream(a.File("sub/inner/f.txt")) << "x";
        // Without rights on "sub" an ordinary user cannot list or empty it, so the removal has to
        // give them back first.
        fs::permissions(a.File("sub"), fs::perms::none);
        kept = a.path();
    }
    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_FALSE(fs::exists(kept));
    // Both folders must be gone, not only the one whose path was kept.
    EXPECT_TRUE(fs::is_empty(base.path()));
}

TEST(TempDir, AMovedFolderIsRemovedOnceByItsNewOwner) {
    std::string path;
    {
        lqtest::TempDir first("moved");
        path = first.path();
        lqtest::TempDir second(std::move(first));
        EXPECT_EQ(second.path(), path);
        // The empty path is what keeps FIRST from removing the folder when it goes out of scope.
        EXPECT_TRUE(first.path().empty());
        lqtest::TempDir third("other");
        const std::string other = third.path();
        third = std::move(second);  // the other folder goes at once
        EXPECT_FALSE(fs::exists(other));
        EXPECT_TRUE(fs::is_directory(path));
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(Pixels, CountsOnlyInsideTheBitmapAndCornersAreIncluded) {
    // Twelve pixels of value 1; setting two opposite corners to 2 leaves ten.
    gfx::Bitmap b(4, 3, gfx::PixelFormat::Indexed, 1);
    b.Set(0, 0, 2);
    b.Set(3, 2, 2);
    EXPECT_EQ(lqtest::CountValue(b, {-10, -10, 10, 10}, 1), 10);
    EXPECT_EQ(lqtest::CountValue(b, lqtest::Corners(0, 0, 3, 2), 2), 2);
    // Columns 1 to 2 and rows 0 to 2 make six pixels and miss both marked corners.
    EXPECT_EQ(lqtest::CountValue(b, lqtest::Corners(1, 0, 2, 2), 1), 6);
    // The palette applied: index 1 is blue in the standard palette.
    EXPECT_EQ(lqtest::CountColour(b, b.bounds(), b.ColorAt(1, 1)), 10);
    EXPECT_TRUE(lqtest::AllValue(b, lqtest::Corners(1, 0, 2, 2), 1));
    // The pixel at (0, 0) holds 2, so one wrong value is enough to fail.
    EXPECT_FALSE(lqtest::AllValue(b, lqtest::Corners(0, 0, 1, 1), 1));
    EXPECT_FALSE(lqtest::AllValue(b, {1, 1, 5, 2}, 1));  // partly outside
    gfx::Bitmap c = b;
    c.Set(1, 1, 3);
    // The region reaches past both bitmaps, yet only the changed pixel at (1, 1) counts.
    EXPECT_EQ(lqtest::CountDiffering(b, c, {-5, -5, 50, 50}), 1);
}

TEST(SeededRandom, RepeatableAndWithinItsBounds) {
    lqtest::SeededRandom a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.Between(-3, 3);
        EXPECT_EQ(v, b.Between(-3, 3));
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        seen.insert(v);
        const double s = a.Signed();
        // The result is dropped, but the draw keeps B in step with A for the next comparison.
        b.Signed();
        ASSERT_GE(s, -1.0);
        ASSERT_LT(s, 1.0);
    }
    // Every whole number from -3 to 3 has turned up, both ends included.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(ScriptLines, KeysTypingAndFilling) {
    EXPECT_EQ(lqtest::Key("Tab", 2), "key Tab\nkey Tab\n");
    EXPECT_EQ(lqtest::At("click", 10, -2), "click 10 -2");
    lqtest::Lines s;
    // Two values need one Tab between them and one Enter after the last.
    lqtest::Fill(s, {"1", "2,5"});
    EXPECT_EQ(lqtest::Join(s),
              "key Home\nkey Shift+End\ntext \"1\"\nkey Tab\n"
              "key Home\nkey Shift+End\ntext \"2,5\"\nkey Enter\n");
}

}  // namespace
