// The PNG reader; what it reads is written and read back unchanged.
#include "fuzz_util.h"
#include "platform/gfx/png.h"

// Writes the bytes to a file and decodes it. Input that is refused or gives an empty picture ends
// the run quietly; any other picture must be writable and decode again to an equal bitmap.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string in = fuzz::OwnPath("in.png"), out = fuzz::OwnPath("out.png");
    fuzz::WriteFile(in, data, size);
    std::string err;
    const std::optional<gfx::Bitmap> bm = gfx::ReadPng(in, &err);
    if (!bm) return 0;
    if (bm->empty()) return 0;
    if (!gfx::WritePng(*bm, out, &err)) fuzz::Broken("a picture read cannot be written: " + err);
    const std::optional<gfx::Bitmap> back = gfx::ReadPng(out, &err);
    if (!back || !(*back == *bm)) fuzz::Broken("a picture written reads back otherwise");
    return 0;
}
