#include "platform/gfx/font.h"

namespace gfx {

std::string PsfFont::DefaultPath() { return "/usr/share/consolefonts/FullCyrSlav-VGA8.psf.gz"; }
std::unique_ptr<PsfFont> PsfFont::Open(std::string* error) { return OpenFile(DefaultPath(), error); }
std::unique_ptr<PsfFont> PsfFont::OpenFile(const std::string&, std::string* error) {
  if (error) *error = "8x8 text is not built yet";
  return nullptr;
}
int PsfFont::TextWidth(std::u32string_view text) const { return 8 * int(text.size()); }
int PsfFont::Draw(Painter&, Point, std::u32string_view text, Color, const TextOptions& opt) const {
  return 8 * opt.scale * int(text.size());
}
bool PsfFont::HasGlyph(char32_t c) const { return GlyphIndex(c) >= 0; }
const uint8_t* PsfFont::Glyph(char32_t) const { return replacement_.data(); }
int PsfFont::GlyphIndex(char32_t) const { return -1; }

}  // namespace gfx
