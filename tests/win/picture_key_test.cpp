// The picture key: Print Screen pictures the whole screen, Alt+Print Screen
// the active window with its frame; the host title says where, and the
// windows never see the key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/gfx/painter.h"
#include "platform/gfx/png.h"
#include "platform/win/core/messages.h"
#include "tests/support/temp_dir.h"
#include "tests/support/win_fixture.h"

using namespace win;

namespace {

namespace fs = std::filesystem;

class PictureKey : public wintest::Layer {
  protected:
    void SetUp() override {
        wintest::Layer::SetUp();
        setenv("XDG_PICTURES_DIR", dir_.path().c_str(), 1);
        setenv("LQ_CLOCK", "1000000000", 1);
    }
    // Two overlapping windows, the popup active; the loop runs the script.
    void Run(const std::string& script) {
        Restart(400, 300, script);
        RegisterClass("Top");
        main_ = CreateWindow("Top", "Главное", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 250,
                             nullptr, nullptr, nullptr, nullptr);
        popup_ = CreateWindow("Top", "Окно", WS_POPUP | WS_CAPTION | WS_VISIBLE, 120, 60, 150, 120,
                              main_, nullptr, nullptr, nullptr);
        before_ = Screen();
        RunLoop();
    }
    static gfx::Bitmap Read(const fs::path& p) {
        std::string err;
        auto b = gfx::ReadPng(p.string(), &err);
        EXPECT_TRUE(b) << err;
        return b ? *b : gfx::Bitmap();
    }
    lqtest::TempDir dir_{"lq_picture_key"};
    HWND main_ = nullptr;
    HWND popup_ = nullptr;
    gfx::Bitmap before_;
};

TEST_F(PictureKey, ScreenAndActiveWindowAreWrittenAsShown) {
    Run("key PrintScreen\nkey Ctrl+PrintScreen\nkey Alt+PrintScreen\n");
    const fs::path folder = fs::path(dir_.path()) / "LQ-8";
    const gfx::Bitmap whole = Read(folder / "lq8-Главное-2001-09-09-01-46-40.png");
    EXPECT_TRUE(whole == before_);
    EXPECT_TRUE(Read(folder / "lq8-Главное-2001-09-09-01-46-40-2.png") == before_);
    // The active window with its frame, pixel for pixel as on the screen.
    RECT r;
    GetWindowRect(popup_, &r);
    gfx::Painter p(before_);
    const gfx::Bitmap window = Read(folder / "lq8-Окно-2001-09-09-01-46-40.png");
    EXPECT_EQ(window.width(), 150);
    EXPECT_EQ(window.height(), 120);
    EXPECT_TRUE(window == p.Save({r.left, r.top, r.right, r.bottom}));
    // The windows saw no key, the screen is as it was, the title says where.
    for (const auto& s : wintest::Log())
        EXPECT_TRUE(s.msg != WM_KEYDOWN && s.msg != WM_SYSKEYDOWN && s.msg != WM_CHAR);
    EXPECT_TRUE(Screen() == before_);
    EXPECT_EQ(LayerScreen()->Title(),
              "Снимок экрана: " + (folder / "lq8-Окно-2001-09-09-01-46-40.png").string());
}

TEST_F(PictureKey, NextKeyRestoresTheTitle) {
    Run("key PrintScreen\nkey A\n");
    EXPECT_EQ(LayerScreen()->Title(), "Главное");
}

TEST_F(PictureKey, FailureIsToldAndChangesNothing) {
    // No folder can be made and the current folder takes no file.
    setenv("XDG_PICTURES_DIR", "/proc/none", 1);
    setenv("HOME", "/proc/none", 1);
    const fs::path here = fs::current_path();
    fs::current_path("/proc");
    Run("key PrintScreen\n");
    fs::current_path(here);
    EXPECT_EQ(LayerScreen()->Title().rfind("Снимок экрана не записан: ", 0), 0u)
        << LayerScreen()->Title();
    EXPECT_TRUE(Screen() == before_);
    EXPECT_TRUE(IsWindow(popup_));
}

}  // namespace
