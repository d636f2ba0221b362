// The console-font loader, and text drawn with what it loaded: straight,
// magnified and upright, with characters it has and lacks.
#include "fuzz_util.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"
#include "platform/gfx/painter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string in = fuzz::OwnPath("in.psf");
    fuzz::WriteFile(in, data, size);
    std::string err;
    auto font = gfx::PsfFont::OpenFile(in, &err);
    if (!font) {
        if (err.find(in) == std::string::npos) fuzz::Broken("an error without the file: " + err);
        return 0;
    }
    gfx::Bitmap bm(80, 80, gfx::PixelFormat::Indexed);
    gfx::Painter p(bm);
    const char* text = "AЯ\u4E00 \xFF";
    font->Draw(p, {1, 2}, text, 14);
    font->Draw(p, {-5, -3}, text, 3, {.scale = 3});
    font->Draw(p, {70, 0}, text, 5, {.background = 1, .scale = 2, .vertical = true});
    for (char32_t c : {U'A', U'Я', U'\u4E00', U'\0', char32_t(0x10FFFF)}) (void)font->Glyph(c);
    return 0;
}
