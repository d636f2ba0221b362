// A headless graphics screen for a test, with its input given as script lines.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace bgi_test
