#include "platform/gfx/font.h"

#include "platform/gfx/utf8.h"

namespace gfx {

int Face::TextWidth(std::string_view utf8) const { return TextWidth(DecodeUtf8(utf8)); }

int Face::Draw(Painter& p, Point at, std::string_view utf8, Color c, const TextOptions& opt) const {
  return Draw(p, at, DecodeUtf8(utf8), c, opt);
}

}  // namespace gfx
