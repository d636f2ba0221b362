// Text faces: what the layers measure and draw text with.
//
//   const gfx::BakedFace& face = gfx::BakedFace::System();   // DejaVu Sans, 14 px (16 px line)
//   auto vga = gfx::PsfFont::Open(&err);                     // the 8x8 console font
//   int w = face.TextWidth("Файл");                          // advance width in pixels
//   face.Draw(painter, {x, y}, "Файл", colour);              // (x, y) = top left of the line box
//   vga->Draw(painter, {x, y}, "Идет расчет.", 14, {.scale = 2});
//
// The programs draw with faces built into them: DejaVu Sans baked at build
// time from the TrueType file through the same FreeType rendering as
// TrueTypeFace (library gfx_face), and the console font's bytes (library
// gfx_console_font). TrueTypeFace and PsfFont::OpenFile read font files at
// run time (library gfx_fontfiles, not in the web build): the bake tool, the
// tests and the fuzz targets use them.
//
// Text is UTF-8; widths and positions count characters, never bytes. Glyphs
// are drawn as 1-bit masks (no anti-aliasing) through the painter's clip,
// origin and draw operation, so text is pixel-exact on both kinds of bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gfx/baked.h"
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

// One glyph as a 1-bit mask placed from the pen on the baseline.
struct MaskGlyph {
    int advance = 0;
    int left = 0;  // the mask's top left: right of the pen by `left`, above the baseline by `top`
    int top = 0;
    int width = 0;
    int rows = 0;
    int pitch = 0;                  // bytes per row, bit 7 leftmost
    const uint8_t* bits = nullptr;  // rows * pitch bytes; null for a blank glyph
};

// A face whose glyphs are 1-bit masks, measured by their advances: the
// TrueType face rendered at run time and the same face baked at build time
// measure and draw through this one code.
class MaskFace : public Face {
  public:
    // The glyph of a code point; the face's missing-glyph box when it has none.
    virtual MaskGlyph Glyph(char32_t c) const = 0;

    int TextWidth(std::u32string_view text) const override;
    using Face::TextWidth;
    int CharWidth(char32_t c) const override { return Glyph(c).advance; }
    int LineHeight() const override { return line_height_; }
    int Ascent() const override { return ascent_; }
    int AverageCharWidth() const override { return average_; }
    int Draw(Painter& p, Point at, std::u32string_view text, Color c,
             const TextOptions& opt = {}) const override;
    using Face::Draw;

  protected:
    void SetMetrics(int line_height, int ascent, int average);
    // The rounded mean advance of A-Z and a-z, from the glyphs.
    int MeasureAverage() const;

  private:
    int line_height_ = 0;
    int ascent_ = 0;
    int average_ = 0;
};

// A TrueType face found through fontconfig and rendered with FreeType in
// monochrome, measured with the same load flags as it is drawn.
struct FaceRequest {
    std::string family = "DejaVu Sans";
    int pixel_size = 14;  // FreeType pixel size; 14 gives a 16-pixel line
    bool bold = false;
};

class TrueTypeFace : public MaskFace {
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

    MaskGlyph Glyph(char32_t c) const override;
    // Whether the face maps the code point to a glyph of its own.
    bool HasGlyph(char32_t c) const;
    // Glyph 0, drawn for every code point the face lacks.
    MaskGlyph MissingGlyph() const;

    const std::string& path() const;

    struct Impl;

  private:
    explicit TrueTypeFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The glyphs of a TrueType face rendered at build time (platform/gfx/baked.h
// holds their form): drawn exactly as TrueTypeFace draws the same file at
// the same size, for every baked code point; any other draws the face's own
// missing-glyph box.
class BakedFace : public MaskFace {
  public:
    explicit BakedFace(const baked::FaceData& data);

    // DejaVu Sans as baked into the program (library gfx_face), at 14 px:
    // the windowing layer's system font.
    static const BakedFace& System();
    // The baked DejaVu Sans at this pixel size (14 and 10 are baked);
    // nullptr for another size (library gfx_face).
    static const BakedFace* Builtin(int pixel_size);

    MaskGlyph Glyph(char32_t c) const override;
    bool HasGlyph(char32_t c) const { return Find(c) != nullptr; }
    int pixel_size() const { return data_.pixel_size; }
    // The baked code points, ascending.
    std::vector<char32_t> CodePoints() const;

  private:
    const baked::Glyph* Find(char32_t c) const;
    MaskGlyph Mask(const baked::Glyph& g) const;

    const baked::FaceData& data_;
    static constexpr char32_t kDirect = 0x500;  // code points below: direct_
    std::vector<int16_t> direct_;               // index of each in data_.glyphs, or -1
};

// The 8x8 bitmap font of the graphics screen, read from a PSF1 console font
// (gzip-compressed or not) with 512 glyphs and a Unicode table. Every glyph is
// 8 pixels wide; a code point the font lacks draws as a visible replacement
// glyph (a box), never as nothing.
class PsfFont : public Face {
  public:
    // The console font built into the program: FullCyrSlav-VGA8 of
    // console-setup-linux, embedded at build time (library gfx_console_font).
    static std::unique_ptr<PsfFont> Open(std::string* error);
    // A font from its bytes (decompressed); nullptr with the fault in `error`.
    static std::unique_ptr<PsfFont> FromBytes(const uint8_t* data, size_t size, std::string* error);
    // A font file, gzip-compressed or plain (library gfx_fontfiles); the
    // error names the file.
    static std::unique_ptr<PsfFont> OpenFile(const std::string& path, std::string* error);
    // Where the console font package puts the font that is embedded.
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

// Reads a font file, gzip-compressed or plain, into `out` (library
// gfx_fontfiles); false when it cannot be read.
bool ReadFontFile(const std::string& path, std::vector<uint8_t>* out);

}  // namespace gfx
