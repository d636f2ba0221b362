// PNG files of bitmaps (screenshots and test fixtures), through libpng.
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

#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"

namespace gfx {

bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error);
std::optional<Bitmap> ReadPng(const std::string& path, std::string* error);

}  // namespace gfx
