// lq_bake_glyphs: writes the C++ sources of the text built into the programs.
//
//   lq_bake_glyphs face OUT.cpp FACE.ttf SIZE...
//   lq_bake_glyphs console OUT.cpp CONSOLE.psf[.gz]
//
// `face` renders the TrueType face at each pixel size through
// gfx::TrueTypeFace (the FreeType load flags and rounding the desktop drew
// with from the file), for the character set below, and writes per size the
// line metrics and per code point the advance and the 1-bit mask with its
// place, plus the face's missing-glyph box. The face draws no kerning, so the
// advances are all a width needs. `console` writes the console font's bytes,
// decompressed, once they read as a font. Two sources, so that a program
// links only the text it draws with. Each is written beside OUT and renamed
// over it once complete; on any fault the tool says so and writes nothing.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/font.h"

namespace {

// What a student reads and types in the programs: Latin with its
// extensions, Greek, Cyrillic, punctuation, sub- and superscripts, currency,
// letterlike symbols (№), number forms, arrows, mathematical operators, box
// drawing, block elements and geometric shapes, and the replacement
// character that bad UTF-8 decodes to. Code points the face lacks are left
// out: they draw its missing-glyph box, as they do from the file.
struct Range {
    char32_t first, last;
};
constexpr Range kCharacterSet[] = {
    {0x0000, 0x024F},  // controls, Basic Latin, Latin-1, Latin Extended-A and -B
    {0x02B0, 0x036F},  // spacing modifier letters, combining diacritical marks
    {0x0370, 0x03FF},  // Greek
    {0x0400, 0x052F},  // Cyrillic and its supplement
    {0x2000, 0x209F},  // General Punctuation, superscripts and subscripts
    {0x20A0, 0x20CF},  // currency symbols
    {0x2100, 0x218F},  // letterlike symbols, number forms
    {0x2190, 0x22FF},  // arrows, mathematical operators
    {0x2500, 0x25FF},  // box drawing, block elements, geometric shapes
    {0xFFF0, 0xFFFF},  // specials: U+FFFD
};

class Writer {
  public:
    explicit Writer(FILE* f) : f_(f) {}
    void Line(const std::string& s) { std::fputs((s + "\n").c_str(), f_); }
    // A byte array as hexadecimal literals, 16 a line.
    void Bytes(const char* name, const std::vector<uint8_t>& bytes) {
        Line("const uint8_t " + std::string(name) + "[] = {");
        std::string line;
        for (size_t i = 0; i < bytes.size(); ++i) {
            char b[8];
            std::snprintf(b, sizeof b, "0x%02x,", bytes[i]);
            line += line.empty() ? "    " : " ";
            line += b;
            if (i % 16 == 15 || i + 1 == bytes.size()) {
                Line(line);
                line.clear();
            }
        }
        Line("};");
    }

  private:
    FILE* f_;
};

std::string GlyphLiteral(char32_t code, const gfx::MaskGlyph& g, size_t offset) {
    char b[128];
    std::snprintf(b, sizeof b, "{0x%04x, %d, %d, %d, %d, %d, %d, %zu}", unsigned(code), g.advance,
                  g.left, g.top, g.width, g.rows, g.pitch, offset);
    return b;
}

// Appends the glyph's mask to `bits`; returns where it starts.
size_t AddMask(const gfx::MaskGlyph& g, std::vector<uint8_t>* bits) {
    const size_t offset = bits->size();
    if (g.bits) bits->insert(bits->end(), g.bits, g.bits + size_t(g.rows) * size_t(g.pitch));
    return offset;
}

bool Fits(const gfx::MaskGlyph& g) {
    const auto in8 = [](int v) { return v >= -128 && v <= 127; };
    const auto in8u = [](int v) { return v >= 0 && v <= 255; };
    return in8(g.advance) && in8(g.left) && in8(g.top) && in8u(g.width) && in8u(g.rows) &&
           in8u(g.pitch);
}

// Writes the arrays of one size and returns its FaceData literal; empty when
// a glyph does not fit the table's fields.
std::string BakeFace(Writer& w, const gfx::TrueTypeFace& face, int size) {
    std::vector<uint8_t> bits;
    std::vector<std::string> glyphs;
    for (const Range& r : kCharacterSet)
        for (char32_t c = r.first; c <= r.last; ++c) {
            if (!face.HasGlyph(c)) continue;
            const gfx::MaskGlyph g = face.Glyph(c);
            if (!Fits(g)) return {};
            glyphs.push_back(GlyphLiteral(c, g, AddMask(g, &bits)));
        }
    const gfx::MaskGlyph missing = face.MissingGlyph();
    if (!Fits(missing)) return {};
    const std::string missing_literal = GlyphLiteral(0, missing, AddMask(missing, &bits));
    if (bits.size() > UINT32_MAX) return {};
    const std::string n = std::to_string(size);
    w.Bytes(("kBits" + n).c_str(), bits);
    w.Line("const Glyph kGlyphs" + n + "[] = {");
    for (const std::string& g : glyphs) w.Line("    " + g + ",");
    w.Line("};");
    return "{" + n + ", " + std::to_string(face.LineHeight()) + ", " +
           std::to_string(face.Ascent()) + ", " + std::to_string(face.AverageCharWidth()) +
           ", kGlyphs" + n + ", " + std::to_string(glyphs.size()) + ", " + missing_literal +
           ", kBits" + n + "}";
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "lq_bake_glyphs: %s\n", what.c_str());
    return 1;
}

// Writes the source OUT made from SOURCE: its heading and namespace around
// what BODY writes. BODY returns an error, or empty when it wrote its part.
int WriteSource(const std::string& out, const std::string& source,
                const std::function<std::string(Writer&)>& body) {
    const std::string tmp = out + ".part";
    FILE* f = std::fopen(tmp.c_str(), "w");
    if (!f) return Fail("cannot write " + tmp + ": " + std::strerror(errno));
    Writer w(f);
    w.Line("// Generated by lq_bake_glyphs from " + source + ": do not edit.");
    w.Line("#include \"platform/gfx/baked.h\"");
    w.Line("");
    w.Line("namespace gfx::baked {");
    w.Line("");
    std::string error = body(w);
    w.Line("");
    w.Line("}  // namespace gfx::baked");
    const bool written = std::ferror(f) == 0;
    if (std::fclose(f) != 0 || !written) error = "cannot write " + tmp;
    if (error.empty() && std::rename(tmp.c_str(), out.c_str()) != 0)
        error = "cannot rename " + tmp + ": " + std::strerror(errno);
    if (error.empty()) return 0;
    std::remove(tmp.c_str());
    return Fail(error);
}

int BakeFaces(const std::string& out, const std::string& ttf, const std::vector<int>& sizes) {
    std::vector<std::unique_ptr<gfx::TrueTypeFace>> faces;
    for (int size : sizes) {
        std::string err;
        faces.push_back(gfx::TrueTypeFace::OpenFile(ttf, size, &err));
        if (!faces.back()) return Fail(err);
    }
    return WriteSource(out, ttf, [&](Writer& w) -> std::string {
        std::vector<std::string> literals;
        w.Line("namespace {");
        for (size_t i = 0; i < sizes.size(); ++i) {
            literals.push_back(BakeFace(w, *faces[i], sizes[i]));
            if (literals.back().empty())
                return "a glyph of size " + std::to_string(sizes[i]) + " does not fit the table";
        }
        w.Line("}  // namespace");
        w.Line("");
        w.Line("const FaceData kFaces[] = {");
        for (const std::string& face : literals) w.Line("    " + face + ",");
        w.Line("};");
        w.Line("const size_t kFaceCount = " + std::to_string(literals.size()) + ";");
        return {};
    });
}

int BakeConsoleFont(const std::string& out, const std::string& psf) {
    std::vector<uint8_t> bytes;
    if (!gfx::ReadFontFile(psf, &bytes)) return Fail("cannot read " + psf);
    std::string err;
    if (!gfx::PsfFont::FromBytes(bytes.data(), bytes.size(), &err)) return Fail(psf + ": " + err);
    return WriteSource(out, psf, [&](Writer& w) -> std::string {
        w.Bytes("kConsoleFont", bytes);
        w.Line("const size_t kConsoleFontSize = sizeof kConsoleFont;");
        return {};
    });
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "console" && argc == 4) return BakeConsoleFont(argv[2], argv[3]);
    if (mode != "face" || argc < 5)
        return Fail(
            "usage: lq_bake_glyphs face OUT.cpp FACE.ttf SIZE... | console OUT.cpp CONSOLE.psf");
    std::vector<int> sizes;
    for (int i = 4; i < argc; ++i) {
        char* end = nullptr;
        const long v = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || v < 4 || v > 100) return Fail(std::string("bad size ") + argv[i]);
        sizes.push_back(int(v));
    }
    return BakeFaces(argv[2], argv[3], sizes);
}
