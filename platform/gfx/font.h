// Text faces: what the layers measure and draw text with.
//
//   std::string err;
//   auto face = gfx::TrueTypeFace::Open({}, &err);     // DejaVu Sans, 14 px (16 px line)
//   auto vga = gfx::PsfFont::Open(&err);               // the 8x8 console font
//   if (!face) { fprintf(stderr, "%s\n", err.c_str()); return 1; }
//   int w = face->TextWidth("Файл");                   // advance width in pixels
//   face->Draw(painter, {x, y}, "Файл", colour);       // (x, y) = top left of the line box
//   vga->Draw(painter, {x, y}, "Идет расчет.", 14, {.scale = 2});
//
// Text is UTF-8; widths and positions count characters, never bytes. Glyphs
// are drawn as 1-bit masks (no anti-aliasing) through the painter's clip,
// origin and draw operation, so text is pixel-exact on both kinds of bitmap.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gfx/painter.h"

namespace gfx {

struct TextOptions {
    // Fill the line box of the text (its advance width by the line height)
    // with this colour first; none draws the glyphs only.
    std::optional<Color> background = std::nullopt;
    int scale = 1;          // integer magnification (the 8x8 font; TrueType ignores it)
    bool vertical = false;  // 8x8 font: text runs upwards, rotated 90° anticlockwise
};

// Common interface of the two faces.
class Face {
  public:
    virtual ~Face() = default;
    // Advance width of a string in pixels (unscaled).
    virtual int TextWidth(std::u32string_view text) const = 0;
    int TextWidth(std::string_view utf8) const;
    int TextWidth(const char* utf8) const { return TextWidth(std::string_view(utf8)); }
    virtual int CharWidth(char32_t c) const = 0;
    virtual int LineHeight() const = 0;  // distance between baselines
    virtual int Ascent() const = 0;      // top of the line box to the baseline
    int Descent() const { return LineHeight() - Ascent(); }
    // Average width of a character, used for dialog units: the rounded mean
    // advance of the 52 Latin letters A-Z and a-z.
    virtual int AverageCharWidth() const = 0;
    // Draws with the top left of the line box at `at` (relative to the painter's
    // origin). Returns the advance width drawn (scaled).
    virtual int Draw(Painter& p, Point at, std::u32string_view text, Color c,
                     const TextOptions& opt = {}) const = 0;
    int Draw(Painter& p, Point at, std::string_view utf8, Color c,
             const TextOptions& opt = {}) const;
    int Draw(Painter& p, Point at, const char* utf8, Color c, const TextOptions& opt = {}) const {
        return Draw(p, at, std::string_view(utf8), c, opt);
    }
};

// A TrueType face found through fontconfig and rendered with FreeType in
// monochrome, measured with the same load flags as it is drawn.
struct FaceRequest {
    std::string family = "DejaVu Sans";
    int pixel_size = 14;  // FreeType pixel size; 14 gives a 16-pixel line
    bool bold = false;
};

class TrueTypeFace : public Face {
  public:
    // Finds the face (at the place the font package puts it, else through
    // fontconfig); nullptr with a one-line error naming the package when it
    // is missing.
    static std::unique_ptr<TrueTypeFace> Open(const FaceRequest& request, std::string* error);
    // The file fontconfig picks for the request; empty when it has none of
    // the family.
    static std::string FontconfigFile(const FaceRequest& request);
    static std::unique_ptr<TrueTypeFace> OpenFile(const std::string& path, int pixel_size,
                                                  std::string* error);
    ~TrueTypeFace() override;

    int TextWidth(std::u32string_view text) const override;
    using Face::TextWidth;
    int CharWidth(char32_t c) const override;
    int LineHeight() const override;
    int Ascent() const override;
    int AverageCharWidth() const override;
    int Draw(Painter& p, Point at, std::u32string_view text, Color c,
             const TextOptions& opt = {}) const override;
    using Face::Draw;

    const std::string& path() const;

    struct Impl;

  private:
    explicit TrueTypeFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The 8x8 bitmap font of the graphics screen, read from a PSF1 console font
// (gzip-compressed or not) with 512 glyphs and a Unicode table. Every glyph is
// 8 pixels wide; a code point the font lacks draws as a visible replacement
// glyph (a box), never as nothing.
class PsfFont : public Face {
  public:
    // The default console font FullCyrSlav-VGA8.psf.gz of console-setup-linux.
    static std::unique_ptr<PsfFont> Open(std::string* error);
    static std::unique_ptr<PsfFont> OpenFile(const std::string& path, std::string* error);
    // Where the default font is looked for.
    static std::string DefaultPath();

    int TextWidth(std::u32string_view text) const override;
    using Face::TextWidth;
    int CharWidth(char32_t) const override { return 8; }
    int LineHeight() const override { return height_; }
    int Ascent() const override { return height_; }
    int AverageCharWidth() const override { return 8; }
    int Draw(Painter& p, Point at, std::u32string_view text, Color c,
             const TextOptions& opt = {}) const override;
    using Face::Draw;

    int glyph_height() const { return height_; }
    int glyph_count() const { return int(glyphs_.size() / size_t(height_)); }
    bool HasGlyph(char32_t c) const;
    // Rows of the glyph for a code point (the replacement glyph when missing):
    // glyph_height() bytes, bit 7 leftmost.
    const uint8_t* Glyph(char32_t c) const;

  private:
    PsfFont() = default;
    int GlyphIndex(char32_t c) const;  // -1 when missing

    int height_ = 8;
    std::vector<uint8_t> glyphs_;                    // glyph_count * height bytes
    std::vector<std::pair<char32_t, int>> unicode_;  // sorted code point -> glyph
    std::vector<uint8_t> replacement_;               // height bytes
    static constexpr char32_t kDirect = 0x500;       // code points below: direct_
    std::vector<int16_t> direct_;                    // glyph of each, or -1
};

}  // namespace gfx
