/*
 * Checks the parts of the file dialogs that need no window: splitting a filter list, matching
 * names to patterns, resolving paths, listing a folder and deciding what a typed name means. The
 * first tests run tables of plain strings, while the FolderTest ones work on a real temporary
 * folder filled before each test, since listing and the must-exist flags look at the disk. Decide
 * answers with a kind, and the kind settles which further fields are worth reading: a path for
 * Accept, a folder for the two changes, a message for Refuse.
 */
#include "platform/win/ui/filedlg_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace win::filedlg;
using win::DWORD;

TEST(FilterList, PairsUpToTheEmptyString) {
    // The compiler adds its own NUL after the written one, so the list closes with an empty
    // description, and sizeof counts both bytes.
    const char list[] = "Signal Files\0*.sig\0Any Files\0*.*\0";
    auto f = ParseFilterList(list, sizeof list);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].description, "Signal Files");
    EXPECT_EQ(f[0].pattern, "*.sig");
    EXPECT_EQ(f[1].pattern, "*.*");
    // A description without a pattern ends the list; so does the byte limit.
    const char odd[] = "Файлы ВАХ\0*.ne\0Все файлы\0";
    EXPECT_EQ(ParseFilterList(odd, sizeof odd).size(), 1u);
    // Description "a" is complete, but its pattern "bc" runs into the byte limit before a NUL, so
    // the pair is dropped and nothing past the array is needed.
    const char unterminated[4] = {'a', 0, 'b', 'c'};
    EXPECT_EQ(ParseFilterList(unterminated, sizeof unterminated).size(), 0u);
    EXPECT_TRUE(ParseFilterList(nullptr).empty());
}

// The table fixes the rules: letter case is ignored, Cyrillic included; ";" separates alternatives
// and blanks around them do not count; "*.*" also takes names without a dot; "name." takes a name
// without an extension; an empty pattern takes nothing.
TEST(Patterns, MatchLikeThePlatformsFileSystem) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"a.sig", "*.sig", true},     {"A.SIG", "*.sig", true},     {"a.sig.bak", "*.sig", false},
        {"README", "*.*", true},      {"x.ne", "*.*", true},        {"a.signal", "*.sig", false},
        {"шум 1.sig", "*.sig", true}, {"ШУМ.SIG", "шум.*", true},   {"ab.sig", "?.sig", false},
        {"a.sig", "?.sig", true},     {"a.ne", "*.sig;*.ne", true}, {"a.ne", "*.sig; *.ne ", true},
        {"abc", "a*c", true},         {"abxc", "a*c", true},        {"abcd", "a*c", false},
        {"name", "name.", true},      {"a.b.sig", "*.sig", true},   {"a", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

// An absolute name replaces the folder, repeated and trailing slashes vanish, and ".." at the root
// stays at the root.
TEST(Paths, ResolveParentAndName) {
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    } cases[] = {
        {"/tmp/a", "b.sig", "/tmp/a/b.sig"},  {"/tmp/a", "../b.sig", "/tmp/b.sig"},
        {"/tmp/a", "/etc//x", "/etc/x"},      {"/", "..", "/"},
        {"/tmp/a", "./c/./d/", "/tmp/a/c/d"}, {"/tmp", "мой файл.sig", "/tmp/мой файл.sig"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolvePath(c.folder, c.name), c.path) << c.name;
    EXPECT_EQ(ParentOf("/a/b"), "/a");
    EXPECT_EQ(ParentOf("/a"), "/");
    EXPECT_EQ(NameOf("/a/b.sig"), "b.sig");
}

class FolderTest : public ::testing::Test {
  protected:
    // The names cover the awkward cases of a listing: an upper-case Cyrillic name, a file without
    // an extension, one with a leading dot, and a folder with blanks.
    void SetUp() override {
        fs::create_directories(root_ + "/папка с пробелом");
        fs::create_directories(root_ + "/b");
        for (const char* f : {"z.sig", "a.sig", "шум.SIG", "x.ne", "noext", ".hidden.sig"})
            std::ofstream(root_ + "/" + f) << "x";
    }
    // Must stay above root_, which is initialised from it.
    const lqtest::TempDir folder_{"lq_fd"};
    const std::string root_ = folder_.path();
};

TEST_F(FolderTest, ListingFiltersFilesAndKeepsEveryFolder) {
    FolderListing l = ListFolder(root_, "*.sig");
    // Compared as a whole vector, so the order counts too. ".hidden.sig" fits the pattern and is
    // still left out.
    EXPECT_EQ(l.files, (std::vector<std::string>{"a.sig", "z.sig", "шум.SIG"}));
    EXPECT_EQ(l.folders, (std::vector<std::string>{"..", "b", "папка с пробелом"}));
    // Six files were made; without the hidden one five remain, "noext" among them.
    EXPECT_EQ(ListFolder(root_, "*.*").files.size(), 5u);
    // The root has no parent to go up to, so its list does not begin with "..".
    EXPECT_EQ(ListFolder("/", "*.*").folders.front() == "..", false);
    // A folder that cannot be read still offers the way up instead of failing.
    EXPECT_EQ(ListFolder(root_ + "/missing", "*.*").folders, std::vector<std::string>{".."});
}

// Blanks around the name are cut first. A wildcard in the last part then changes the pattern, an
// existing folder is entered, and what remains is treated as a file name, judged by the flags.
TEST_F(FolderTest, DecisionsOnTheTypedName) {
    const DWORD kOpen = kPathMustExist | kFileMustExist;
    struct Case {
        const char* typed;
        DWORD flags;
        Decision::Kind kind;
        std::string where;  // path for Accept, folder for a change
    } cases[] = {
        {"", kOpen, Decision::Nothing, ""},
        {"   ", kOpen, Decision::Nothing, ""},
        {"a.sig", kOpen, Decision::Accept, root_ + "/a.sig"},
        {" a.sig ", kOpen, Decision::Accept, root_ + "/a.sig"},
        {"missing.sig", kOpen, Decision::Refuse, ""},
        {"missing.sig", 0, Decision::Accept, root_ + "/missing.sig"},  // save: a new file
        {"nope/x.sig", kPathMustExist, Decision::Refuse, ""},
        {"nope/x.sig", 0, Decision::Accept, root_ + "/nope/x.sig"},
        {"папка с пробелом", kOpen, Decision::ChangeFolder, root_ + "/папка с пробелом"},
        {"..", kOpen, Decision::ChangeFolder, fs::path(root_).parent_path().string()},
        {"*.ne", kOpen, Decision::ChangePattern, root_},
        {"b/*.ne", kOpen, Decision::ChangePattern, root_ + "/b"},
        {"nope/*.ne", kOpen, Decision::Refuse, ""},
    };
    for (const auto& c : cases) {
        // The last two arguments are the sizes in bytes of the path and name buffers, ample here
        // so that length plays no part.
        Decision d = Decide(root_, c.typed, c.flags, 256, 256);
        EXPECT_EQ(d.kind, c.kind) << "'" << c.typed << "'";
        if (d.kind == Decision::Accept) {
            EXPECT_EQ(d.path, c.where) << c.typed;
        } else if (d.kind == Decision::ChangeFolder || d.kind == Decision::ChangePattern) {
            EXPECT_EQ(d.folder, c.where) << c.typed;
        } else if (d.kind == Decision::Refuse) {
            EXPECT_FALSE(d.message.empty());
        }
    }
    Decision d = Decide(root_, "a.sig", kOpen, 256, 256);
    EXPECT_EQ(d.title, "a.sig");
    EXPECT_EQ(d.folder, root_);
    EXPECT_EQ(Decide(root_, "*.ne", kOpen, 256, 256).pattern, "*.ne");
    EXPECT_NE(Decide(root_, "missing.sig", kOpen, 256, 256).message.find("Файл не найден"),
              std::string::npos);
}

TEST_F(FolderTest, PathLongerThanTheBufferIsRefusedNeverCut) {
    // Buffers are byte arrays: the path and its NUL must fit, Cyrillic
    // letters taking two bytes each.
    const std::string path = root_ + "/шум.SIG";
    // The exact fit: the path plus one byte for the NUL. A name size of 0 sets no limit on the
    // name.
    EXPECT_EQ(Decide(root_, "шум.SIG", kFileMustExist, path.size() + 1, 0).kind, Decision::Accept);
    // One byte less leaves no room for the NUL, so the answer is a refusal with an empty path, not
    // a shortened one.
    Decision d = Decide(root_, "шум.SIG", kFileMustExist, path.size(), 0);
    EXPECT_EQ(d.kind, Decision::Refuse);
    EXPECT_TRUE(d.path.empty());
    EXPECT_NE(d.message.find("Слишком длинное"), std::string::npos);
    // The name buffer counts too: "шум.SIG" is 10 bytes.
    EXPECT_EQ(Decide(root_, "шум.SIG", 0, 256, 11).kind, Decision::Accept);
    EXPECT_EQ(Decide(root_, "шум.SIG", 0, 256, 10).kind, Decision::Refuse);
}

}  // namespace
