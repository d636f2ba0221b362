// PNG files of bitmaps (screenshots and test fixtures): libpng natively; the
// browser build writes stored (uncompressed) deflate and reads none.
//
//   std::string err;
//   if (!gfx::WritePng(bitmap, "shot.png", &err)) fprintf(stderr, "%s\n", err.c_str());
//   std::optional<gfx::Bitmap> back = gfx::ReadPng("shot.png", &err);
//
// An RGB bitmap is written as 8-bit RGB; an indexed bitmap as a palette PNG
// with its 16-entry palette, so the indices survive. Reading gives an indexed
// bitmap for a palette PNG (indices and palette kept) and RGB otherwise.
// The file is written to a temporary name and renamed, so a reader never sees
// half a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace gfx {

bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error);
std::optional<Bitmap> ReadPng(const std::string& path, std::string* error);  // native only

// The bytes of the PNG file of a non-empty bitmap, by the build's encoder;
// empty with the reason on failure.
std::vector<uint8_t> EncodePng(const Bitmap& bitmap, std::string* error);
// The same picture with the image data in stored deflate blocks: no
// compression library needed.
std::vector<uint8_t> EncodeStoredPng(const Bitmap& bitmap);

}  // namespace gfx
