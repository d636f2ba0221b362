// The encoder of the browser build, which has no libpng: stored deflate.
#include "platform/gfx/png.h"

namespace gfx {

std::vector<uint8_t> EncodePng(const Bitmap& bitmap, std::string*) {
    return EncodeStoredPng(bitmap);
}

}  // namespace gfx
