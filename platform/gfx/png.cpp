#include "platform/gfx/png.h"

namespace gfx {

bool WritePng(const Bitmap&, const std::string&, std::string* error) {
  if (error) *error = "PNG writer is not built yet";
  return false;
}
std::optional<Bitmap> ReadPng(const std::string&, std::string* error) {
  if (error) *error = "PNG reader is not built yet";
  return std::nullopt;
}

}  // namespace gfx
