#include "platform/gfx/font.h"

namespace gfx {

struct TrueTypeFace::Impl {
  std::string path;
};

TrueTypeFace::TrueTypeFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TrueTypeFace::~TrueTypeFace() = default;
std::unique_ptr<TrueTypeFace> TrueTypeFace::Open(const FaceSpec&, std::string* error) {
  if (error) *error = "TrueType text is not built yet";
  return nullptr;
}
std::unique_ptr<TrueTypeFace> TrueTypeFace::OpenFile(const std::string&, int, std::string* error) {
  if (error) *error = "TrueType text is not built yet";
  return nullptr;
}
int TrueTypeFace::TextWidth(std::u32string_view) const { return 0; }
int TrueTypeFace::CharWidth(char32_t) const { return 0; }
int TrueTypeFace::LineHeight() const { return 16; }
int TrueTypeFace::Ascent() const { return 13; }
int TrueTypeFace::AverageCharWidth() const { return 7; }
int TrueTypeFace::Draw(Painter&, Point, std::u32string_view, Color, const TextOptions&) const {
  return 0;
}
const std::string& TrueTypeFace::path() const { return impl_->path; }

}  // namespace gfx
