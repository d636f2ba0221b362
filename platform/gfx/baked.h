// The form of the text data built into the programs: glyphs of a TrueType
// face rendered at build time by lq_bake_glyphs (platform/gfx/bake) and the
// bytes of the console font. The tool writes the sources defining the
// objects declared at the end; gfx::BakedFace and gfx::PsfFont::Open read
// them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gfx::baked {

// One rendered glyph: its advance, and its 1-bit mask placed from the pen on
// the baseline (left: to the right, top: upwards), `pitch` bytes a row, bit
// 7 leftmost, at `offset` in its face's bits.
struct Glyph {
    char32_t code;
    int8_t advance;
    int8_t left;
    int8_t top;
    uint8_t width;
    uint8_t rows;
    uint8_t pitch;
    uint32_t offset;
};

struct FaceData {
    int pixel_size;
    int line_height;
    int ascent;
    int average;          // the face's AverageCharWidth
    const Glyph* glyphs;  // ascending by code
    size_t glyph_count;
    Glyph missing;  // the face's glyph 0, drawn for any other code point
    const uint8_t* bits;
};

// Defined by the generated source of the library gfx_face.
extern const FaceData kFaces[];
extern const size_t kFaceCount;
// Defined by the generated source of the library gfx_console_font: the PSF1
// bytes, decompressed.
extern const uint8_t kConsoleFont[];
extern const size_t kConsoleFontSize;

}  // namespace gfx::baked
