// The open and save dialogs on a temporary folder, driven by scripts.
#include "platform/win/ui/filedlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx/png.h"
#include "platform/win/core/window.h"
#include "platform/win/ui/msgbox.h"
#include "tests/support/pixels.h"
#include "tests/support/temp_dir.h"
#include "tests/win_dialogs/screen_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace win;

// Three pairs, numbered from 1 in nFilterIndex: 1 is *.sig, 2 is *.ne and 3 is *.*.
constexpr char kFilters[] = "Signal Files\0*.sig\0Файлы ВАХ\0*.ne\0Any Files\0*.*\0";

// An OPENFILENAME with its own buffers, as the program's file object keeps it.
struct Record {
    char file[256] = "";
    char title[256] = "";
    OPENFILENAME ofn;
    // The record's pointers lead into its own arrays, so a copied Record would still write into
    // the original's buffers.
    Record() {
        ofn.lStructSize = 72;
        ofn.lpstrFilter = kFilters;
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof file;
        ofn.lpstrFileTitle = title;
        ofn.nMaxFileTitle = sizeof title;
        // The flags for opening; the save test replaces them, because a new file could not pass
        // the must-exist checks.
        ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    }
};

// Owns its strings, since the recorder is handed only views of them.
struct Box {
    std::string text, caption;
};

// Gives each test a fresh folder and makes it the process's current one, because the dialog starts
// there and a chosen file moves it. A test calls Start with its whole script first:
// GetOpenFileName returns only after the dialog has closed, so no key could be sent in between.
class FileDialogTest : public dlgtest::Screen {
  protected:
    void SetUp() override {
        // Taken before the folder changes: TearDown returns here, and Out puts the screenshots
        // here.
        saved_ = fs::current_path();
        fs::create_directories(root_ + "/sub");
        for (const char* f : {"a.sig", "b.sig", "x.ne", "мой сигнал.sig", "sub/inner.sig"})
            std::ofstream(root_ + "/" + f) << "LQ-8 Signal.";
        fs::current_path(root_);
        boxes_.clear();
    }
    void TearDown() override {
        // The recorder holds a pointer to this fixture, so it has to go before the fixture does.
        SetMessageBoxRecorder(nullptr);
        // Leaves the temporary folder before folder_ is destroyed, so the process does not stay in
        // a removed directory.
        fs::current_path(saved_);
        dlgtest::Screen::TearDown();
    }
    // Message boxes are recorded instead of shown.
    void RecordBoxes() {
        // The answer comes back at once, so scripts used with the recorder need no key to close a
        // box.
        SetMessageBoxRecorder([this](HWND, std::string_view t, std::string_view c, UINT) {
            boxes_.push_back({std::string(t), std::string(c)});
            return IDOK;
        });
    }
    std::string Cwd() const { return fs::current_path().string(); }
    // Screenshots go beside the test, not into the folder that is removed.
    std::string Out(const char* name) const { return (saved_ / name).string(); }

    fs::path saved_;
    const lqtest::TempDir folder_{"lq_filedlg"};
    const std::string root_ = folder_.path();
    std::vector<Box> boxes_;
};

// Typing a folder's name enters it and leaves the dialog open for the next name; typing
// "sub/inner.sig" does both at once. The two ways must end with the same path and the same current
// folder.
TEST_F(FileDialogTest, OpenChoosesATypedNameAndMakesItsFolderCurrent) {
    struct Case {
        const char* script;
        // Both path and cwd are relative to root_, so an empty cwd means root_ itself.
        std::string path;
        std::string title;
        std::string cwd;
    } cases[] = {
        {"text \"a.sig\"\nkey Enter\n", "/a.sig", "a.sig", ""},
        {"text \"мой сигнал.sig\"\nkey Enter\n", "/мой сигнал.sig", "мой сигнал.sig", ""},
        {"text \"sub\"\nkey Enter\ntext \"inner.sig\"\nkey Enter\n", "/sub/inner.sig", "inner.sig",
         "/sub"},
        {"text \"sub/inner.sig\"\nkey Enter\n", "/sub/inner.sig", "inner.sig", "/sub"},
    };
    for (const Case& c : cases) {
        // An earlier case may have ended in "/sub", and the typed names are relative to the
        // current folder.
        fs::current_path(root_);
        Start(c.script);
        Record r;
        EXPECT_TRUE(GetOpenFileName(&r.ofn)) << c.script;
        EXPECT_EQ(std::string(r.file), root_ + c.path);
        EXPECT_EQ(std::string(r.title), c.title);
        EXPECT_EQ(Cwd(), root_ + c.cwd);
        // The offset of the name within the path, in bytes: "/sub/inner.sig" has 14 and its title
        // 9, so the name starts 5 bytes after root_.
        EXPECT_EQ(r.ofn.nFileOffset, (root_ + c.path).size() - c.title.size());
        StopLayer();
    }
}

TEST_F(FileDialogTest, CancelLeavesEverythingAsItWas) {
    // The second script types a valid name and then presses the button with id 2, Cancel, so typed
    // text alone must not reach the record.
    for (const char* script : {"key Esc\n", "text \"a.sig\"\ncontrol 2\n"}) {
        Start(script);
        Record r;
        EXPECT_FALSE(GetOpenFileName(&r.ofn));
        EXPECT_STREQ(r.file, "");
        EXPECT_EQ(r.ofn.nFilterIndex, 1u);
        EXPECT_EQ(Cwd(), root_);
        StopLayer();
    }
}

TEST_F(FileDialogTest, MustExistRefusalsKeepTheDialogOpen) {
    RecordBoxes();
    // A refused name stays in the field; Home and Shift+End select it so that the next text
    // replaces it instead of being added to it.
    Start(
        "text \"missing.sig\"\nkey Enter\n"
        "key Home\nkey Shift+End\ntext \"nope/a.sig\"\nkey Enter\n"
        "key Home\nkey Shift+End\ntext \"b.sig\"\nkey Enter\n");
    Record r;
    EXPECT_TRUE(GetOpenFileName(&r.ofn));
    EXPECT_EQ(std::string(r.file), root_ + "/b.sig");
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_NE(boxes_[0].text.find("Файл не найден"), std::string::npos);
    EXPECT_NE(boxes_[1].text.find("Путь не найден"), std::string::npos);
    EXPECT_EQ(boxes_[0].caption, "Открыть");
}

TEST_F(FileDialogTest, RefusalShownInARealBox) {
    // The first Enter raises the box, the second closes it, and Esc then cancels the dialog, which
    // is why the call returns false.
    Start("text \"missing.sig\"\nkey Enter\nscreenshot " + Out("refused.png") +
          "\nkey Enter\nkey Esc\n");
    Record r;
    EXPECT_FALSE(GetOpenFileName(&r.ofn));
    std::string err;
    auto shot = gfx::ReadPng(Out("refused.png"), &err);
    ASSERT_TRUE(shot) << err;
    // The box stands centred over the dialog: its caption's blue at the middle top.
    const COLORREF c = GetSysColor(COLOR_ACTIVECAPTION);
    EXPECT_GT(lqtest::CountColour(*shot, {400, 300, 624, 400},
                                  gfx::MakeRgb(GetRValue(c), GetGValue(c), GetBValue(c))),
              500);
}

// One script serves two dialogs: the first ends with the Enter after "a.sig", and the remaining
// keys wait for the second call.
TEST_F(FileDialogTest, FilterIndexIsKeptAndListsByItsPattern) {
    Start(
        "key Tab\nkey Tab\nkey Down\n"  // the types list: "Файлы ВАХ"
        "key Shift+Tab\nkey Shift+Tab\ntext \"a.sig\"\nkey Enter\n"
        "key Tab\nkey Home\nscreenshot " +
        Out("by_type.png") + "\nkey Enter\n");  // the first file of *.ne
    Record r;
    EXPECT_TRUE(GetOpenFileName(&r.ofn));
    // The choice of type is written back. "a.sig" was accepted under *.ne, so the filter rules the
    // list and not the typed name.
    EXPECT_EQ(r.ofn.nFilterIndex, 2u);
    EXPECT_TRUE(GetOpenFileName(&r.ofn));  // the same record, as the program keeps it
    // Only x.ne fits the second filter, so getting it from the Home key proves that the reopened
    // dialog listed by the kept index.
    EXPECT_EQ(std::string(r.file), root_ + "/x.ne");
    EXPECT_EQ(r.ofn.nFilterIndex, 2u);
}

TEST_F(FileDialogTest, FolderListOpensTheParent) {
    fs::current_path(root_ + "/sub");
    // Three Tabs lead from the name field to the folder list. Opening [..] leaves the dialog up,
    // so the same steps back return to the field.
    Start(
        "key Tab\nkey Tab\nkey Tab\nkey Home\nkey Enter\n"  // [..] in the folder list
        "key Shift+Tab\nkey Shift+Tab\nkey Shift+Tab\ntext \"x.ne\"\nkey Enter\n");
    Record r;
    EXPECT_TRUE(GetOpenFileName(&r.ofn));
    EXPECT_EQ(std::string(r.file), root_ + "/x.ne");
    EXPECT_EQ(Cwd(), root_);
}

TEST_F(FileDialogTest, LongFileListScrollsToItsEnd) {
    // Starting at 100 keeps three digits in each number, so the order by text is also the order by
    // number.
    for (int i = 0; i < 30; ++i)
        std::ofstream(root_ + "/n" + std::to_string(100 + i) + ".sig") << "x";
    // Sorted: a, b, n100 ... n129, then the Cyrillic name.
    Start("key Tab\nkey End\nkey Up\nscreenshot " + Out("long_list.png") + "\nkey Enter\n");
    Record r;
    EXPECT_TRUE(GetOpenFileName(&r.ofn));
    // End lands on the Cyrillic name, and Up goes one back to the last numbered file.
    EXPECT_EQ(std::string(r.file), root_ + "/n129.sig");
}

TEST_F(FileDialogTest, PathLongerThanTheBufferIsRefusedNeverCut) {
    RecordBoxes();
    // Enter meets the refusal and the dialog stays; Esc is needed to end it.
    Start("text \"a.sig\"\nkey Enter\nkey Esc\n");
    Record r;
    r.ofn.nMaxFile = static_cast<DWORD>(root_.size() + 6);  // "/a.sig" would need one byte more
    EXPECT_FALSE(GetOpenFileName(&r.ofn));
    EXPECT_STREQ(r.file, "");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].text.find("Слишком длинное имя файла"), std::string::npos);
}

TEST_F(FileDialogTest, SaveTakesANewNameAndReplacesAnOldOne) {
    RecordBoxes();
    Start("screenshot " + Out("save.png") +
          "\ntext \"новый.sig\"\nkey Enter\ntext \"a.sig\"\nkey Enter\n");
    Record r;
    // Without the must-exist flags a name that is not on the disk is accepted.
    r.ofn.Flags = OFN_HIDEREADONLY;
    EXPECT_TRUE(GetSaveFileName(&r.ofn));
    EXPECT_EQ(std::string(r.file), root_ + "/новый.sig");
    // Emptied so that the second call starts from a blank name, as the first did.
    r.file[0] = '\0';
    EXPECT_TRUE(GetSaveFileName(&r.ofn));
    EXPECT_EQ(std::string(r.file), root_ + "/a.sig");
    EXPECT_TRUE(boxes_.empty());  // no question about replacing
}

}  // namespace
