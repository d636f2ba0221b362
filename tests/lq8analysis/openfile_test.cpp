// The file dialog object: its record, its filter list and the dialog seam.
#include "classes/openfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using classes::OPENFILE;
using classes::OPENFILENAME;

// The dialog functions are installed globally, outside any OPENFILE. Removing them after each test
// keeps lambdas that refer to a test's locals from being called later, and lets the next test
// start with no dialog.
class Lq8OpenFile : public ::testing::Test {
  public:
    void TearDown() override { classes::SetFileDialogs(nullptr, nullptr); }
};

TEST_F(Lq8OpenFile, RecordAsConstructed) {
    const char filter[] = "Signal Files\0*.sig\0Any Files\0*.*\0";
    OPENFILE of(filter);
    EXPECT_EQ(std::memcmp(of.szFilter, filter, sizeof filter), 0);
    EXPECT_EQ(of.ofn.lStructSize, 72u);
    // The record points into the object's own buffers, so a dialog writes its answer straight into
    // szFile and szFileTitle, and the record is usable only while the object lives.
    EXPECT_EQ(of.ofn.lpstrFilter, of.szFilter);
    EXPECT_EQ(of.ofn.nFilterIndex, 1u);
    EXPECT_EQ(of.ofn.lpstrFile, of.szFile);
    EXPECT_EQ(of.ofn.nMaxFile, 256u);
    EXPECT_EQ(of.ofn.lpstrFileTitle, of.szFileTitle);
    EXPECT_EQ(of.ofn.nMaxFileTitle, 256u);
    EXPECT_EQ(of.ofn.lpstrInitialDir, nullptr);
    EXPECT_EQ(of.ofn.lpstrTitle, nullptr);
    EXPECT_EQ(of.ofn.lpstrDefExt, nullptr);
    EXPECT_EQ(of.szFile[0], '\0');
}

TEST_F(Lq8OpenFile, LongFilterListIsCutAndStillEnded) {
    std::string list;
    const char pair[] = "Описание\0*.x";
    while (list.size() < 400) list.append(pair, sizeof pair);
    list += '\0';
    OPENFILE of(list.c_str());
    // Of the 256 bytes the last two are kept for the double NUL that ends the list. The cut goes
    // by bytes and may fall inside an entry.
    EXPECT_EQ(std::memcmp(of.szFilter, list.data(), 254), 0);
    EXPECT_EQ(of.szFilter[254], '\0');
    EXPECT_EQ(of.szFilter[255], '\0');
}

TEST_F(Lq8OpenFile, DialogsGetTheirFlagsAndAnEmptyName) {
    std::vector<std::pair<char, unsigned>> calls;
    auto dialog = [&](char which) {
        return [&calls, which](OPENFILENAME* ofn) -> int {
            // The name must be cleared before each dialog: the first call finds "left over" in the
            // buffer, the second the path chosen by the first.
            EXPECT_EQ(ofn->lpstrFile[0], '\0');
            calls.emplace_back(which, ofn->Flags);
            std::strcpy(ofn->lpstrFile, "/tmp/chosen.sig");
            std::strcpy(ofn->lpstrFileTitle, "chosen.sig");
            ofn->nFilterIndex = 2;
            return 1;
        };
    };
    classes::SetFileDialogs(dialog('o'), dialog('s'));
    OPENFILE of("A\0*.a\0\0");
    std::strcpy(of.szFile, "left over");
    EXPECT_NE(of.OpenFile(), 0);
    EXPECT_STREQ(of.szFile, "/tmp/chosen.sig");
    EXPECT_STREQ(of.szFileTitle, "chosen.sig");
    EXPECT_NE(of.OpenSaveFile(), 0);
    EXPECT_EQ(calls, (std::vector<std::pair<char, unsigned>>{{'o', 0x1804u}, {'s', 0x0004u}}));
    // The chosen filter stays for the next dialog.
    EXPECT_EQ(of.ofn.nFilterIndex, 2u);
}

TEST_F(Lq8OpenFile, CancelAndMissingDialogAnswerZero) {
    OPENFILE of("A\0*.a\0\0");
    EXPECT_EQ(of.OpenFile(), 0);  // no dialog installed
    EXPECT_EQ(of.OpenSaveFile(), 0);
    // The open dialog reports a cancel. The save dialog reports success but leaves the name empty,
    // which must count as a cancel too.
    classes::SetFileDialogs([](OPENFILENAME*) { return 0; },
                            [](OPENFILENAME*) { return 1; });  // "chosen" without a name
    EXPECT_EQ(of.OpenFile(), 0);
    EXPECT_EQ(of.OpenSaveFile(), 0);
    // A dialog that fills the whole buffer still leaves it ended.
    classes::SetFileDialogs(
        [](OPENFILENAME* ofn) {
            // Fills all 256 bytes and leaves no NUL, so OpenFile has to put one in the last place,
            // which gives a length of 255.
            std::memset(ofn->lpstrFile, 'a', ofn->nMaxFile);
            return 1;
        },
        nullptr);
    EXPECT_NE(of.OpenFile(), 0);
    EXPECT_EQ(std::strlen(of.szFile), 255u);
}

}  // namespace
