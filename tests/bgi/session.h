// A headless graphics screen for a test, with its input given as script lines.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/bgi/graphics.h"
#include "platform/bgi/host_link.h"
#include "platform/gfx/bitmap.h"

namespace bgi_test {

class Session {
  public:
    explicit Session(const std::string& script = "", int driver = bgi::EGA, int mode = bgi::EGAHI) {
        std::string err;
        EXPECT_TRUE(bgi::UseInputScript(script, &err)) << err;
        bgi::initgraph(&driver, &mode, "");
        EXPECT_EQ(bgi::graphresult(), bgi::grOk);
    }
    ~Session() { bgi::closegraph(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    gfx::Bitmap& screen() { return bgi::HostScreen()->bitmap(); }
    int at(int x, int y) { return int(screen().Get(x, y)); }
};

// A PNG file in the temporary folder, its name made unique to this process,
// removed when the test is done with it.
struct TempPng {
    std::string path;
    explicit TempPng(const std::string& name)
        : path((std::filesystem::temp_directory_path() /
                (name + "_" + std::to_string(::getpid()) + ".png"))
                   .string()) {}
    ~TempPng() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

// True when every pixel of the rectangle (both corners included) has colour c.
inline bool All(const gfx::Bitmap& b, int x1, int y1, int x2, int y2, int c) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (int(b.Get(x, y)) != c) return false;
    return true;
}

// Pixels of colour c in the rectangle (both corners included).
inline int Count(const gfx::Bitmap& b, int x1, int y1, int x2, int y2, int c) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (int(b.Get(x, y)) == c) ++n;
    return n;
}

}  // namespace bgi_test
