// UTF-8 decoding for text measured and drawn in characters (code points).
//
//   std::u32string s = gfx::DecodeUtf8("Файл");   // 4 code points
//   size_t n = gfx::CountChars("Файл");           // 4, not 8 bytes
//   std::string back = gfx::EncodeUtf8(s);
//
// A byte that does not start a valid sequence decodes as U+FFFD, one per byte,
// so a bad string still measures and draws predictably.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gfx {

constexpr char32_t kReplacementChar = 0xFFFD;

std::u32string DecodeUtf8(std::string_view utf8);
// Decodes into `out` (cleared first), reusing its storage.
void DecodeUtf8Into(std::string_view utf8, std::u32string& out);
size_t CountChars(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace gfx
