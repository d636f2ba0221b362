#include "platform/gfx/painter.h"

namespace gfx {

const Pattern8 kHatchDiagonalDown = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
const Pattern8 kHatchDiagonalUp = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
const Pattern8 kHatchHorizontal = {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00};
const Pattern8 kHatchVertical = {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08};
const Pattern8 kHatchCross = {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08};
const Pattern8 kHatchDiagonalCross = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};

Painter::Painter(Bitmap& target) : target_(&target), clip_(target.bounds()) {}
void Painter::SetClip(const Rect& r) { clip_ = r.Intersect(target_->bounds()); }
void Painter::ResetClip() { clip_ = target_->bounds(); }
void Painter::RestoreState(const State& s) {
  SetClip(s.clip);
  origin_ = s.origin;
  op_ = s.op;
  pattern_origin_ = s.pattern_origin;
}
void Painter::Pixel(int, int, Color) {}
Color Painter::GetPixel(int, int, Color outside) const { return outside; }
int Painter::Line(Point, Point, Color, const LineStyle& style) { return style.phase; }
int Painter::Polyline(const Point*, int, Color, const LineStyle& style) { return style.phase; }
void Painter::FrameRect(const Rect&, Color) {}
void Painter::FillRect(const Rect&, Color) {}
void Painter::PatternFill(const Rect&, const Pattern8&, Color, std::optional<Color>) {}
void Painter::BlitMono(const MonoImage&, Point, Color, std::optional<Color>) {}
void Painter::Blit(const Bitmap&, const Rect&, Point) {}
Bitmap Painter::Save(const Rect& r) const {
  return Bitmap(r.Width(), r.Height(), target_->format());
}
void Painter::Span(int, int, int, Color) {}

}  // namespace gfx
