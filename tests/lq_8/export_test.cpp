// What LQ_8 writes for a report: the picture key's PNG of the whole screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "lab_run.h"
#include "platform/gfx/png.h"

namespace {

using namespace lq_8test;
namespace fs = std::filesystem;

TEST(KbPictures, PrintScreenWritesTheScreenAndRestoresIt) {
    const lqtest::TempDir pictures("lq_8_pictures");
    setenv("XDG_PICTURES_DIR", pictures.path().c_str(), 1);
    LabRun run = RunLab(Start() + "screenshot before.png\n" + Key("PrintScreen") +
                        Key("Ctrl+PrintScreen") + "screenshot after.png\n" + Key("F10"));
    ASSERT_TRUE(run.finished);
    const std::string folder = pictures.File("LQ-8/");
    std::string err;
    // The fixed clock of the run names the pictures; the second does not
    // replace the first.
    for (const char* name : {"lq_8-1970-01-01-10-00-00.png", "lq_8-1970-01-01-10-00-00-2.png"}) {
        auto picture = gfx::ReadPng(folder + name, &err);
        ASSERT_TRUE(picture) << err;
        EXPECT_TRUE(*picture == run.Shot("before.png")) << name;
    }
    // The notice is gone and the program did not take the key.
    EXPECT_TRUE(run.Shot("after.png") == run.Shot("before.png"));
}

}  // namespace
